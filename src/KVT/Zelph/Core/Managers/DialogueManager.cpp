/*
 * Plays one dialogue at a time, part by part, in the routine Play. Taps and the public requests
 * only set flags, which Play reads when it resumes, so the steps of a part keep their order. The
 * progress of a part is held as seconds and as a phase from 0 to 1; the phase colours the subtitle
 * and finds the place again after a pause or a change of language. Along the way signals go to the
 * current stage, and control flags are locked and unlocked in pairs.
 */
#include "KVT/Zelph/Core/Managers/DialogueManager.h"

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Content/Checker.h"
#include "Engine/Content/Resources.h"
#include "Engine/Content/Type.h"
#include "Engine/UI/Text.h"
#include "KVT/Zelph/Core/IdentifiableComponent.h"
#include "KVT/Zelph/Core/Managers/GlobalInputManager.h"
#include "KVT/Zelph/Core/Managers/LocalisationManager.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"
#include "KVT/Zelph/Helpers/GeneralPaths.h"

using namespace Engine;

namespace KVT::Zelph::Core::Managers {
namespace {

constexpr float LongestQuickTap = 0.3f;  ///< Seconds.
constexpr Color Unseen = Color::White.WithAlpha(0);

void Send(const std::string& signal) {
    StageManager::Instance()->SendSignalToCurrentStage(signal);
}

LogicControllerManager& Controls() {
    return *LogicControllerManager::Instance();
}

}  // namespace

ENGINE_TYPE(DialogueManager, Behaviour);

void DialogueManager::Describe(Type<DialogueManager>& type) {
    type.Field("SIGMA_CHARS", &DialogueManager::SIGMA_CHARS)
        .Field("DialogueOpeningAnimationClip", &DialogueManager::DialogueOpeningAnimationClip)
        .Field("controlAnimator", &DialogueManager::controlAnimator)
        .Field("dialogDescriptors", &DialogueManager::dialogDescriptors)
        .Field("canCancelDialogue", &DialogueManager::canCancelDialogue)
        .Field("canFastForwardOrContinueDialogue", &DialogueManager::canFastForwardOrContinueDialogue);
}

// Alpha of one subtitle character: full up to `progress`, then fading out over `sigma` characters.
// With progress 10 and sigma 4, character 10 gets 255, 11 gets 191, 13 gets 64 and 14 gets 0. A
// sigma of 0 gives a hard edge and never reaches the division.
int DialogueManager::CharAlpha(int progress, int sigma, int character) {
    if (character <= progress) return 255;
    if (character - progress >= sigma) return 0;
    return RoundToInt(255 * (1 - static_cast<float>(character - progress) / sigma));
}

// A request during another dialogue is dropped, not queued. CurrentDialogue must be set before
// Play starts, since Play reads it at once.
void DialogueManager::StartDialogue(Ref<DialogueDescriptor> desc) {
    if (!desc || DialogueInProgress()) return;
    CurrentDialogue = desc;
    StartRoutine(Play());
}

void DialogueManager::CancelDialogue() {
    if (canCancelDialogue) PlayerWantsToCancelDialogue = true;
}

void DialogueManager::FastForwardDialogue() {
    if (canFastForwardOrContinueDialogue) PlayerWantsToFastForwardDialogue = true;
}

// Counts only while a finished part waits, so a request made during speech does not skip the wait
// that follows.
void DialogueManager::ContinueDialogue() {
    if (canFastForwardOrContinueDialogue && WaitingForPlayeContinue) PlayerWantsToContinueDialogue = true;
}

// Replaces the clips of the listed dialogues with those of the given group. Parts without a
// dialogueDescriptor keep the clip they have.
void DialogueManager::UpdateDialogueDescriptors(int currentGroupDialogue) {
    for (const Ref<DialogueDescriptor>& dialogue : dialogDescriptors) {
        for (Part& part : dialogue->DialogueParts) {
            if (!part.dialogueDescriptor) continue;
            part.lipSyncData = LoadLipSyncFromResources(part.dialogueDescriptor->Name(), currentGroupDialogue);
        }
    }
}

Ref<LipSyncClip> DialogueManager::LoadLipSyncFromResources(std::string_view assetName, int currentGroup) const {
    // In a scene named Intro, asset Hello of group 1 is looked up under ResourcesLipSyncPath as
    // Intro/1/Hello.
    const std::string path = fmt::format("{}/{}/{}/{}", Helpers::GeneralPaths::ResourcesLipSyncPath, GetScene().Name(),
                                         currentGroup, assetName);
    return LoadAsset<LipSyncClip>(GetScene(), path);
}

void DialogueManager::stopCurrentDialog() {
    if (lipSComp) lipSComp->Stop();
}

void DialogueManager::Init() {
    if (const auto input = GlobalInputManager::Instance()) {
        input->ClickedDown.Join(this, &DialogueManager::OnPress);
        input->ClickedUp.Join(this, &DialogueManager::OnRelease);
    }
    if (const auto pause = PauseManager::Instance()) {
        pause->PauseStateChengedEvent.Join(this, &DialogueManager::OnPauseStateChanged);
    }
    if (const auto languages = LocalisationManager::Instance()) {
        languages->languagePackChanged.Join(this, &DialogueManager::OnLanguageChanged);
    }
}

// Each event joined in Init is left here; a new Join there needs its LeaveAll here.
void DialogueManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    if (const auto input = GlobalInputManager::Instance(true)) {
        input->ClickedDown.LeaveAll(this);
        input->ClickedUp.LeaveAll(this);
    }
    if (const auto pause = PauseManager::Instance(true)) pause->PauseStateChengedEvent.LeaveAll(this);
    if (const auto languages = LocalisationManager::Instance(true)) languages->languagePackChanged.LeaveAll(this);
}

