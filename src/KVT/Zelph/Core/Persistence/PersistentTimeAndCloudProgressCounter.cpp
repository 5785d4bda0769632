/*
 * Turns a chapter's play time and save version into a text of two lines and back. Loading and the
 * static readers share one parser, so a bad text gives the same fallback wherever it is read. The
 * block argument is ignored, as there is one state for whichever block asks.
 */
#include "KVT/Zelph/Core/Persistence/PersistentTimeAndCloudProgressCounter.h"

#include <limits>

#include "Engine/Content/Type.h"
#include "Engine/Text/Numbers.h"
#include "Engine/Text/Strings.h"
#include "KVT/General/Debugging/Logging.h"

namespace KVT::Zelph::Core::Persistence {

using namespace Engine;
using General::Debugging::Logging;
using Counter = PersistentTimeAndCloudProgressCounter;

ENGINE_TYPE(PersistentTimeAndCloudProgressCounter, PersistentScriptableObject);

void Counter::Describe(Type<Counter>& type) {
    type.Field("TimePlayed", &Counter::TimePlayed).Field("CloudProgress", &Counter::CloudProgress);
}

void Counter::GetTimePlayedAndCloudProgressFrom(std::string_view data, float& timePlayed, int& cloudProgressReached) {
    // The fallbacks come first, so that each early return below leaves both outputs set.
    timePlayed = UnknownTime;
    cloudProgressReached = 0;
    if (data.empty()) return Logging::LogWarning("PersistentTimeAndProgressCounter - No data delivered.");

    const auto time = ParseFloat(TakeLine(data).value_or(""));
    const auto progress = ParseInt(TakeLine(data).value_or(""));
    // Both lines must parse or neither counts: "12.5\n3" gives 12.5 and 3, while "12.5\nx" gives
    // UnknownTime and 0.
    if (!time || !progress) {
        Logging::LogBugReportException("The saved play time or cloud progress is not a number.");
        return Logging::LogError("PersistentTimeAndProgressCounter - Corrupted dat.");
    }
    timePlayed = *time;
    cloudProgressReached = *progress;
    if (data.empty()) return;
    Logging::LogWarning(
        fmt::format("PersistentTimeAndProgressCounter - more data was delivered than expected: {}", data));
}

float Counter::GetTimePlayedFrom(std::string_view data) {
    // Serves only to hold the two outputs, of which one is dropped.
    Counter read;
    GetTimePlayedAndCloudProgressFrom(data, read.TimePlayed, read.CloudProgress);
    return read.TimePlayed;
}

int Counter::GetCloudProgressReachedFrom(std::string_view data) {
    Counter read;
    GetTimePlayedAndCloudProgressFrom(data, read.TimePlayed, read.CloudProgress);
    return read.CloudProgress;
}

void Counter::LoadObjectFromSavedData(GamePersistentBlock, const std::string& data) {
    GetTimePlayedAndCloudProgressFrom(data, TimePlayed, CloudProgress);
}

std::string Counter::GetObjectDataForSaving(GamePersistentBlock) {
    return fmt::format("{}\n{}", FormatFloat(TimePlayed), CloudProgress);
}

void Counter::InitPersistent(GamePersistentBlock) {
    // A fresh chapter starts at 0, not at UnknownTime, which marks a text that could not be read.
    TimePlayed = 0;
    CloudProgress = 0;
}

void Counter::RestartCloudProgress() {
    // Stops at the largest int, since signed overflow is undefined.
    if (CloudProgress < std::numeric_limits<int>::max()) ++CloudProgress;
}

}  // namespace KVT::Zelph::Core::Persistence
