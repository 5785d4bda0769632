/*
 * Checks what is kept between runs or shared between installations: saved games in a folder,
 * key-value settings and the deployment file. Two FolderSavedGames on one folder stand for two
 * installations, and Ask turns their callbacks into return values by running a frame. The settings
 * tests write, restart the world and read again.
 */
#include "Engine/Content/Json.h"
#include "Engine/Services/Deployment.h"
#include "Engine/Services/FolderSavedGames.h"
#include "Engine/Services/KeyValueStore.h"
#include "Engine/Services/Storage.h"
#include "Support/WorldTest.h"

namespace Engine {
namespace {

using Status = SavedGames::Status;
using Record = SavedGames::Record;

class SharedFolder : public WorldTest {
public:
    // Both sign in, and a frame passes for the answers, before a test makes its first request.
    SharedFolder() {
        for (auto* installation : {&here, &there}) installation->SignIn([](bool signedIn) { EXPECT_TRUE(signedIn); });
        RunFrames();
    }

    /// Makes a request, which must be answered in the next frame and no sooner.
    template <class Result>
    std::pair<Status, Result> Ask(const std::function<void(SavedGames::Answer<Result>)>& request) {
        // Stays empty until the answer comes, so value() throws if the frame brought none. The
        // callback writes to this local, so it must not run after Ask has returned.
        std::optional<std::pair<Status, Result>> answer;
        request([&](Status status, const Result& result) { answer.emplace(status, result); });
        EXPECT_FALSE(answer);
        RunFrames();
        return answer.value();
    }

    auto Open(SavedGames& games, const std::string& name) {
        return Ask<Record>([&](auto answer) { games.Open(name, {}, answer); });
    }
    auto Fetch(SavedGames& games) {
        return Ask<std::vector<Record>>([&](auto answer) { games.FetchAll({}, answer); });
    }

    // Declared before the two that use its path, and so destroyed after them.
    TempFolder shared;
    FolderSavedGames here{shared.Path()};
    FolderSavedGames there{shared.Path()};
};

TEST_F(SharedFolder, ShowsARecordToOthersOnceItIsCommitted) {
    const auto record = Open(here, "slot").second;
    // Opening a new name creates nothing that others can see; that takes a Commit.
    EXPECT_THAT(Fetch(there).second, testing::IsEmpty());

    Ask<Record>([&](auto answer) { here.Commit(record, "bytes", answer); });
    const auto theirs = Open(there, Fetch(there).second.at(0).name).second;
    EXPECT_EQ(Ask<std::string>([&](auto answer) { there.Read(theirs, answer); }).second, "bytes");

    // Delete is not waited for here; the fetch that follows must already find the record gone.
    there.Delete(theirs);
    EXPECT_THAT(Fetch(here).second, testing::IsEmpty());
}

TEST_F(SharedFolder, RefusesNamesThatLeaveIt) {
    for (const char* name : {"", "..", "../x", "/tmp/x", "a\\b", ".account"}) {
        EXPECT_EQ(Open(here, name).first, Status::BadInputError) << name;
        // The record is made by hand, without Open, so Commit has to check the name itself.
        EXPECT_EQ(Ask<Record>([&](auto answer) {
                      here.Commit({name, true}, "x", answer);
                  }).first,
                  Status::BadInputError);
    }
}

TEST_F(SharedFolder, DoesNotPassForEmptyWhenItsDriveHasGone) {
    Files().RemoveTree(shared / "Records");
    // An empty list with Success would look like a player without saved games.
    EXPECT_NE(Fetch(here).first, Status::Success);
}

using Settings = WorldTest;

TEST_F(Settings, OutliveTheRunAndSurviveADamagedFile) {
    KeyValueStore::Current().SetInt("number", 3);
    KeyValueStore::Current().SetText("text", "a \"b\"");
    // Stops the test on failure, since the rest reads what was saved here.
    ASSERT_TRUE(KeyValueStore::Current().Save());
    Restart();
    EXPECT_EQ(KeyValueStore::Current().Int("number"), 3);
    EXPECT_EQ(KeyValueStore::Current().Text("text"), "a \"b\"");

    // The text breaks off in the middle. The store must still start, without the number saved
    // before.
    saveFolder.Put("Settings.json", "{\"number\":");
    Restart();
    EXPECT_FALSE(KeyValueStore::Current().Has("number"));
}

TEST_F(Settings, OfTheDeploymentContactNobodyAsShipped) {
    EXPECT_EQ(Deployment::Current().SupportAddress("/uploadlog"), "");
    EXPECT_EQ(Deployment::Current().mailServer, "");
    // Only the first equals sign divides key from value, so the one inside the address stays. Its
    // closing slash and the leading one of the path become a single slash.
    EXPECT_EQ(Deployment::Parse("# a = b\n supportServer = http://a/?b=c/ ").SupportAddress("/d"), "http://a/?b=c/d");
    for (const char* line : {"mailPassword = x", "hashKey = short", "timeOut = soon", "gameId"}) {
        // The line break put in front makes the faulty line the second, which the message has to
        // name.
        EXPECT_THAT([&] { Deployment::Parse(fmt::format("\n{}", line)); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith("Deployment.ini:2:")));
    }
}

}  // namespace
}  // namespace Engine
