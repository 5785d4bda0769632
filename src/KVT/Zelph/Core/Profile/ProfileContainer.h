#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Flags.h"
#include "Engine/Core/Object.h"
#include "KVT/Zelph/Core/Persistence/ChapterPrefix.h"

namespace KVT::Zelph::Core::Profile {

/// Which chapters were started and finished. These follow the profile through the cloud.
enum class ProfileDataFlagsEnum {
    CH0_FINISHED = 1,
    CH1_FINISHED = 2,
    CH2_FINISHED = 4,
    CH3_FINISHED = 8,
    CH5_FINISHED = 16,
    CH6_FINISHED = 32,
    CH0_PLAY = 64,
    CH1_PLAY = 128,
    CH2_PLAY = 256,
    CH3_PLAY = 512,
    CH5_PLAY = 1024,
    CH6_PLAY = 2048,
};
ENGINE_FLAGS(ProfileDataFlagsEnum);

/// These stay on the device.
enum class ProfileDataNonSynchronize { HINT = 1 };
ENGINE_FLAGS(ProfileDataNonSynchronize);

/// A profile's record. Whoever changes it saves it, with ProfileManager::saveProfile.
class ProfileContainer {
public:
    using ProfileDataFlagsEnum = Profile::ProfileDataFlagsEnum;
    using ProfileDataNonSynchronize = Profile::ProfileDataNonSynchronize;

    static constexpr char defaultProfileName[] = "DefaultName";
    static constexpr char defaultLanguageProfile[] = "EN";

    static void Describe(Engine::Type<ProfileContainer>& type);

    /// The record in a file's payload. Nothing when it is malformed, or its folder is no GUID and so could be any path.
    static std::optional<ProfileContainer> Parse(std::string_view payload);

    static ProfileDataFlagsEnum GetFinishFlagByChapter(Persistence::ChapterPrefix prefixBlock);

    ProfileContainer() = default;
    ProfileContainer(std::string profileName, std::string folderName);

    std::string ToJsonText() const;

    ProfileDataFlagsEnum ProfileDataFlags() const { return profileDataFlags; }
    void SetProfileDataFlags(ProfileDataFlagsEnum value) { profileDataFlags = value; }
    ProfileDataNonSynchronize ProfileDataFlagsNonSynchronize() const { return profileDataFlagsNonSynchronize; }
    void SetProfileDataFlagsNonSynchronize(ProfileDataNonSynchronize value) { profileDataFlagsNonSynchronize = value; }

    /// Whether the mask has bits, and all of them are set.
    bool IsSetProfileDataFlag(ProfileDataFlagsEnum checkValue) const;
    bool IsSetProfileDataFlagNonSynchronize(ProfileDataNonSynchronize checkValue) const;
    void SetBitOnProfileDataFlag(ProfileDataFlagsEnum whatToSet, bool val);
    void SetBitOnProfileDataFlagNonSynchronize(ProfileDataNonSynchronize whatToSet, bool val);

    bool IsGameFinishedBasedOnFlags() const;

    std::string profileName = defaultProfileName;
    std::string folderName = "0";

private:
    ProfileDataFlagsEnum profileDataFlags = {};
    ProfileDataNonSynchronize profileDataFlagsNonSynchronize = ProfileDataNonSynchronize::HINT;
};

}  // namespace KVT::Zelph::Core::Profile
