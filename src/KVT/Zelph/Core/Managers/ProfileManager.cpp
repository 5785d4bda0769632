/*
 * Keeps a list of player profiles in step with their folders on disk and tracks which one is
 * current. Init works out the paths, creates the folder and loads the list. A reload replaces the
 * records, so the current one is found again by its folder before the requested name is activated.
 * Adding, removing and activating go by profile name, while files are reached by folder name. The
 * chosen name is held outside the manager, so that a later manager can activate it again.
 */
#include "KVT/Zelph/Core/Managers/ProfileManager.h"

#include <algorithm>
#include <set>
#include <utility>

#include "Engine/Files/FileSystem.h"
#include "Engine/Files/Path.h"
#include "Engine/Services/Guid.h"
#include "Engine/Services/Storage.h"
#include "Engine/Text/Strings.h"
#include "KVT/General/Debugging/Logging.h"
#include "KVT/General/Helpers/PersistenceHelper.h"
#include "KVT/Zelph/Core/Managers/StorageManager.h"

namespace KVT::Zelph::Core::Managers {
namespace {

using namespace Engine;
using namespace General::Helpers;
using General::Debugging::Logging;
using Profile::ProfileContainer;

// Held through WorldLocal and not in a manager, whose fields end with it.
struct Choice {
    std::string lastActivatedProfile;
};

// An empty `combine` gives the folder itself.
std::string Inside(const std::string& folder, std::string_view combine) {
    return combine.empty() ? folder : Path::Join(folder, combine);
}

/// Whether anything at all stands at the path. One that cannot be examined is taken to.
bool IsTaken(const std::string& path) {
    // Stays true if the query throws, so a path that cannot be read is not mistaken for a free
    // one.
    bool taken = true;
    StorageManager::Attempt(
        [&] { taken = Files().Status(path, FileSystem::Links::Keep).kind != FileStatus::Kind::Missing; });
    return taken;
}

}  // namespace

ENGINE_TYPE(ProfileManager, Behaviour);

// The paths come first, since creating the folder and reading the list both use them. With no name
// chosen yet, the list is loaded and nothing is activated.
void ProfileManager::Init() {
    rootProfileDataPath = StorageManager::Locate(DEFAULT_PROFILES_FOLDER);
    profilesPath = getRootProfilesPath(DEFAULT_PROFILELIST_FOLDER);
    currentProfilePath = getRootProfilesPath(DEFAULT_INFO_ABOUT_PROFILE);
    CreateProfileDataFoldersIfDoestExist();
    LoadProfilesList(LastActivatedProfile());
}

ProfileManager::ProfilePtr ProfileManager::ActiveProfile() {
    const auto manager = Instance(true);
    return manager ? manager->currentProfile : nullptr;
}

const std::string& ProfileManager::LastActivatedProfile() {
    return WorldLocal<Choice>().lastActivatedProfile;
}

std::string ProfileManager::GetProfilesPath(std::string_view combine) {
    if (combine.starts_with('/')) return std::string(combine);
    return Inside(StorageManager::Locate(Path::Join(DEFAULT_PROFILES_FOLDER, DEFAULT_PROFILELIST_FOLDER)), combine);
}

std::string ProfileManager::GetProfileContainerPath(std::string_view profileDirName) {
    return Path::Join(GetProfilesPath(profileDirName), DEFAULT_PROFILE_FILE_NAME);
}

// The length check matters because Contains would also accept a longer run such as "bc" in "abcd".
// A character outside the basic plane takes two UTF-16 units and so is refused, even if the
// alphabet has it.
bool ProfileManager::IsCharacterInAlphabet(std::string_view input, std::string_view alphabet) {
    return CountUtf16Units(input) == 1 && Contains(alphabet, input);
}

// Damaged profiles keep their place as "", so an index here is also an index into profilesList.
std::vector<std::string> ProfileManager::ProfileNames() const {
    std::vector<std::string> names;
    names.reserve(profilesList.size());
    for (const auto& profile : profilesList) names.push_back(profile ? profile->profileName : "");
    return names;
}

bool ProfileManager::ProfileListContainsProfileName(const std::string& name) const {
    return !name.empty() && Named(name);
}

// "  Ann " is judged and stored as "Ann". The profile is listed and saved before it is activated,
// and AnotherProfileActivated therefore comes before NewProfileCreated. The local pointer keeps
// the record alive for the last event even if a listener has removed the profile.
ProfileManager::AddProfileResultEnum ProfileManager::AddNewPlayerProfile(const std::string& name,
                                                                         bool activateProfile) {
    const std::string trimmed(Trim(name));
    const auto result = JudgeNewName(trimmed);
    if (result != AddProfileResultEnum::Succefull) return result;

    const auto profile = std::make_shared<ProfileContainer>(trimmed, UnusedFolderName());
    profilesList.push_back(profile);
    saveProfile(profile);
    if (activateProfile) ActivateAnotherProfile(trimmed);
    NewProfileCreated.Raise(*profile);
    return result;
}

// The first failing test decides the answer: a name of 16 units is TooManyProfiles when the list
// is full and NameTooLong otherwise.
ProfileManager::AddProfileResultEnum ProfileManager::JudgeNewName(const std::string& name) const {
    using enum AddProfileResultEnum;
    if (name.empty()) return EmptyName;
    // Damaged profiles count too: two good ones and a damaged one leave no room for another.
    if (std::ssize(profilesList) >= MaxNumberOfProfiles) return TooManyProfiles;
    if (ProfileListContainsProfileName(name)) return DuplicitName;
    if (CountUtf16Units(name) > MaxNameSize) return NameTooLong;
    // The search goes byte by byte, which suits UTF-8: the forbidden characters are all ASCII, and
    // no byte of a longer character is.
    if (name.find_first_of(NotAvailableCharacters) != std::string::npos) return WrongCharacters;
    return Succefull;
}

std::string ProfileManager::UnusedFolderName() const {
    // Runs without a window draw the same identifiers each time.
    const auto isTaken = [this](const std::string& folder) {
        bool exists = false;
        StorageManager::Attempt([&] { exists = StorageManager::DirectoryExist(getProfilesPath(folder)); });
        // The list is asked as well as the disk, because a profile whose save failed may have no
        // folder yet.
        return exists ||
               std::ranges::any_of(profilesList, [&](auto& other) { return other && other->folderName == folder; });
    };
    auto folder = NewGuid();
    while (isTaken(folder)) folder = NewGuid();
    return folder;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, which those who hear of the change cannot alter
ProfileManager::ActivateProfileResultEnum ProfileManager::ActivateAnotherProfile(std::string name) {
    if (name.empty()) return ActivateProfileResultEnum::EmptyName;
    auto result = ActivateProfileResultEnum::NameNotFound;
    // Goes through a copy of the list, since a listener may add, remove or reload profiles during
    // the event. The current profile and the remembered name are both set before the event, so
    // listeners see the new state. An unknown name leaves the current profile as it was.
    for (const auto& profile : std::vector(profilesList)) {
        if (!profile || profile->profileName != name) continue;
        currentProfile = profile;
        WorldLocal<Choice>().lastActivatedProfile = name;
        AnotherProfileActivated.Raise();
        result = ActivateProfileResultEnum::Succefull;
    }
    return result;
}

// The folder goes first, then the list entry, then the current profile. Listeners to
// ProfileDeactivated thus find the profile already unlisted, and a saveProfile without an argument
// no longer has a record to write back.
ProfileManager::RemoveProfileResultEnum ProfileManager::RemovePlayerProfile(const std::string& name) {
    if (name.empty()) return RemoveProfileResultEnum::EmptyName;
    const auto profile = Named(name);
    if (!profile) return RemoveProfileResultEnum::NotFound;
    DeletePlayerProfileFolderIfExist(profile->folderName);
    std::erase(profilesList, profile);
    // Compared by name because SetCurrentProfile may have put in a record that is not the listed
    // object.
    if (currentProfile && currentProfile->profileName == name) DeactivateCurrentProfile();
    return RemoveProfileResultEnum::Succefull;
}

void ProfileManager::DeactivateCurrentProfile() {
    // The pointer is cleared before the event, so listeners already see no current profile, and a
    // second call raises nothing. The remembered name stays.
    if (std::exchange(currentProfile, nullptr)) ProfileDeactivated.Raise();
}

// The current profile is matched to the new records before activation, so it is kept up to date
// even when the name is empty or not found.
void ProfileManager::LoadProfilesList(std::string currentProfileName) {
    profilesList.clear();
    StorageManager::Attempt([this] { ReadProfiles(); });
    FollowCurrentProfile();
    ActivateAnotherProfile(std::move(currentProfileName));
}

void ProfileManager::ReadProfiles() {
    // A profile that could not be saved is still there, whatever became of its folder.
    auto kept = PersistenceHelper::FoldersKeptInside(profilesPath);
    // The set merges folders known from both sources and sorts them, which gives the list its
    // order.
    std::set<std::string> folders(kept.begin(), kept.end());
    StorageManager::Attempt([&] {
        if (!StorageManager::DirectoryExist(profilesPath)) return;
        for (auto& folder : StorageManager::GetDirsSubDirs(profilesPath)) folders.insert(std::move(folder));
    });
    struct Found {
        ProfilePtr profile;  ///< Null when damaged.
        bool moved;          ///< Its file names another folder, as a copy's does.
    };
    std::vector<Found> found;
    for (const auto& folder : folders) {
        const auto path = Path::Join(folder, DEFAULT_PROFILE_FILE_NAME);
        bool fileExists = false;
        auto record = ProfileContainer::Parse(PersistenceHelper::loadData(path, fileExists));
        // Whatever else stands in the file's place, a folder, a pipe or a link to nothing, is a damaged profile, and so
        // is progress kept without the file.
        if (!fileExists && !IsTaken(path) && !PersistenceHelper::HasKept(folder)) continue;
        // A profile lives where its file lies.
        const auto name = Path::Name(folder);
        // A folder whose name is not a GUID counts as damaged: it is still listed, but as null,
        // and its file is not rewritten.
        if (!IsGuid(name)) record.reset();
        const bool moved = record && record->folderName != name;
        if (moved) record->folderName = name;
        found.push_back({record ? std::make_shared<ProfileContainer>(*record) : nullptr, moved});
    }
    // Every profile is listed. A copy gives way only to a profile of its name, which would otherwise be listed twice.
    std::set<std::string> names;
    // Names of profiles in their own folders are gathered first, because a copy may sort before
    // its original. Say folders A and B both hold "Ann" and both files name B: A is the copy and
    // is left out. Were B gone, A would be listed and its file rewritten to name A. Of two copies
    // with one name, the first in folder order is listed.
    for (const auto& [profile, moved] : found) {
        if (profile && !moved) names.insert(profile->profileName);
    }
    for (const auto& [profile, moved] : found) {
        if (moved && !names.insert(profile->profileName).second) continue;
        if (moved) saveProfileContainer(profile);
        profilesList.push_back(profile);
    }
}

// Matches by folder, which is unique, and swaps the pointer without raising
// AnotherProfileActivated. Only a profile that is gone or now damaged raises an event, through
// DeactivateCurrentProfile.
void ProfileManager::FollowCurrentProfile() {
    if (!currentProfile) return;
    // Saving the record from before the reload would undo merged flags, or revive a deleted profile.
    const auto reloaded = std::ranges::find_if(profilesList, [&](const auto& profile) {
        return profile && profile->folderName == currentProfile->folderName;
    });
    if (reloaded == profilesList.end()) return DeactivateCurrentProfile();
    currentProfile = *reloaded;
}

// With neither an argument nor a current profile, the call is logged and nothing is written.
void ProfileManager::saveProfile(const ProfilePtr& profil) {
    saveProfileContainer(profil ? profil : currentProfile);
}

void ProfileManager::saveProfileContainer(const ProfilePtr& profile) {
    if (!profile) return Logging::Log("saveProfileContainer: ProfileContainer is null");
    PersistenceHelper::saveData(profile->ToJsonText(), GetProfileContainerPath(profile->folderName));
}

bool ProfileManager::DeletePlayerProfileFolderIfExist(const std::string& playerProfileFolder) {
    // The deletion below is recursive, so the name is checked before it becomes part of a path.
    if (!Path::IsPlainName(playerProfileFolder)) return false;
    const auto path = getProfilesPath(playerProfileFolder);
    bool existed = false;
    // True needs both: the attempt went through, and there was something to delete.
    return StorageManager::Attempt([&] {
               // Progress that could not be saved goes too, or the next save would bring the profile back.
               existed = StorageManager::DirectoryExist(path) || PersistenceHelper::HasKept(path);
               if (existed) StorageManager::DeleteDirectory(path, true);
           }) &&
           existed;
}

void ProfileManager::CreateProfileDataFoldersIfDoestExist() {
    CreateProfileFolderIfDoesntExist(profilesPath);
}

void ProfileManager::CreateProfileFolderIfDoesntExist(const std::string& profileFolderPath) {
    StorageManager::Attempt([&] { StorageManager::CreateDirectory(profileFolderPath); });
}

std::string ProfileManager::getRootProfilesPath(std::string_view combine) const {
    return Inside(rootProfileDataPath, combine);
}

std::string ProfileManager::getProfilesPath(std::string_view combine) const {
    return Inside(profilesPath, combine);
}

std::string ProfileManager::getCurrentProfilePath(std::string_view combine) const {
    if (!currentProfile) throw std::logic_error("No profile is current.");
    return Inside(getProfilesPath(currentProfile->folderName), combine);
}

// Skips damaged entries, which have no record to compare.
ProfileManager::ProfilePtr ProfileManager::Named(const std::string& name) const {
    for (const auto& profile : profilesList) {
        if (profile && profile->profileName == name) return profile;
    }
    return nullptr;
}

}  // namespace KVT::Zelph::Core::Managers