void DialogueManager::Check(Checker& checker) const {
    // The test below needs both the dialogues and this manager's list, which only a check of the
    // whole scene brings together.
    if (!checker.IsWholeScene()) return;
    for (const DialogueDescriptor* dialogue : checker.All<DialogueDescriptor>()) {
        const bool listed = std::ranges::count(dialogDescriptors, dialogue, &Ref<DialogueDescriptor>::Get) > 0;
        for (const Part& part : dialogue->DialogueParts) {
            // A listed part with a dialogueDescriptor gets its clip by name from
            // UpdateDialogueDescriptors, so the named clip must load; only group 0 is tried. Any
            // other part must carry its clip itself.
            const bool dubbed = listed && part.dialogueDescriptor;
            if (dubbed ? LoadLipSyncFromResources(part.dialogueDescriptor->Name(), 0) : part.lipSyncData) continue;
            checker.Report(*dialogue, dubbed ? "there is no lip-sync clip \"" + part.dialogueDescriptor->Name() + '"'
                                             : "a part has no voice: name one, and list this in dialogDescriptors");
        }
    }
}

bool DialogueManager::TakesTaps() const {
    return DialogueInProgress() && !PauseManager::IsMenuShown();
}

void DialogueManager::OnPress() {
    if (!TakesTaps()) return;
    // A new press restarts the window, so that it has its full time.
    StopRoutine(InWindowForFForContinue);
    InWindowForFForContinue = StartRoutine(TapWindow());
}

void DialogueManager::OnRelease() {
    if (!TakesTaps() || !InWindowForFForContinue) return;
    StopRoutine(InWindowForFForContinue);
    // The same tap means two things: it continues a part that is waiting and fast-forwards one
    // that is still speaking.
    WaitingForPlayeContinue ? ContinueDialogue() : FastForwardDialogue();
}

void DialogueManager::OnPauseStateChanged(PauseManager::GameState state) {
    // While a part waits for the player its voice has already been stopped by EndPart, so there is
    // nothing to pause or resume.
    if (!InPart() || WaitingForPlayeContinue || !lipSComp) return;
    if (state == PauseManager::GameState::Paused) {
        // The time is still 0 during the start delay, when `lipSComp` may be the speaker of the
        // part before. Otherwise the voice resumes by phase: 0.25 of an 8-second part is second 2.
        lipSComp->Pause();
    } else if (partElapsedTime > 0) {
        lipSComp->Play(CurrentPart().lipSyncData, elapsedPhase * CurrentPart().Duration());
    }
}

// Keeps the phase and recomputes the seconds, as the part may last longer or shorter in the new
// language. At second 1 of 4 the phase is 0.25; if the part now lasts 6 seconds, it goes on from
// 1.5. The second refresh, at the end of the frame, also reaches text that changed later in this
// frame.
void DialogueManager::OnLanguageChanged() {
    if (!InPart() || partElapsedTime <= 0) return;
    PartDuration = CurrentPart().Duration();
    partElapsedTime = elapsedPhase * PartDuration;
    refreshDialogue();
    StartRoutine(RefreshAtEndOfFrame());
}

void DialogueManager::Open() {
    currentDialogPart = -1;
    // The marks live in the descriptor and outlast a showing, so a repeated dialogue must clear
    // them.
    for (Part& part : CurrentDialogue->DialogueParts) part.isFinished = false;
    // Drops requests that were made while no dialogue was running.
    PlayerWantsToFastForwardDialogue = PlayerWantsToCancelDialogue = false;
    controlAnimator->OpenAnimationPanel(true);
    subtitle = controlAnimator->UITexts().at(0)->TextControl();
    subtitle->SetColor(Unseen);
}

void DialogueManager::PreparePart(int index) {
    currentDialogPart = index;
    // Zero time tells the pause and language handlers that this part has not begun to speak.
    partElapsedTime = elapsedPhase = 0;
    subtitle->SetColor(Unseen);
    controlAnimator->changeTextKey(controlAnimator->UITexts()[0], CurrentPart().PartLocalKey);
    Controls().lockControl(CurrentPart().LockedFlagsInThisPart);
}

