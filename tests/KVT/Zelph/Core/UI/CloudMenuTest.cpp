/*
 * Plays two installations in turn against one shared folder and checks that their profiles, and
 * later a deletion, reach both.
 */
#include "Engine/Services/Deployment.h"
#include "KVT/Zelph/Core/Managers/CloudManager.h"
#include "Support/MenuTest.h"

namespace KVT::Zelph::Core::Managers {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// Two installations that name one saved-games folder.
class CloudMenu : public MenuTest {
public:
    void Launch(int installation) {
        options.saveFolder = installations[installation].Path();
        // A new seed keeps one launch from repeating the random choices of another.
        ++options.seed;
        Restart();
        Engine::Deployment::Current().savedGamesFolder = shared.Path();
        Start();
    }

    // The half second lets synchronisation finish, so an empty list serves to wait for it alone. A
    // failed assertion leaves only this helper; the test itself goes on.
    void Tap(std::initializer_list<const char*> controls) {
        Choose(controls);
        RunSeconds(0.5f);
        ASSERT_FALSE(CloudManager::Instance()->IsSynchronizing());
    }

    void Create(const char* slot, const std::string& name) {
        Tap({slot});
        TypeName(name);
        Tap({"Create", "OK"});
    }

    static auto Names() { return ProfileManager::Instance()->ProfileNames(); }

    TempFolder shared;
    TempFolder installations[2];
};

TEST_F(CloudMenu, SlowTwoInstallationsConverge) {
    Launch(0);
    Tap({"Cloud/Tick"});
    Create("Slot1", "Ada");

    Launch(1);
    Create("Slot1", "Bo");
    Tap({"Profiles", "Cloud/Tick"});
    EXPECT_THAT(Names(), UnorderedElementsAre("Ada", "Bo"));

    Launch(0);
    Tap({});
    EXPECT_EQ(FilesUnder(installations[0] / "Profiles"), FilesUnder(installations[1] / "Profiles"));
    // Which profile got which slot is not fixed, so the survivor's name is read before the one in
    // Slot1 is deleted. It then moves up to Slot1.
    const auto kept = TextOf("Slot2/Caption");
    Tap({"Slot1", "Profiles"});
    Tap({"Delete", "Yes"});

    Launch(1);
    Tap({});
    EXPECT_THAT(Names(), ElementsAre(kept));
    EXPECT_EQ(TextOf("Slot1/Caption"), kept);
}

}  // namespace
}  // namespace KVT::Zelph::Core::Managers
