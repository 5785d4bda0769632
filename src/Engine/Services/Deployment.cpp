/*
 * Reads the publisher's settings from "Deployment.ini" and hands them out as one object per world.
 * The first call of Current runs Load, which looks through the content folders and gives the text
 * it finds to Parse; Parse takes it line by line, and Apply stores each value. A problem travels
 * back as a text, becomes a ContentError with the line's number, and ends in the log, with the
 * defaults in force.
 */
#include "Engine/Services/Deployment.h"

#include <map>

#include "Engine/Content/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Files/DiskFileSystem.h"
#include "Engine/Files/Path.h"
#include "Engine/Text/Numbers.h"
#include "Engine/Text/Strings.h"

namespace Engine {
namespace {

constexpr char fileName[] = "Deployment.ini";
constexpr size_t hashKeySize = 16;

/// Gives the problem with the setting, or null.
const char* Apply(Deployment& deployment, std::string_view name, std::string_view value) {
    // Maps a setting's name to the member that holds it. A new text setting needs an entry here,
    // or its line is refused as unknown.
    static const std::map<std::string_view, std::string Deployment::*> texts = {
        {"supportServer", &Deployment::supportServer},
        {"gameId", &Deployment::gameId},
        {"mailServer", &Deployment::mailServer},
        {"mailSender", &Deployment::mailSender},
        {"mailRecipient", &Deployment::mailRecipient},
        {"certificateFile", &Deployment::certificateFile},
        {"savedGamesFolder", &Deployment::savedGamesFolder},
        {"hashKey", &Deployment::hashKey},
        {"ratePage", &Deployment::ratePage},
        {"developerPage", &Deployment::developerPage},
        {"facebookApp", &Deployment::facebookApp},
        {"facebookPage", &Deployment::facebookPage},
        {"instagramApp", &Deployment::instagramApp},
        {"instagramPage", &Deployment::instagramPage},
        {"twitterApp", &Deployment::twitterApp},
        {"twitterPage", &Deployment::twitterPage},
        {"youTubePage", &Deployment::youTubePage},
        {"privacyPolicyPage", &Deployment::privacyPolicyPage}};

    if (name == "timeOut") {
        // Text that is no number becomes 0 and so fails the range check below. The lower bound is
        // one millisecond, since the time is later cut to whole milliseconds and curl takes 0 as
        // no limit.
        deployment.timeOut = ParseFloat(value).value_or(0);
        return deployment.timeOut >= 0.001f && deployment.timeOut <= 3600 ? nullptr : "expected up to 3600 seconds";
    }
    const auto text = texts.find(name);
    if (text == texts.end()) return "unknown setting";
    deployment.*text->second = value;
    // Checked after each text setting, not just hashKey. That works because the default already
    // has 16 bytes and Parse stops at the first problem.
    return deployment.hashKey.size() == hashKeySize ? nullptr : "expected 16 bytes";
}

Deployment Load() {
    DiskFileSystem disk;
    try {
        for (const auto& folder : World::Current().Options().contentFolders) {
            const auto path = Path::Join(folder, fileName);
            // The first folder that has the file decides. Files in later folders are not merged
            // in, nor tried when this one is faulty.
            if (disk.IsFile(path)) return Deployment::Parse(disk.Read(path));
        }
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
    }
    return {};
}

}  // namespace

Deployment& Deployment::Current() {
    struct Loaded {
        Deployment deployment = Load();
    };
    return WorldLocal<Loaded>().deployment;
}

Deployment Deployment::Parse(std::string_view text) {
    Deployment deployment;
    for (int number = 1; const auto line = TakeLine(text); ++number) {
        // Split at the first '=' alone, so a value may hold more of them: "ratePage = a?b=c" gives
        // "a?b=c". A '#' after the value belongs to the value.
        const auto sides = Split(*line, '=', 2);
        const auto name = Trim(sides.front());
        if (Trim(*line).empty() || name.starts_with('#')) continue;
        const char* problem = sides.size() < 2 ? "expected name = value" : Apply(deployment, name, Trim(sides[1]));
        if (problem) throw ContentError(fmt::format("{}:{}: {}: {}", fileName, number, name, problem));
    }
    return deployment;
}

std::string Deployment::SupportAddress(std::string_view path) const {
    if (supportServer.empty()) return {};
    // Slashes at the end are cut, as the path brings its own: "host//" with "/uploadlog" gives
    // "host/uploadlog".
    return supportServer.substr(0, supportServer.find_last_not_of('/') + 1).append(path);
}

}  // namespace Engine
