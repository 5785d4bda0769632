/*
 * Registers the stored fields of a dialogue and of its parts with the engine's type descriptions,
 * each under the name of its own member.
 */
#include "KVT/Zelph/Core/DialogueDescriptor.h"

#include "Engine/Content/Type.h"

using namespace Engine;

namespace KVT::Zelph::Core {

ENGINE_TYPE(DialogueDescriptor, Asset);

// isFinished has no entry here, so it starts as false and belongs to the running dialogue rather
// than to its content. A member added to the part needs an entry too before content can name it.
void DialogueDescriptor::DialoguePart::Describe(Type<DialoguePart>& type) {
    type.Field("PartStartSignal", &DialoguePart::PartStartSignal)
        .Field("PartEndSignal", &DialoguePart::PartEndSignal)
        .Field("PartContinueSignal", &DialoguePart::PartContinueSignal)
        .Field("PartForwardSignal", &DialoguePart::PartForwardSignal)
        .Field("PartLocalKey", &DialoguePart::PartLocalKey)
        .Field("lipSyncID", &DialoguePart::lipSyncID)
        .Field("dialogueDescriptor", &DialoguePart::dialogueDescriptor)
        .Field("lipSyncData", &DialoguePart::lipSyncData)
        .Field("StartDelayDuration", &DialoguePart::StartDelayDuration)
        .Field("LockedFlagsInThisPart", &DialoguePart::LockedFlagsInThisPart)
        .Field("LockedFlagsWaitingForContinue", &DialoguePart::LockedFlagsWaitingForContinue);
}

// The parts are stored as one list, whose elements are read by the description above.
void DialogueDescriptor::Describe(Type<DialogueDescriptor>& type) {
    type.Field("DialogueFinishedSignal", &DialogueDescriptor::DialogueFinishedSignal)
        .Field("DialogueParts", &DialogueDescriptor::DialogueParts);
}

}  // namespace KVT::Zelph::Core
