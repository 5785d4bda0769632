#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Physics/Raycast.h"
#include "KVT/General/Helpers/GeneralMath.h"
#include "KVT/Zelph/Core/Graphs/Value/ValueNode.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "KVT/Zelph/Helpers/Layers.h"
#include "MiniGames/PuzzleKit.h"
#include "MiniGames/PuzzleWithPieces.h"

using namespace Engine;
using namespace KVT::Zelph::Core::InputControl;
using KVT::Zelph::Core::Graphs::Value::ValueNode;
using KVT::Zelph::Core::MiniGames::BaseMiniGame;
using PuzzleKit::Ring;

namespace {

/// The symbols that a ring carries, and the world rotations that they keep whatever the ring's turn.
struct Symbols {
    /// Takes the rotations that they have now.
    static void Record(const std::vector<Ref<Transform>>& subSigns, std::vector<Quat>& rotation) {
        for (const Ref<Transform>& sign : subSigns) rotation.push_back(sign->Rotation());
    }

    static void HoldUpright(const std::vector<Ref<Transform>>& subSigns, const std::vector<Quat>& rotation) {
        for (size_t i = 0; i < subSigns.size() && i < rotation.size(); ++i) subSigns[i]->SetRotation(rotation[i]);
    }
};

/// Rings of symbols on a gate: open while every ring stands in the notch of one of its angles.
class GateCirclesMiniGame : public PuzzleWithPieces,
                            public IEndSnappingHandlerActionObject,
                            public IInitializePotentialDragHandlerActionObject,
                            public IEndMovingHandlerActionObject {
public:
    struct CircleInformation {
        static void Describe(Type<CircleInformation>& type) {
            type.Field("circle", &CircleInformation::circle)
                .Field("finishSnaps", &CircleInformation::finishSnaps)
                .Field("subSigns", &CircleInformation::subSigns)
                .Field("rotation", &CircleInformation::rotation);
        }

        Ref<Ring> circle;
        std::vector<float> finishSnaps;  ///< Signed total angles at which the ring counts as set.
        std::vector<Ref<Transform>> subSigns;
        std::vector<Quat> rotation;  ///< Of each symbol in the world, as the gate woke.
    };

    static void Describe(Type<GateCirclesMiniGame>& type) {
        type.Field("circles", &GateCirclesMiniGame::circles)
            .Field("wasEndSnap", &GateCirclesMiniGame::wasEndSnap)
            .Method("loadCircles", &GateCirclesMiniGame::loadCircles);
    }

    /// Puts the symbols upright after a load, entered or not.
    void loadCircles() { holdUpright(); }

private:
    void EnablePieces(bool enabled) override {
        for (const CircleInformation& entry : circles) PuzzleKit::Enable(*entry.circle, enabled);
    }

    void Wake() override {
        BaseMiniGame::Wake();
        for (CircleInformation& entry : circles) Symbols::Record(entry.subSigns, entry.rotation);
    }

    void FrameStep() override {
        if (InMiniGame()) holdUpright();
    }

    void OnInitializePotentialDragActionObject(PointerEvent&, BaseActionObject&) override { wasEndSnap = false; }

    void OnEndSnappingActionObject(bool, BaseActionObject&) override {
        CheckEndMiniGame();
        wasEndSnap = true;
    }

    // The end of moving that follows a snap comes after the ring's last step.
    void OnEndMovingActionObject(bool, BaseActionObject&) override {
        if (wasEndSnap) holdUpright();
    }

    bool IsMiniGameFinished() override {
        return correctStageUsage() &&
               PuzzleKit::EveryRingAt(circles, &CircleInformation::circle, &CircleInformation::finishSnaps);
    }

    void holdUpright() const {
        for (const CircleInformation& entry : circles) Symbols::HoldUpright(entry.subSigns, entry.rotation);
    }

    std::vector<CircleInformation> circles;
    bool wasEndSnap = false;  ///< A ring has snapped since the last touch.
};
ENGINE_TYPE(GateCirclesMiniGame, BaseMiniGame);

/// Rings of symbols on a gate: open once every symbol looks at one of the same shape on another ring. Two main rings
/// take part once the graph has put them in place.
class SecondGateCirclesMiniGame : public PuzzleWithPieces,
                                  public IEndSnappingHandlerActionObject,
                                  public IStartSnappingHandlerActionObject {
public:
    enum class Shape { Circle, Square, Triangle, Cross, Error };

    struct SymbolDescription {
        static void Describe(Type<SymbolDescription>& type) {
            type.Field("colider", &SymbolDescription::colider).Field("shapeType", &SymbolDescription::shapeType);
        }

        Ref<Collider> colider;  ///< On the layer "CustomMiniGameCollider". Its first child is the symbol's eye.
        Shape shapeType = Shape::Circle;
    };

    struct CircleInformation {
        static void Describe(Type<CircleInformation>& type) {
            type.Field("circle", &CircleInformation::circle)
                .Field("subSigns", &CircleInformation::subSigns)
                .Field("rotation", &CircleInformation::rotation)
                .Field("finishSymbolDescription", &CircleInformation::finishSymbolDescription);
        }

        Ref<Ring> circle;
        std::vector<Ref<Transform>> subSigns;
        std::vector<Quat> rotation;
        std::vector<SymbolDescription> finishSymbolDescription;
    };

    static void Describe(Type<SecondGateCirclesMiniGame>& type) {
        type.Field("circles", &SecondGateCirclesMiniGame::circles)
            .Field("leftMainCircle", &SecondGateCirclesMiniGame::leftMainCircle)
            .Field("rightMainCircle", &SecondGateCirclesMiniGame::rightMainCircle)
            .Field("PlaceLeftCircle", &SecondGateCirclesMiniGame::PlaceLeftCircle)
            .Field("PlaceRightCircle", &SecondGateCirclesMiniGame::PlaceRightCircle)
            .Method("loadCircles", &SecondGateCirclesMiniGame::loadCircles);
    }

    void loadCircles() { holdUpright(); }

private:
    void EnablePieces(bool enabled) override {
        for (const CircleInformation& entry : circles) PuzzleKit::Enable(*entry.circle, enabled);
        if (PuzzleKit::IsSet(PlaceLeftCircle)) PuzzleKit::Enable(*leftMainCircle.circle, enabled);
        if (PuzzleKit::IsSet(PlaceRightCircle)) PuzzleKit::Enable(*rightMainCircle.circle, enabled);
        enableSymbols(enabled);
    }

    void Wake() override {
        BaseMiniGame::Wake();
        for (CircleInformation& entry : circles) Symbols::Record(entry.subSigns, entry.rotation);
        Symbols::Record(leftMainCircle.subSigns, leftMainCircle.rotation);
        Symbols::Record(rightMainCircle.subSigns, rightMainCircle.rotation);
    }

    void FrameStep() override {
        if (InMiniGame()) holdUpright();
    }

    void OnStartSnappingActionObject(bool, BaseActionObject&) override { PuzzleKit::LockEverything(); }

    void OnEndSnappingActionObject(bool, BaseActionObject& currentAO) override {
        CheckEndMiniGame();
        PuzzleKit::UnlockEverything();
        if (!IsMiniGameFinished() && dynamic_cast<Ring*>(&currentAO)) StartRoutine(settle());
    }

    /// Lets the rings go on under physics once the snap's last pose has been drawn.
    Routine settle() {
        co_await KVT::General::Helpers::GeneralMath::WAIT_FOR_END_OF_FRAME;
        co_await KVT::General::Helpers::GeneralMath::WAIT_FOR_END_OF_FRAME;
        holdUpright();
        for (const CircleInformation& entry : circles) entry.circle->RigidBody()->SetKinematic(false);
    }

    bool IsMiniGameFinished() override {
        if (!correctStageUsage() || !everySymbolSeesItsLike()) return false;
        exitMiniGame();
        return true;
    }

    bool everySymbolSeesItsLike() const {
        const LayerMask symbolsLayer = LayerMask::Named(KVT::Zelph::Helpers::Layers::CUSTOM_MINIGAME_LAYER);
        for (const CircleInformation& entry : circles) {
            for (const SymbolDescription& symbol : entry.finishSymbolDescription) {
                const Ref<Transform> eye = symbol.colider->GetTransform().Child(0);
                if (!eye) continue;
                const auto hit = Raycast(Ray{eye->Position(), eye->Up()}, symbolsLayer);
                if (!hit || shapeOf(*hit->collider) != symbol.shapeType) return false;
            }
        }
        return true;
    }

    /// The main rings' symbols are not looked at.
    Shape shapeOf(const Collider& collider) const {
        for (const CircleInformation& entry : circles) {
            for (const SymbolDescription& symbol : entry.finishSymbolDescription) {
                if (symbol.colider.Get() == &collider) return symbol.shapeType;
            }
        }
        return Shape::Error;
    }

    void enableSymbols(bool enabled) const {
        for (const CircleInformation& entry : circles) {
            for (const SymbolDescription& symbol : entry.finishSymbolDescription) symbol.colider->SetEnabled(enabled);
        }
    }

    void holdUpright() const {
        for (const CircleInformation& entry : circles) Symbols::HoldUpright(entry.subSigns, entry.rotation);
    }

    std::vector<CircleInformation> circles;
    CircleInformation leftMainCircle;
    CircleInformation rightMainCircle;
    Ref<ValueNode> PlaceLeftCircle;  ///< True once the graph has put the main ring in place.
    Ref<ValueNode> PlaceRightCircle;
};
ENGINE_TYPE(SecondGateCirclesMiniGame, BaseMiniGame);

}  // namespace
