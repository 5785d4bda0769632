#pragma once

#include <string>

#include "Engine/Script/Hand.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"
#include "Support/GraphTest.h"

/// The scene "Gallery", with all the managers of a chapter, a profile, and the player at the stage "Hall".
class ChapterTest : public GraphTest {
public:
    ChapterTest();

    /// Quits the game and opens the chapter again with the same profile.
    void Reopen();

    /// Gives the handler on that object one more graph.
    void AddGraph(const std::string& handler, const std::string& graph);
    /// Takes these steps in the chapter's load handler, and returns the trail that they leave at once.
    std::string RunSteps(const std::string& steps);

    static KVT::Zelph::Core::Managers::StageManager& Stages();
    static KVT::Zelph::Core::Managers::StageManager::Control Stage(const std::string& name);
    static std::string CurrentStage();
    /// Runs until the camera has arrived.
    void Arrive();

    Engine::Hand mouse{Engine::Hand::Device::Mouse, [this] { RunFrames(); }};

private:
    int graphCount = 0;
};
