/*
 * Checks which objects hear pointer events, and in what order, when a simulated finger or mouse
 * acts on a loaded scene. Small components implement the handler interfaces and write
 * "Object.event " into one shared string through Hear. A test adds them to Knob, which has the
 * collider, or to its parent Box, makes a gesture and compares the text that Heard returns. Heard
 * also empties the string, so each check covers only what came since the last one.
 */
#include "Engine/Input/EventSystem.h"

#include "Engine/Content/Type.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/Input/RayCaster.h"
#include "Support/PlayTest.h"

using namespace Engine;

namespace {

std::string heard;

void Hear(const Component& who, std::string_view what) {
    // An entry equal to the one just before it is dropped, since the number of drag events depends
    // on how many frames a gesture takes. Repeats with something between them remain, as in "drag
    // exit drag".
    const std::string entry = fmt::format("{}.{} ", who.Name(), what);
    if (!heard.ends_with(entry)) heard += entry;
}

struct Pressable : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    void OnPointerDown(PointerEvent& event) override {
        Hear(*this, "down");
        // The record outlives the event call, so a test can look at it later. It is stored before
        // onDown runs.
        record = event.Keep();
        if (onDown) onDown();
    }
    void OnPointerUp(PointerEvent& event) override { Hear(*this, event.dragging ? "up(dragging)" : "up"); }
    void OnPointerClick(PointerEvent& event) override { Hear(*this, fmt::format("click{}", event.clickCount)); }

    std::shared_ptr<PointerEvent> record;
    std::function<void()> onDown;
};

struct Clickable : Component, IPointerClickHandler {
    void OnPointerClick(PointerEvent&) override { Hear(*this, "click"); }
};

struct Draggable : Component, IPotentialDragHandler, IBeginDragHandler, IDragHandler, IEndDragHandler {
    void OnInitializePotentialDrag(PointerEvent&) override { Hear(*this, "potential"); }
    void OnBeginDrag(PointerEvent&) override { Hear(*this, "begin"); }
    void OnDrag(PointerEvent&) override { Hear(*this, "drag"); }
    void OnEndDrag(PointerEvent&) override { Hear(*this, "end"); }
};

struct Hoverable : Component, IPointerEnterHandler, IPointerExitHandler {
    void OnPointerEnter(PointerEvent&) override { Hear(*this, "enter"); }
    void OnPointerExit(PointerEvent&) override { Hear(*this, "exit"); }
};

/// An interface that covers the whole screen with its own object.
struct Curtain : RayCaster {
    void Raycast(const PointerEvent&, std::vector<PointerHit>& hits) override { hits.push_back({Owner()}); }
    std::optional<int> InterfaceOrder() const override { return order; }

    int order = 0;
};

ENGINE_TYPE(Pressable, Component);
ENGINE_TYPE(Clickable, Component);
ENGINE_TYPE(Draggable, Component);
ENGINE_TYPE(Hoverable, Component);
ENGINE_TYPE(Curtain, Behaviour);

class PointerEvents : public PlayTest {
public:
    PointerEvents() {
        // The string belongs to the whole program, so text from an earlier test has to be cleared.
        heard.clear();
        Load(R"([
            {"name": "Camera", "tag": "MainCamera", "position": [100, 0, 0],
             "components": {"Camera": {}, "PhysicsRayCaster": {}, "EventSystem": {}}},
            {"name": "Box", "position": [100, 0, 0.5], "rotation": [20, 30, 0], "scale": 2, "children": [
                {"name": "Knob", "components": {"BoxCollider": {"size": [0.03, 0.03, 0.03]}}}]}])");
    }

    std::string Heard() { return std::exchange(heard, {}); }
};

TEST_F(PointerEvents, ComeInOrderAndRiseToTheNearestHandler) {
    Find("Box")->Add<Pressable>();
    Find("Box")->Add<Draggable>();
    Find("Box")->Add<Hoverable>();
    finger.DragBy("Knob", {20, 0});
    // Press and drag both belong to Box, and the pointer is still over Knob at the end, so the
    // click comes in spite of the drag. The finger then leaves the screen, which gives the final
    // exit.
    EXPECT_EQ(Heard(),
              "Box.enter Box.down Box.potential Box.begin Box.drag Box.up(dragging) Box.click1 Box.end Box.exit ");
    // Nine pixels stay below the distance at which a drag begins, while twenty exceed it.
    finger.DragBy("Knob", {9, 0});
    EXPECT_EQ(Heard(), "Box.enter Box.down Box.potential Box.up Box.click1 Box.exit ");
    // 300 pixels carry the mouse off Knob. The drag goes on after the exit, but no click follows
    // the release.
    mouse.DragBy("Knob", {300, 0});
    EXPECT_EQ(Heard(),
              "Box.enter Box.down Box.potential Box.begin Box.drag Box.exit Box.drag Box.up(dragging) Box.end ");
}

