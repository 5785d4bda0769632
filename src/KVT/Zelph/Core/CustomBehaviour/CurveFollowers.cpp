#include "Engine/Content/Type.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Raycast.h"
#include "Engine/Render/Camera.h"
#include "Engine/Splines/Spline.h"

using namespace Engine;

/// Lays the bones of a skinned object along a curve at even ratios, each on a cursor of its own.
class MapBonesToCurve : public Behaviour {
public:
    static void Describe(Type<MapBonesToCurve>& type) {
        type.Field("ListOfBones", &MapBonesToCurve::ListOfBones).Field("curve", &MapBonesToCurve::curve);
    }

protected:
    static constexpr Vec3 AcrossTheCurve{0, 90, 0};

    /// The first bone takes its up from the world, whatever the mode.
    void AddCursor(size_t bone, float ratio, SplineCursor::UpMode upMode, Vec3 offsetAngle) const {
        SplineCursor& cursor = *curve->Owner().Add<SplineCursor>();
        cursor.ratio = ratio;
        cursor.objectToMove = cursor.objectToTurn = ListOfBones[bone]->GetTransform();
        cursor.upMode = bone == 0 ? SplineCursor::UpMode::World : upMode;
        cursor.offsetAngle = offsetAngle;
    }

    std::vector<Ref<SceneObject>> ListOfBones;
    Ref<Spline> curve;

private:
    void Start() override {
        for (size_t i = 0; i < ListOfBones.size(); ++i) {
            AddCursor(i, static_cast<float>(i) / ListOfBones.size(), SplineCursor::UpMode::TargetParent,
                      AcrossTheCurve);
        }
    }
};
ENGINE_TYPE(MapBonesToCurve, Behaviour);

/// The same, but the bones keep their spacing, and follow changes of the list of ratios.
class MapBonesToCurveV2 : public MapBonesToCurve {
public:
    static void Describe(Type<MapBonesToCurveV2>& type) {
        type.Field("ListOfDistRatios", &MapBonesToCurveV2::ListOfDistRatios)
            .Field("rotateUpMode", &MapBonesToCurveV2::rotateUpMode)
            .Field("rotateOffsetAngle", &MapBonesToCurveV2::rotateOffsetAngle);
    }

private:
    void Start() override {
        ListOfDistRatios.clear();
        float along = 0;
        for (size_t i = 0; i < ListOfBones.size(); ++i) {
            if (i > 0) along += Between(i - 1, i);
            const float span = Between(0, ListOfBones.size() - 1);
            AddCursor(i, ListOfDistRatios.emplace_back(span > 0 ? along / span : 0), rotateUpMode, rotateOffsetAngle);
        }
        cursors = curve->GetAll<SplineCursor>();
    }

    void FrameStep() override {
        for (size_t i = 0; i < std::min(cursors.size(), ListOfDistRatios.size()); ++i) {
            cursors[i]->ratio = ListOfDistRatios[i];
        }
    }

    float Between(size_t a, size_t b) const {
        return Distance(ListOfBones[a]->GetTransform().Position(), ListOfBones[b]->GetTransform().Position());
    }

    std::vector<float> ListOfDistRatios;
    SplineCursor::UpMode rotateUpMode = SplineCursor::UpMode::TargetParent;
    Vec3 rotateOffsetAngle = AcrossTheCurve;
    std::vector<Ref<SplineCursor>> cursors;
};
ENGINE_TYPE(MapBonesToCurveV2, MapBonesToCurve);

/// Draws an object after the pointer, but only along a maze of curves.
class CurveMazeController : public Behaviour {
public:
    static void Describe(Type<CurveMazeController>& type) {
        using Self = CurveMazeController;
        type.Field("CurvesList", &Self::CurvesList)
            .Field("ObjectToMove", &Self::ObjectToMove)
            .Field("crv", &Self::crv)
            .Field("ObjectSpeed", &Self::ObjectSpeed)
            .Field("ObjectSpeedMaxDist", &Self::ObjectSpeedMaxDist)
            .Field("D", &Self::D)
            .Field("WrongMoveOdchylka", &Self::WrongMoveOdchylka);
    }

private:
    void FrameStep() override {
        const Vec2 pointer = Input::Touches().empty() ? Input::MousePosition() : Input::Touches()[0].position;
        if (const auto hit = Raycast(Camera::Main()->ScreenPointToRay(pointer))) MoveToward(hit->point);
    }

    void MoveToward(Vec3 pointed) const {
        Transform& moved = ObjectToMove->GetTransform();
        const Vec3 here = moved.Position();
        const Vec3 target = PointNaKrive(here + ClampLength(pointed - here, D));
        const float remoteness = Distance(pointed, here) * Distance(target, here);
        const float pace = crv.Evaluate(remoteness > 0 ? Clamp01(ObjectSpeedMaxDist / remoteness) : 1);
        const Vec3 next = here + (target - here).Normalized() * (Time::Delta() * pace * ObjectSpeed);
        moved.SetPosition(Distance(next, PointNaKrive(next)) < WrongMoveOdchylka ? next : target);
    }

    /// The nearest point of any curve; of equally near ones, that of the later curve.
    Vec3 PointNaKrive(Vec3 point) const {
        Vec3 nearest;
        float least = Infinity;
        for (const Ref<Spline>& curve : CurvesList) {
            const Vec3 candidate = curve->ClosestTo(point).position;
            if (Distance(candidate, point) > least) continue;
            least = Distance(candidate, point);
            nearest = candidate;
        }
        return nearest;
    }

    std::vector<Ref<Spline>> CurvesList;
    Ref<SceneObject> ObjectToMove;
    Curve crv = Curve::Linear(0, 0, 1, 1);  ///< The share of the speed, by nearness to the pointer.
    float ObjectSpeed = 1;                  ///< Metres a second.
    float ObjectSpeedMaxDist = 1;
    float D = 1;                      ///< How far toward the pointer it looks for the curve, in metres.
    float WrongMoveOdchylka = 0.05f;  ///< How far it may stray from the curves.
};
ENGINE_TYPE(CurveMazeController, Behaviour);
