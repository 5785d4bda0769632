#pragma once

#include "Engine/Services/SavedGames.h"

namespace Engine {

/// Saved games as files in a folder that several installations share. A record has one version, so nothing conflicts.
/// Only a plain file is a record that can be opened: a link, a pipe or a folder under a record's name is listed, as
/// its name is there, but never opened, read, written over or removed.
///
/// The first sign-in leaves an account file there. Without it, a drive that is not mounted would look like a store from
/// which the player had deleted everything.
class FolderSavedGames : public SavedGames {
public:
    /// Signing in fails unless the folder exists.
    explicit FolderSavedGames(std::string folder) : folder(std::move(folder)) {}

    void SignIn(std::function<void(bool signedIn)> answer) override;
    void SignOut() override { account.clear(); }
    std::string Account() const override { return account; }

    void FetchAll(DataSource source, Answer<std::vector<Record>> answer) override;
    void Open(const std::string& name, const OpenOptions& options, Answer<Record> answer) override;
    void Read(const Record& record, Answer<std::string> answer) override;
    void Commit(const Record& record, std::string bytes, Answer<Record> answer) override;
    void Delete(const Record& record) override;

private:
    Status Attempt(bool isValid, const std::function<void()>& work) const;
    /// Whether a record may stand at the path: a file is there, or nothing.
    static bool HoldsFileOrNothing(const std::string& path);
    static void RequireFileOrFree(const std::string& path);
    std::string EstablishAccount() const;
    std::string AccountFile() const;
    std::string RecordsFolder() const;
    std::string PathOf(const Record& record) const;

    std::string folder;
    std::string account;
};

}  // namespace Engine
