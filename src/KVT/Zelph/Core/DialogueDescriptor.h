#pragma once

#include <string>
#include <vector>

#include "Engine/Audio/LipSync.h"
#include "KVT/General/Language/LocalisationKey.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "KVT/Zelph/Core/ObjectID.h"
#include "KVT/Zelph/Core/VoiceAssets.h"

namespace KVT::Zelph::Core {

/// A spoken dialogue. Its signals go to the current stage.
class DialogueDescriptor : public Engine::Asset {
public:
    /// One line of one speaker.
    struct DialoguePart {
        static void Describe(Engine::Type<DialoguePart>& type);

        /// The length of the voice in seconds; 0 without one.
        float Duration() const { return lipSyncData ? lipSyncData->Length() : 0; }

        std::string PartStartSignal;     ///< The voice starts.
        std::string PartEndSignal;       ///< It has ended, or was cut short.
        std::string PartContinueSignal;  ///< The player goes on.
        std::string PartForwardSignal;   ///< The player cuts it short.
        Engine::Ref<General::Language::LocalisationKey> PartLocalKey;
        Engine::Ref<ObjectID> lipSyncID;                        ///< The speaker.
        Engine::Ref<DialogueLocalisedName> dialogueDescriptor;  ///< Names the clip in every dubbing group's folder.
        Engine::Ref<Engine::LipSyncClip> lipSyncData;
        float StartDelayDuration = 0;  ///< Seconds.
        bool isFinished = false;
        GameControlingFlagsEnum LockedFlagsInThisPart = LogicControllerManager::Everything;
        GameControlingFlagsEnum LockedFlagsWaitingForContinue = LogicControllerManager::Everything;
    };

    static void Describe(Engine::Type<DialogueDescriptor>& type);

    std::string DialogueFinishedSignal;  ///< Not sent for a cancelled dialogue.
    std::vector<DialoguePart> DialogueParts;
};

}  // namespace KVT::Zelph::Core
