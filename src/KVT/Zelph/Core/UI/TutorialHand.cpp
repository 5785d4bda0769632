/*
 * Shows the player a gesture with a hand, spreading rings and finger prints. PlayAnimation wakes
 * the hand's object and plays a clip, whose events start the rings and pick, by index, the listed
 * objects that the marks are to follow. FrameStep then moves the marks each frame, until
 * StopAnimation clears the first ring's and first print's targets. The layer type anchors itself
 * at an edge or the centre, makes room for a notch and changes its order on pause, while the last
 * type sets an animator's controller at waking.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "KVT/Zelph/Core/Managers/DeviceOrientationManager.h"
#include "KVT/Zelph/Core/Managers/GlobalSettingsManager.h"
#include "KVT/Zelph/Core/Managers/PauseManager.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;
using Engine::Screen::Orientation;

namespace KVT::Zelph::Core::UI {

/// The ring that spreads from a tap, as a run of pictures.
class TutorialRingAnimation : public Behaviour {
public:
    static void Describe(Type<TutorialRingAnimation>& type) {
        type.Field("SpriteList", &TutorialRingAnimation::SpriteList).Field("FPS", &TutorialRingAnimation::FPS);
    }

    // A new tap ends the run in progress and begins again at the first picture, so two routines
    // never drive the same image.
    void StartAnimation() {
        StopAllRoutines();
        StartRoutine(Animate());
    }

    void StopRing() {
        // The image is found in Wake, so before that there is nothing to hide.
        if (!CashedImage) return;
        StopAllRoutines();
        // The stopped routine can no longer hide the image at its end, so that is done here.
        CashedImage->SetEnabled(false);
    }

private:
    void Wake() override {
        CashedImage = Get<Image>();
        CashedImage->SetEnabled(false);
    }

    // Shows at most one new picture a frame and carries the spare time over. At 30 FPS a picture
    // lasts 33.3 ms, so with frames of 20 ms the second frame reaches 40, changes the picture and
    // keeps 6.7.
    Routine Animate() {
        size_t frame = 0;
        // An empty list makes at() throw here, before the image is turned on.
        CashedImage->sprite = SpriteList.at(0);
        CashedImage->SetEnabled(true);
        for (float elapsed = 0; frame + 1 < SpriteList.size();) {
            elapsed += Time::Delta();
            if (elapsed > 1 / FPS) {
                elapsed -= 1 / FPS;
                CashedImage->sprite = SpriteList[++frame];
            }
            co_await NextFrame{};
        }
        CashedImage->SetEnabled(false);
    }

    std::vector<std::shared_ptr<Sprite>> SpriteList;
    // Pictures a second. It must be above 0: with 0 the time for a picture is infinite, and the
    // ring would stay at its first one.
    float FPS = 30;
    Ref<Image> CashedImage;
};

/// The hand that shows a gesture. Graphs start and stop its clips, and the clips' events do the rest.
class TutorialHandControll : public Behaviour {
public:
    // Graphs and clip events call the methods by these strings, so a string must stay as it is
    // even when its method is renamed.
    static void Describe(Type<TutorialHandControll>& type) {
        using Self = TutorialHandControll;
        type.Field("OurCanvas", &Self::OurCanvas)
            .Field("RingAnim1", &Self::RingAnim1)
            .Field("RingAnim2", &Self::RingAnim2)
            .Field("FingerPrint", &Self::FingerPrint)
            .Field("FingerPrint2", &Self::FingerPrint2)
            .Field("GameobjectList", &Self::GameobjectList)
            .Method("PlayAnimation", &Self::PlayAnimation, "name")
            .Method("StopAnimation", &Self::StopAnimation)
            .Method("StartRing1Anim", &Self::StartRing1Anim)
            .Method("StartRing2Anim", &Self::StartRing2Anim)
            .Method("MoveRingsOnGameObject", &Self::MoveRingsOnGameObject, "index")
            .Method("MoveRingsOnSecondGameObject", &Self::MoveRingsOnSecondGameObject, "index")
            .Method("MoveFingerPrintOnGameObject", &Self::MoveFingerPrintOnGameObject, "index")
            .Method("MoveFingerSecondPrintOnGameObject", &Self::MoveFingerSecondPrintOnGameObject, "index");
    }

    // StopAnimation leaves the object inactive, so it is woken before its clip is played.
    void PlayAnimation(const std::string& name) {
        Owner().SetActive(true);
        Get<ClipPlayer>()->Play(name);
    }

    /// The second ring and the second print keep their places for the next clip.
    void StopAnimation() {
        RingAnim1->StopRing();
        RingAnim2->StopRing();
        // FrameStep looks at a second target only while the first is set, so clearing the first
        // ones is enough to stop all four marks.
        movePrintOnGO = moveRingsOnGO = std::nullopt;
        Get<ClipPlayer>()->Stop();
        Owner().SetActive(false);
    }

    void StartRing1Anim() { RingAnim1->StartAnimation(); }
    void StartRing2Anim() { RingAnim2->StartAnimation(); }

    /// From now on the mark stays over that object of the list.
    void MoveRingsOnGameObject(unsigned index) { moveRingsOnGO = Listed(index); }
    // A refused index clears the second target, and the second ring then goes along with the
    // first.
    void MoveRingsOnSecondGameObject(unsigned index) { moveRingsOnGOSecond = Listed(index); }
    void MoveFingerPrintOnGameObject(unsigned index) { movePrintOnGO = Listed(index); }
    void MoveFingerSecondPrintOnGameObject(unsigned index) { movePrintOnGOSecond = Listed(index); }

private:
    // Runs every frame, because the targets and the camera may move. With a ring target of 2 and
    // no second one, both rings go to object 2; with a second one of 4, the second ring goes to
    // object 4.
    void FrameStep() override {
        if (moveRingsOnGO) {
            Follow(*RingAnim1->Get<RectTransform>(), *moveRingsOnGO);
            Follow(*RingAnim2->Get<RectTransform>(), moveRingsOnGOSecond.value_or(*moveRingsOnGO));
        }
        if (movePrintOnGO) {
            Follow(*FingerPrint, *movePrintOnGO);
            Follow(*FingerPrint2, movePrintOnGOSecond.value_or(*movePrintOnGO));
        }
    }

    /// Nothing, with an error, for an index past the end of the list: the mark then stays where it is.
    std::optional<unsigned> Listed(unsigned index) const {
        if (index < GameobjectList.size()) return index;
        Log::Error("{}: the GameobjectList has no object {}, only {}", Whereabouts(), index, GameobjectList.size());
        return std::nullopt;
    }

    /// Over the middle of a part of the interface, or over a thing in the world as the game's camera sees it.
    void Follow(RectTransform& mark, unsigned index) const {
        const Transform& target = *GameobjectList.at(index);
        const RectTransform* control = RectTransform::On(target);
        const Vec2 pixel = control
                               ? control->ScreenPointAt({0.5f, 0.5f})
                               : CameraManager::Instance()->GameCamera()->WorldToScreenPoint(target.Position()).XY();
        // Screen pixels become canvas units: at a scale factor of 1.5, pixel (960, 540) gives the
        // position (640, 360).
        mark.SetAnchoredPosition(pixel / OurCanvas->ScaleFactor());
    }

    Ref<Canvas> OurCanvas;
    Ref<TutorialRingAnimation> RingAnim1, RingAnim2;
    Ref<RectTransform> FingerPrint, FingerPrint2;
    std::vector<Ref<Transform>> GameobjectList;
    // Indexes into GameobjectList that Listed has checked, or nothing for a mark that has no
    // target.
    std::optional<unsigned> moveRingsOnGO, moveRingsOnGOSecond, movePrintOnGO, movePrintOnGOSecond;
};

/// The layer of the hands. It lies over the rest of the interface, but under the pause menu.
class TutorialHandAnimsRoot : public Behaviour {
public:
    static void Describe(Type<TutorialHandAnimsRoot>& type) {
        using Self = TutorialHandAnimsRoot;
        type.Method("SetAnchorLeft", &Self::SetAnchorLeft, "offsetX", "offsetY")
            .Method("SetAnchorRight", &Self::SetAnchorRight, "offsetX", "offsetY")
            .Method("SetAnchorCenter", &Self::SetAnchorCenter, "offsetX", "offsetY")
            .Method("SetAnchorCenterWhole", &Self::SetAnchorCenterWhole, "offsetX", "offsetY");
    }

    /// The offsets count only on a device with a notch; at an edge, only while the notch is on that side.
    void SetAnchorLeft(float offsetX, float offsetY) {
        // The given offset counts until the orientation next changes; from then on it is (70, 0)
        // with the notch on the left, and zero otherwise.
        AnchorAtEdge(0, {offsetX, offsetY}, Orientation::LandscapeLeft, 70);
    }
    void SetAnchorRight(float offsetX, float offsetY) {
        AnchorAtEdge(1, {offsetX, offsetY}, Orientation::LandscapeRight, -64);
    }
    void SetAnchorCenter(float offsetX, float offsetY) { Anchor({0.5f, 0.5f}, {0.5f, 0.5f}, {offsetX, offsetY}); }
    void SetAnchorCenterWhole(float offsetX, float offsetY) { Anchor({0, 0}, {1, 1}, {offsetX, offsetY}); }

private:
    void Wake() override {
        const auto pause = PauseManager::Instance(true);
        if (!pause) return;
        pause->PauseStateChengedEvent.Join(this, [this](PauseManager::GameState state) {
            // Index 0 puts the layer under its siblings, while the greatest int asks for the last
            // place without counting them.
            GetTransform().SetSiblingIndex(state == PauseManager::GameState::Paused ? 0
                                                                                    : std::numeric_limits<int>::max());
        });
    }

    void Anchor(Vec2 min, Vec2 max, Vec2 offset) {
        // Ends the following of the orientation that an earlier edge anchor began, or a centred
        // layer would jump back to the edge at the next turn of the device.
        if (const auto device = DeviceOrientationManager::Instance(true)) device->landScapeOrientation.LeaveAll(this);
        const auto rect = Get<RectTransform>();
        rect->SetAnchors(min, max);
        // With no size of its own the rectangle is what lies between the anchors: a point where
        // they are equal, the whole parent from (0, 0) to (1, 1).
        rect->SetSizeDelta({});
        rect->SetAnchoredPosition(GlobalSettingsManager::DeviceHasNotch() ? offset : Vec2{});
    }

    void AnchorAtEdge(float edge, Vec2 offset, Orientation notchSide, float notchWidth) {
        // Without a notch this stays null, so the offset is zero and no orientation event is
        // joined.
        const auto device = GlobalSettingsManager::DeviceHasNotch() ? DeviceOrientationManager::Instance() : nullptr;
        Anchor({edge, 0.5f}, {edge, 0.5f}, device && device->currentOrientation == notchSide ? offset : Vec2{});
        if (!device) return;
        // Joined only after Anchor, which leaves this event. Each turn of the device runs the
        // whole method again, and so renews the subscription without adding a second one.
        device->landScapeOrientation.Join(this, [=, this](Orientation) {
            AnchorAtEdge(edge, {notchWidth, 0}, notchSide, notchWidth);
        });
    }
};

/// Gives its animator the controller that is meant for touch screens.
class PlatDepAnimControllerSetter : public Component {
public:
    static void Describe(Type<PlatDepAnimControllerSetter>& type) {
        type.Field("androidIosAnimController", &PlatDepAnimControllerSetter::androidIosAnimController)
            .Field("switchAnimController", &PlatDepAnimControllerSetter::switchAnimController);
    }

private:
    // Replaces the controller that the animator had, with no test of the platform.
    void Wake() override { Get<Animator>()->SetController(androidIosAnimController); }

    Ref<AnimatorController> androidIosAnimController;
    Ref<AnimatorController> switchAnimController;  ///< For a console; unused here.
};

ENGINE_TYPE(TutorialRingAnimation, Behaviour);
ENGINE_TYPE(TutorialHandControll, Behaviour);
ENGINE_TYPE(TutorialHandAnimsRoot, Behaviour);
ENGINE_TYPE(PlatDepAnimControllerSetter, Component);

}  // namespace KVT::Zelph::Core::UI
