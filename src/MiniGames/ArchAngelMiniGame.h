#pragma once

#include <array>
#include <string>
#include <vector>

#include "Engine/Math/Curve.h"
#include "Engine/Render/LineRenderer.h"
#include "KVT/Zelph/Core/InputControl/ActionObjectReceivers.h"
#include "KVT/Zelph/Core/InputControl/SnapLinearBasicMovementCustomDefinedActionObject.h"
#include "KVT/Zelph/Core/InputControl/SnapNormalRotationActionObject.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "MiniGames/PuzzleWithPieces.h"

/// An angel walks a graph of points on the arch. A dial turns the arrow above it from one neighbour to the next, and a
/// handle sends it along the arrow while a line draws its path. It is solved when the angel reaches the last point
/// having left every other point once; stepping onto a point already left, or onto the last one too soon, winds the
/// whole path back to the start.
class ArchAngelMiniGame : public PuzzleWithPieces,
                          public KVT::Zelph::Core::InputControl::IEnterTriggerZoneHandleActionObject {
public:
    using BaseActionObject = KVT::Zelph::Core::InputControl::BaseActionObject;

    enum class RotationArrow { UP, DOWN };
    static constexpr char UP_ROTATION[] = "UP";

    struct Point {
        static void Describe(Engine::Type<Point>& type);

        Engine::Ref<Engine::Transform> mainPoint;  ///< Where the angel stands.
        std::vector<Engine::Ref<Engine::Transform>>
            aroundPoints;      ///< The neighbours' main points, in the dial's order.
        int currentIndex = 0;  ///< The neighbour that the arrow points to.
    };

    struct PathPoint {
        Point* current;
        Point* from;
    };

    static void Describe(Engine::Type<ArchAngelMiniGame>& type);

    /// Repeats the finished line's texture by its length.
    void FinishLineRendererUpdateMaterialTiling();

private:
    void EnablePieces(bool enabled) override;
    void Wake() override;
    bool IsMiniGameFinished() override { return correctStageUsage(); }
    void OnEnterTriggerZoneHandlerActionObject(const std::string& triggerZone, BaseActionObject& currentAO) override;

    void initGame();
    void getNewCorrectIndex(int index, RotationArrow rot);
    void setNewIndex();
    void rotateArrowForNextPoint();
    /// The neighbour that the arrow points to; none at a point from which no way leads.
    Engine::Ref<Engine::Transform> ChosenWay() const;
    void TurnArrowTo(Engine::Vec3 point, float time);
    Point* PointAt(const Engine::Transform& mainPoint);
    /// Whether the angel has left that point on its way.
    bool HasLeft(const Point& point) const;
    bool IsSolvedBy() const;
    void SetLastLinePosition(Engine::Vec3 position);
    void LineRendererUpdateMaterialTiling() { UpdateTiling(lineRenderer); }
    void UpdateTiling(const Engine::Ref<Engine::LineRenderer>& line);
    /// The length of the line through its first 20 positions.
    float LineLenght(const Engine::LineRenderer& line);

    Engine::Routine rotationCor(Engine::Ref<Engine::Transform> object, Engine::Quat endRotation, float time);
    Engine::Routine moveObjectWithHandle(Engine::Ref<Engine::Transform> target, Engine::Ref<Engine::Transform> angel);
    Engine::Routine resetPath();
    Engine::Routine moveObjectBack(Engine::Ref<Engine::Transform> target, Engine::Ref<Engine::Transform> angel,
                                   Engine::Ref<Engine::Transform> lookPoint);

    std::string arrowMoveAudioItem = "arrow_move_S";
    std::string arrowMoveShortAudioItem = "arrow_move_short_S";
    Engine::Ref<KVT::Zelph::Core::InputControl::SnapNormalRotationActionObject> directionCircle;
    Engine::Ref<KVT::Zelph::Core::InputControl::SnapLinearBasicMovementCustomDefinedActionObject> moveCircle;
    Engine::Ref<Engine::Transform> movingAngel;
    Engine::Ref<Engine::Transform> rotationAngelArrow;
    std::vector<Point> allPoints;  ///< The first is the start, the last the end.
    Engine::Ref<Engine::LineRenderer> lineRenderer;
    Engine::Ref<Engine::LineRenderer> finishLineRenderer;
    float tilingScaleX = 4;  ///< Repeats of the texture a metre of line.
    float rotationTime = 0.3f;
    float movingTime = 0.5f;
    float movingTimeBack = 0.35f;
    float rotationTimeBack = 0.15f;
    Engine::Curve phaseCurve = Engine::Curve::Linear(0, 0, 1, 1);

    std::vector<PathPoint> path;
    Point* currentPoint = nullptr;
    Point* previousPoint = nullptr;
    Point* endPoint = nullptr;
    Engine::Vec3 transformUpAngelArrow;
    Engine::Quat initRotation;
    std::array<Engine::Vec3, 20> positions{};
};

/// Sliders each set a spiral turning while they stand in their range; when all stand there at once, every spiral
/// turns for good.
class ArchAngelBottomMiniGame : public PuzzleWithPieces,
                                public KVT::Zelph::Core::InputControl::IEnterTriggerZoneHandleActionObject,
                                public KVT::Zelph::Core::InputControl::IExitTriggerZoneHandleActionObject {
public:
    using BaseActionObject = KVT::Zelph::Core::InputControl::BaseActionObject;

    struct Controller {
        static void Describe(Engine::Type<Controller>& type);

        Engine::Ref<KVT::Zelph::Core::InputControl::SnapLinearBasicMovementCustomDefinedActionObject> ao;
        Engine::Ref<Engine::Transform> spiral;
        Engine::RoutineHandle rotationCour;
        bool isDone = false;
    };

    static void Describe(Engine::Type<ArchAngelBottomMiniGame>& type);

    /// Stops every spiral, solved or not.
    void stopRotateAll();

private:
    void EnablePieces(bool enabled) override;
    bool IsMiniGameFinished() override;
    void OnEnterTriggerZoneHandlerActionObject(const std::string& triggerZone, BaseActionObject& currentAO) override;
    void OnExitTriggerZoneHandlerActionObject(const std::string& triggerZone, BaseActionObject& currentAO) override;

    Controller* ControllerOf(const BaseActionObject& ao);
    void Restart(Controller& controller);
    void startRotateAll();
    Engine::Routine startRotate(Engine::Ref<Engine::Transform> spiral);

    std::vector<Controller> controllers;
    float speedRotateWheel = 360;  ///< Degrees a second.
    bool rotateFinish = false;
};
