/*
 * Writes app events to a local log, one JSON object a line, each stamped with the current
 * DateTime. Recording does not wait for initialisation, which only sets a flag and answers through
 * AnswerLater.
 */
#include "Engine/Services/AppEvents.h"

#include <cmath>

#include "Engine/Content/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Clock.h"
#include "Engine/Services/Service.h"
#include "Engine/Services/Storage.h"

namespace Engine {
namespace {

class LocalAppEvents : public AppEvents {
public:
    void Initialise(std::function<void()> answer) override {
        // The callback holds a pointer to this object, which must still exist when the answer
        // comes.
        AnswerLater([this, answer] {
            initialised = true;
            answer();
        });
    }

    bool IsInitialised() const override { return initialised; }

    void Activate() override { Record("activate", 0, {}); }

    void Record(const std::string& event, float value, const Parameters& parameters) override {
        Json line(Json::Kind::Object);
        line.Set("time", Json(DateTime::Now().ToText()));
        line.Set("event", Json(event));
        // JSON has no way to write NaN or infinity, so such a value is stored without a number.
        line.Set("value", std::isfinite(value) ? Json(double{value}) : Json());
        for (const auto& [name, text] : parameters) line.Set(name, Json(text));
        // A FileError costs only this event and a warning; it does not reach the caller.
        try {
            Files().MakeFolders(DataFolder());
            Files().Append(DataPath("AppEvents.log"), line.ToText() + "\n");
        } catch (const FileError& error) {
            Log::Warning("An app event is dropped: {}", error.what());
        }
    }

private:
    bool initialised = false;
};

}  // namespace

std::unique_ptr<AppEvents> AppEvents::ForDesktop() {
    return std::make_unique<LocalAppEvents>();
}

}  // namespace Engine
