#pragma once

#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Object.h"

namespace KVT::Zelph::Core {

/// By its own name, names a voice in the folder of every dubbing group. Content needs no declaration of it.
class DialogueLocalisedName : public Engine::Asset {
public:
    static void Describe(Engine::Type<DialogueLocalisedName>& type);
};

/// The narration of one scene of the chronicle, in one dubbing group.
class KronikaDescriptorWithAudio : public Engine::Asset {
public:
    static void Describe(Engine::Type<KronikaDescriptorWithAudio>& type);

    std::shared_ptr<Engine::AudioClip> audio;
};

}  // namespace KVT::Zelph::Core
