/*
 * Puts dialogue, tutorial and remark texts under the control of logic graphs, and lets a graph
 * branch on the dubbing group. The nodes keep only their settings and pass requests to manager
 * singletons, so what is on screen is state shared by all nodes that use the same manager.
 * Dialogue and Tutorial fire at once, whereas QTX shows its text at the start and relies on
 * WaitForPress, which it supplies with PanelIsOpen and ClosePanel, to hold the graph until the
 * player's press.
 */
#include "KVT/Zelph/Core/Graphs/Logic/LogicNodes/SpecificLogicNodes/WaitForPress.h"
#include "KVT/Zelph/Core/Graphs/Logic/NodeKind.h"
#include "KVT/Zelph/Core/Managers/BaseUIManager.h"
#include "KVT/Zelph/Core/Managers/DialogueManager.h"
#include "KVT/Zelph/Core/Managers/LoadingGameManager.h"
#include "KVT/Zelph/Core/Managers/LocalisationManager.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;
using KVT::General::Language::LocalisationKey;

namespace KVT::Zelph::Core::Graphs::Logic {

class Dialogue : public NodeKind<Dialogue> {
public:
    enum class DialogueOperationEnum {
        StartDialogue,
        CancelDialogue,
        FastForwardDialogue,
        ContinueDialogue,
        CanUseCancelDialogue,
        CanUseFForContDialogue,
        NOTUSED_ChangeFastForwardOrContinueDialogueBtnType
    };

    static void Describe(Type<Self>& type) {
        Kind(type, {"Dialogue", Categories::Core})
            .About("Starts or steers a dialogue, and fires at once. The dialogue signals its own end.")
            .Field("dialogueDescriptor", &Self::dialogueDescriptor)
            .Field("dialogueOperation", &Self::dialogueOperation)
            .Field("value", &Self::value);
    }

private:
    // One operation is run per execution. Only StartDialogue reads dialogueDescriptor; cancel,
    // fast forward and continue take no argument and so act on whatever dialogue the manager is
    // running.
    NodeSlotEnum NodeExecutionFinish() override {
        DialogueManager& dialogues = *DialogueManager::Instance();
        switch (dialogueOperation) {
        case DialogueOperationEnum::StartDialogue: dialogues.StartDialogue(dialogueDescriptor); break;
        case DialogueOperationEnum::CancelDialogue: dialogues.CancelDialogue(); break;
        case DialogueOperationEnum::FastForwardDialogue: dialogues.FastForwardDialogue(); break;
        case DialogueOperationEnum::ContinueDialogue: dialogues.ContinueDialogue(); break;
        case DialogueOperationEnum::CanUseCancelDialogue: dialogues.SetCanUseCancelDialogue(value); break;
        case DialogueOperationEnum::CanUseFForContDialogue: dialogues.SetCanUseFForContDialogue(value); break;
        // Listed so that the switch covers the whole enum; it does nothing, and the graph goes on
        // through S1.
        case DialogueOperationEnum::NOTUSED_ChangeFastForwardOrContinueDialogueBtnType: break;
        }
        return S1;
    }

    Ref<DialogueDescriptor> dialogueDescriptor;
    DialogueOperationEnum dialogueOperation = DialogueOperationEnum::StartDialogue;
    // Read only by the two CanUse operations, where true permits and false forbids. The default
    // therefore forbids.
    bool value = false;
};
ENGINE_TYPE(Dialogue, BaseLogicNode);

class GroupDabbingSelector : public NodeKind<GroupDabbingSelector> {
public:
    // The order matters: the values are compared as integers with the manager's group number, so
    // CZ stands for 0 and EN for 1. Inserting or reordering entries changes which group matches.
    enum class PlatformEnum { CZ, EN };

    static void Describe(Type<Self>& type) {
        Kind(type, {"Group Dabbing Selector", Categories::Utilities})
            .Outputs(2)
            .About("Fires 1 when the current language is spoken with that dubbing, else 2.")
            .Field("platformEnum", &Self::platformEnum, {"GroupDabbing"});
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        // With EN chosen, group 1 fires output 1, and group 0 or any further number fires output
        // 2.
        return Branch(LocalisationManager::Instance()->GetDabbingGroup() == static_cast<int>(platformEnum));
    }

    PlatformEnum platformEnum = PlatformEnum::EN;
};
ENGINE_TYPE(GroupDabbingSelector, BaseLogicNode);

class Tutorial : public NodeKind<Tutorial> {
public:
    enum class TutorialOperationEnum { Show, Hide };

    static void Describe(Type<Self>& type) {
        Kind(type, {"Tutorial", Categories::Core})
            .About("Shows or hides the text that explains a gesture.")
            .Field("operation", &Self::operation)
            .Field("tutorialItem", &Self::tutorialItem);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        if (operation == TutorialOperationEnum::Show) TutorialManager::Instance()->showText(tutorialItem);
        // Takes no item, so it hides whichever tutorial text is showing, even one shown by another
        // node.
        if (operation == TutorialOperationEnum::Hide) TutorialManager::Instance()->hideText();
        return S1;
    }

    TutorialOperationEnum operation = TutorialOperationEnum::Show;
    Ref<LocalisationKey> tutorialItem;
};
ENGINE_TYPE(Tutorial, BaseLogicNode);

// Supplies the base with three things: how the wait begins, how to tell that the panel is open,
// and how to close it.
class QTX : public NodeKind<QTX, WaitForPress> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"QTX", Categories::Core})
            .About("Shows a remark and waits until the player dismisses it; in the load phase it does not wait.")
            .Field("QTXItem", &Self::QTXItem);
    }

private:
    void NodeExecutionStart(float, NodeSlotEnum, LogicHandler&) override {
        // Without an item no text is requested in either phase.
        if (!QTXItem) return;
        // In the load phase nothing waits for the press, so the manager listens for it instead.
        if (LoadingGameManager::IsLoading()) return QTXManager::Instance()->showTextUntilPress(QTXItem);
        // Outside the load phase the manager only shows the text; closing it is left to this node
        // through ClosePanel.
        QTXManager::Instance()->showText(QTXItem);
    }

    // Asks the panel's animator and not a flag in the node, because the panel belongs to the
    // manager and other QTX nodes use it too.
    bool PanelIsOpen() const override { return QTXManager::Instance()->ControlAnimator()->panelInOpenedState(); }
    // Can be const because the change happens in the manager, not in this node.
    void ClosePanel() const override { QTXManager::Instance()->hideText(); }

    Ref<LocalisationKey> QTXItem;
};
ENGINE_TYPE(QTX, BaseLogicNode);

}  // namespace KVT::Zelph::Core::Graphs::Logic
