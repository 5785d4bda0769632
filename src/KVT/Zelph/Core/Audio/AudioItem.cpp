/*
 * Holds the sounds that are played by name and picks a variant of each. A collection sorts its
 * items when it is loaded, and lookups by name then rely on that order. The item found gives out
 * one of its variants per request, either the first or a random one.
 */
#include "KVT/Zelph/Core/Audio/AudioItem.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Random.h"

using namespace Engine;

namespace KVT::Zelph::Core::Audio {
namespace {

/// Apart from the world's numbers, so that a sound more or less leaves the puzzles' draws as they were.
struct VariantPicker {
    // Starts from the world's seed, so the picks do not depend on anything outside the world's
    // options.
    Random _subItemPickModeRandom{World::Current().Options().seed};
};

}  // namespace

ENGINE_TYPE(AudioItem, Asset);
ENGINE_TYPE(AudioItemCollection, Asset);

void AudioSubItem::Describe(Type<AudioSubItem>& type) {
    type.Field("subItemAudioClip", &AudioSubItem::subItemAudioClip)
        .Field("subItemVolume", &AudioSubItem::subItemVolume)
        .Field("subItemFadeIn", &AudioSubItem::subItemFadeIn)
        .Field("subItemFadeOutOnStop", &AudioSubItem::subItemFadeOutOnStop);
}

void AudioSubItem::Read(const Json& json, ContentReader& reader) {
    // The short form sets the clip alone; volume 1 and no fades stay as the defaults.
    if (json.IsString()) return reader.Read(json, subItemAudioClip);
    reader.ReadFields(json, *this);
}

void AudioItem::Describe(Type<AudioItem>& type) {
    type.Field("audioItemName", &AudioItem::audioItemName)
        .Field("audioObjectOverride", &AudioItem::audioObjectOverride)
        .Field("audioItemVolume", &AudioItem::audioItemVolume)
        .Field("maxInstances", &AudioItem::maxInstances)
        .Field("stopWhenSceneLoads", &AudioItem::stopWhenSceneLoads)
        .Field("loop", &AudioItem::loop)
        .Field("subItemPickMode", &AudioItem::subItemPickMode)
        .Field("audioSubItems", &AudioItem::audioSubItems);
}

const AudioSubItem* AudioItem::GetNextAudioSubItem() const {
    if (audioSubItems.empty()) return nullptr;
    if (subItemPickMode == SubItemPickModeEnum::Disabled) return &audioSubItems.front();
    const int count = static_cast<int>(audioSubItems.size());
    // The upper bound must be exclusive, as the result is an index: three variants give 0, 1 or 2.
    return &audioSubItems[WorldLocal<VariantPicker>()._subItemPickModeRandom.Range(0, count)];
}

void AudioItemCollection::Describe(Type<AudioItemCollection>& type) {
    type.Field("AudioItems", &AudioItemCollection::AudioItems);
}

void AudioItemCollection::OnLoaded(ContentReader&) {
    // Empty entries go first, because both the sort and the lookup dereference the items.
    std::erase(AudioItems, nullptr);
    // A stable sort keeps items of the same name in their listed order, and the lookup finds the
    // first of them.
    std::ranges::stable_sort(AudioItems, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
}

Ref<AudioItem> AudioItemCollection::GetAudioItem(std::string_view itemName) const {
    if (itemName.empty()) return {};
    const auto nameOf = [](const Ref<AudioItem>& item) -> std::string_view { return item->audioItemName; };
    const auto found = std::ranges::lower_bound(AudioItems, itemName, {}, nameOf);
    // The search stops at the first name that is not less, which need not be a match: among "bell"
    // and "door", "cat" lands on "door" and gives null.
    return found != AudioItems.end() && nameOf(*found) == itemName ? *found : nullptr;
}

}  // namespace KVT::Zelph::Core::Audio
