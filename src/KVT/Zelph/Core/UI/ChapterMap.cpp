/*
 * Works the chapter map: one class goes back to the main menu, the other shows a chapter's card
 * and starts that chapter. setCorrectCanvasElements fills the card and remembers the chapter,
 * which loadSceneLevel later loads, so it has to be called first. Placing, opening and closing the
 * card are separate calls that don't change the remembered chapter. Both ways out stop the input
 * and end the sounds before they change the scene.
 */
#include <fmt/core.h>

#include <algorithm>

#include "Engine/Animation/Animator.h"
#include "Engine/Content/Type.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "KVT/Zelph/Core/IdentifiableComponent.h"
#include "KVT/Zelph/Core/LogicHandler.h"
#include "KVT/Zelph/Core/Managers/AudioManager.h"
#include "KVT/Zelph/Core/Managers/ComponentsManager.h"
#include "KVT/Zelph/Core/Managers/CustomCoroutinesManager.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"
#include "KVT/Zelph/Core/ObjectID.h"
#include "KVT/Zelph/Core/UI/ControlAnimator.h"
#include "KVT/Zelph/Core/UI/MenuScenes.h"

using namespace Engine;
using namespace KVT::General::Language;
using namespace KVT::Zelph::Core::Managers;

namespace KVT::Zelph::Core::UI {

/// The chapter map's back button.
class LoadingToGame : public Behaviour {
public:
    static void Describe(Type<LoadingToGame>& type) { type.Method("backToMainMenu", &LoadingToGame::backToMainMenu); }

    void backToMainMenu() {
        MenuScenes::EndAllSounds();
        MenuScenes::StopInput();
        // The ambient audio gets a call of its own here, which loadSceneLevel does not make on its
        // way into a chapter.
        AudioManager::Instance()->StopAmbientAudio();
        MenuScenes::Go(MenuScenes::ChapterMap, MenuScenes::MainMenu);
    }
};

/// The card on the chapter map that shows a chapter and starts it. The map's graphs and clips work it.
class LoadingToGameLogicPanel : public Behaviour {
public:
    // The values equal the chapter numbers, so that setCorrectCanvasElements can cast a plain int.
    // There is no chapter 4, hence the explicit 5, from which Chapter_6 follows as 6.
    enum class ChapterIndex { Chapter_0, Chapter_1, Chapter_2, Chapter_3, Chapter_5 = 5, Chapter_6 };

    struct ChapterUIDescription {
        static void Describe(Type<ChapterUIDescription>& type) {
            type.Field("titleKey", &ChapterUIDescription::titleKey)
                .Field("locationKey", &ChapterUIDescription::locationKey)
                .Field("mainImage", &ChapterUIDescription::mainImage)
                .Field("fadingImage", &ChapterUIDescription::fadingImage);
        }

        Ref<LocalisationKey> titleKey, locationKey;
        std::shared_ptr<Sprite> mainImage, fadingImage;
    };

    struct ChapterDescription {
        // NamesScene applies to the field just before it, loadChapter, so a new field must not be
        // put between the two. The same holds for AtLeast after durationMoving in the panel's own
        // Describe.
        static void Describe(Type<ChapterDescription>& type) {
            type.Field("chapterIndex", &ChapterDescription::chapterIndex)
                .Field("chapterUIDescription", &ChapterDescription::chapterUIDescription)
                .Field("loadChapter", &ChapterDescription::loadChapter)
                .NamesScene()
                .Field("playFlag", &ChapterDescription::playFlag);
        }

        ChapterIndex chapterIndex = ChapterIndex::Chapter_0;
        ChapterUIDescription chapterUIDescription;
        std::string loadChapter;  ///< The scene.
        // Set by hand for each chapter and not derived from chapterIndex, so the two must be kept
        // matching. The empty default marks nothing.
        Profile::ProfileDataFlagsEnum playFlag{};
    };

    static constexpr char OpenMainCanvasAudioItem[] = "map_destination_S";

    static void Describe(Type<LoadingToGameLogicPanel>& type) {
        using Self = LoadingToGameLogicPanel;
        type.Field("chapterDescriptions", &Self::chapterDescriptions)
            .Field("mainCanvas", &Self::mainCanvas)
            .Field("controlAnimatorCanvas", &Self::controlAnimatorCanvas)
            .Field("titleChapter", &Self::titleChapter)
            .Field("locationChapter", &Self::locationChapter)
            .Field("imageChapter", &Self::imageChapter)
            .Field("fadingChapter", &Self::fadingChapter)
            .Field("playButton", &Self::playButton)
            .Field("mainSource", &Self::mainSource)
            .Field("mainTarget", &Self::mainTarget)
            .Field("durationMoving", &Self::durationMoving)
            .AtLeast(0)
            .Field("curveCameraMoving", &Self::curveCameraMoving)
            .Field("mainCameraAnim", &Self::mainCameraAnim)
            .Field("mainCanvasAnim", &Self::mainCanvasAnim)
            .Field("logicHandlerAnim", &Self::logicHandlerAnim)
            .Method("setCorrectCanvasElements", &Self::setCorrectCanvasElements, "chapterIndex")
            .Method("activateAndSetOnPositionCanvasUI", &Self::activateAndSetOnPositionCanvasUI, "comp")
            .Method("openMainCanvas", &Self::openMainCanvas)
            .Method("closeMainCanvas", &Self::closeMainCanvas)
            .Method("loadSceneLevel", &Self::loadSceneLevel)
            .Method("pauseForDiary", &Self::pauseForDiary, "pause");
    }

