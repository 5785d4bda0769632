/*
 * Keeps each saved game as a file under "Records" in a shared folder. SignIn must succeed first,
 * as it sets the account that Attempt compares with the account file before it does any work.
 * Attempt turns errors into a status, and Reply passes that on through AnswerLater.
 */
#include "Engine/Services/FolderSavedGames.h"

#include "Engine/Core/Log.h"
#include "Engine/Files/Path.h"
#include "Engine/Services/Deployment.h"
#include "Engine/Services/Guid.h"
#include "Engine/Services/Service.h"
#include "Engine/Services/Storage.h"

namespace Engine {
namespace {

/// A name that begins with a dot belongs to a commit that is under way, or to whatever shares the folder.
bool IsRecordName(const std::string& name) {
    // The dot rule also keeps ".account" from being opened or deleted as if it were a record.
    return Path::IsPlainName(name) && !name.starts_with('.');
}

bool IsUsable(const SavedGames::Record& record) {
    return record.isOpen && IsRecordName(record.name);
}

template <class Result>
void Reply(SavedGames::Answer<Result> answer, SavedGames::Status status, Result result) {
    AnswerLater([answer = std::move(answer), status, result = std::move(result)] { answer(status, result); });
}

}  // namespace

std::unique_ptr<SavedGames> SavedGames::ForDesktop() {
    return std::make_unique<FolderSavedGames>(Deployment::Current().savedGamesFolder);
}

void FolderSavedGames::SignIn(std::function<void(bool)> answer) {
    // The account is set when this runs, not when SignIn returns, so work begun before the answer
    // may still be refused.
    AnswerLater([this, answer] {
        account = EstablishAccount();
        answer(!account.empty());
    });
}

void FolderSavedGames::FetchAll(DataSource, Answer<std::vector<Record>> answer) {
    std::vector<Record> records;
    // Whatever stands under a record's name is listed, a file or not, so that its absence is never read into it.
    const auto status = Attempt(true, [&] {
        for (const auto& name : Files().List(RecordsFolder())) {
            if (IsRecordName(name)) records.push_back({name});
        }
    });
    Reply(std::move(answer), status, std::move(records));
}

// Creates nothing. A free name opens with success, and its file first appears with a Commit.
void FolderSavedGames::Open(const std::string& name, const OpenOptions&, Answer<Record> answer) {
    const auto path = Path::Join(RecordsFolder(), name);
    bool usable = true;
    auto status = Attempt(IsRecordName(name), [&] { usable = HoldsFileOrNothing(path); });
    // Kept apart from a FileError, so that a link or folder under the name is reported as bad
    // input and not as an internal error.
    if (status == Status::Success && !usable) {
        Log::Warning("Saved games: {} is not a file, and is left as it is", path);
        status = Status::BadInputError;
    }
    Reply(std::move(answer), status, Record{name, status == Status::Success});
}

void FolderSavedGames::Read(const Record& record, Answer<std::string> answer) {
    std::string bytes;
    const auto status = Attempt(IsUsable(record), [&] {
        // Looked at again although Open did so, because others share the folder and may have put
        // something else there since.
        RequireFileOrFree(PathOf(record));
        bytes = Files().Read(PathOf(record));
    });
    Reply(std::move(answer), status, std::move(bytes));
}

void FolderSavedGames::Commit(const Record& record, std::string bytes, Answer<Record> answer) {
    const auto status = Attempt(IsUsable(record), [&] {
        RequireFileOrFree(PathOf(record));
        Files().Replace(PathOf(record), bytes);
    });
    // The record given back is made from the name alone; unlike in Open, nothing here marks it as
    // open.
    Reply(std::move(answer), status, Record{record.name});
}

void FolderSavedGames::Delete(const Record& record) {
    // There is no answer to give, so the status is dropped; a FileError still reaches the log
    // through Attempt.
    Attempt(IsUsable(record), [&] {
        RequireFileOrFree(PathOf(record));
        Files().Remove(PathOf(record));
    });
}

bool FolderSavedGames::HoldsFileOrNothing(const std::string& path) {
    // A link would lead to whatever its name means on this device; the rest holds no record's bytes.
    const auto kind = Files().Status(path, FileSystem::Links::Keep).kind;
    return kind == FileStatus::Kind::File || kind == FileStatus::Kind::Missing;
}

void FolderSavedGames::RequireFileOrFree(const std::string& path) {
    // Thrown inside Attempt, which logs it and makes it an InternalError, so the work after this
    // call is skipped.
    if (!HoldsFileOrNothing(path)) throw FileError(path + " is not a file, and is left as it is");
}

SavedGames::Status FolderSavedGames::Attempt(bool isValid, const std::function<void()>& work) const {
    if (!isValid) return Status::BadInputError;
    try {
        // Read anew for each operation. If the drive has gone, the read throws and gives
        // InternalError, not an empty list; if another store stands there, the texts differ. After
        // SignOut the account is empty, and the file is not even read.
        if (account.empty() || Files().Read(AccountFile()) != account) return Status::AuthenticationError;
        work();
        return Status::Success;
    } catch (const FileError& error) {
        Log::Warning("Saved games: {}", error.what());
        return Status::InternalError;
    }
}

std::string FolderSavedGames::EstablishAccount() const {
    try {
        // The shared folder itself is not created: when it is missing, its drive may just not be
        // mounted, and a new folder would pass for an empty store.
        if (folder.empty() || !Files().IsFolder(folder)) return {};
        // An account file that is there is kept, so installations that share the folder get the
        // same account.
        if (!Files().IsFile(AccountFile())) {
            Files().MakeFolders(RecordsFolder());
            Files().Replace(AccountFile(), NewGuid() + " " + folder);
        }
        return Files().Read(AccountFile());
    } catch (const FileError& error) {
        Log::Warning("Saved games: {}", error.what());
        return {};
    }
}

std::string FolderSavedGames::AccountFile() const {
    return Path::Join(RecordsFolder(), ".account");
}

std::string FolderSavedGames::RecordsFolder() const {
    return Path::Join(folder, "Records");
}

std::string FolderSavedGames::PathOf(const Record& record) const {
    return Path::Join(RecordsFolder(), record.name);
}

}  // namespace Engine
