#pragma once

#include <string_view>
#include <vector>

#include "KVT/Zelph/Core/DialogueDescriptor.h"
#include "KVT/Zelph/Core/Managers/PauseManager.h"
#include "KVT/Zelph/Core/UI/ControlAnimator.h"

namespace Engine {
class AnimationClip;
class Text;
}  // namespace Engine

namespace KVT::Zelph::Core::Managers {

/// Plays one dialogue at a time: voices, moving mouths, and subtitles that appear in step with them. A quick tap cuts a
/// line short, and another goes on to the next.
class DialogueManager : public General::DesingPatterns::MonoSingleton<DialogueManager> {
public:
    static void Describe(Engine::Type<DialogueManager>& type);

    /// The opacity, 0 to 255, of a character when the voice has reached `progress`. The next `sigma` fade away.
    static int CharAlpha(int progress, int sigma, int character);

    /// Dropped while another is in progress.
    void StartDialogue(Engine::Ref<DialogueDescriptor> desc);

    /// These three are requests, which the dialogue takes up in a later frame.
    void CancelDialogue();
    void FastForwardDialogue();
    /// Only while the dialogue waits for the player.
    void ContinueDialogue();

    bool CanCancelDialogue() const { return canCancelDialogue; }
    bool CanFastForwardOrContinueDialogue() const { return canFastForwardOrContinueDialogue; }
    void SetCanUseCancelDialogue(bool canCDia) { canCancelDialogue = canCDia; }
    void SetCanUseFForContDialogue(bool canFForCont) { canFastForwardOrContinueDialogue = canFForCont; }

    bool DialogueInProgress() const { return static_cast<bool>(CurrentDialogue); }
    /// The subtitle panel.
    Engine::Ref<UI::ControlAnimator> ControlAnimator() const { return controlAnimator; }

    /// Gives every named part of the listed dialogues the clip of that dubbing group.
    void UpdateDialogueDescriptors(int currentGroupDialogue);
    /// Empty when the group has no such clip for this scene.
    Engine::Ref<Engine::LipSyncClip> LoadLipSyncFromResources(std::string_view assetName, int currentGroup) const;

    /// Silences the speaker. The dialogue itself goes on.
    void stopCurrentDialog();

private:
    using Part = DialogueDescriptor::DialoguePart;

    void Init() override;
    void OnDestroy() override;
    void Check(Engine::Checker& checker) const override;

    void OnPress();
    void OnRelease();
    void OnPauseStateChanged(PauseManager::GameState state);
    void OnLanguageChanged();

    Part& CurrentPart() const { return CurrentDialogue->DialogueParts.at(currentDialogPart); }
    bool InPart() const { return DialogueInProgress() && currentDialogPart != -1; }
    bool TakesTaps() const;

    void Open();
    void PreparePart(int index);
    void StartVoice();
    void AdvanceVoice();
    void EndPart();
    void StopWaiting();
    void Close();
    void refreshDialogue();

    Engine::Routine Play();
    Engine::Routine TapWindow();
    Engine::Routine RefreshAtEndOfFrame();

    int SIGMA_CHARS = 10;  ///< The width of the subtitle's fading edge, in characters.
    Engine::Ref<Engine::AnimationClip> DialogueOpeningAnimationClip;  ///< The first line waits for its length.
    Engine::Ref<UI::ControlAnimator> controlAnimator;
    std::vector<Engine::Ref<DialogueDescriptor>> dialogDescriptors;  ///< Those that follow the dubbing group.
    bool canCancelDialogue = true;
    bool canFastForwardOrContinueDialogue = true;

    Engine::Ref<DialogueDescriptor> CurrentDialogue;
    int currentDialogPart = -1;  ///< Until the first part.
    bool WaitingForPlayeContinue = false;
    bool PlayerWantsToContinueDialogue = false;
    bool PlayerWantsToCancelDialogue = false;
    bool PlayerWantsToFastForwardDialogue = false;
    Engine::RoutineHandle InWindowForFForContinue;  ///< Runs for as long as a release would be a quick tap.
    float partElapsedTime = 0;
    float PartDuration = 0;
    float elapsedPhase = 0;  ///< 0 to 1, and so the same in every dubbing group.
    Engine::Ref<Engine::LipSync> lipSComp;
    Engine::Ref<Engine::Text> subtitle;
};

}  // namespace KVT::Zelph::Core::Managers
