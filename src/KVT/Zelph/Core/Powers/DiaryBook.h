#pragma once

#include <string>

#include "Engine/Math/Curve.h"
#include "KVT/Zelph/Core/Powers/DiaryPage.h"

namespace Engine {
class Animator;
}

namespace KVT::Zelph::Core::Graphs::Stage {
class StageControl;
}

namespace KVT::Zelph::Core::InputControl {
class InfiniteInputArea;
}

namespace KVT::Zelph::Core::Powers {

/// The open diary. Two leaves show the current spread, and a third lies under the one that is being turned.
class DiaryBook : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<DiaryBook>& type);

    /// Opens the cover and leafs to the current spread, with all control held meanwhile.
    void InitDiaryBook() { StartRoutine(Open()); }
    const Engine::Ref<Engine::SceneObject>& PagePrefab() const { return DiaryPagePrefab; }
    /// Lets a turning leaf fall, closes the cover, and has the manager destroy the book.
    void PrepareToDestroyDiary();

private:
    using Leaf = Engine::Ref<DiaryPage>;
    using Clip = Engine::Ref<Engine::AnimationClip>;
    using Stage = Engine::Ref<Graphs::Stage::StageControl>;

    enum class NewPageAnim { None, IdleLeft, IdleRight };

    void Wake() override;
    void Start() override;
    void FrameStep() override;

    Engine::Routine Open();
    Engine::Routine LeafToSpread();
    Engine::Routine Close();
    Leaf InstantiatePage(NewPageAnim anim);
    void Connect(DiaryPage& leaf);

    void OnBeginDrag(DiaryPage& leaf, Engine::PointerEvent& event);
    void OnDrag(DiaryPage& leaf, Engine::PointerEvent& event);
    void OnEndDrag(DiaryPage&, Engine::PointerEvent&) { Release(); }
    void OnDoubleClick(DiaryPage& leaf, Engine::PointerEvent& event);
    void OnEnteredStage(Stage, float);
    void OnEnteredStageAfterTransition(Stage);

    void SetRenderQueues(bool left);
    void Anchor(Engine::Vec3 hit);
    float PhaseAt(Engine::Vec3 point, bool left) const;
    void ShowTurn(bool left);
    void Release();
    void CompleteTurn(bool left);
    void SetLeavesTouchable(bool touchable);
    bool LetterIsOpen() const;
    bool AtMainStage() const;
    Engine::Vec3 OnPagePlane(Engine::Vec3 point) const;

    /// The leaf that lies on that side, and the one under it during its turn.
    Leaf& Slot(bool left) { return left ? DiaryPageSlotLEFT : DiaryPageSlotRIGHT; }
    Leaf& Addition(bool left) { return left ? AdditionPageLeftSide : AdditionPageRightSide; }
    bool Turning() const { return AdditionPageLeftSide || AdditionPageRightSide; }

    Engine::Ref<Engine::SceneObject> DiaryPagePrefab;
    Engine::Ref<Engine::Transform> DiaryPagesRoot;
    Engine::Ref<Engine::Animator> DiaryBookAnimator;
    std::string SignalAfterInitDone = "DiaryInitDone";

    /// The book and the leaves play the states that are named like these.
    Clip DiaryOpening, DiaryClosing, Closing, PageIdleRight, PageIdleLeft, InitTurnGeneralRightToLeft;
    Clip TurnPageLeftToRight, TurnPageLeftToRightWithLetter, TurnPageRightToLeft, TurnPageRightToLeftWithLetter;

    float PageInertialMaxSpeed = 1;  ///< Turns a second, as are the other speeds.
    float PageInertiaFalloffSpeed = 2;
    Engine::Curve SpeedsWhenFalling = Engine::Curve::Linear(0, 0, 1, 1);  ///< By phase.
    float SpeedsWhenFallingMultiplicator = 1;

    Engine::Ref<InputControl::InfiniteInputArea> BookInputArea;
    /// Where a leaf's edge rests on the left, the spine, and where it rests on the right.
    Engine::Ref<Engine::Transform> LeftLineTop, LeftLineBot, MidLineTop, MidLineBot, RightLineTop, RightLineBot;
    Stage DiaryMainStageControl, DiaryZoomLeftStageControl, DiaryZoomRightStageControl, LetterViewStageControl;
    Engine::Ref<Engine::Transform> letterViewObjectLeft, letterViewObjectRight;

    Leaf DiaryPageSlotLEFT, DiaryPageSlotRIGHT, AdditionPageLeftSide, AdditionPageRightSide;
    Engine::Vec3 VectorUpOnGuidingLines;
    Engine::Vec3 BeginDragPosition;  ///< The anchor: where the leaf has `beginPagePhase`.
    Engine::Vec3 DragPositionLEFT, DragPositionMID, DragPositionRIGHT;  ///< On the three lines, level with the anchor.
    bool BeginDragOnLeft = false;
    bool HOLDINGPAGE = false;
    float pagePhase = 0;  ///< 0 where the leaf lay, 1 turned over.
    float beginPagePhase = 0;
    float PageInertiaSpeed = 0;
    bool PreparingToDestroyDiary = false;
};

}  // namespace KVT::Zelph::Core::Powers
