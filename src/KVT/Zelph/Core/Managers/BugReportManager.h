#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/LogRecorder.h"
#include "KVT/General/DesingPatterns/MonoSingleton.h"

namespace KVT::Zelph::Core::Managers {

enum class BugReportPriorityEnum { DEBUG, WARNING, ERROR, INFO };
enum class BugReportTagsEnum {
    DEBUG,
    SUCCESS,
    ERROR,
    INFORMATION,
    EXCEPTION,
    PROGRESSNODE,
    LOGICNODE,
    GLOBALINFORMATION,
    UNKNOWN,
};

/// Keeps the report files, and sends them with all profiles to the developers. Lines reach the files only while the
/// development log is on: as shipped, the files stay empty.
class BugReportManager : public General::DesingPatterns::MonoSingleton<BugReportManager> {
public:
    static constexpr int64_t maxSize = 500000;  ///< Bytes at which a report file is full.
    static constexpr int countFiles = 3;
    static constexpr int MAX_CONDITION_LENGHT = 5000;  ///< Characters of an engine message.

    static void Describe(Engine::Type<BugReportManager>& type);

    /// Never fails: every failure handler comes through here.
    void writeContent(std::string_view content, BugReportPriorityEnum priority, BugReportTagsEnum tag);
    void writeContent(const std::vector<std::string>& content, BugReportPriorityEnum priority, BugReportTagsEnum tag);

    /// Leaves one empty report file.
    void ClearBugReportFiles();

    void sendPostRequest();
    /// Builds the archive and mails it. The game stands still until the server has answered.
    bool sendEmail(const std::string& body, const std::string& subject);

    void uploadBytesByEmail(std::optional<std::string> bytes);
    /// Posts the bytes, or else the archive as it was last built, then opens the report's page.
    Engine::Routine UploadLOGAndShowFAQ(std::optional<std::string> bytes);

protected:
    void Init() override;
    void OnDestroy() override;

private:
    void UploadArchive() { uploadBytesByEmail(std::nullopt); }

    void FrameStep() override { TakeEngineMessages(); }
    void TakeEngineMessages();
    void logReceived(std::string_view condition, Engine::Log::Level type);

    std::string ReportFolder() const;
    std::string ReportFile(int number) const;
    /// Makes the file if it is missing.
    bool HasRoom(int number) const;
    void SelectFirstFreeFile();
    std::string ResolveCurrentFile();
    std::string BuildArchive() const;

    std::string ReportBugFileName = "BugReport";
    std::string GlobalReportFileName = "GlobalInformationReport";
    std::string reportBugFolder = "BugReports";
    std::string persistentDataPath;
    std::string pathToGlobalReportFileName;
    std::string pathBugReportZipFile;
    int actualIndex = 1;
    std::string postFileURL;
    std::string getFileURL;

    std::optional<Engine::Log::Recorder> engineLog;
};

}  // namespace KVT::Zelph::Core::Managers
