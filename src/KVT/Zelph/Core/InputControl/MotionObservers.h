#pragma once

#include "KVT/Zelph/Core/InputControl/Observers.h"

namespace KVT::Zelph::Core::InputControl {

class SnapLinearBasicMovementCustomDefinedActionObject;
class SnapNormalRotationActionObject;

// The effects that puzzles and logic nodes reach into. None of them moves a part that the player holds.

/// Blends Euler angles, each by itself.
class BaseAnglesServeObserver : public CurvedServeObserver {
public:
    static void Describe(Engine::Type<BaseAnglesServeObserver>& type);

protected:
    void SetAngles(Engine::Transform& target, float phase) const;

private:
    Engine::Vec3 startingAngles;
    Engine::Vec3 endingAngles;
    bool useX = true;  ///< An axis that is not used keeps its angle.
    bool useY = true;
    bool useZ = true;
    bool useLocalSpace = true;
};

class ChangeAnglesServeObserver : public BaseAnglesServeObserver {
public:
    static void Describe(Engine::Type<ChangeAnglesServeObserver>& type);
    void updateServeObserver(float phase, BaseActionObject&) override;

private:
    std::vector<Engine::Ref<Engine::Transform>> objectsToSet;
};

/// Also tells the turned parts their phase.
class ChangeAnglesServeAOObserver : public BaseAnglesServeObserver {
public:
    static void Describe(Engine::Type<ChangeAnglesServeAOObserver>& type);
    void updateServeObserver(float phase, BaseActionObject&) override;

    bool invertPhaseOnAO = false;  ///< The parts get the phase upside down.

private:
    std::vector<Engine::Ref<BaseActionObject>> objectsToSet;
};

/// Puts an object between two points.
class ChangePositionServeObserver : public CurvedServeObserver {
public:
    static void Describe(Engine::Type<ChangePositionServeObserver>& type);
    void updateServeObserver(float phase, BaseActionObject&) override;

    Engine::Ref<Engine::Transform> objectToMove;
    Engine::Ref<Engine::Transform> startPosition;
    Engine::Ref<Engine::Transform> endPosition;
};

/// Turns wheels to the phase, and has them report their trigger ranges.
class ChangeRotationByPhaseServeAOObserver : public CurvedServeObserver {
public:
    static void Describe(Engine::Type<ChangeRotationByPhaseServeAOObserver>& type);
    void updateServeObserver(float phase, BaseActionObject&) override;

private:
    std::vector<Engine::Ref<SnapNormalRotationActionObject>> objectsToSet;
};

/// Turns wheels on by each change, and puts them on their notches when the observed part has snapped.
class ChangeDeltaRotationServeAOObserver : public BaseServeDeltaObserver {
public:
    static void Describe(Engine::Type<ChangeDeltaRotationServeAOObserver>& type);
    void updateOnEndSnap(BaseActionObject&) override;

    bool negativeDelta = false;

private:
    void updateServeDeltaObserver(float delta, float, BaseActionObject&) override;

    std::vector<Engine::Ref<SnapNormalRotationActionObject>> objectsToSet;
};

/// Moves sliders on by each change.
class ChangeDeltaPositionServeAOObserver : public BaseServeDeltaObserver {
public:
    static void Describe(Engine::Type<ChangeDeltaPositionServeAOObserver>& type);

    bool negativeDelta = false;

private:
    void updateServeDeltaObserver(float delta, float, BaseActionObject&) override;

    std::vector<Engine::Ref<SnapLinearBasicMovementCustomDefinedActionObject>> objectsToSet;
};

}  // namespace KVT::Zelph::Core::InputControl
