/*
 * Collects report lines in numbered text files, packs them with the profiles into a zip, and mails
 * or uploads that archive. Init works out the paths, writes the global settings to a file of their
 * own and then starts to capture engine messages. Direct calls and the messages that
 * TakeEngineMessages hands on both end in writeContent, which picks the file by tag and by free
 * room. BuildArchive leaves the zip on disk, where an upload that is given no bytes looks for it.
 */
#include "KVT/Zelph/Core/Managers/BugReportManager.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Files/Path.h"
#include "Engine/Files/Zip.h"
#include "Engine/Services/Clock.h"
#include "Engine/Services/Deployment.h"
#include "Engine/Services/Guid.h"
#include "Engine/Services/Links.h"
#include "Engine/Services/Network.h"
#include "Engine/Services/Storage.h"
#include "Engine/Text/Strings.h"
#include "KVT/General/Debugging/Logging.h"
#include "KVT/Zelph/Core/Managers/GlobalSettingsManager.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"
#include "KVT/Zelph/Core/Managers/StorageManager.h"

namespace KVT::Zelph::Core::Managers {
namespace {

using namespace Engine;
using General::Debugging::Logging;
using Priority = BugReportPriorityEnum;
using Tag = BugReportTagsEnum;

constexpr char zipType[] = "application/zip";

std::string Prefix(Priority priority, Tag tag) {
    const auto now = DateTime::Now();
    const auto profile = ProfileManager::ActiveProfile();
    const auto player = profile && !profile->profileName.empty() ? profile->profileName : "NOT INITIALIZED";
    // Only the parts of the time are padded: 9:05:02 and 123 microseconds read 09:05:02.000123,
    // while month and day keep their natural width.
    return fmt::format("( {}/{}/{} {:02}:{:02}:{:02}.{:06} | T {} | < PRO {} > ! PRI {} ! ): ", now.month, now.day,
                       now.year, now.hour, now.minute, now.second, now.microsecond, EnumeratorName(tag), player,
                       EnumeratorName(priority));
}

void ReportStage(StageManager::Control stage, float) {
    if (!stage || !stage->ControledStage) return;
    Logging::LogBugReport("EnteredStageName:" + stage->ControledStage->StageName,
                          General::Debugging::LoggingTagsEnum::PROGRESSNODE);
}

/// Takes a tag and its bar off the front of a message.
Tag TakeTag(std::string_view& text) {
    const auto bar = text.find('|');
    if (bar == std::string_view::npos) return Tag::UNKNOWN;
    const auto& tags = EnumeratorsOf<Tag>();
    const auto named = std::ranges::find(tags, ToUpper(Trim(text.substr(0, bar))), &Enumerator::name);
    const auto tag = named == tags.end() ? Tag::UNKNOWN : static_cast<Tag>(named->value);
    // Only a known tag is cut off: " globalinformation | x" gives GLOBALINFORMATION and "x". When
    // the word before the bar names no tag, the text stays whole, since the bar may belong to the
    // message.
    if (tag != Tag::UNKNOWN) text = Trim(text.substr(bar + 1));
    return tag;
}

std::string OnOneLine(std::string_view text) {
    // The pair "\r\n" goes first, so that such a line break becomes one space and not two.
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "\r\n", " "), "\r", " "), "\n", " ");
}

/// The result has a value once the server has answered: the error, or an empty text.
std::shared_ptr<std::optional<std::string>> PostReport(const std::string& address, std::string id,
                                                       std::string archive) {
    // Shared with the callback, so the place for the answer outlives a routine that ends before
    // the server replies.
    auto answer = std::make_shared<std::optional<std::string>>();
    Form form;
    form.fields.push_back({"logID", std::move(id)});
    form.files.push_back({"logDATA", {"log.zip", zipType, std::move(archive)}});
    // The archive holds every profile.
    PostPrivately(address, form, [answer](const std::string& error) { *answer = error; });
    return answer;
}

/// A report that fails cannot be reported.
void Quietly(const std::function<void()>& work) {
    // Stops FileError alone; other exceptions pass on to the caller.
    try {
        work();
    } catch (const FileError&) {
    }
}

}  // namespace

