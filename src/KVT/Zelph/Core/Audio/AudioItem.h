#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "KVT/Zelph/Core/Audio/AudioObject.h"

namespace Engine {
class Json;
}

namespace KVT::Zelph::Core::Audio {

/// One variant of an audio item.
struct AudioSubItem {
    static void Describe(Engine::Type<AudioSubItem>& type);

    /// Content may give just the clip's path.
    void Read(const Engine::Json& json, Engine::ContentReader& reader);

    std::shared_ptr<Engine::AudioClip> subItemAudioClip;  ///< Without one the variant never plays.
    float subItemVolume = 1;
    float subItemFadeIn = 0;         ///< Seconds.
    float subItemFadeOutOnStop = 0;  ///< Seconds.
};

/// A sound that is played by name.
class AudioItem : public Engine::Asset {
public:
    enum class SubItemPickModeEnum { Disabled, Random };

    static void Describe(Engine::Type<AudioItem>& type);

    /// The variant to play now; null when there are none.
    const AudioSubItem* GetNextAudioSubItem() const;

    /// Orders items by name, byte by byte.
    int CompareTo(const AudioItem& other) const { return audioItemName.compare(other.audioItemName); }

    std::string audioItemName;
    Engine::Ref<AudioObject> audioObjectOverride;  ///< The template to spawn instead of the manager's.
    float audioItemVolume = 1;
    int maxInstances = 0;  ///< 0 for no limit.
    bool stopWhenSceneLoads = true;
    bool loop = false;
    SubItemPickModeEnum subItemPickMode = SubItemPickModeEnum::Random;
    std::vector<AudioSubItem> audioSubItems;
};

/// Audio items, which content may list in any order.
class AudioItemCollection : public Engine::Asset {
public:
    static void Describe(Engine::Type<AudioItemCollection>& type);

    Engine::Ref<AudioItem> GetAudioItem(std::string_view itemName) const;

private:
    void OnLoaded(Engine::ContentReader&) override;

    std::vector<Engine::Ref<AudioItem>> AudioItems;  ///< Sorted once loaded.
};

}  // namespace KVT::Zelph::Core::Audio
