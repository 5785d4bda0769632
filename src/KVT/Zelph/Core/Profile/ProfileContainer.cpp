/*
 * Turns a profile's record into text and back, and tests and changes its two sets of flags. Both
 * sets go through the same two templates, so they treat masks alike. The setters change only the
 * object in memory.
 */
#include "KVT/Zelph/Core/Profile/ProfileContainer.h"

#include "Engine/Services/Guid.h"
#include "KVT/General/Debugging/Logging.h"
#include "KVT/General/Helpers/PersistenceHelper.h"

namespace KVT::Zelph::Core::Profile {
namespace {

using namespace Engine;
using namespace General::Helpers;

// Without the first test an empty mask would count as set, since flags & 0 equals 0. With flags 5,
// mask 4 gives true, but mask 6 gives false because only one of its two bits is there.
template <class Flags>
bool HasAll(Flags flags, Flags mask) {
    return mask != Flags{} && (flags & mask) == mask;
}

// Bits outside the mask are kept: clearing mask 4 in flags 5 leaves 1.
template <class Flags>
void SetBits(Flags& flags, Flags mask, bool value) {
    flags = value ? flags | mask : flags & ~mask;
}

}  // namespace

void ProfileContainer::Describe(Type<ProfileContainer>& type) {
    type.Field("profileName", &ProfileContainer::profileName)
        .Field("folderName", &ProfileContainer::folderName)
        .Field("profileDataFlags", &ProfileContainer::profileDataFlags)
        .Field("profileDataFlagsNonSynchronize", &ProfileContainer::profileDataFlagsNonSynchronize);
}

std::optional<ProfileContainer> ProfileContainer::Parse(std::string_view payload) {
    auto record = PersistenceHelper::ParseRecord<ProfileContainer>(payload);
    // A failed parse is passed on as it is; only a bad folder is reported here. The default
    // folderName \"0\" is no GUID, so a record that never got a folder is refused as well.
    if (!record || IsGuid(record->folderName)) return record;
    PersistenceHelper::ReportInconsistentData();
    return std::nullopt;
}

// Matches by name, so the enumerators of both enums must keep their common prefixes. Each
// chapter's FINISHED flag is declared before its PLAY flag, and the first match is returned: a
// prefix named CH1 finds CH1_FINISHED. Without a match the result is empty, which
// IsSetProfileDataFlag reports as not set.
ProfileDataFlagsEnum ProfileContainer::GetFinishFlagByChapter(Persistence::ChapterPrefix prefixBlock) {
    for (const auto& flag : EnumeratorsOf<ProfileDataFlagsEnum>()) {
        if (flag.name.starts_with(EnumeratorName(prefixBlock))) return static_cast<ProfileDataFlagsEnum>(flag.value);
    }
    return {};
}

ProfileContainer::ProfileContainer(std::string profileName, std::string folderName)
    : profileName(std::move(profileName)), folderName(std::move(folderName)) {}

std::string ProfileContainer::ToJsonText() const {
    return ToJson(*this).ToText();
}

bool ProfileContainer::IsSetProfileDataFlag(ProfileDataFlagsEnum checkValue) const {
    return HasAll(profileDataFlags, checkValue);
}

bool ProfileContainer::IsSetProfileDataFlagNonSynchronize(ProfileDataNonSynchronize checkValue) const {
    return HasAll(profileDataFlagsNonSynchronize, checkValue);
}

void ProfileContainer::SetBitOnProfileDataFlag(ProfileDataFlagsEnum whatToSet, bool val) {
    SetBits(profileDataFlags, whatToSet, val);
}

void ProfileContainer::SetBitOnProfileDataFlagNonSynchronize(ProfileDataNonSynchronize whatToSet, bool val) {
    SetBits(profileDataFlagsNonSynchronize, whatToSet, val);
}

bool ProfileContainer::IsGameFinishedBasedOnFlags() const {
    using enum Profile::ProfileDataFlagsEnum;
    General::Debugging::Logging::LogWarning("A new chapter must be added to IsGameFinishedBasedOnFlags by hand.");
    // The mask is 1 + 2 + 4 + 8 + 16 + 32 = 63 and needs all of its bits, so a profile with 31,
    // which lacks only CH6_FINISHED, is not finished.
    return IsSetProfileDataFlag(CH0_FINISHED | CH1_FINISHED | CH2_FINISHED | CH3_FINISHED | CH5_FINISHED |
                                CH6_FINISHED);
}

}  // namespace KVT::Zelph::Core::Profile