ENGINE_TYPE(BugReportManager, Behaviour);

void BugReportManager::Describe(Type<BugReportManager>& type) {
    using Self = BugReportManager;
    type.Field("ReportBugFileName", &Self::ReportBugFileName)
        .Field("GlobalReportFileName", &Self::GlobalReportFileName)
        .Field("reportBugFolder", &Self::reportBugFolder)
        .Method("ClearBugReportFiles", &Self::ClearBugReportFiles)
        .Method("sendPostRequest", &Self::sendPostRequest)
        .Method("sendEmail", &Self::sendEmail, "body", "subject")
        .Method("uploadBytesByEmail", &Self::UploadArchive);
}

void BugReportManager::Init() {
    if (const auto stages = StageManager::Instance(true)) {
        stages->EnteredStage.LeaveAll(this);
        stages->EnteredStage.Join(this, &ReportStage);
    }
    // Must be set before the lines below, because ReportFolder joins onto this path.
    persistentDataPath = StorageManager::Locate("");
    pathToGlobalReportFileName = Path::Join(ReportFolder(), GlobalReportFileName + ".txt");
    // The zip lies beside the report folder, not in it, so BuildArchive does not pack an earlier
    // archive into the new one.
    pathBugReportZipFile = ReportFolder() + ".zip";
    postFileURL = Deployment::Current().SupportAddress("/uploadlog");
    getFileURL = Deployment::Current().SupportAddress("/");
    Quietly([this] { StorageManager::CreateDirectory(ReportFolder()); });

    if (const auto settings = GlobalSettingsManager::Instance()) {
        // The folder has to exist before this first write. The tag leads to the global file, so no
        // numbered file needs to be chosen yet.
        writeContent(settings->getInformationToBugReport(), Priority::INFO, Tag::GLOBALINFORMATION);
    }
    Quietly([this] { SelectFirstFreeFile(); });
    engineLog.emplace();
}

void BugReportManager::OnDestroy() {
    // Messages that engineLog still holds would be lost with it, so they are written first.
    TakeEngineMessages();
    engineLog.reset();
    MonoSingleton::OnDestroy();
}

void BugReportManager::writeContent(std::string_view content, Priority priority, Tag tag) {
    const auto line = fmt::format("{}{}\n", Prefix(priority, tag), content);
    Quietly([&] {
        // The global file has no size limit; lines with other tags go to the current numbered
        // file. Nothing is written unless the development log is on.
        const auto file = tag == Tag::GLOBALINFORMATION ? pathToGlobalReportFileName : ResolveCurrentFile();
        if (Logging::IsDevelopmentLog()) StorageManager::MultiWrite(file, true, Encoding::Utf8, line);
    });
}

void BugReportManager::writeContent(const std::vector<std::string>& content, Priority priority, Tag tag) {
    for (const auto& line : content) writeContent(line, priority, tag);
}

void BugReportManager::TakeEngineMessages() {
    if (!engineLog) return;
    for (const auto& message : engineLog->Take()) {
        try {
            // The text is cut before its tag is read, so the tag and its bar count towards the
            // limit. A message that throws is logged, and the rest of the batch still goes
            // through.
            logReceived(FirstCharacters(message.text, MAX_CONDITION_LENGHT), message.level);
        } catch (const std::exception& error) {
            Logging::LogBugReportException(fmt::format("BugReportManager logReceived: {}", error.what()));
        }
    }
}

void BugReportManager::logReceived(std::string_view condition, Log::Level type) {
    // Shortens condition itself, so it must run before the text is taken from it.
    const auto tag = TakeTag(condition);
    const auto text = OnOneLine(condition);
    switch (type) {
    // After "##" comes the stack trace, where a platform has one.
    case Log::Level::Error: return writeContent(text + "##", Priority::ERROR, tag);
    case Log::Level::Warning: return writeContent(text, Priority::WARNING, tag);
    case Log::Level::Info: return writeContent(text, Priority::DEBUG, tag);
    }
}

std::string BugReportManager::ReportFolder() const {
    return Path::Join(persistentDataPath, reportBugFolder);
}

std::string BugReportManager::ReportFile(int number) const {
    return Path::Join(ReportFolder(), fmt::format("{}-{}.txt", ReportBugFileName, number));
}

