/*
 * Registers two kinds of voice asset, one made from a bare name, which it takes as its own, and
 * one whose audio is filled in through a field.
 */
#include "KVT/Zelph/Core/VoiceAssets.h"

#include "Engine/Content/Type.h"

using namespace Engine;

namespace KVT::Zelph::Core {

ENGINE_TYPE(DialogueLocalisedName, Asset);
ENGINE_TYPE(KronikaDescriptorWithAudio, Asset);

void DialogueLocalisedName::Describe(Type<DialogueLocalisedName>& type) {
    type.MadeFromName([](DialogueLocalisedName& asset, const std::string& name) { asset.SetName(name); });
}

void KronikaDescriptorWithAudio::Describe(Type<KronikaDescriptorWithAudio>& type) {
    type.Field("audio", &KronikaDescriptorWithAudio::audio);
}

}  // namespace KVT::Zelph::Core
