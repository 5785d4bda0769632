/*
 * Starts a new run in the Courtyard scene for each test, and gives short ways to its camera and
 * stages and a matcher for positions.
 */
#pragma once

#include "Engine/Render/Camera.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"
#include "Support/PlayTest.h"

/// Stands at the first stage of the scene "Courtyard".
class CourtyardTest : public PlayTest {
public:
    using CameraManager = KVT::Zelph::Core::Managers::CameraManager;
    using StageManager = KVT::Zelph::Core::Managers::StageManager;

    CourtyardTest() { Begin(); }

    void Begin() {
        Restart();
        Load("Courtyard");
        RunFrames(2);
    }

    /// Adds objects, written as a list.
    void Add(const std::string& objects) {
        Load(objects, Engine::LoadMode::Additive);
        RunFrames();
    }

    // The manager is looked up on each call, so a test may call Begin again without holding on to
    // an old one.
    static CameraManager& Rig() { return *CameraManager::Instance(); }
    static StageManager& Stages() { return *StageManager::Instance(); }
    static Engine::Transform& Eye() { return Rig().GameCamera()->GetTransform(); }
    static Engine::Vec2 View() { return Stages().GetInternalModuleValues(); }
};

/// Matches a vector to within a millimetre.
MATCHER_P(IsAt, point, fmt::format("is at {}, {}, {}", point.x, point.y, point.z)) {
    *result_listener << fmt::format("is at {}, {}, {}", arg.x, arg.y, arg.z);
    // The limit is on the whole distance: errors of 0.0008 on two axes make about 0.0011 and fail.
    return Engine::Distance(arg, point) < 1e-3f;
}
