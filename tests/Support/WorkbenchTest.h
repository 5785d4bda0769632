#pragma once

#include "KVT/Zelph/Core/InputControl/SnapLinearBasicMovementCustomDefinedActionObject.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "Support/Near.h"
#include "Support/PlayTest.h"

/// The scene "Workbench", with one part of every kind, each named after its template.
class WorkbenchTest : public PlayTest {
public:
    using Part = KVT::Zelph::Core::InputControl::BaseActionObject;
    using Wheel = KVT::Zelph::Core::InputControl::SnapNormalRotationActionObject;
    using Slider = KVT::Zelph::Core::InputControl::SnapLinearBasicMovementCustomDefinedActionObject;

    /// Opens it, with only the part `name` if one is given, and lets it come to rest. `components` are merged into that
    /// part's, and `objects` are more objects of the scene, without the list's brackets.
    void Open(const std::string& name = "", const std::string& components = "{}", const std::string& objects = "");

    /// A point of the part's mount in the world, and on the screen at the height of the part's top.
    Engine::Vec3 At(const std::string& name, Engine::Vec3 place) const;
    Engine::Place Over(const std::string& name, Engine::Vec3 place) const;
    Engine::Vec3 PositionOf(const std::string& name) const { return Find(name)->GetTransform().Position(); }
    float WheelAngle() const { return Find<Wheel>("Wheel")->SignedTotalDeltaAngle(); }

    /// Whether the part stops moving and snapping within that time.
    [[nodiscard]] bool Settles(const std::string& name, float seconds = 1.5f);
    static bool IsAnyHeld();
    static bool IsAnyLocked();

    /// The reports since the last call, separated by spaces, without those that come in every step or frame.
    std::string TakeReports();
    /// Has that done inside the next such report.
    void On(const std::string& report, std::function<void()> action);

    std::string benchPose = R"("position": [0, 0, 0])";  ///< For the next opening. The camera goes along.
};
