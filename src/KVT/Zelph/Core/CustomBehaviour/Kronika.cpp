/*
 * Plays a series of narrated scenes, each a film with music, a voice and a text that scrolls for
 * as long as the voice lasts. startKronika runs kronikaAction for the current scene, which covers
 * the screen, sets up the panel, starts the film and sound, and calls Scroll. When the scroll
 * ends, moveText raises currentSceneIndex and calls startKronika again, until the index reaches
 * SceneCount and the stage gets its signal. Taps, pauses and language changes come in as events
 * and act according to the flags kronikaStart, narrating, enableSkipping and waitingForSkip.
 */
#include "KVT/Zelph/Core/CustomBehaviour/Kronika.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Content/Checker.h"
#include "Engine/Content/Resources.h"
#include "Engine/Content/Type.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Layout.h"
#include "Engine/Video/VideoClip.h"
#include "KVT/Zelph/Core/Managers/AudioManager.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "KVT/Zelph/Core/Managers/GlobalInputManager.h"
#include "KVT/Zelph/Core/Managers/LocalisationManager.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"
#include "KVT/Zelph/Helpers/GeneralPaths.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;

namespace KVT::Zelph::Core::CustomBehaviour {
namespace {

constexpr float NarrowestWideScreen = 1.7f;
constexpr int FadeSortOrder = 10;
constexpr float VideoHeadStart = 0.5f;  ///< Seconds.

}  // namespace

/// Moves one interface object under another, and makes it as large as its anchors say.
class KronikaReparent : public Behaviour {
public:
    static void Describe(Type<KronikaReparent>& type) {
        type.Field("SetThis", &KronikaReparent::SetThis).Field("UnderThis", &KronikaReparent::UnderThis);
    }

private:
    void Start() override {
        Transform& moved = SetThis->GetTransform();
        // The parent comes first, because the local scale and position below are measured against
        // it.
        moved.SetParent(UnderThis->GetTransform());
        moved.SetLocalScale(Vec3::One);
        moved.SetLocalPosition(Vec3::Zero);
        SetThis->Get<RectTransform>()->SetSizeDelta(Vec2::Zero);
    }

