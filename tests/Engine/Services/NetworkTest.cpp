/*
 * Sends forms and mail to local servers of several kinds and compares what they received with what
 * was sent. PostAndWait and MailTo reduce an attempt to its error text, where an empty string
 * means success. Post answers through a callback some frames later, while Send returns its error
 * directly. Both take their settings from the shared Deployment, so what a test sets there holds
 * for the calls that come after it.
 */
#include "Engine/Services/Network.h"

#include <cstdlib>

#include "Engine/Services/Deployment.h"
#include "Support/LocalServer.h"
#include "Support/WorldTest.h"

namespace Engine {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

// The s suffix keeps the bytes after the NUL. A lone dot between line breaks would end a message
// in SMTP, so the bytes arrive whole only if they are encoded on the way.
const Attachment attachment{"log.zip", "application/zip", "PK\0\xFF\r\n.\r\n"s};

class Network : public WorldTest {
public:
    /// Gives the error.
    std::string PostAndWait(const std::string& address, const Form& form = {{{"name", "a b&c=é"}}, {}}) {
        // A list, so that a second answer would show. The callback must not run inside Post, but
        // within the three frames after it.
        std::vector<std::string> answers;
        Post(address, form, [&](const std::string& error) { answers.push_back(error); });
        EXPECT_TRUE(answers.empty());
        RunFrames(3);
        EXPECT_EQ(answers.size(), 1);
        return answers.at(0);
    }

    std::string MailTo(const std::string& server) {
        setenv("ZELPH_MAIL_PASSWORD", "secret", 1);
        deployment.mailServer = server;
        deployment.mailSender = "game@example.com";
        deployment.mailRecipient = "reports@example.com";
        // Left as it is, the line break in the subject would begin a header of its own.
        return Send({"Subject\r\nBcc: x", "Těžký den", {attachment}});
    }

    Deployment& deployment = Deployment::Current();
};

TEST_F(Network, PostsFormsAndFiles) {
    const LocalServer server("http");
    EXPECT_EQ(PostAndWait("http://" + server.Address() + "/form"), "");
    EXPECT_EQ(server.Received("name"), "a b&c=é");

    EXPECT_EQ(PostAndWait("http://" + server.Address() + "/upload", {{{"id", "7"}}, {{"data", attachment}}}), "");
    EXPECT_EQ(server.Received("id"), "7");
    EXPECT_EQ(server.Received("data"), attachment.bytes);
    EXPECT_EQ(server.Received("data.as"), "log.zip application/zip");

    EXPECT_THAT(PostAndWait("http://" + server.Address() + "/broken"), HasSubstr("500"));
}

TEST_F(Network, AnswersWithAnErrorWhenNoServerDoes) {
    const LocalServer stalling("stall");
    // Keeps the wait for the stalling server short.
    deployment.timeOut = 0.1f;
    for (const auto& address : {""s, "file:///etc/passwd"s, "http://127.0.0.1:1"s, "http://" + stalling.Address()}) {
        EXPECT_NE(PostAndWait(address), "") << address;
    }
    for (const auto& server : {""s, "127.0.0.1:1"s, stalling.Address()}) EXPECT_NE(MailTo(server), "") << server;
}

TEST_F(Network, PostsOnlyToATrustedCertificateOfTheRightName) {
    const LocalServer server("https");
    EXPECT_THAT(PostAndWait("https://" + server.Address()), HasSubstr("certificate"));
    // From here the certificate is trusted, so the next error can only come from the host name.
    // That nothing was received has to be checked before the last post, which does deliver the
    // form.
    deployment.certificateFile = server.Certificate();
    EXPECT_THAT(PostAndWait("https://localhost:" + server.Port()), HasSubstr("localhost"));
    EXPECT_EQ(server.Received("name"), std::nullopt);
    EXPECT_EQ(PostAndWait("https://" + server.Address()), "");
}

TEST_F(Network, MailsOnlyOverVerifiedTls) {
    const LocalServer plain("plain-mail");
    const LocalServer secure("mail");
    EXPECT_THAT(MailTo(plain.Address()), HasSubstr("STARTTLS"));
    EXPECT_THAT(MailTo(secure.Address()), HasSubstr("certificate"));
    // Both attempts have to stop before the login, or the password would have gone out
    // unprotected.
    EXPECT_EQ(plain.Received("login"), std::nullopt);
    EXPECT_EQ(secure.Received("login"), std::nullopt);

    deployment.certificateFile = secure.Certificate();
    EXPECT_EQ(MailTo(secure.Address()), "");
    EXPECT_EQ(secure.Received("login"), "game@example.com secret");
    // The carriage return and the line feed have each become a space, and x is not among the
    // recipients.
    EXPECT_EQ(secure.Received("envelope"), "game@example.com to reports@example.com: Subject  Bcc: x");
    EXPECT_EQ(secure.Received("body"), "Těžký den");
    EXPECT_EQ(secure.Received("log.zip"), attachment.bytes);
}

}  // namespace
}  // namespace Engine
