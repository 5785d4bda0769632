#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "KVT/General/DesingPatterns/MonoSingleton.h"
#include "KVT/Zelph/Core/Profile/ProfileContainer.h"

namespace KVT::Zelph::Core::Managers {

/// The profiles on the device. Each scene's manager reads them anew and makes the last chosen one current again.
/// File errors are reported, never thrown.
class ProfileManager : public General::DesingPatterns::MonoSingleton<ProfileManager> {
public:
    using ProfilePtr = std::shared_ptr<Profile::ProfileContainer>;

    enum class AddProfileResultEnum {
        Succefull = 1,
        EmptyName = 2,
        DuplicitName = 3,
        WrongCharacters = 4,
        NameTooLong = 5,
        TooManyProfiles = 6,
    };
    enum class RemoveProfileResultEnum { Succefull = 1, EmptyName = 2, NotFound = 4 };
    enum class ActivateProfileResultEnum { Succefull = 1, EmptyName = 2, NameNotFound = 3 };

    static constexpr char DEFAULT_PROFILES_FOLDER[] = "Profiles";
    static constexpr char DEFAULT_PROFILELIST_FOLDER[] = "ProfileLists";
    static constexpr char DEFAULT_PROFILE_FILE_NAME[] = "Profile";
    static constexpr char DEFAULT_INFO_ABOUT_PROFILE[] = "CurrentProfile";
    static constexpr char DEFAULT_PROFILE_NAME[] = "Default";
    static constexpr int MaxNameSize = 15;  ///< UTF-16 units.
    static constexpr int MaxNumberOfProfiles = 3;
    static constexpr char NotAvailableCharacters[] = "!@#$%^&*(){}\\/<>?'\":";

    /// The current profile of the scene's manager; null also when there is no manager.
    static ProfilePtr ActiveProfile();
    /// The name that carries the choice from scene to scene. Empty at the start of a run.
    static const std::string& LastActivatedProfile();

    /// A path inside the folder of profile folders. A full path stands for itself.
    static std::string GetProfilesPath(std::string_view combine);
    static std::string GetProfileContainerPath(std::string_view profileDirName);

    /// Whether the input is one UTF-16 unit, and the alphabet has it.
    static bool IsCharacterInAlphabet(std::string_view input, std::string_view alphabet);

    /// Null until the player has chosen one.
    ProfilePtr CurrentProfile() const { return currentProfile; }
    void SetCurrentProfile(ProfilePtr value) { currentProfile = std::move(value); }

    /// In folder order. A damaged profile has an empty name.
    std::vector<std::string> ProfileNames() const;
    bool ProfileListContainsProfileName(const std::string& name) const;

    /// The name is trimmed first.
    AddProfileResultEnum AddNewPlayerProfile(const std::string& name, bool activateProfile);
    ActivateProfileResultEnum ActivateAnotherProfile(std::string name);
    /// Deletes the profile with all that it has saved.
    RemoveProfileResultEnum RemovePlayerProfile(const std::string& name);
    void DeactivateCurrentProfile();

    /// Reads the list from the disk, then activates the profile of this name if there is one.
    void LoadProfilesList(std::string currentProfileName);

    /// Saves the given record, or else the current one.
    void saveProfile(const ProfilePtr& profil = {});
    void saveProfileContainer(const ProfilePtr& profile);

    /// False when there is no such folder, or it could not be deleted.
    bool DeletePlayerProfileFolderIfExist(const std::string& playerProfileFolder);
    void CreateProfileDataFoldersIfDoestExist();
    void CreateProfileFolderIfDoesntExist(const std::string& profileFolderPath);

    std::string getRootProfilesPath(std::string_view combine) const;
    std::string getProfilesPath(std::string_view combine) const;
    /// Throws without a current profile.
    std::string getCurrentProfilePath(std::string_view combine) const;

    Engine::Event<> AnotherProfileActivated;
    Engine::Event<> ProfileDeactivated;
    Engine::Event<const Profile::ProfileContainer&> NewProfileCreated;

protected:
    void Init() override;

private:
    AddProfileResultEnum JudgeNewName(const std::string& name) const;
    ProfilePtr Named(const std::string& name) const;
    std::string UnusedFolderName() const;
    void ReadProfiles();
    void FollowCurrentProfile();

    std::vector<ProfilePtr> profilesList;  ///< Null for a damaged profile, which still takes up a place.
    ProfilePtr currentProfile;
    std::string currentProfilePath;
    std::string rootProfileDataPath;
    std::string profilesPath;
};

}  // namespace KVT::Zelph::Core::Managers
