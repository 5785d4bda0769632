#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Math/Curve.h"
#include "KVT/Zelph/Core/InputControl/ActionObjectReceivers.h"

namespace KVT::Zelph::Core {
class LogicHandler;
}

namespace KVT::Zelph::Core::InputControl {

/// One effect of an observed part's motion.
class BaseServeObserver : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<BaseServeObserver>& type);

    /// Gets the phase, or its change, after each step in which the part moves and once more when it stops.
    virtual void updateServeObserver(float phase, BaseActionObject& ao) = 0;
    virtual void updateOnEndSnap(BaseActionObject& /*ao*/) {}

    bool enabledObserver = true;
};

/// An effect that shapes the phase with a curve.
class CurvedServeObserver : public BaseServeObserver {
public:
    static void Describe(Engine::Type<CurvedServeObserver>& type);

    bool invertSourcePhase = false;  ///< Turns the curve's value upside down.

protected:
    float Shaped(float phase) const;

private:
    Engine::Curve modificationCurve = Engine::Curve::Linear(0, 0, 1, 1);
};

/// An effect that adds up changes, and sends a signal for as long as their sum is large enough.
class BaseServeDeltaObserver : public BaseServeObserver {
public:
    /// Which changes count.
    enum class ObserverDeltaCumulation { Positive, Negative, PositiveNegativeToPositive, Both };
    enum class ObserverCurrentValueCummulation { Both, Clamp01 };

    static void Describe(Engine::Type<BaseServeDeltaObserver>& type);

    void updateServeObserver(float phase, BaseActionObject& ao) final;

private:
    virtual void updateServeDeltaObserver(float delta, float totalDeltaValue, BaseActionObject& ao) = 0;

    std::optional<float> StepFor(float change) const;

    float triggerValue = 0.25f;
    Engine::Ref<LogicHandler> logicHandler;
    std::string signalValue;
    ObserverDeltaCumulation cumulationObserver = ObserverDeltaCumulation::Positive;
    ObserverCurrentValueCummulation cummulationCurrentValue = ObserverCurrentValueCummulation::Both;
    float speed = 0.5f;  ///< A factor on every change.
    float currentValue = 0;
};

/// Listed as a receiver of a part, turns its motion into a phase from 0 to 1 and hands that to effects.
class BaseObserver : public Engine::Behaviour,
                     public IMovingHandlerActionObject,
                     public IEndMovingHandlerActionObject,
                     public IEndSnappingHandlerActionObject,
                     public IInitializePotentialDragHandlerActionObject {
public:
    struct BaseServeObserverContainer {
        static void Describe(Engine::Type<BaseServeObserverContainer>& type);

        Engine::Ref<BaseServeObserver> observer;
        bool sendDeltaPhase = false;  ///< It gets the change of the phase instead.
    };

    static void Describe(Engine::Type<BaseObserver>& type);

    float Phase() const { return phase; }
    void SetPhase(float value) { phase = Engine::Clamp01(value); }

    void OnMovingActionObject(bool, BaseActionObject& currentAO) override { handleServeObservers(currentAO); }
    void OnEndMovingActionObject(bool, BaseActionObject& currentAO) override { handleServeObservers(currentAO); }
    void OnEndSnappingActionObject(bool, BaseActionObject& currentAO) override;
    void OnInitializePotentialDragActionObject(Engine::PointerEvent&, BaseActionObject& current) override;

    std::vector<BaseServeObserverContainer> serveObservers;

protected:
    float lastPhase = 0;

private:
    /// Either may be NaN, which counts as 0.
    virtual float GetPhase(const BaseActionObject& currentAO) const = 0;
    virtual float GetDeltaPhase(const BaseActionObject& currentAO) const = 0;

    void handleServeObservers(BaseActionObject& currentAO);

    float phase = 0;
};

/// The phase is the part's distance from a start point, as a share of the end point's.
class DistancePointsAOObserver : public BaseObserver {
public:
    static void Describe(Engine::Type<DistancePointsAOObserver>& type);

    /// Must follow a move of either point.
    void recalculatePoints();

    Engine::Ref<Engine::Transform> startPositionAO;
    Engine::Ref<Engine::Transform> endPositionAO;

private:
    void Wake() override { recalculatePoints(); }
    float GetPhase(const BaseActionObject& currentAO) const override;
    float GetDeltaPhase(const BaseActionObject&) const override { return Phase() - lastPhase; }

    float distanceStartEndPoint = 0;
};

/// The phase is that of a turning part.
class RotationsAOObserver : public BaseObserver {
public:
    static void Describe(Engine::Type<RotationsAOObserver>& type);

private:
    float GetPhase(const BaseActionObject& currentAO) const override;
    float GetDeltaPhase(const BaseActionObject& currentAO) const override;

    bool sendDeltaAngleInstead = false;  ///< Changes are given in degrees.
};

}  // namespace KVT::Zelph::Core::InputControl
