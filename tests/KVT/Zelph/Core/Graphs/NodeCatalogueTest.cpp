/*
 * Puts every kind of node that can be created through the same rough treatment, checks some kinds
 * against the managers they reach, and keeps the written catalogue equal to the code. AllKinds
 * finds the kinds by reflection, and NodeKindInfo gives their fields, from which Fields builds
 * node text for the tests and KindText a section of the page. A new kind is thus tested and
 * documented without being listed here, but it changes the count and the page that the last test
 * compares.
 */
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "Engine/Render/ParticleSystem.h"
#include "Engine/Text/Strings.h"
#include "Engine/UI/Text.h"
#include "KVT/Zelph/Core/Graphs/Logic/NodeKind.h"
#include "KVT/Zelph/Core/Managers/BaseUIManager.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "KVT/Zelph/Core/UI/ControlAnimator.h"
#include "Support/ChapterTest.h"
#include "Support/Profiled.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using namespace KVT::Zelph::Core::Graphs::Logic;
using KVT::Zelph::Attributes::GUIType;

namespace {

// Abstract kinds, the base itself and types from outside KVT are left out. The order is the one
// AllTypes gives, and the catalogue keeps it within a group.
std::vector<const TypeInfo*> AllKinds() {
    std::vector<const TypeInfo*> kinds = AllTypes();
    std::erase_if(kinds, [](const TypeInfo* type) {
        return !type->IsA(TypeOf<BaseLogicNode>()) || type == &TypeOf<BaseLogicNode>() || !type->CanCreate() ||
               !type->FullName().starts_with("KVT.");
    });
    return kinds;
}

/// The fields that point every id of the kind at the same object, with every switch as given.
std::string Fields(const TypeInfo& kind, std::string_view id, bool switches) {
    // The text has no braces, so that callers can add fields of their own before closing it.
    std::string fields = fmt::format(R"("type": "{}")", kind.FullName());
    for (const auto& [field, editor, choices] : NodeKindInfo::Of(kind.Id()).fields) {
        const bool isId = editor.GUIType == GUIType::ObjectID || editor.GUIType == GUIType::ListObjectIDs;
        if (isId && !id.empty()) fields += fmt::format(R"(, "{}": "{}")", field, id);
        // Without switches the field is left out and keeps its own default, which need not be
        // false.
        if (editor.GUIType == GUIType::Boolean && switches) fields += fmt::format(R"(, "{}": true)", field);
    }
    return fields;
}

using NodeCatalogue = ChapterTest;

// Each kind gets a reopened chapter and six rounds in it, three ids with switches off and on.
// Errors are gathered over all six and judged once, so a message has to be traced to its round by
// hand.
TEST_F(NodeCatalogue, SlowEveryKindSurvivesMissingTargetsADurationAndBeingCancelled) {
    // These are right to complain of being given nothing to load or to call, or of an object made its own child.
    const std::vector<std::string_view> demanding = {"LoadLevelByAdditiveSystem", "LoadLevelDirect", "Reflection",
                                                     "ParentManipulation"};
    for (const TypeInfo* kind : AllKinds()) {
        SCOPED_TRACE(kind->Name());
        Reopen();
        const std::string timed = R"(, "nodeDuration": 0.05, "controlFlags": "Everything", "logicNodeID": 7)";
        // No id, an id that nothing carries, and an object without the component that the kind wants.
        for (const std::string_view id : {"", "Nobody", "Lamp"}) {
            for (const bool switches : {false, true}) {
                const std::string node = "{" + Fields(*kind, id, switches);
                // The kind runs without a duration and with one of 0.05 seconds. It is then
                // started again and removed by its id 7 after a single frame, while a timed node
                // is still under way. Afterwards no logic may be left in the list, and control,
                // which the flags take entirely, has to come back within 3 seconds.
                RunSteps("[[" + node + R"(, "logicNodeID": 7}], [)" + node + timed + "}]]");
                RunFrames(5);
                RunSteps(node + timed + "}");
                RunFrames();
                RunSteps(R"({"type": "RemoveLogic", "listOfLogicIDs": 7})");
                EXPECT_THAT(Find<LogicHandler>("Chapter/Load")->LogicNodeList(), testing::IsEmpty());
                EXPECT_TRUE(RunUntil([] { return IsFree(); }, 3));
            }
        }
        const std::vector<std::string> errors = TakeErrors();
        if (std::ranges::count(demanding, kind->Name()) == 0) {
            EXPECT_THAT(errors, testing::IsEmpty());
        }
    }
}

TEST_F(NodeCatalogue, TheTutorialThePowersAndTheRatingKindsReachTheirManagers) {
    // Lets a second pass before it looks, so that the panel is no longer on its way between open
    // and closed.
    const auto tutorialShown = [&] {
        RunSeconds(1);
        return Find<UI::ControlAnimator>("TutorialText")->panelInOpenedState();
    };
    // The order matters, as the cases share one world: "Hide" has something to hide because the
    // case before it has shown the tutorial.
    const std::pair<std::string, std::function<bool()>> cases[] = {
        {R"("Tutorial", "tutorialItem": "TUTORIAL_LOOK")",
         [&] { return tutorialShown() && Find<Text>("TutorialText/Text")->GetText() == "Drag to look around."; }},
        {R"("Tutorial", "operation": "Hide")", [&] { return !tutorialShown(); }},
        {R"("PowerPortalSuccessParticle")",
         [] {
             const auto burst = SceneObject::FindAnywhere<ParticleSystem>();
             const Vec3 eye = Managers::CameraManager::Instance()->GameCamera()->GetTransform().Position();
             return burst && Distance(burst->GetTransform().Position(), eye - Vec3::Up) < 1e-4f;
         }},
        {R"("ShowRating")",
         [&] {
             return SceneObject::FindNamed("Dialog") &&
                    Find<Text>("Dialog/Box/Message")->GetText() == "A rating helps others find the island.";
         }},
    };
    for (const auto& [node, hadEffect] : cases) {
        EXPECT_EQ(RunSteps(Marked(R"("type": )" + node)), "1") << node;
        EXPECT_TRUE(hadEffect()) << node;
    }
}

// The same steps run twice. Under LOAD_GAME both marks appear within 3 frames; sent later, not
// even the first does, since the remark already holds up what follows it.
TEST_F(NodeCatalogue, ARemarkAndANewItemWaitForAPressExceptInTheLoadPhase) {
    const std::string steps = fmt::format(R"([{{"type": "QTX", "QTXItem": "COMMON_YES"}}, {},
        {{"type": "Inventory", "inventoryObject": {{"type": "InventoryObject", "InventoryObjectLocalisationKey": "COMMON_BACK",
          "InitStageID": "Key", "InventorySlotTexture": "Items/Pictures/KeyBow.png"}}}}, {}])",
                                          Mark("remark"), Mark("item"));
    OpenWithProfile(*this, "Gallery");
    AddGraph("Chapter/Load", R"({"on": {"LOAD_GAME": )" + steps + "}}");
    RunFrames(3);
    EXPECT_EQ(TakeTrail(), "remark item");
    RunSteps(steps);
    RunFrames(3);
    EXPECT_EQ(TakeTrail(), "") << "later they wait";
}

