/*
 * Opens the Gallery chapter with a profile and runs extra logic in it. RunSteps wraps steps in a
 * graph under a new signal, AddGraph hands that graph to a handler, and sending the signal runs
 * it.
 */
#include "Support/ChapterTest.h"
#include "Support/Profiled.h"

#include "Engine/Content/Resources.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::Managers;

ChapterTest::ChapterTest() {
    Reopen();
}

void ChapterTest::Reopen() {
    OpenWithProfile(*this, "Gallery");
    RunFrames();
}

void ChapterTest::AddGraph(const std::string& handler, const std::string& graph) {
    const std::string path = fmt::format("TestGraph{}", ++graphCount);
    // Replaces everything up to the first brace, so {"on": ...} becomes {"type": "LogicGraph",
    // "on": ...}.
    AddFile(path + ".json", R"({"type": "LogicGraph", )" + graph.substr(graph.find('{') + 1));
    Find<GraphicalLogicHandler>(handler)->LogicGraphs().push_back(
        LoadAsset<Graphs::Logic::LogicGraph>(ActiveScene(), path));
}

std::string ChapterTest::RunSteps(const std::string& steps) {
    // AddGraph raises the count each time, so no signal repeats and earlier steps do not run
    // again.
    const std::string signal = fmt::format("steps{}", graphCount);
    AddGraph("Chapter/Load", fmt::format(R"({{"on": {{"{}": {}}}}})", signal, steps));
    Find<GraphicalLogicHandler>("Chapter/Load")->SendSignal(signal);
    return TakeTrail();
}

StageManager& ChapterTest::Stages() {
    return *StageManager::Instance();
}

StageManager::Control ChapterTest::Stage(const std::string& name) {
    return StageManager::GetStageControlFromSceneByStageName(name);
}

std::string ChapterTest::CurrentStage() {
    return Stages().GetCurrentStageControl()->ControledStage->StageName;
}

void ChapterTest::Arrive() {
    // ASSERT_TRUE leaves only this method, so the calling test runs on after a failure.
    ASSERT_TRUE(RunUntil([] { return !Stages().InTransition(); }));
}
