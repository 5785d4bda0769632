#pragma once

#include "KVT/Zelph/Core/Managers/Cloud/ProfileHandle.h"

namespace KVT::Zelph::Core::Managers::Cloud {

class CldProfileHandle;

/// A profile as its folder on the device has it. Apart from loading, whatever fails throws.
class DscProfileHandle : public ProfileHandle {
public:
    /// Takes the folder's name or its full path. Nothing when any part of it is unreadable or out of place.
    static std::optional<DscProfileHandle> LoadProfile(const std::string& profileDirName);

    bool ExistsProfileOnDisc() const;
    /// The whole folder as a record's archive.
    std::string GetPackedProfileData() const;
    /// Takes over the chapters in which the unpacked record is ahead, and its flags: all of that, or nothing.
    void UpdateProfileFrom(const CldProfileHandle& cldProfileHandle);
    void DeleteProfileFromDisc() const;

    /// These catch up with what the game has saved since the load, for the chapters that were there then.
    void RefreshProfileData();
    void RefrshFilePaths();
    void RefreshCloudProgress();
    /// Catches up with all chapters, new ones included.
    void RefreshChapters();

private:
    DscProfileHandle() = default;

    bool TryReadProfileData(const std::string& folder);
    bool TryReadChapterData(const std::string& folder);
    ChapterHandle& ChapterOrNew(const std::string& identifier);
    void MergeInto(const std::string& folder, const CldProfileHandle& cloud);
};

}  // namespace KVT::Zelph::Core::Managers::Cloud
