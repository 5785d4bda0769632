#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// What differs between one publisher's game and another's. "Deployment.ini" in the content holds the values and
/// explains each. An address that is empty is never contacted.
struct Deployment {
    /// Read on first use. A faulty file is an error, and leaves the defaults.
    static Deployment& Current();

    /// Lines of `name = value` and comments from `#`. Throws a ContentError that gives the line.
    static Deployment Parse(std::string_view text);

    std::string supportServer;
    std::string gameId;

    std::string mailServer;
    std::string mailSender;
    std::string mailRecipient;

    std::string certificateFile;
    float timeOut = 30;  ///< Seconds.

    std::string savedGamesFolder;
    std::string hashKey = "ZelphTidalIsland";  ///< 16 bytes.

    std::string ratePage;
    std::string developerPage;
    std::string facebookApp;
    std::string facebookPage;
    std::string instagramApp;
    std::string instagramPage;
    std::string twitterApp;
    std::string twitterPage;
    std::string youTubePage;
    std::string privacyPolicyPage;

    /// A path such as "/uploadlog" on the support server; empty when there is no server.
    std::string SupportAddress(std::string_view path) const;
};

}  // namespace Engine