bool BugReportManager::HasRoom(int number) const {
    const auto file = ReportFile(number);
    // A missing file is created so that its size can be read. The size is tested before a write,
    // so the last line may take a file past maxSize.
    if (!StorageManager::FileExist(file)) StorageManager::CreateFile(file);
    return StorageManager::GetFileSize(file) < maxSize;
}

void BugReportManager::SelectFirstFreeFile() {
    // With files 1 and 2 full and room in 3, the search ends at 3. In an empty folder HasRoom
    // creates file 1, and the search ends there.
    actualIndex = 1;
    while (!HasRoom(actualIndex) && actualIndex < countFiles) ++actualIndex;
}

std::string BugReportManager::ResolveCurrentFile() {
    while (actualIndex <= countFiles && !HasRoom(actualIndex)) ++actualIndex;
    if (actualIndex > countFiles) actualIndex = 1;
    return ReportFile(actualIndex);
}

void BugReportManager::ClearBugReportFiles() {
    Quietly([this] {
        if (!StorageManager::DirectoryExist(ReportFolder())) return;
        // The global information file lies in the same folder and goes too, until Init writes it
        // again; the zip beside the folder stays.
        for (const auto& file : StorageManager::GetDirsSubFiles(ReportFolder())) StorageManager::DeleteFile(file);
        SelectFirstFreeFile();
    });
}

std::string BugReportManager::BuildArchive() const {
    std::vector<ZipEntry> entries;
    for (const auto& folder : {ReportFolder(), StorageManager::Locate(ProfileManager::DEFAULT_PROFILES_FOLDER)}) {
        // A folder that does not exist is left out, so the archive can hold reports alone or
        // profiles alone.
        if (!StorageManager::DirectoryExist(folder)) continue;
        std::ranges::move(GatherEntries(Files(), folder, Path::Name(folder)), std::back_inserter(entries));
    }
    auto archive = WriteZip(entries, Encoding::Utf8);
    Files().Replace(pathBugReportZipFile, archive, ScratchFolder());
    return archive;
}

void BugReportManager::sendPostRequest() {
    // Goes out by mail with fixed texts. The result can be dropped because sendEmail has already
    // logged a failure.
    sendEmail("Zelph2 BugReport body", "Zelph2 BugReport");
}

bool BugReportManager::sendEmail(const std::string& body, const std::string& subject) {
    Mail mail{subject, body, {}};
    try {
        // If packing fails with a runtime_error, that is logged and the mail goes out without an
        // attachment. The returned value tells only whether sending worked.
        auto archive = BuildArchive();
        mail.attachments.push_back({Path::Name(pathBugReportZipFile), zipType, std::move(archive)});
    } catch (const std::runtime_error& error) {
        Logging::LogBugReportException(error.what());
    }
    const auto error = Send(mail);
    if (!error.empty()) Logging::LogBugReportException(error);
    return error.empty();
}

void BugReportManager::uploadBytesByEmail(std::optional<std::string> bytes) {
    // Moved into the routine's own parameter, so the bytes stay alive across its waits after this
    // method has returned.
    StartRoutine(UploadLOGAndShowFAQ(std::move(bytes)));
}

Routine BugReportManager::UploadLOGAndShowFAQ(std::optional<std::string> bytes) {
    // Without bytes it falls back on the archive that BuildArchive last wrote. If that cannot be
    // read either, nothing is sent and no page opens.
    if (!bytes) StorageManager::Attempt([&] { bytes = StorageManager::MultiReadBytes(pathBugReportZipFile); });
    if (!bytes) co_return;

    // The same id goes with the upload and into the page's address, which ties the two together.
    const auto id = NewGuid();
    const auto answer = PostReport(postFileURL, id, std::move(*bytes));
    while (!*answer) co_await NextFrame{};
    if (!(*answer)->empty()) Logging::LogBugReportException("Neuploadnuly se soubory na server z duvodu: " + **answer);
    // Reached after a failed upload too, so the page opens either way unless its address is empty.
    if (!getFileURL.empty()) OpenUrl(getFileURL + "?logID=" + id);
}

}  // namespace KVT::Zelph::Core::Managers
