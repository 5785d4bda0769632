/*
 * Cuts the "Workbench" scene down to the wanted part, hangs it under a "Bench" object and lets it
 * settle. While the world runs, a log component in the scene turns the callbacks of the parts into
 * short words, which tests take as one line of text or use as triggers for their own code. Points
 * are given in the space of a part's mount, so they hold for whatever pose the bench was opened
 * in.
 */
#include "Support/WorkbenchTest.h"

#include "Engine/Content/Resources.h"
#include "Engine/Text/Strings.h"
#include "KVT/General/InputControl/PhysicRayCaster.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::InputControl;

namespace {

// Collects one word for each callback, in the order of arrival. Zones and zone signals carry a
// sign in front: entering one called "A" is noted as "+A", leaving it as "-A".
class ReportLog : public Behaviour,
                  public IInitializePotentialDragHandlerActionObject,
                  public IBeginDragHandlerActionObject,
                  public IPointerUpHandleActionObject,
                  public IEndDragHandlerActionObject,
                  public IStartMovingHandlerActionObject,
                  public IEndMovingHandlerActionObject,
                  public IHitLimitActionObject,
                  public IHitCollisionActionObject,
                  public IStartSnappingHandlerActionObject,
                  public IEndSnappingHandlerActionObject,
                  public IEnterZoneHandlerActionObject,
                  public IExitZoneHandlerActionObject,
                  public IEnterTriggerZoneHandleActionObject,
                  public IExitTriggerZoneHandleActionObject,
                  public IReceiveSignalHandler,
                  public IReceiveSignalHandlerOnZone {
public:
    std::vector<std::string> reports;
    std::map<std::string, std::function<void()>> actions;

private:
    using Part = BaseActionObject;
    using Text = const std::string&;

    void OnInitializePotentialDragActionObject(PointerEvent&, Part&) override { Note("grab"); }
    void OnBeginDragActionObject(PointerEvent&, Part&) override { Note("drag"); }
    void OnPointerUpActionObject(PointerEvent&, Part&) override { Note("up"); }
    void OnEndDragActionObject(PointerEvent&, Part&) override { Note("drop"); }
    void OnStartMovingActionObject(bool, Part&) override { Note("move"); }
    void OnEndMovingActionObject(bool, Part&) override { Note("stop"); }
    // The same callback serves a stop at a snap position and one at the end of the range, and only
    // the flag tells them apart.
    void OnHitLimitActionObject(bool, bool inSnap, Part&) override { Note(inSnap ? "click" : "limit"); }
    void OnHitCollisionActionObject(bool, Part&) override { Note("bump"); }
    void OnStartSnappingActionObject(bool, Part&) override { Note("snap"); }
    void OnEndSnappingActionObject(bool, Part&) override { Note("snapped"); }
    void OnEnterZoneHandlerActionObject(BaseZone& zone, Part&) override { Note("+" + zone.Name()); }
    void OnExitZoneHandlerActionObject(BaseZone& zone, Part&) override { Note("-" + zone.Name()); }
    void OnEnterTriggerZoneHandlerActionObject(Text range, Part&) override { Note("+" + range); }
    void OnExitTriggerZoneHandlerActionObject(Text range, Part&) override { Note("-" + range); }
    void OnReceiveSignal(Component&, Text signal, bool) override { Note(signal); }
    void OnReceiveSignalZone(Component&, ZoneOperation operation, Text signal, bool) override {
        Note((operation == ZoneOperation::EnterZone ? "+" : "-") + signal);
    }

    void Note(Text report) {
        reports.push_back(report);
        // The action is taken out of the map before it runs, so it runs once, and may register
        // another for the same report without destroying itself.
        if (auto action = actions.extract(report)) action.mapped()();
    }
};
ENGINE_TYPE(ReportLog, Behaviour);

}  // namespace

void WorkbenchTest::Open(const std::string& name, const std::string& components, const std::string& objects) {
    // The added brackets make an empty text a valid empty list. The scene's own objects are
    // appended after the ones given.
    Json list = Json::Parse("[" + objects + "]", "objects");
    const Json bench = Json::Parse(*LoadBytes("Scenes/Workbench.json"), "Workbench");
    for (Json object : bench.At("objects").Items()) {
        // With a name, objects made from other templates are dropped and those without a template
        // stay. Without one, everything stays and `components` goes unused.
        if (const Json* kind = object.Find("template"); kind && !name.empty()) {
            if (kind->AsString() != "Parts/" + name) continue;
            // Doubled braces stand for single ones: "Wheel" with "{}" gives {"Wheel":
            // {"components": {}}}.
            object.Set("overrides",
                       Json::Parse(fmt::format(R"({{"{}": {{"components": {}}}}})", name, components), name));
        }
        list.Append(object);
    }
    Load(fmt::format(R"([{{"name": "Bench", {}, "children": {}}}])", benchPose, list.ToText()));
    RunSeconds(0.6f);
    // Throws away what was reported while coming to rest, so a test starts with an empty log.
    TakeReports();
}

Vec3 WorkbenchTest::At(const std::string& name, Vec3 place) const {
    return Find(name + "Mount")->GetTransform().TransformPoint(place);
}

Place WorkbenchTest::Over(const std::string& name, Vec3 place) const {
    // The point is raised by 0.01 for every part but the ball, before it is projected to a pixel.
    return Place::PixelOf(At(name, place + Vec3{0, name == "Ball" ? 0 : 0.01f, 0}));
}

bool WorkbenchTest::Settles(const std::string& name, float seconds) {
    const auto part = Find<Part>(name);
    // Null for parts that don't snap, for which sleeping alone is enough.
    const auto snapping = part.As<BaseTriggerSnapActionObject>();
    // Two physics steps go first, so that a body still asleep from before can't count as settled
    // at once.
    RunSeconds(2 * Time::FixedStep);
    return RunUntil([&] { return part->RigidBody()->IsSleeping() && !(snapping && snapping->InSnap()); }, seconds);
}

bool WorkbenchTest::IsAnyHeld() {
    // Either is enough: the ray caster holding an object, or a part that says the user controls
    // it.
    return KVT::General::InputControl::PhysicRayCaster::Instance()->isAOUnderControl() ||
           std::ranges::any_of(SceneObject::FindAllAnywhere<Part>(),
                               [](const auto& part) { return part->ControlByUser(); });
}

bool WorkbenchTest::IsAnyLocked() {
    return !LogicControllerManager::Instance()->CheckControl(LogicControllerManager::Everything);
}

std::string WorkbenchTest::TakeReports() {
    return Join(std::exchange(Find<ReportLog>("Log")->reports, {}), " ");
}

void WorkbenchTest::On(const std::string& report, std::function<void()> action) {
    // Replaces an action still waiting for the same report. It will run in the middle of the
    // callback that makes the report.
    Find<ReportLog>("Log")->actions[report] = std::move(action);
}
