/*
 * Connects a logic graph to services outside the scene: app events, the rating prompt and
 * achievements. Each node does its whole work in NodeExecutionFinish, in one call with no state
 * kept between runs. Each returns S1 whatever the service did, so a graph cannot branch on the
 * outcome here.
 */
#include "Engine/Text/Numbers.h"
#include "KVT/Zelph/Core/Graphs/Logic/NodeKind.h"
#include "KVT/Zelph/Core/Managers/AchievementManager.h"
#include "KVT/Zelph/Core/Managers/FacebookEventManager.h"
#include "Platform/RatingPrompt.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;

namespace KVT::Zelph::Core::Graphs::Logic {

class FacebookEvent : public NodeKind<FacebookEvent> {
public:
    enum class FacebookEvents { StartGame, FinishGame, AchieveLevel, RateGame };

    static void Describe(Type<Self>& type) {
        Kind(type, {"FacebookEvents", Categories::Audio})
            .About("Logs an app event. The value is the chapter reached, or the rating.")
            .Field("facebookEvent", &Self::facebookEvent)
            .Field("value", &Self::value, {"Value"});
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        // The manager may be absent. The event is then dropped without a message and the graph
        // goes on as usual.
        const auto events = FacebookEventManager::Instance();
        if (!events) return S1;
        switch (facebookEvent) {
        case FacebookEvents::StartGame: events->LogStartGame(); break;
        case FacebookEvents::FinishGame: events->LogFinishGame(); break;
        case FacebookEvents::AchieveLevel: events->LogAchieveLevel(value); break;
        // ParseFloat gives an optional, so text that is no number is logged as a rating of 0 and
        // does not stop the graph.
        case FacebookEvents::RateGame: events->LogRateGame(ParseFloat(value).value_or(0)); break;
        }
        return S1;
    }

    FacebookEvents facebookEvent = FacebookEvents::StartGame;
    // Kept as text because AchieveLevel passes it on unchanged, while RateGame turns it into a
    // number. The two other events ignore it.
    std::string value;
};
ENGINE_TYPE(FacebookEvent, BaseLogicNode);

class ShowRating : public NodeKind<ShowRating> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"ShowRating", Categories::Core}).About("Asks the player to rate the game.");
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        ShowRatingPrompt();
        return S1;
    }
};
ENGINE_TYPE(ShowRating, BaseLogicNode);

class AchievementLogicNode : public NodeKind<AchievementLogicNode> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"AchievementLogicNode", Categories::System})
            .About("Unlocks an achievement.")
            .Field("achievementInfoHolder", &Self::_achievementInfoHolder, {"AchieHolder"});
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        AchievementManager::Unlock(_achievementInfoHolder);
        return S1;
    }

    Ref<AchievementIDHolder> _achievementInfoHolder;
};
ENGINE_TYPE(AchievementLogicNode, BaseLogicNode);

}  // namespace KVT::Zelph::Core::Graphs::Logic