// Without a LipSync component the part still runs for its duration, with the subtitle alone.
void DialogueManager::StartVoice() {
    const Part& part = CurrentPart();
    PartDuration = part.Duration();
    Send(part.PartStartSignal);
    lipSComp = ComponentOf<LipSync>(part.lipSyncID);
    if (!lipSComp) return;
    lipSComp->Play(part.lipSyncData);
    if (const Ref<EyeController> eyes = lipSComp->Get<EyeController>()) eyes->lookAtAmount = 1;
}

void DialogueManager::AdvanceVoice() {
    partElapsedTime += Time::Delta();
    // Play calls this only while the elapsed time is below PartDuration, so the divisor is above
    // 0. The clamp catches the frame that passes the end.
    elapsedPhase = Clamp01(partElapsedTime / PartDuration);
    refreshDialogue();
}

void DialogueManager::EndPart() {
    Part& part = CurrentPart();
    elapsedPhase = 1;
    // Shows the whole text, since a fast-forward, or the last frame before the end, leaves some
    // characters faded.
    subtitle->SetColor(Color::White);
    if (std::exchange(PlayerWantsToFastForwardDialogue, false)) {
        partElapsedTime = PartDuration;
        Send(part.PartForwardSignal);
    }
    stopCurrentDialog();
    Send(part.PartEndSignal);
    // A fast-forwarded part counts as finished too, so skipping through the parts does not hold
    // back DialogueFinishedSignal.
    part.isFinished = true;
    WaitingForPlayeContinue = true;
    PlayerWantsToContinueDialogue = false;
    Controls().lockControl(part.LockedFlagsWaitingForContinue);
}

// Called for a cancel as well, so that the waiting flags come free; the continue signal is sent
// only if the player did continue.
void DialogueManager::StopWaiting() {
    Controls().unlockControl(CurrentPart().LockedFlagsWaitingForContinue);
    if (PlayerWantsToContinueDialogue) Send(CurrentPart().PartContinueSignal);
    WaitingForPlayeContinue = PlayerWantsToContinueDialogue = false;
}

void DialogueManager::Close() {
    controlAnimator->DelayedClosePanel(false, true);
    stopCurrentDialog();
    // Both tests are needed. A cancel during speech has already cleared its flag but leaves the
    // part unfinished; a cancel while the last part waits finds all parts finished but has left
    // the flag set.
    if (!PlayerWantsToCancelDialogue && std::ranges::all_of(CurrentDialogue->DialogueParts, &Part::isFinished)) {
        Send(CurrentDialogue->DialogueFinishedSignal);
    }
    // Cleared last: the lines above still use it, and until now StartDialogue turns new requests
    // away.
    CurrentDialogue = nullptr;
}

void DialogueManager::refreshDialogue() {
    const int count = subtitle->CharacterCount();
    // With 40 characters and a phase of 0.25, progress is 10.
    const int progress = RoundToInt(elapsedPhase * count);
    for (int i = 0; i < count; ++i) {
        if (!subtitle->IsCharacterVisible(i)) continue;
        subtitle->SetCharacterColor(i, Color::FromBytes(255, 255, 255, CharAlpha(progress, SIGMA_CHARS, i)));
    }
}

Routine DialogueManager::Play() {
    Open();
    co_await Seconds{DialogueOpeningAnimationClip ? DialogueOpeningAnimationClip->Length() : 0};

    for (int index = 0; index < std::ssize(CurrentDialogue->DialogueParts); ++index) {
        PreparePart(index);
        co_await NextFrame{};
        if (CurrentPart().StartDelayDuration > 0) co_await Seconds{CurrentPart().StartDelayDuration};
        while (PauseManager::IsMenuShown()) co_await NextFrame{};

        StartVoice();
        while (partElapsedTime < PartDuration) {
            // The part's time stands still under the menu, while the routine keeps waking to
            // notice requests.
            if (!PauseManager::IsMenuShown()) AdvanceVoice();
            co_await NextFrame{};
            if (PlayerWantsToCancelDialogue || PlayerWantsToFastForwardDialogue) break;
        }
        // Runs on each way out of the loop, before the test for a cancel, so that a cancelled part
        // does not leave its flags locked.
        Controls().unlockControl(CurrentPart().LockedFlagsInThisPart);
        if (std::exchange(PlayerWantsToCancelDialogue, false)) break;

        EndPart();
        co_await NextFrame{};
        while (!PlayerWantsToContinueDialogue && !PlayerWantsToCancelDialogue) co_await NextFrame{};
        StopWaiting();
        if (PlayerWantsToCancelDialogue) break;
    }
    Close();
}

// Does nothing but last: while it runs, a release still counts as a quick tap.
Routine DialogueManager::TapWindow() {
    co_await Seconds{LongestQuickTap};
}

Routine DialogueManager::RefreshAtEndOfFrame() {
    co_await EndOfFrame{};
    // Tested again because the dialogue may have closed since the routine was started.
    if (InPart()) refreshDialogue();
}

}  // namespace KVT::Zelph::Core::Managers
