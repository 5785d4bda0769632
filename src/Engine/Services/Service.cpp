#include "Engine/Services/Service.h"

#include <chrono>
#include <list>
#include <thread>

#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"

namespace Engine {
namespace {

class Answers {
public:
    Answers() {
        Schedule(Phase::Services, [this] { Deliver(); });
    }

    void Add(std::function<bool()> isReady, std::function<void()> answer) {
        pending.push_back({Time::Frame(), std::move(isReady), std::move(answer)});
    }

private:
    struct Pending {
        int64_t askedInFrame;
        std::function<bool()> isReady;
        std::function<void()> answer;
    };

    static bool IsDue(const Pending& request) {
        if (request.askedInFrame >= Time::Frame()) return false;
        if (!World::Current().Options().headless) return request.isReady();
        while (!request.isReady()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    }

    void Deliver() {
        // A list, because an answer may ask again.
        for (auto request = pending.begin(); request != pending.end();) {
            if (IsDue(*request)) {
                Guard(Identity{}, request->answer);
                request = pending.erase(request);
            } else {
                ++request;
            }
        }
    }

    std::list<Pending> pending;
};

}  // namespace

void AnswerLater(std::function<void()> answer) {
    AnswerWhen([] { return true; }, std::move(answer));
}

void AnswerWhen(std::function<bool()> isReady, std::function<void()> answer) {
    WorldLocal<Answers>().Add(std::move(isReady), std::move(answer));
}

}  // namespace Engine
