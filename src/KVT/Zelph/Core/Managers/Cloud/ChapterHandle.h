#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Files/Zip.h"
#include "KVT/Zelph/Core/Persistence/ChapterPrefix.h"

namespace KVT::Zelph::Core::Managers::Cloud {

/// One chapter of a profile: its save version, and its files on the device or in a downloaded record.
class ChapterHandle {
public:
    static constexpr int UnknownProgress = -1;
    /// A block is a few kilobytes; one from the cloud that is larger than this is not taken.
    static constexpr size_t LargestBlock = 1 << 20;

    /// Whether the text is the number of a chapter of this game.
    static bool AreParamsOk(std::string_view identifier);
    /// Whether it is that, or the plain number of a chapter that only a newer game has, which is carried over as it is.
    static bool IsChapterIdentifier(std::string_view identifier);
    static std::optional<ChapterHandle> CreateChapterHandle(std::string identifier, int progress = UnknownProgress);

    /// What stands before the first "_" of a file's name.
    static std::string IdentifierInFileName(std::string_view path);
    /// Whether a file's name is a chapter and a block joined by one "_".
    static bool IsBlockFileName(std::string_view path);
    /// The version in a file of the TimeAndCloudProgress block; nothing when the file is unreadable.
    static std::optional<int> ReadCloudProgress(const std::string& path);

    /// This chapter's part of a record's name: "1_1f".
    std::string MetaDataChapter() const;
    bool HaveValidCloudProgress() const { return ChapterCloudProgress >= 0; }

    void AddPath(std::string path) { chapterPaths.push_back(std::move(path)); }
    const std::vector<std::string>& GetPaths() const { return chapterPaths; }
    bool ContainsPath(const std::string& path) const;

    void AddChapterZippedData(Engine::ZipEntry entry) { chapterZippedDatas.push_back(std::move(entry)); }
    const std::vector<Engine::ZipEntry>& GetChapterZippedData() const { return chapterZippedDatas; }
    /// Whether the record has files for this chapter, and each is of a block's size and passes its check.
    bool HasIntactZippedData() const;

    /// Reads the version again, and keeps the old one when it cannot.
    void RefreshCloudProgress();
    /// Puts the other's files in place of this chapter's in that folder, which is a copy aside. Throws on any failure.
    void ReplaceDiscDataByZippedDataFrom(const ChapterHandle& otherChapterHandle,
                                         const std::string& profileDirectoryPath);

    std::string ChapterIdentifier;             ///< The number as it was written.
    Persistence::ChapterPrefix ChapterPrefix;  ///< A newer game's chapter has a value that is not named.
    int ChapterCloudProgress;

private:
    ChapterHandle(std::string identifier, int progress);

    std::vector<std::string> chapterPaths;
    std::vector<Engine::ZipEntry> chapterZippedDatas;
};

}  // namespace KVT::Zelph::Core::Managers::Cloud
