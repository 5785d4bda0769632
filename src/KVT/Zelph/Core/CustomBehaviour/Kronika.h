#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/UI/Image.h"
#include "KVT/Zelph/Core/CustomBehaviour/ZelphVideoPlayer.h"
#include "KVT/Zelph/Core/InputControl/IReceiveSignalHandler.h"
#include "KVT/Zelph/Core/UI/ControlAnimator.h"
#include "KVT/Zelph/Core/VoiceAssets.h"

namespace KVT::Zelph::Core::CustomBehaviour {

/// The story's chronicle: nine narrated videos under a rising text, with arrows to page through them. Past the last
/// it sends "SkipKronika" to the current stage, whose graph then stops it and hides its panel.
class Kronika : public Engine::Behaviour, public InputControl::IReceiveSignalHandler {
public:
    struct KronikaDescriptorPart {
        static void Describe(Engine::Type<KronikaDescriptorPart>& type);

        Engine::Ref<KronikaDescriptorWithAudio> currentKronDescriptor;  ///< That of the current dubbing group.
        Engine::Ref<DialogueLocalisedName> descriptoLocalisaAudio;      ///< Names it in every group's folder.
    };

    struct KronikaDescriptor {
        static void Describe(Engine::Type<KronikaDescriptor>& type);

        KronikaDescriptorPart kronikDescriptorAudi;
        std::string mainMusic;  ///< The name of an audio item.
        std::shared_ptr<Engine::VideoClip> videoClip;
        Engine::Ref<General::Language::LocalisationKey> sceneText;
    };

    static constexpr int SceneCount = 9;

    static void Describe(Engine::Type<Kronika>& type);

    /// Plays on from the scene that it has reached.
    void startKronika();
    /// The video and the panel stay until `turnOffKronikaUI`.
    void stopKronika();
    void turnOffKronikaUI();

    /// While the arrows show, "LeftClick" and "RightClick" page, and any other signal plays the scene again.
    void OnReceiveSignal(Engine::Component& from, const std::string& signal, bool sendOutOfCurrentStage) override;

    void UpdateKronikaDescriptors(int currentGroupDialogue);
    /// Empty when the group has no such narration.
    Engine::Ref<KronikaDescriptorWithAudio> LoadLipSyncFromResources(std::string_view assetName,
                                                                     std::string_view currentGroup) const;

    /// 0 to `SceneCount`, which stands for the end.
    int CurrentSceneIndex() const { return currentSceneIndex; }

private:
    void Wake() override;
    void OnDestroy() override;
    void PrepareAhead() override;
    void Check(Engine::Checker& checker) const override;

    void DialogueManager_ClickedDown();
    void DialogueManager_PauseStateChengedEvent(Managers::PauseManager::GameState gameState);
    void Kronika_languagePackChanged();

    void CalcAspectGUI();
    void deactivateArrows();
    void SetZonesCatchPointers(bool value);
    bool InScene() const { return kronikaStart && currentSceneIndex < SceneCount; }
    const KronikaDescriptor& CurrentScene() const { return kronikaScenes.at(currentSceneIndex); }
    std::shared_ptr<Engine::AudioClip> Narration() const;
    float NarrationLength() const;
    void ShowScenePanel();
    void Narrate(float fromSeconds);
    void Scroll(float elapsedTime);

    Engine::Routine kronikaAction();
    Engine::Routine moveText(float offsetMove, float elapsedTime);
    Engine::Routine moveObject(Engine::Ref<Engine::RectTransform> movingObject, Engine::Vec2 endPosition,
                               float duration, Engine::Curve phaseCurve, float elapsedTime);
    Engine::Routine arrowsTimerClose();
    Engine::Routine reAsignMovingText();

    std::vector<KronikaDescriptor> kronikaScenes;
    Engine::Owned<Engine::Material> filmAhead;      ///< As the player will show the first film, drawn ahead of it.
    Engine::Ref<Engine::AudioSource> dabbingScene;  ///< Plays the narration.
    float fadeOutDuration = 1;                      ///< Seconds from the covering colour to the picture.
    Engine::Color fadeOutFinalColor = Engine::Color::Clear;
    Engine::Curve fadeOutCurve = Engine::Curve::Linear(0, 0, 1, 1);
    float fadeInDuration = 1;  ///< Seconds to the covering colour.
    Engine::Color fadeInFinalColor = Engine::Color::Black;
    Engine::Curve fadeInCurve = Engine::Curve::Linear(0, 0, 1, 1);
    Engine::Curve curveMovingText = Engine::Curve::Linear(0, 0, 1, 1);
    float waitForDissappearArrows = 3;  ///< Seconds.
    float neccesaryOffset = 40;         ///< The height at which the text starts.
    Engine::Ref<Engine::SceneObject> mainKronikaUI;
    Engine::Ref<Engine::Transform> leftArrowRayCast, rightArrowRayCast;
    Engine::Ref<UI::ControlAnimator> leftArrowCA, rightArrowCA;
    Engine::Ref<Engine::SceneObject> template43, template169;  ///< The panel's content for narrow and wide screens.

    Engine::Ref<ZelphVideoPlayer> zelphVideoPlayer;
    Engine::Ref<General::Language::UISetterLanguage> mainKronSetter;
    Engine::Ref<Engine::RectTransform> mainTextRect;
    Engine::Ref<Engine::RectTransform> layouText;  ///< The column that holds the text, and scrolls.
    Engine::Ref<Engine::Image> leftArrowZoneImage, rightArrowZoneImage;

    int currentSceneIndex = 0;
    bool kronikaStart = false;
    bool narrating = false;       ///< The scene is past its opening fade.
    bool enableSkipping = false;  ///< A tap may call the arrows.
    bool waitingForSkip = false;  ///< The arrows are showing.
    float elapsedPhase = 0;       ///< How much of the narration had been heard when the game paused.
    Engine::RoutineHandle moveTextC, moveObjectC;
};

}  // namespace KVT::Zelph::Core::CustomBehaviour
