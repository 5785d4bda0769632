#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "KVT/Zelph/Core/Managers/Cloud/ChapterHandle.h"
#include "KVT/Zelph/Core/Profile/ProfileContainer.h"

namespace KVT::Zelph::Core::Managers::Cloud {

/// A profile's record that can take on the flags of another device's.
class ProfileContainerMerger : public Profile::ProfileContainer {
public:
    using ProfileContainer::ProfileContainer;
    ProfileContainerMerger(const ProfileContainer& record) : ProfileContainer(record) {}

    /// Adds the other's chapter flags.
    void UpdateFlagsFrom(const ProfileContainer& other);
    /// Does that, then writes this record into the profile's folder. Throws when it cannot.
    void UpdateFromAndReplaceDiscData(const ProfileContainer& other, const std::string& profileDirectoryPath);
};

/// One side's view of a profile. Its name in the cloud holds all that is needed to compare the two sides:
/// the keyed hashes of the profile's name and folder, then each chapter and its version, joined by "_".
class ProfileHandle {
public:
    enum class CloudProgressDiference { Unknown, Equals, Small, Big, Overlap };

    /// How the paths in a record's archive are written.
    static constexpr auto PathEncoding = Engine::Encoding::Utf16LittleEndian;

    static std::optional<std::string> GetProfileHashNameFromMetaDataName(std::string_view name);
    static std::optional<std::string> GetProfileHashDirectoryNameFromMetaDataName(std::string_view name);
    /// The number and version of the farthest chapter; the lowest integer twice when there is none.
    static std::pair<int, int> FartherChapterPrefixNumberAndCloudProgress(const ProfileHandle& handle);

    const std::string& ProfileHashName() const { return profileHashName; }
    const std::string& ProfileHashDirectoryName() const { return profileHashDirectoryName; }

    std::string MetaDataProfile() const;
    std::string MetaDataChapters() const;
    std::string MetaDataName() const;

    /// Null when the profile has not saved that chapter.
    const ChapterHandle* Chapter(std::string_view chapterIdentifier) const;
    ChapterHandle* Chapter(std::string_view chapterIdentifier);
    int CloudProgressOfChapter(std::string_view chapterIdentifier) const;
    int64_t TotalCloudProgress() const;

    /// Small when this one is only behind, Big when it is only ahead, Overlap when it is both.
    CloudProgressDiference CloudProgressDifference(const ProfileHandle& other) const;
    /// Ranks two records of one profile: -1, 0 or 1.
    int CompareCloudProgress(const ProfileHandle& other) const;

    std::optional<ProfileContainerMerger> ProfileData;  ///< Nothing until it is read or unpacked.
    std::vector<ChapterHandle> ChapterData;             ///< In order of adding; one for each identifier.

protected:
    ProfileHandle() = default;

    /// Where the profile of ProfileData lives on this device.
    std::string FolderPath() const;

    std::string profileHashName;
    std::string profileHashDirectoryName;

private:
    bool HasSomethingNewerThan(const ProfileHandle& other) const;
};

}  // namespace KVT::Zelph::Core::Managers::Cloud