    Ref<SceneObject> SetThis, UnderThis;
};

ENGINE_TYPE(KronikaReparent, Behaviour);
ENGINE_TYPE(Kronika, Behaviour);

void Kronika::KronikaDescriptorPart::Describe(Type<KronikaDescriptorPart>& type) {
    type.Field("descriptoLocalisaAudio", &KronikaDescriptorPart::descriptoLocalisaAudio);
}

void Kronika::KronikaDescriptor::Describe(Type<KronikaDescriptor>& type) {
    type.Field("kronikDescriptorAudi", &KronikaDescriptor::kronikDescriptorAudi)
        .Field("mainMusic", &KronikaDescriptor::mainMusic)
        .Field("videoClip", &KronikaDescriptor::videoClip)
        .Field("sceneText", &KronikaDescriptor::sceneText);
}

void Kronika::Describe(Type<Kronika>& type) {
    type.Field("kronikaScenes", &Kronika::kronikaScenes)
        .Field("dabbingScene", &Kronika::dabbingScene)
        .Field("fadeOutDuration", &Kronika::fadeOutDuration)
        .AtLeast(0)
        .Field("fadeOutFinalColor", &Kronika::fadeOutFinalColor)
        .Field("fadeOutCurve", &Kronika::fadeOutCurve)
        .Field("fadeInDuration", &Kronika::fadeInDuration)
        .AtLeast(0)
        .Field("fadeInFinalColor", &Kronika::fadeInFinalColor)
        .Field("fadeInCurve", &Kronika::fadeInCurve)
        .Field("curveMovingText", &Kronika::curveMovingText)
        .Field("waitForDissappearArrows", &Kronika::waitForDissappearArrows)
        .Field("neccesaryOffset", &Kronika::neccesaryOffset)
        .Field("mainKronikaUI", &Kronika::mainKronikaUI)
        .Field("leftArrowRayCast", &Kronika::leftArrowRayCast)
        .Field("rightArrowRayCast", &Kronika::rightArrowRayCast)
        .Field("leftArrowCA", &Kronika::leftArrowCA)
        .Field("rightArrowCA", &Kronika::rightArrowCA)
        .Field("template43", &Kronika::template43)
        .Field("template169", &Kronika::template169)
        .Method("startKronika", &Kronika::startKronika)
        .Method("stopKronika", &Kronika::stopKronika)
        .Method("turnOffKronikaUI", &Kronika::turnOffKronikaUI);
}

// Serves the first start, the step to the next scene and the replay after a signal. Clearing
// narrating keeps pauses and language changes from touching the voice and the scroll until
// kronikaAction has got past the opening fade.
void Kronika::startKronika() {
    kronikaStart = true;
    narrating = false;
    if (InScene()) {
        StartRoutine(kronikaAction());
        return;
    }
    // Past the last scene no scroll or arrow timer may run on while the stage reacts to the
    // signal.
    StopAllRoutines();
    StageManager::Instance()->SendSignalToCurrentStage("SkipKronika");
}

void Kronika::stopKronika() {
    // Stopped first, since a scroll left running would reach its end and start the next scene.
    StopAllRoutines();
    AudioManager::Instance()->StopAudioMusic();
    dabbingScene->Stop();
    deactivateArrows();
    kronikaStart = narrating = false;
}

void Kronika::turnOffKronikaUI() {
    mainKronikaUI->SetActive(false);
    zelphVideoPlayer->Stop();
}

void Kronika::OnReceiveSignal(Component&, const std::string& signal, bool) {
    // Signals count only while the arrows are showing, which also keeps a second click from paging
    // twice.
    if (!waitingForSkip) return;
    // The step is 1 for a right click, -1 for a left click and 0 for anything else. The clamp lets
    // a right click in scene 8 reach 9, which is the end, while a left click in scene 0 stays
    // there.
    if (const int step = (signal == "RightClick") - (signal == "LeftClick"); step != 0) {
        currentSceneIndex = Clamp(currentSceneIndex + step, 0, SceneCount);
        (step > 0 ? rightArrowCA : leftArrowCA)->PanelAnimator()->Play("Click", 0, 0.f);
    }
    waitingForSkip = enableSkipping = false;
    // Ends the old scene's scroll and the arrow timer before the scene starts anew. Otherwise the
    // old moveText would later raise the index a second time.
    StopAllRoutines();
    startKronika();
}

// Loads the narration of every scene for the given group. A scene whose asset is not found gets an
// empty reference, which Narration and NarrationLength turn into null and 0.
void Kronika::UpdateKronikaDescriptors(int currentGroupDialogue) {
    for (KronikaDescriptor& scene : kronikaScenes) {
        KronikaDescriptorPart& part = scene.kronikDescriptorAudi;
        if (!part.descriptoLocalisaAudio) continue;
        part.currentKronDescriptor =
            LoadLipSyncFromResources(part.descriptoLocalisaAudio->Name(), std::to_string(currentGroupDialogue));
    }
}

Ref<KronikaDescriptorWithAudio> Kronika::LoadLipSyncFromResources(std::string_view assetName,
                                                                  std::string_view currentGroup) const {
    const std::string path =
        fmt::format("{}/{}/{}", Helpers::GeneralPaths::ResourcesKronikaPath, currentGroup, assetName);
    return LoadAsset<KronikaDescriptorWithAudio>(GetScene(), path);
}

void Kronika::Wake() {
    if (filmAhead) filmAhead->SetTexture(ZelphVideoPlayer::OVERRIDED_TEXTURE_NAME_UI, nullptr);
    PauseManager::Instance()->PauseStateChengedEvent.Join(this, &Kronika::DialogueManager_PauseStateChengedEvent);
    GlobalInputManager::Instance()->ClickedDown.Join(this, &Kronika::DialogueManager_ClickedDown);
    LocalisationManager& languages = *LocalisationManager::Instance();
    languages.changeAudioGroup.Join(this, &Kronika::UpdateKronikaDescriptors);
    languages.languagePackChanged.Join(this, &Kronika::Kronika_languagePackChanged);
    // The scene's first language pack may have loaded before this woke.
    if (languages.GetDabbingGroup() >= 0) UpdateKronikaDescriptors(languages.GetDabbingGroup());

    CalcAspectGUI();
    // Both images must be there before deactivateArrows, which switches their raycastTarget
    // through these references.
    leftArrowZoneImage = leftArrowRayCast->Get<Image>();
    rightArrowZoneImage = rightArrowRayCast->Get<Image>();
    deactivateArrows();
}

// The managers may be gone by now, so each is asked for in the form that can return null. Leaving
// the events keeps them from calling into a destroyed object.
void Kronika::OnDestroy() {
    if (const auto input = GlobalInputManager::Instance(true)) input->ClickedDown.LeaveAll(this);
    if (const auto pause = PauseManager::Instance(true)) pause->PauseStateChengedEvent.LeaveAll(this);
    if (const auto languages = LocalisationManager::Instance(true)) {
        languages->changeAudioGroup.LeaveAll(this);
        languages->languagePackChanged.LeaveAll(this);
    }
}

void Kronika::Check(Checker& checker) const {
    if (std::ssize(kronikaScenes) < SceneCount) checker.Report(*this, "a chronicle needs nine scenes");
    for (const KronikaDescriptor& scene : kronikaScenes) {
        AudioManager::CheckItemName(checker, *this, scene.mainMusic);
        const auto& name = scene.kronikDescriptorAudi.descriptoLocalisaAudio;
        // Looks in group 0 alone; the folders of other groups are not tried here.
        if (!name || !LoadLipSyncFromResources(name->Name(), "0")) checker.Report(*this, "a scene has no narration");
    }
}

// Does nothing during the opening fades or while the arrows already show, so further taps do not
// prolong their time on screen.
void Kronika::DialogueManager_ClickedDown() {
    if (!kronikaStart || !enableSkipping || waitingForSkip) return;
    // The first scene has none before it, so it gets no left arrow.
    if (currentSceneIndex != 0) {
        leftArrowCA->OpenAnimationPanel(false);
        leftArrowRayCast->Owner().SetActive(true);
    }
    rightArrowCA->OpenAnimationPanel(false);
    rightArrowRayCast->Owner().SetActive(true);
    StartRoutine(arrowsTimerClose());
    SetZonesCatchPointers(true);
}

// The arrow zones stop taking pointers during a pause, even in the opening fade. The voice is
// handled only once the scene is narrating.
void Kronika::DialogueManager_PauseStateChengedEvent(PauseManager::GameState gameState) {
    if (!kronikaStart) return;
    const bool paused = gameState == PauseManager::GameState::Paused;
    SetZonesCatchPointers(!paused);
    if (!narrating) return;
    if (paused) {
        // Stored as a share of the length, not in seconds, so that it still fits when the language
        // changes during the pause: 12 of 30 seconds give 0.4, which is second 16 of a 40-second
        // recording. A voice that has already finished counts as 1.
        elapsedPhase = dabbingScene->IsPlaying() ? dabbingScene->Position() / dabbingScene->Clip()->Length() : 1;
        dabbingScene->Pause();
    } else {
        Narrate(elapsedPhase * NarrationLength());
    }
}

void Kronika::Kronika_languagePackChanged() {
    if (kronikaStart) StartRoutine(reAsignMovingText());
}

void Kronika::PrepareAhead() {
    // The player that shows the films is made as this wakes, and makes its material for the first one then. The
    // picture is let go as this wakes, by when it has been drawn; the material keeps its shader, and so what the
    // driver compiled for it.
    const auto clip = kronikaScenes.empty() ? nullptr : kronikaScenes.front().videoClip;
    // Without a first film filmAhead stays empty, which is why Wake tests it.
    if (!clip) return;
    filmAhead = Material::Create(Shader::Find(ZelphVideoPlayer::VIDEOMATERIAL_UI_SHADER));
    filmAhead->SetTexture(ZelphVideoPlayer::OVERRIDED_TEXTURE_NAME_UI,
                          std::make_shared<Texture>(Texture::Shape{clip->Width(), clip->Height()}));
    RenderSystem::Current().PreparePicture(filmAhead.get(), nullptr);
}

// Picks the panel's content once, as the object wakes. A 16:9 screen, about 1.78, gets
// template169, while 16:10 at 1.6 and 4:3 at 1.33 get template43. The content has to be
// instantiated before the searches below, which include inactive objects because the panel may be
// switched off.
void Kronika::CalcAspectGUI() {
    const bool wide = Screen::Size().x / Screen::Size().y >= NarrowestWideScreen;
    Instantiate(wide ? template169 : template43, mainKronikaUI->GetTransform().Child(0));
    zelphVideoPlayer = mainKronikaUI->FindInChildren<ZelphVideoPlayer>(Inactive::Include);
    if (!kronikaScenes.empty()) zelphVideoPlayer->PrepareFor(kronikaScenes.front().videoClip);
    mainKronSetter = mainKronikaUI->FindInChildren<General::Language::UISetterLanguage>(Inactive::Include);
    mainTextRect = mainKronSetter->Get<RectTransform>();
    layouText = mainKronikaUI->FindInChildren<VerticalLayout>(Inactive::Include)->GetRect();
}

void Kronika::deactivateArrows() {
    waitingForSkip = false;
    leftArrowCA->CloseAnimationPanel(false);
    rightArrowCA->CloseAnimationPanel(false);
    leftArrowRayCast->Owner().SetActive(false);
    rightArrowRayCast->Owner().SetActive(false);
    SetZonesCatchPointers(false);
}

void Kronika::SetZonesCatchPointers(bool value) {
    leftArrowZoneImage->raycastTarget = rightArrowZoneImage->raycastTarget = value;
}

// Goes through the descriptor of the current group on each call, so after a change of group the
// next Narrate takes the new recording.
std::shared_ptr<AudioClip> Kronika::Narration() const {
    const auto& narration = CurrentScene().kronikDescriptorAudi.currentKronDescriptor;
    return narration ? narration->audio : nullptr;
}

float Kronika::NarrationLength() const {
    const auto clip = Narration();
    return clip ? clip->Length() : 0;
}

// Called while the covering colour hides the screen, so the player does not see the text jump back
// or the old film stop.
void Kronika::ShowScenePanel() {
    mainKronikaUI->SetActive(true);
    layouText->SetAnchoredPosition({0, neccesaryOffset});
    mainKronSetter->changeDynamicKey(CurrentScene().sceneText);
    AudioManager::Instance()->StopAudioMusic();
    zelphVideoPlayer->Stop();
    deactivateArrows();
}

void Kronika::Narrate(float fromSeconds) {
    dabbingScene->SetClip(Narration());
    dabbingScene->Seek(fromSeconds);
    dabbingScene->Play();
}

// Starts the text's movement from its beginning, or from elapsedTime seconds into it after a
// change of language.
void Kronika::Scroll(float elapsedTime) {
    // Both routines have to go: moveText would otherwise raise the index at its end, and
    // moveObject would go on moving the column against the new scroll.
    StopRoutine(moveTextC);
    StopRoutine(moveObjectC);
    // moveText works out its target from the current position, so the column must be back at its
    // start first.
    layouText->SetAnchoredPosition({0, neccesaryOffset});
    // Laid out now so that the height read below belongs to the current text.
    layouText->LayOut();
    moveTextC = StartRoutine(moveText(mainTextRect->SizeDelta().y, elapsedTime));
}

// With the default times the screen is covered after 1 second, the film then runs for half a
// second unseen, and the cover takes another second to clear. Taps can call the arrows only after
// that, about 2.5 seconds in.
Routine Kronika::kronikaAction() {
    dabbingScene->Stop();
    enableSkipping = false;
    CameraManager::Instance()->StartCameraFading(fadeInFinalColor, fadeInDuration, fadeInCurve, FadeSortOrder, false);
    co_await Seconds{fadeInDuration};

    ShowScenePanel();
    co_await EndOfFrame{};
    co_await EndOfFrame{};
    zelphVideoPlayer->VideoClip = CurrentScene().videoClip;
    zelphVideoPlayer->Play();
    co_await Seconds{VideoHeadStart};

    AudioManager::Instance()->PlayAudioMusic(CurrentScene().mainMusic);
    // From here on a pause must stop the voice and remember its phase, which starts again from 0
    // for each scene.
    narrating = true;
    elapsedPhase = 0;
    Narrate(0);
    Scroll(0);
    CameraManager::Instance()->StartCameraFading(fadeOutFinalColor, fadeOutDuration, fadeOutCurve, FadeSortOrder,
                                                 false);
    co_await Seconds{fadeOutDuration};
    enableSkipping = true;
}

// The scroll lasts as long as the voice, so its end is also the end of the scene. A text 600 high
// that starts at 40 ends at 640. Without a narration the duration is 0, and the next scene follows
// almost at once.
Routine Kronika::moveText(float offsetMove, float elapsedTime) {
    const Vec2 target = layouText->AnchoredPosition() + Vec2::Up * offsetMove;
    moveObjectC = StartRoutine(moveObject(layouText, target, NarrationLength(), curveMovingText, elapsedTime));
    co_await moveObjectC;
    ++currentSceneIndex;
    startKronika();
}

// Places the object by the share of time passed, between its position at the call and endPosition.
// Started at second 12 of 30 with a straight curve, a move from 40 to 640 goes on from about 280.
Routine Kronika::moveObject(Ref<RectTransform> movingObject, Vec2 endPosition, float duration, Curve phaseCurve,
                            float elapsedTime) {
    const Vec2 start = movingObject->AnchoredPosition();
    while (elapsedTime <= duration) {
        elapsedTime += Time::Delta();
        const float phase = InverseLerp(0, duration, elapsedTime);
        movingObject->SetAnchoredPosition(Lerp(start, endPosition, phaseCurve.Evaluate(phase)));
        co_await EndOfFrame{};
    }
    // Settles the object exactly on its target, whatever the curve gave in the last pass.
    movingObject->SetAnchoredPosition(endPosition);
}

// The flag goes up with the timer, so signals are accepted for just as long as the arrows stay;
// deactivateArrows takes it down again.
Routine Kronika::arrowsTimerClose() {
    waitingForSkip = true;
    co_await Seconds{waitForDissappearArrows};
    deactivateArrows();
}

// Waits for the end of the frame before Scroll measures the text. narrating is tested after the
// wait, since the scene may have changed meanwhile, and a scene still in its opening fade calls
// Scroll itself later.
Routine Kronika::reAsignMovingText() {
    co_await EndOfFrame{};
    if (narrating) Scroll(elapsedPhase * NarrationLength());
}

}  // namespace KVT::Zelph::Core::CustomBehaviour