TEST_F(NodeCatalogue, ARemarkOfTheLoadPhaseStaysUntilATapDismissesIt) {
    OpenWithProfile(*this, "Gallery");
    AddGraph("Chapter/Load", R"({"on": {"LOAD_GAME": [{"type": "QTX", "QTXItem": "COMMON_YES"}]}})");
    const auto panel = Managers::QTXManager::Instance()->ControlAnimator();
    ASSERT_TRUE(RunUntil([&] { return panel->panelInOpenedState(); }));
    // The graph doesn't wait in this phase, but the panel must not close by itself either.
    RunSeconds(1);
    EXPECT_TRUE(panel->panelInOpenedState()) << "the remark stays until the player has read it";

    mouse.Tap(Place::OfScreen({0.5f, 0.4f}));
    EXPECT_TRUE(RunUntil([&] { return panel->panelInClosedState(); }));
}

/// "InventoryObject" of "Engine::Ref<KVT::Zelph::InventoryObject>".
std::string_view InnermostName(std::string_view type) {
    // Cuts at the first closing bracket or comma, then keeps what follows the last colon or
    // opening bracket. With two type arguments the first one counts, and a plain "int" passes
    // whole, because npos + 1 is 0. The result is a view into the argument, so the caller has to
    // copy it in time.
    type = type.substr(0, type.find_first_of(">,"));
    return type.substr(type.find_last_of(":<") + 1);
}

