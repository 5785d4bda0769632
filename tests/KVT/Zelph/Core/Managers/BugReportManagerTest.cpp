/*
 * Plays a chapter that has a bug report manager and checks what it writes to the report files and
 * what it sends out. Open loads the chapter and hands over the manager; the tests then log
 * messages, break the disk or direct the deployment settings to servers on this machine. The
 * settings are read while a test runs, so their order against the calls to the manager matters in
 * the upload test.
 */
#include "KVT/Zelph/Core/Managers/BugReportManager.h"

#include "Engine/Services/Deployment.h"
#include "KVT/General/Debugging/Logging.h"
#include "Support/LocalServer.h"
#include "Support/OpenedLinks.h"
#include "Support/SavingTest.h"

namespace KVT::Zelph::Core::Managers {
namespace {

using namespace Engine;
using namespace testing;
using General::Debugging::Logging;

class BugReports : public SavingTest {
public:
    BugReports() { Play(); }

    BugReportManager& Open() {
        OpenChapter(1, R"("BugReportManager": {},)");
        return *BugReportManager::Instance();
    }
};

// Without the development log the report file is created but stays empty, even after a warning.
TEST_F(BugReports, StayEmptyAsShipped) {
    Open();
    ReachCheckPoint();
    Log::Warning("something");
    RunFrames();
    EXPECT_THAT(FilesUnder(saveFolder / "BugReports"), ElementsAre(Pair("BugReport-1.txt", "")));
}

TEST_F(BugReports, TakeEngineMessagesAndSaveFailuresInDevelopment) {
    Open();
    Logging::SetDevelopmentLog(true);
    // The word before the bar becomes the type, trimmed and in capitals, and the line break inside
    // the text becomes a single space, so that one message stays on one line.
    Log::Warning(" error | disk\r\nfull ");
    // "a" is no known type, so the message counts as UNKNOWN and keeps its prefix. The text is cut
    // at 5000 characters: "a|" takes two, which leaves 4998 of the 6000.
    Log::Info("a|{}", std::string(6000, 'x'));
    RunFrames();
    EXPECT_THAT(
        Reports(),
        ContainsRegex(R"(^\( 1/1/2026 12:00:00\.[0-9]{6} \| T ERROR \| < PRO Anna > ! PRI WARNING ! \): disk full)"));
    EXPECT_THAT(Reports(), HasSubstr("T UNKNOWN | < PRO Anna > ! PRI DEBUG ! ): a|" + std::string(4998, 'x') + "\n"));

    disk.Break(".Profile.new");
    Profiles().CurrentProfile()->SetBitOnProfileDataFlag(Profile::ProfileDataFlagsEnum::CH1_FINISHED, true);
    Profiles().saveProfile();
    EXPECT_THAT(Reports(), HasSubstr("Exception save: "));
    // Now the report of the failed save cannot be written either. That second failure must not
    // escape from saveProfile.
    disk.Break(saveFolder.Path());
    EXPECT_NO_THROW(Profiles().saveProfile());
    TakeErrors();
}

TEST_F(BugReports, MoveOnFromAFullFileAndCanBeCleared) {
    // The file is already too large to go on with, so opening the chapter must begin
    // BugReport-2.txt.
    saveFolder.Put("BugReports/BugReport-1.txt", std::string(600000, 'x'));
    saveFolder.Put("BugReports/kept/file", "");
    auto& manager = Open();
    EXPECT_TRUE(disk.IsFile(saveFolder / "BugReports/BugReport-2.txt"));
    manager.ClearBugReportFiles();
    // Clearing leaves one empty first file to go on writing to, and does not touch a subfolder.
    EXPECT_THAT(FilesUnder(saveFolder / "BugReports"), ElementsAre(Pair("BugReport-1.txt", ""), Key("kept/file")));
}

TEST_F(BugReports, SlowReachTheMailAndSupportServers) {
    const LocalServer mail("mail");
    const LocalServer support("https");
    const LocalServer plain("http");
    auto& links = ProvideService<Links, OpenedLinks>();
    auto& deployment = Deployment::Current();
    // A plain http address at first: the profiles must not be sent there.
    deployment.supportServer = "http://" + plain.Address();
    deployment.mailServer = mail.Address();
    deployment.mailSender = deployment.mailRecipient = "zelph@example.com";
    auto& manager = Open();

    manager.uploadBytesByEmail(std::nullopt);
    RunFrames(3);
    EXPECT_THAT(links.opened, IsEmpty()) << "there is no archive yet";
    EXPECT_FALSE(manager.sendEmail("body", "subject")) << "the certificate is not trusted yet";

    const TempFolder trust;
    // Both servers show certificates of their own, so the two are joined in one file. The folder
    // has to live until the end of the test, since the settings keep only a path into it.
    trust.Put("both.pem", disk.Read(mail.Certificate()) + disk.Read(support.Certificate()));
    deployment.certificateFile = trust / "both.pem";
    manager.sendPostRequest();
    manager.uploadBytesByEmail(std::nullopt);
    RunFrames(3);
    // The link is opened although the upload to the http server was refused.
    EXPECT_TRUE(RunUntil([&] { return !links.opened.empty(); }));
    EXPECT_FALSE(plain.Received("logDATA")) << "the profiles went in the clear";

    // Without this the wait below would be satisfied by the link from the first round.
    links.opened.clear();
    deployment.supportServer = "https://" + support.Address();
    Open().uploadBytesByEmail(std::nullopt);
    EXPECT_TRUE(RunUntil([&] { return !links.opened.empty(); }));
    EXPECT_THAT(mail.Received("envelope").value(), EndsWith("Zelph2 BugReport"));
    EXPECT_EQ(mail.Received("BugReports.zip"), disk.Read(saveFolder / "BugReports.zip"));
    // Mail and support server must receive the same bytes, which are also those of the archive on
    // disk.
    EXPECT_EQ(support.Received("logDATA"), mail.Received("BugReports.zip"));
    EXPECT_EQ(support.Received("path"), "/uploadlog");
    EXPECT_THAT(links.opened, ElementsAre(deployment.supportServer + "/?logID=" + support.Received("logID").value()));
    // Lists the archive with Python, a reader independent of the code under test. The slash binds
    // tighter than the plus, so the path is complete before it joins the command.
    EXPECT_THAT(OutputOf("/usr/bin/python3 -m zipfile -l " + saveFolder / "BugReports.zip"),
                AllOf(HasSubstr("BugReports/BugReport-1.txt"), ContainsRegex("Profiles/ProfileLists/.{36}/Profile")));
}

}  // namespace
}  // namespace KVT::Zelph::Core::Managers