    void setCorrectCanvasElements(int chapterIndex) {
        const auto found =
            std::ranges::find(chapterDescriptions, ChapterIndex(chapterIndex), &ChapterDescription::chapterIndex);
        // Throws before anything is changed, so after an unknown number the card and the
        // remembered chapter are still the previous ones.
        if (found == chapterDescriptions.end())
            throw std::out_of_range(fmt::format("The map has no chapter {}", chapterIndex));
        // A copy, so that loading doesn't depend on the entry staying in the vector.
        currentChapterDescription = *found;
        const ChapterUIDescription& look = found->chapterUIDescription;
        // A chapter without a fading image leaves the previous one's sprite in place, whereas the
        // main image is replaced in any case.
        if (look.fadingImage) fadingChapter->sprite = look.fadingImage;
        imageChapter->sprite = look.mainImage;
        titleChapter->NewLocalKey(look.titleKey);
        locationChapter->NewLocalKey(look.locationKey);
    }

    void activateAndSetOnPositionCanvasUI(Ref<ObjectID> comp) {
        mainCanvas->SetActive(true);
        const auto place = ComponentsManager::Instance()->TryGetIDComponent(comp);
        // If the component can't be found, the card is still activated but stays at its last
        // position.
        if (place) mainCanvas->GetTransform().SetPosition(place->GetTransform().Position());
    }

    void openMainCanvas() {
        controlAnimatorCanvas->OpenAnimationPanel(false);
        AudioManager::Instance()->PlayAudioSound(OpenMainCanvasAudioItem);
    }

    // Goes straight to the animator and plays the state from its beginning, even if it is already
    // running.
    void closeMainCanvas() { controlAnimatorCanvas->PanelAnimator()->Play("Closing", 0, 0); }

    /// Marks the shown chapter as begun and loads it, while the camera pushes in. Only the first call counts.
    void loadSceneLevel() {
        // The order of the two tests matters: without a chosen chapter the exchange is not
        // reached, so the flag stays false and a later call can still load. Once set, the flag is
        // not cleared again.
        if (!currentChapterDescription || std::exchange(bLoadSceneLevel, true)) return;
        MenuScenes::StopInput();
        MenuScenes::EndAllSounds();
        const auto profile = ProfileManager::ActiveProfile();
        // Sets the bit in memory only, so it must come before saveProfile below. Without an active
        // profile the chapter loads all the same, but nothing is recorded.
        if (profile) profile->SetBitOnProfileDataFlag(currentChapterDescription->playFlag, true);
        StageManager::Instance()->SendSignalToCurrentStage("LoadingLevel");
        if (profile) ProfileManager::Instance()->saveProfile();
        StartRoutine(LoadSoon(currentChapterDescription->loadChapter));
        // Both points move by the same offset, so the camera goes forward without turning its
        // view. LoadSoon changes the scene after 1 second, while the move lasts 2 by default, so
        // the push is normally cut off about halfway.
        for (const auto& point : {mainSource, mainTarget}) {
            CustomCoroutinesManager::Instance()->move(point, point->LocalPosition() + CameraPush, durationMoving,
                                                      curveCameraMoving, false);
        }
    }

    void pauseForDiary(bool pause) {
        // Resuming sets the speed to 1, not to what it was before the pause, so a different speed
        // on these animators would be lost.
        for (const auto& animator : {mainCameraAnim, mainCanvasAnim}) animator->SetSpeed(pause ? 0 : 1);
        logicHandlerAnim->SetPauseLogicHandler(pause);
    }

private:
    static constexpr Vec3 CameraPush{0, 0, 0.1f};

    // The scene's name is taken by value because the routine outlives the call that starts it: a
    // reference could dangle by the time the wait is over. Being static, it doesn't touch the
    // panel either.
    static Routine LoadSoon(std::string scene) {
        co_await Seconds{1};
        MenuScenes::Go(MenuScenes::ChapterMap, scene);
    }

    std::vector<ChapterDescription> chapterDescriptions;
    // Empty until setCorrectCanvasElements has succeeded once; until then loadSceneLevel does
    // nothing.
    std::optional<ChapterDescription> currentChapterDescription;
    Ref<SceneObject> mainCanvas;
    Ref<ControlAnimator> controlAnimatorCanvas;
    Ref<UISetterLanguage> titleChapter, locationChapter;
    Ref<Image> imageChapter, fadingChapter;
    Ref<Button> playButton;
    Ref<Transform> mainSource, mainTarget;  ///< Where the map's camera stands and looks.
    float durationMoving = 2;               ///< Seconds.
    Curve curveCameraMoving = Curve::Linear(0, 0, 1, 1);
    Ref<Animator> mainCameraAnim, mainCanvasAnim;
    Ref<LogicHandler> logicHandlerAnim;
    bool bLoadSceneLevel = false;
};

ENGINE_TYPE(LoadingToGame, Behaviour);
ENGINE_TYPE(LoadingToGameLogicPanel, Behaviour);

}  // namespace KVT::Zelph::Core::UI