std::string TypeText(const FieldInfo& field, const NodeKindInfo::FieldEditor& about) {
    std::vector<std::string> choices;
    for (const Enumerator& choice : about.choices) choices.push_back(choice.name);
    switch (about.editor.GUIType) {
    case GUIType::Enum: return Join(choices, ", ");
    case GUIType::EnumMask: return "any of " + Join(choices, ", ");
    case GUIType::ObjectID: return "id";
    case GUIType::ListObjectIDs: return "ids";
    case GUIType::ValueNode: return "value";
    case GUIType::ListValueNodes: return "values";
    case GUIType::Boolean: return "switch";
    case GUIType::String: return "text";
    case GUIType::Float:
    case GUIType::Double: return "number";
    case GUIType::List:
    case GUIType::ListEnumMask: return fmt::format("list of {}", InnermostName(field.TypeName()));
    case GUIType::Object: return std::string(InnermostName(field.TypeName()));
    default: return ToLower(EnumeratorName(about.editor.GUIType));
    }
}

/// Empty for zero, false and nothing.
std::string DefaultText(const Value& value, const NodeKindInfo::FieldEditor& about) {
    // A zero of any type matches no branch and reaches the last line, which gives "" for
    // everything but true. KindText then leaves out the " = " part.
    const int* number = std::get_if<int>(&value);
    if (number && *number != 0) return EnumeratorName(about.choices, *number);
    if (const auto* real = std::get_if<float>(&value); real && *real != 0) return fmt::format("{}", *real);
    if (const auto* v = std::get_if<Vec3>(&value); v && *v != Vec3::Zero)
        return fmt::format("[{}, {}, {}]", v->x, v->y, v->z);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return value == Value(true) ? "true" : "";
}

std::string KindText(const TypeInfo& kind) {
    const NodeKindInfo& info = NodeKindInfo::Of(kind.Id());
    // The defaults are read from a newly made node, so the page can't differ from what the
    // constructor sets.
    const std::unique_ptr<Object> fresh = kind.Create();
    std::string text = fmt::format("**`{}`** {}\n", kind.Name(), info.summary);
    for (const NodeKindInfo::FieldEditor& about : info.fields) {
        const FieldInfo& field = *kind.FindField(about.field);
        const std::string initial = DefaultText(field.Get(*fresh), about);
        text +=
            fmt::format("- `{}`: {}{}\n", about.field, TypeText(field, about), initial.empty() ? "" : " = " + initial);
    }
    return text;
}

std::string Catalogue() {
    // The map sorts the groups by name, which keeps the page the same however the kinds are spread
    // among them.
    std::map<std::string, std::string> groups;
    for (const TypeInfo* kind : AllKinds()) {
        groups[ReplaceAll(EnumeratorName(NodeKindInfo::Of(kind->Id()).editor.CategoryName), "_", " ")] +=
            "\n" + KindText(*kind);
    }
    // The filter in this text has to match the name of the suite below, or the command would renew
    // nothing.
    std::string page =
        "# The kinds of node\n\n"
        "How to write a graph, and the fields that every node has, is in [graphs.md](graphs.md). A field is zero, off "
        "or\n"
        "empty unless its default follows `=`; a choice is its first, and a curve as a rule linear.\n\n"
        "This page is made from the kinds' own tables: `UPDATE_DOCS=1 zelph_tests --gtest_filter='NodeDocs*'`.\n";
    for (const auto& [group, kinds] : groups) page += fmt::format("\n## {}\n{}", group, kinds);
    return page;
}

TEST(NodeDocsSlow, ListEveryKindAsItIs) {
    const std::string path = WorldTest::ProjectFolder() + "/docs/nodes.md";
    // Any value of the variable counts, even an empty one. The temporary stream is closed at the
    // end of the statement, so the lines below read the finished file.
    if (std::getenv("UPDATE_DOCS")) std::ofstream(path) << Catalogue();
    std::stringstream page;
    page << std::ifstream(path).rdbuf();
    // Compared inside EXPECT_TRUE so that a failure prints the hint and not two whole pages. A
    // missing file reads as empty and fails too.
    EXPECT_TRUE(page.str() == Catalogue()) << "docs/nodes.md is out of date; its head says how to renew it";
    // Renewing the page would hide a kind that had dropped out of the registry; the fixed count
    // doesn't.
    EXPECT_EQ(AllKinds().size(), 145u);
}

}  // namespace
