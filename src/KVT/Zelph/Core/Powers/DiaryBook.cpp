/*
 * Runs the open diary: it leafs to the current spread, turns leaves by dragging, opens letters or
 * a zoomed view on a double click, and closes again. A drag puts a new leaf under the one that is
 * grabbed and maps the pointer to pagePhase. After the release FrameStep lets the leaf fall to 0
 * or 1, where the turn is either dropped or completed. At most one leaf turns at a time, and the
 * manager's spread index moves only when a turn completes. Stage changes decide when the leaves
 * can be touched.
 */
#include "KVT/Zelph/Core/Powers/DiaryBook.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Content/Type.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Screen.h"
#include "KVT/General/Helpers/MathematicFunctions.h"
#include "KVT/Zelph/Core/InputControl/InputAreas.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "KVT/Zelph/Core/Managers/AudioManager.h"
#include "KVT/Zelph/Core/Managers/CloseUp.h"
#include "KVT/Zelph/Core/Managers/DiaryManager.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"
#include "KVT/Zelph/Helpers/Layers.h"

using namespace Engine;
using namespace KVT::General::Helpers::MathematicFunctions;
using namespace KVT::Zelph::Core::Managers;

namespace KVT::Zelph::Core::Powers {
namespace {

/// Pages are drawn from the bottom of the pile up.
constexpr int LyingQueue = 3003;
// For the face that is up when the turn begins. A higher queue is drawn later.
constexpr int LiftedQueue = 3004;
// For the face that comes into view as the leaf goes over.
constexpr int UndersideQueue = 3005;

/// Within their queue, after the halves of the book.
constexpr int UnderCoverOrder = 1;
/// How long after the book begins to open its cover stands upright, off the leaves.
constexpr float CoverOffTheLeaves = 0.45f;

/// Keeps a turning leaf clear of those that lie.
constexpr Vec3 TurningLift{0, 0, 0.0007f};

void AssignLeft(DiaryPage& leaf, int spread) {
    const DiaryManager::Leaves leaves = DiaryManager::Instance()->GetDescriptorsForDvojstranka(spread);
    leaf.AssignFront(leaves.leftFront);
    leaf.AssignBack(leaves.leftBack);
}

/// The right leaf of a spread is the left one of the next.
void AssignRight(DiaryPage& leaf, int spread) {
    // With spread 4 open, the right leaf carries the left pages of spread 5, so it already shows
    // the right thing once it has been turned over.
    AssignLeft(leaf, spread + 1);
}

}  // namespace

ENGINE_TYPE(DiaryBook, Behaviour);

void DiaryBook::Describe(Type<DiaryBook>& type) {
    type.Field("DiaryPagePrefab", &DiaryBook::DiaryPagePrefab)
        .Field("DiaryPagesRoot", &DiaryBook::DiaryPagesRoot)
        .Field("DiaryBookAnimator", &DiaryBook::DiaryBookAnimator)
        .Field("SignalAfterInitDone", &DiaryBook::SignalAfterInitDone)
        .Field("DiaryOpening", &DiaryBook::DiaryOpening)
        .Field("DiaryClosing", &DiaryBook::DiaryClosing)
        .Field("Closing", &DiaryBook::Closing)
        .Field("PageIdleRight", &DiaryBook::PageIdleRight)
        .Field("PageIdleLeft", &DiaryBook::PageIdleLeft)
        .Field("TurnPageLeftToRight", &DiaryBook::TurnPageLeftToRight)
        .Field("TurnPageLeftToRightWithLetter", &DiaryBook::TurnPageLeftToRightWithLetter)
        .Field("TurnPageRightToLeft", &DiaryBook::TurnPageRightToLeft)
        .Field("TurnPageRightToLeftWithLetter", &DiaryBook::TurnPageRightToLeftWithLetter)
        .Field("InitTurnGeneralRightToLeft", &DiaryBook::InitTurnGeneralRightToLeft)
        .Field("PageInertialMaxSpeed", &DiaryBook::PageInertialMaxSpeed)
        .Field("PageInertiaFalloffSpeed", &DiaryBook::PageInertiaFalloffSpeed)
        .Field("SpeedsWhenFalling", &DiaryBook::SpeedsWhenFalling)
        .Field("SpeedsWhenFallingMultiplicator", &DiaryBook::SpeedsWhenFallingMultiplicator)
        .Field("BookInputArea", &DiaryBook::BookInputArea)
        .Field("LeftLineTop", &DiaryBook::LeftLineTop)
        .Field("LeftLineBot", &DiaryBook::LeftLineBot)
        .Field("MidLineTop", &DiaryBook::MidLineTop)
        .Field("MidLineBot", &DiaryBook::MidLineBot)
        .Field("RightLineTop", &DiaryBook::RightLineTop)
        .Field("RightLineBot", &DiaryBook::RightLineBot)
        .Field("DiaryMainStageControl", &DiaryBook::DiaryMainStageControl)
        .Field("DiaryZoomLeftStageControl", &DiaryBook::DiaryZoomLeftStageControl)
        .Field("DiaryZoomRightStageControl", &DiaryBook::DiaryZoomRightStageControl)
        .Field("LetterViewStageControl", &DiaryBook::LetterViewStageControl)
        .Field("letterViewObjectLeft", &DiaryBook::letterViewObjectLeft)
        .Field("letterViewObjectRight", &DiaryBook::letterViewObjectRight);
}

// Takes the normal of the plane through the guiding lines, from the spine's foot towards the right
// line and up the spine. It is computed only here, so the lines must keep their orientation
// afterwards.
void DiaryBook::Wake() {
    const Vec3 foot = MidLineBot->Position();
    VectorUpOnGuidingLines =
        Cross((RightLineBot->Position() - foot).Normalized(), (MidLineTop->Position() - foot).Normalized());
}

void DiaryBook::Start() {
    StageManager::Instance()->EnteredStage.Join(this, &DiaryBook::OnEnteredStage);
    StageManager::Instance()->EnteredStageAfterTransition.Join(this, &DiaryBook::OnEnteredStageAfterTransition);
}

// The leaves move alongside the cover, because LeafToSpread is started and not awaited. The lock
// keeps input away until the clip has ended, and the stage gets its signal only after control is
// back.
Routine DiaryBook::Open() {
    LogicControllerManager::Instance()->LockEverything();
    DiaryBookAnimator->Play(DiaryOpening->Name(), 0, 0);
    StartRoutine(LeafToSpread());
    co_await Seconds{DiaryOpening->Length()};
    LogicControllerManager::Instance()->UnlockEverything();
    StageManager::Instance()->SendSignalToCurrentStage(SignalAfterInitDone);
}

// Three leaves start on the right. The first passes over and is destroyed, the second follows and
// stays as the left slot, and the third remains as the right slot.
Routine DiaryBook::LeafToSpread() {
    const int spread = DiaryManager::Instance()->CurrentDvojstrana();
    const Leaf passing = InstantiatePage(NewPageAnim::IdleRight);
    // Only the two leaves that stay report their drags and clicks; the passing one is never
    // connected.
    for (bool left : {true, false}) Connect(*(Slot(left) = InstantiatePage(NewPageAnim::IdleRight)));
    AssignLeft(*passing, spread - 1);
    AssignLeft(*DiaryPageSlotLEFT, spread);
    AssignRight(*DiaryPageSlotRIGHT, spread);
    // The cover lies over the leaves at first. They are drawn after it, so that where it hides them they cost
    // nothing: by their middles, nearer to the eye than its, they would come first.
    const auto drawLeaves = [&](int order) {
        for (const Leaf& leaf : {passing, DiaryPageSlotLEFT, DiaryPageSlotRIGHT}) {
            if (leaf) leaf->GetPageRenderer()->sortingOrder = order;
        }
    };
    drawLeaves(UnderCoverOrder);

    co_await Seconds{0.05f};
    passing->Play(*InitTurnGeneralRightToLeft);
    // The passing leaf goes when its clip ends, which may be before the second call of drawLeaves.
    Destroy(passing->Owner(), InitTurnGeneralRightToLeft->Length());
    co_await Seconds{0.1f};
    DiaryPageSlotLEFT->Play(*InitTurnGeneralRightToLeft);
    // The waits add up to CoverOffTheLeaves: 0.05 and 0.1 have passed, so 0.3 seconds remain of
    // 0.45.
    co_await Seconds{CoverOffTheLeaves - 0.05f - 0.1f};
    drawLeaves(0);
}

DiaryBook::Leaf DiaryBook::InstantiatePage(NewPageAnim anim) {
    const Leaf leaf = Instantiate(DiaryPagePrefab, DiaryPagesRoot)->Get<DiaryPage>();
    if (anim != NewPageAnim::None) leaf->Play(*(anim == NewPageAnim::IdleLeft ? PageIdleLeft : PageIdleRight));
    return leaf;
}

// Call this once for each leaf that comes to lie in a slot. A leaf that merely changes sides in
// CompleteTurn stays connected and is not joined again.
void DiaryBook::Connect(DiaryPage& leaf) {
    leaf.BeginDiaryPageDrag.Join(this, &DiaryBook::OnBeginDrag);
    leaf.DiaryPageDrag.Join(this, &DiaryBook::OnDrag);
    leaf.EndDiaryPageDrag.Join(this, &DiaryBook::OnEndDrag);
    leaf.DiaryPageDoubleClick.Join(this, &DiaryBook::OnDoubleClick);
}

void DiaryBook::PrepareToDestroyDiary() {
    // The flag is never cleared, so further calls start no second closing routine.
    if (!std::exchange(PreparingToDestroyDiary, true)) StartRoutine(Close());
}

// Puts everything to rest before the cover moves: an open letter is sent back, a held leaf is let
// go, and the loop waits until the phase is exactly 0 or 1.
Routine DiaryBook::Close() {
    if (LetterIsOpen()) StageManager::Instance()->SendBackSignalToCurrentStage();
    Release();
    while ((pagePhase > 0 && pagePhase < 1) || LetterIsOpen()) co_await EndOfFrame{};
    // FrameStep handles a finished phase only on its next pass. This extra frame lets it swap the
    // slots before the right leaf is used below.
    co_await EndOfFrame{};

    const auto control = LogicControllerManager::Instance();
    AudioManager::Instance()->PlayAudioSound(DiaryManager::DiaryCloseAudioItem);
    DiaryBookAnimator->Play(DiaryClosing->Name(), 0, 0);
    DiaryPageSlotRIGHT->Play(*Closing);
    control->LockEverything();
    // For a clip of 2 seconds this waits 1.5, so the effect and the controls return while the
    // cover is still closing.
    co_await Seconds{0.75f * DiaryClosing->Length()};
    CloseUp::SetPostEffect(true);
    control->UnlockEverything();

    // The manager would refuse, and nothing would ask it again.
    while (!control->CheckControl(GameControlingFlagsEnum::UseDiary)) co_await NextFrame{};
    DiaryManager::Instance()->DestroyDiary();
}

// Looks only at the faces that are up, the right leaf's front and the left leaf's back, since
// OnDoubleClick opens letters from no others. An empty slot counts as having none.
bool DiaryBook::LetterIsOpen() const {
    return (DiaryPageSlotRIGHT && DiaryPageSlotRIGHT->frontPageData.IsLetterOpened()) ||
           (DiaryPageSlotLEFT && DiaryPageSlotLEFT->backPageData.IsLetterOpened());
}

// Starts a turn, or catches a leaf that is still falling. It refuses while a letter is open, while
// the other side's leaf turns, and where no neighbouring spread exists.
void DiaryBook::OnBeginDrag(DiaryPage& leaf, PointerEvent& event) {
    // Any leaf but the left slot counts as right here; the comparison with Slot(left) below then
    // rejects one that lies in neither slot.
    const bool left = DiaryPageSlotLEFT == &leaf;
    const int neighbour = DiaryManager::Instance()->CurrentDvojstrana() + (left ? -1 : 1);
    if (LetterIsOpen() || Slot(left) != &leaf || Addition(!left)) return;
    if (!DiaryManager::Instance()->IsValidDvojstranka(neighbour)) return;

    if (Addition(left)) {
        // A caught leaf may already hang over the other side. A right leaf at phase 0.7 is past
        // the spine, so its drag begins on the left.
        BeginDragOnLeft = left ? pagePhase < 0.5f : pagePhase > 0.5f;
    } else {
        // Dragging the right leaf of spread 4 puts the right leaf of spread 5 beneath it. It is
        // connected only when the turn completes.
        Addition(left) = InstantiatePage(left ? NewPageAnim::IdleLeft : NewPageAnim::IdleRight);
        (left ? AssignLeft : AssignRight)(*Addition(left), neighbour);
        pagePhase = 0;
        BeginDragOnLeft = left;
    }
    const Vec3 hit = event.currentHit.worldPosition;
    // The anchor keeps the phase that the leaf has now, so that catching it halfway does not move
    // it.
    beginPagePhase = pagePhase;
    SetRenderQueues(left);
    Anchor(hit);

    // With the leaves out of the way, the pointer slides over a plane.
    HOLDINGPAGE = true;
    SetLeavesTouchable(false);
    BookInputArea->Owner().SetLayer(LayerNamed(Helpers::Layers::ACTION_OBJECT_LAYER));
    BookInputArea->movePositionOnPoint(hit);
    BookInputArea->ActivateInputArea();
}

// The added leaf must exist before this call, as it is dereferenced here along with the leaf on
// the far side.
void DiaryBook::SetRenderQueues(bool left) {
    for (const Leaf& lying : {Slot(!left), Addition(left)}) {
        lying->SetRenderQueueFront(LyingQueue);
        lying->SetRenderQueueBack(LyingQueue);
    }
    // A left leaf lies with its back up, so its front is the face that appears during the turn; a
    // right leaf is the reverse.
    Slot(left)->SetRenderQueueFront(left ? UndersideQueue : LiftedQueue);
    Slot(left)->SetRenderQueueBack(left ? LiftedQueue : UndersideQueue);
}

Vec3 DiaryBook::OnPagePlane(Vec3 point) const {
    return ProjectPointOnPlane(VectorUpOnGuidingLines, MidLineBot->Position(), point);
}

// Finds the points on the three lines that are level with the anchor, so that PhaseAt measures
// straight across the page.
void DiaryBook::Anchor(Vec3 hit) {
    BeginDragPosition = OnPagePlane(hit);
    DragPositionLEFT = ProjectPointOnLineSegment(LeftLineBot->Position(), LeftLineTop->Position(), BeginDragPosition);
    DragPositionMID = ProjectPointOnLineSegment(MidLineBot->Position(), MidLineTop->Position(), BeginDragPosition);
    DragPositionRIGHT =
        ProjectPointOnLineSegment(RightLineBot->Position(), RightLineTop->Position(), BeginDragPosition);
}

/// Linear from the line on the anchor's side to the anchor, on to the spine, and on to the far line; so a leaf that is
/// grabbed does not jump.
float DiaryBook::PhaseAt(Vec3 point, bool left) const {
    const Vec3 nearLine = BeginDragOnLeft ? DragPositionLEFT : DragPositionRIGHT;
    const Vec3 farLine = BeginDragOnLeft ? DragPositionRIGHT : DragPositionLEFT;
    // True when the anchor is on the side where the leaf lay. Otherwise the distance is measured
    // from the far side and mirrored: a right leaf caught at 0.7 has atAnchor 0.3, and at the
    // anchor the result is 1 - 0.3 = 0.7 again.
    const bool forwards = BeginDragOnLeft == left;
    const float atAnchor = forwards ? beginPagePhase : 1 - beginPagePhase;
    const float across = PahseBetweenPoints(nearLine, BeginDragPosition, point) * atAnchor +
                         PahseBetweenPoints(BeginDragPosition, DragPositionMID, point) * (0.5f - atAnchor) +
                         PahseBetweenPoints(DragPositionMID, farLine, point) * 0.5f;
    return forwards ? across : 1 - across;
}

void DiaryBook::OnDrag(DiaryPage& leaf, PointerEvent& event) {
    const Vec3 hit = event.currentHit.worldPosition;
    const bool left = DiaryPageSlotLEFT == &leaf;
    // A hit of exactly zero is taken as no hit. Drags that still arrive after Release are ignored
    // too.
    if (hit == Vec3::Zero || !HOLDINGPAGE || Slot(left) != &leaf || !Addition(left)) return;

    leaf.GetTransform().SetLocalPosition(TurningLift);
    // The leaf that turned last still carries its lift, so it is laid flat before this one rises
    // above it.
    if (Slot(!left)) Slot(!left)->GetTransform().SetLocalPosition({});

    const float phase = PhaseAt(OnPagePlane(hit), left);
    if (Time::Delta() > 0) {
        // This speed carries the leaf on after the release. With a limit of 1, moving 0.05 in 0.02
        // seconds would be 2.5 turns a second and is cut to 1. The check above avoids dividing by
        // zero while time stands still.
        PageInertiaSpeed = Clamp((phase - pagePhase) / Time::Delta(), -PageInertialMaxSpeed, PageInertialMaxSpeed);
    }
    pagePhase = phase;
    ShowTurn(left);

    // Once past the spine, the whole width counts on the way back.
    const bool forwards = BeginDragOnLeft == left;
    if (forwards ? phase > 0.5f : phase < 0.5f) {
        // Moves the anchor to the near line. The phase beyond the spine is the same under both
        // anchors, so nothing jumps. A leaf first grabbed in the middle of its page now reads 0.25
        // back at that spot, where it read 0 before.
        BeginDragPosition = BeginDragOnLeft ? DragPositionLEFT : DragPositionRIGHT;
        beginPagePhase = forwards ? 0 : 1;
    }
}

// The phase is used as the clip's normalized time, so the leaf stands wherever the phase says,
// forwards or backwards. Leaves that carry a letter have clips of their own.
void DiaryBook::ShowTurn(bool left) {
    const bool heavy = Slot(left)->HasAnyLetter();
    const Clip rightwards = heavy ? TurnPageLeftToRightWithLetter : TurnPageLeftToRight;
    const Clip leftwards = heavy ? TurnPageRightToLeftWithLetter : TurnPageRightToLeft;
    Slot(left)->Play(*(left ? rightwards : leftwards), pagePhase);
}

void DiaryBook::Release() {
    // Both the end of a drag and Close come here. Without a held leaf nothing may change, or the
    // leaves could become touchable in a stage that has switched them off.
    if (!std::exchange(HOLDINGPAGE, false)) return;
    SetLeavesTouchable(true);
    BookInputArea->DeactivateInputArea();
}

void DiaryBook::SetLeavesTouchable(bool touchable) {
    for (const Leaf& leaf : {AdditionPageLeftSide, AdditionPageRightSide, DiaryPageSlotLEFT, DiaryPageSlotRIGHT}) {
        if (leaf) touchable ? leaf->ActivatePageCollider() : leaf->DeActivatePageCollider();
    }
}

// Moves a released leaf on. An end that is reached in one frame is dealt with in the next, so the
// final pose is shown first.
void DiaryBook::FrameStep() {
    if (HOLDINGPAGE || !Turning()) return;
    const bool left = static_cast<bool>(AdditionPageLeftSide);
    // The leaf fell back to where it lay: only the one added beneath it goes, and the spread
    // stays.
    if (pagePhase <= 0) return Destroy(std::exchange(Addition(left), nullptr)->Owner());
    if (pagePhase >= 1) return CompleteTurn(left);

    const float fall = SpeedsWhenFalling.Evaluate(pagePhase) * SpeedsWhenFallingMultiplicator;
    // With a speed of 1, a fall of 0.6 and a frame of 0.02 seconds, phase 0.6 becomes 0.632. The
    // clamp makes the leaf land exactly on 0 or 1. A negative fall pulls it back.
    pagePhase = Clamp01(pagePhase + (PageInertiaSpeed + fall) * Time::Delta());
    PageInertiaSpeed = MoveTowards(PageInertiaSpeed, 0, PageInertiaFalloffSpeed * Time::Delta());
    ShowTurn(left);
}

// Turning the right leaf of spread 4 destroys the old left leaf, makes the turned one the left,
// the added one the right, and moves the index to 5. The old leaf must be destroyed before its
// slot is overwritten. The phase stays at 1, which Close accepts as settled.
void DiaryBook::CompleteTurn(bool left) {
    Destroy(Slot(!left)->Owner());
    Slot(!left) = Slot(left);
    Slot(left) = std::exchange(Addition(left), nullptr);
    Connect(*Slot(left));
    const auto diary = DiaryManager::Instance();
    left ? diary->MoveCurrentDvojstranaIndexLeft() : diary->MoveCurrentDvojstranaIndexRight();
}

void DiaryBook::OnDoubleClick(DiaryPage& leaf, PointerEvent& event) {
    const bool left = DiaryPageSlotLEFT == &leaf;
    if (LetterIsOpen() || Turning() || HOLDINGPAGE || Slot(left) != &leaf) return;
    // The face that is up: the back of a left leaf, the front of a right one.
    DiaryPage::PageData& page = left ? leaf.backPageData : leaf.frontPageData;
    if (!page.HasLetter()) {
        return StageManager::Instance()->SetNewStage(left ? DiaryZoomLeftStageControl : DiaryZoomRightStageControl);
    }
    StageManager::Instance()->SetNewStage(LetterViewStageControl);
    // A letter over a view that was refused could never be put back.
    if (AtMainStage()) return;
    // Between two letters the height of the click decides: on a screen 1080 high, y = 700 opens
    // the second. A single letter is opened from whichever place holds it.
    const bool second = page.HasTwoLetters() ? event.position.y > Screen::Size().y / 2 : page.Letter2Active();
    page.OpenLetter(second, *(left ? letterViewObjectLeft : letterViewObjectRight));
}

bool DiaryBook::AtMainStage() const {
    return StageManager::Instance()->GetCurrentStageControl() == DiaryMainStageControl;
}

// Coming back to the main stage puts the letters away at once, but the leaves stay untouchable
// until OnEnteredStageAfterTransition, so none can be grabbed during the transition.
void DiaryBook::OnEnteredStage(Stage, float) {
    if (AtMainStage()) {
        if (DiaryPageSlotRIGHT) DiaryPageSlotRIGHT->frontPageData.CloseLetter();
        if (DiaryPageSlotLEFT) DiaryPageSlotLEFT->backPageData.CloseLetter();
    } else {
        SetLeavesTouchable(false);
        BookInputArea->DeactivateInputArea();
    }
}

void DiaryBook::OnEnteredStageAfterTransition(Stage) {
    if (!AtMainStage()) return;
    SetLeavesTouchable(true);
    BookInputArea->DeactivateInputArea();
}

}  // namespace KVT::Zelph::Core::Powers