TEST_F(PointerEvents, AClickHandlerIsPressedOnlyWithoutADownHandlerAboveIt) {
    Find("Knob")->Add<Clickable>();
    finger.Tap("Knob");
    EXPECT_EQ(Heard(), "Knob.click ");
    Find("Box")->Add<Pressable>();
    finger.Tap("Knob");
    // Box has the nearest down handler and takes the press from Knob. Neither of them then hears a
    // click, although both handle clicks.
    EXPECT_EQ(Heard(), "Box.down Box.up ");
}

TEST_F(PointerEvents, CountQuickClicksInOneSharedRecord) {
    const auto knob = Find("Knob")->Add<Pressable>();
    mouse.DoubleTap("Knob");
    // The pause is long enough for the next click to count from one again.
    RunSeconds(0.4f);
    mouse.Tap("Knob");
    EXPECT_THAT(Heard(), testing::ContainsRegex("click1.*click2.*click1"));
    mouse.MoveTo(Vec2{5, 5});
    EXPECT_EQ(knob->record->pointerId, -1);
    // The record was kept at the press, yet it shows where the mouse moved afterwards: the pointer
    // keeps using the same one.
    EXPECT_EQ(knob->record->position, (Vec2{5, 5}));
}

TEST_F(PointerEvents, APressCanWakeTheDragHandlerWhichThenTakesTheClickAway) {
    const auto draggable = Find("Box")->Add<Draggable>();
    draggable->SetEnabled(false);
    Find("Knob")->Add<Pressable>()->onDown = [&] { draggable->SetEnabled(true); };
    mouse.DragBy("Knob", {20, 0});
    // The drag handler is looked for after the down handler has run, so Box is found although it
    // was disabled when the press began. The drag belongs to another object than the press here,
    // and so Knob gets its release but no click.
    EXPECT_EQ(Heard(), "Knob.down Box.potential Box.begin Box.drag Knob.up(dragging) Box.end ");
}

TEST_F(PointerEvents, TheHighestInterfaceCoversTheWorldWhileItsCasterIsEnabled) {
    Find("Knob")->Add<Pressable>();
    // Even an interface of order -1 lies in front of the world.
    for (auto [name, order] : {std::pair{"High", 5}, {"Low", -1}}) {
        const auto curtain = SceneObject::Create(name);
        curtain->Add<Curtain>()->order = order;
        curtain->Add<Pressable>();
    }
    for (std::string front : {"High", "Low", "Knob"}) {
        finger.Tap("Knob");
        EXPECT_THAT(Heard(), testing::StartsWith(front + ".down"));
        // Only the caster is disabled, while the Pressable beside it stays on; the next tap must
        // pass through to the next object. Knob has no Curtain, so the last round disables
        // nothing.
        if (const auto curtain = Find<Curtain>(front)) curtain->SetEnabled(false);
    }
}

TEST_F(PointerEvents, AnInterruptedPressEndsWithoutAClick) {
    Find("Knob")->Add<Pressable>();
    for (Hand* hand : {&finger, &mouse}) {
        hand->Press("Knob");
        // Losing the focus ends the press at once, so the later release must not add a second
        // "up".
        Input::Push(Raw::FocusLost{});
        hand->Release();
        EXPECT_EQ(Heard(), "Knob.down Knob.up ");
    }

    mouse.Press("Knob");
    // Disabling the event system also sends the release. The tap that follows goes unheard.
    EventSystem::Current()->SetEnabled(false);
    mouse.Release();
    mouse.Tap("Knob");
    EXPECT_EQ(Heard(), "Knob.down Knob.up ");
}

TEST_F(PointerEvents, SurviveTheirTargetBeingDestroyed) {
    Find("Knob")->Add<Draggable>();
    Find("Knob")->Add<Hoverable>();
    Find("Knob")->Add<Pressable>()->onDown = [&] { Destroy(Find("Knob")); };
    finger.DragBy("Knob", {50, 0});
    // Knob still hears the event that follows in the same press, and after that neither drag,
    // release nor exit.
    EXPECT_EQ(Heard(), "Knob.enter Knob.down Knob.potential ");
}

}  // namespace
