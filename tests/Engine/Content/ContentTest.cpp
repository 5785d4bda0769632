/*
 * Checks how JSON files become live objects, assets and error messages. Two sample types, an asset
 * and a component, list their fields in Describe, and the fixture writes templates and scenes that
 * use them. Tests load a scene or asset and compare the resulting fields, references and paths, or
 * take the logged errors and compare their text and position. Text given to Load is reported as
 * Test.json, so line breaks inside the strings decide which line number a message must hold.
 */
#include "Engine/Content/Checker.h"
#include "Engine/Content/Resources.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Behaviour.h"
#include "Support/WorldTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Recipe : public Asset {
public:
    // What is listed here can be set from JSON and is carried over by Copy. The steps are assets
    // in their own right, written inside the same file and able to refer to one another by name.
    static void Describe(Type<Recipe>& type) {
        type.Field("heat", &Recipe::heat)
            .Field("next", &Recipe::next)
            .Field("notes", &Recipe::notes)
            .Members("steps", &Recipe::steps, Visibility::Private);
    }

    int heat = 100;
    Ref<Recipe> next;
    // Copies of a recipe share this list, so an entry added through one is seen through the other.
    SharedList<std::string> notes;
    std::vector<Ref<Recipe>> steps;
    // Left out of Describe, so it is run state: a copy starts again at 0.
    int timesCooked = 0;
};

// The values are single bits with gaps between them. Bit 4 has no name, which a fault case below
// relies on, and 1024 shows that high bits get names too.
enum class Trait { Old = 1, Dented = 2, Loud = 1024 };
// Lets a field take several names at once: ["Old", "Loud"] becomes 1 + 1024 = 1025.
ENGINE_FLAGS(Trait);

class Kettle : public Behaviour {
public:
    enum class Shape { Round, Square };

    struct Spout {
        static void Describe(Type<Spout>& type) {
            type.Field("width", &Spout::width).AtLeast(0).Field("tip", &Spout::tip);
        }

        float width = 1;
        Ref<Transform> tip;
    };

    // NamesScene applies to the field just before it, nextScene, whose text must then name an
    // existing scene. Method makes Fill callable by name, with names for its two arguments.
    static void Describe(Type<Kettle>& type) {
        type.Field("litres", &Kettle::litres)
            .Field("traits", &Kettle::traits)
            .Field("shape", &Kettle::shape)
            .Field("glaze", &Kettle::glaze)
            .Field("whistle", &Kettle::whistle)
            .Field("spouts", &Kettle::spouts)
            .Field("twin", &Kettle::twin)
            .Field("recipe", &Kettle::recipe)
            .Field("cups", &Kettle::cups)
            .Field("nextScene", &Kettle::nextScene)
            .NamesScene()
            .Method("Fill", &Kettle::Fill, "amount", "with");
    }

    // Replaces the recipe even when the new reference is empty.
    void Fill(float amount, Ref<Recipe> with) {
        litres += amount;
        recipe = with;
    }

    float litres = 2;
    Trait traits{};
    Shape shape{};
    Color glaze;
    Curve whistle;
    SharedList<Spout> spouts;
    Ref<Kettle> twin;
    Ref<Recipe> recipe;
    unsigned cups = 1;
    std::string nextScene;
    // Not a described field: Wake sets it, to show that references to other objects are already
    // linked by then.
    bool foundTwinOnWake = false;

private:
    void Wake() override { foundTwinOnWake = twin && twin->litres > 0; }
    // Raises the two kinds of fault a check can give. Report names the field, so the message can
    // point to where its value was written. An exception carries just text and is placed at the
    // component instead.
    void Check(Checker& checker) const override {
        if (litres < 0) checker.Report(*this, "leaks", "litres");
        if (litres > 100) throw std::out_of_range("overflows");
    }
};

ENGINE_TYPE(Recipe, Asset);
ENGINE_TYPE(Kettle, Behaviour);

class Content : public WorldTest {
protected:
    Content() {
        // References run in circles on purpose: Tea's next is Tea itself, and boil and pour point
        // at each other. Here steps[0] is boil and steps[1] is pour.
        AddFile("Tea.json", R"({"type": "Recipe", "heat": 80, "next": "Tea", "notes": ["hot"],
                                "steps": {"boil": {"next": "pour"}, "pour": {"next": "boil", "heat": 5}}})");
        // "$size" stands for the whole value and keeps it a number, while "${id}Lid" puts the
        // parameter inside a longer text. The single object given for spouts is read as a list of
        // one.
        AddFile("Pot.json", R"({"parameters": {"size": 1, "id": "Plain"},
            "components": {"Kettle": {"litres": "$size", "recipe": "Tea", "spouts": {"tip": "Tip"}}},
            "children": [{"name": "${id}Lid", "children": [{"name": "Tip"}]}, {"name": "Handle"}]})");
        AddFile("Scenes/Kitchen.json", R"({"objects": [{"template": "Pot"}]})");
        AddFile("Scenes/Yard.json", R"({"objects": [{"template": "Pot", "name": "Can"}]})");
    }
};

// Fields that are not given keep their defaults, so litres stays 2 and the empty second spout has
// width 1. "B:Kettle#2" means the second Kettle on B, the one with 9 litres. The curve rises from
// 0 to 4 over 2, so at 0.5 it gives 1, and the last two digits of the colour, 80 in hexadecimal,
// are an alpha of 128.
TEST_F(Content, StoredValuesOverlayTheDefaults) {
    Load(
        R"([{"name": "A", "components": {"Kettle": {"traits": ["Old", "Loud"], "shape": 1, "glaze": "#ff000080", "twin": "B:Kettle#2",
                                                     "whistle": [[0, 0], [2, 4]], "spouts": [{"width": 3}, {}]}}},
             {"name": "B", "components": {"Kettle": {}, "Kettle#big": {"litres": 9}}}])");
    const auto kettle = Find<Kettle>("A");
    EXPECT_EQ(kettle->litres, 2);
    EXPECT_EQ(static_cast<int>(kettle->traits), 1025);
    EXPECT_EQ(kettle->shape, Kettle::Shape::Square);
    EXPECT_EQ(kettle->glaze, Color::FromBytes(255, 0, 0, 128));
    EXPECT_FLOAT_EQ(kettle->whistle.Evaluate(0.5f), 1);
    EXPECT_EQ(kettle->spouts[0].width + kettle->spouts[1].width, 4);
    EXPECT_EQ(kettle->twin->litres, 9);
    EXPECT_TRUE(kettle->foundTwinOnWake);
}

// References written in a template stay within the copy they belong to. Three copies of Pot exist
// here, and each tip is found under its own lid. The nested one does not inherit "Gold" from the
// copy around it. An override of null removes the object.
TEST_F(Content, ATemplateIsPlacedWithParametersAndOverrides) {
    Load(R"([{"template": "Pot", "name": "A"},
             {"template": "Pot", "name": "B", "with": {"size": 5, "id": "Gold"}, "components": {"Kettle": {"twin": "A"}},
              "overrides": {"Tip": {"position": [0, 1, 0]}, "Handle": null}, "children": [{"template": "Pot"}]}])");
    const auto kettle = Find<Kettle>("B");
    EXPECT_EQ(kettle->litres, 5);
    EXPECT_EQ(kettle->spouts[0].tip->Owner().Path(), "B/GoldLid/Tip");
    EXPECT_EQ(kettle->spouts[0].tip->Position().y, 1);
    EXPECT_EQ(kettle->twin->spouts[0].tip->Owner().Path(), "A/PlainLid/Tip");
    EXPECT_EQ(Find<Kettle>("B/Pot")->spouts[0].tip->Owner().Path(), "B/Pot/PlainLid/Tip");
    EXPECT_FALSE(kettle->GetTransform().Find("Handle"));
}

TEST_F(Content, EachFaultGivesOneMessageThatSaysWhere) {
    AddFile("Loop.json", R"({"children": [{"template": "Loop"}]})");
    const auto kettle = [](const std::string& fields) {
        return R"([{"name": "A", "components": {"Kettle":)" + ("\n{" + fields) + "}}}]";
    };
    // Pairs of a scene and part of the one message it must give. Numbers fail at different stages:
    // 1e999 overflows while it is parsed, whereas 1e99 parses but does not fit a float. Likewise
    // 1e-999 and 1e-50 would both end as 0, which is reported and not quietly stored. The 100,000
    // open brackets must end in a message, not in a stack overflow, and a template that contains
    // itself must not be expanded for ever.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"objects\": [\n{\"name\": ", "Test.json:2: unexpected end of input"},
        {std::string(100'000, '['), "Test.json:1: nested too deeply"},
        {R"([{"name": "A", "name": "B"}])", "\"name\" is given twice"},
        {R"([{"name": "A", "postion": [0, 0, 0]}])", "Did you mean \"position\"?"},
        {R"([{"name": "A", "components": {"Ketle": {}}}])", "Did you mean \"Kettle\"?"},
        {R"([{"template": "Loop"}])", "Loop.json:1: the template \"Loop\" contains itself"},
        {R"([{"template": "Pot", "with": {"sise": 1}}])", "Did you mean \"size\"?"},
        {R"([{"template": "Pot", "overrides": {"Foot": {}}}])", "has no object \"Foot\""},
        {R"([{"name": "A", "components": {"Kettle": {"twin": "B"}}}, {"name": "B"}, {"name": "B"}])", "may be B or B"},
        {kettle(R"("liters": 1)"), "Test.json:2: Kettle has no field \"liters\". Did you mean \"litres\"?"},
        {kettle(R"("litres": "two")"), "Test.json:2: expected a number for \"litres\", not a text"},
        {kettle(R"("litres": 1e99)"), "too large"},
        {kettle(R"("litres": 1e999)"), "Test.json:2: number overflow parsing '1e999'"},
        {kettle(R"("litres": 1e-999)"), "Test.json:2: the number is too small to be told from 0"},
        {kettle(R"("litres": 1e-50)"), "Test.json:2: the number is too small to be told from 0"},
        {kettle(R"("spouts": [{}, {"width": -1}])"), "Test.json:2: \"width\" is at least 0, not -1"},
        {kettle(R"("cups": -2)"), "Test.json:2: expected a whole number from 0 to 4294967295, not -2"},
        {kettle(R"("traits": "Olde")"), "Did you mean \"Old\"?"},
        {kettle(R"("traits": 4)"), "Test.json:2: 4 has bits that no choice has: Old (1), Dented (2), Loud (1024)"},
        {kettle(R"("shape": 42)"), "Test.json:2: 42 is not one of the choices: Round (0), Square (1)"},
        {kettle(R"("shape": [])"), "Test.json:2: expected one of the choices, not a list"},
        {kettle(R"("shape": "Everything")"), "Test.json:2: \"Everything\" is not one of the choices"},
        {kettle(R"("nextScene": "Kitchn")"), "Test.json:2: there is no scene \"Kitchn\". Did you mean \"Kitchen\"?"},
        {R"([{"name": "A",
              "tag": "STAGEs"}])",
         "Test.json:2: there is no tag \"STAGEs\". Did you mean \"STAGES\"?"},
        {kettle(R"("twin": "Z")"), "there is no object \"Z\". Did you mean \"A\"?"},
        {kettle(R"("recipe": "boil")"), "there is no Recipe \"boil\""},
        {kettle(R"("recipe": "../content/Tea")"), "there is no Recipe"},
    };
    for (const auto& [scene, message] : cases) {
        Load(scene);
        // ElementsAre with a single matcher also fails on a second message, so a fault may not set
        // off others. Taking the errors leaves none for the next round.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
    }
}

TEST_F(Content, AFaultInAValueGivenToATemplateIsReportedWhereTheValueWasWritten) {
    // Parameters stand in for a tag, a component class and part of an object's name. With the
    // defaults, "${twin}Pot" becomes "OwnPot", the child below, so an unchanged Jug loads without
    // a fault.
    AddFile("Jug.json", R"({"parameters": {"kind": "Kettle", "twin": "Own", "mark": "STAGES"}, "tag": "${mark}",
                             "components": {"${kind}": {"twin": "${twin}Pot"}},
                             "children": [{"name": "OwnPot", "components": {"Kettle": {}}}]})");
    // Passes its own parameter on to Jug. A "Z" given to Tray becomes "ZPot" two templates further
    // in, and the message must still name the line where "Z" was written.
    AddFile("Tray.json",
            R"({"parameters": {"twin": "Own"}, "children": [{"template": "Jug", "with": {"twin": "$twin"}}]})");
    const std::pair<std::string, std::string> cases[] = {
        {R"({"template": "Jug", "with": {"kind": "Ketle"}})", "Test.json:3: there is no Component class \"Ketle\""},
        {R"({"template": "Jug", "with": {"twin": "Z"}})", "Test.json:3: there is no object \"ZPot\""},
        {R"({"template": "Jug", "with": {"mark": "STAGEs"}})", "Test.json:3: there is no tag \"STAGEs\""},
        {R"({"template": "Tray", "with": {"twin": "Z"}})", "Test.json:3: there is no object \"ZPot\""},
        {R"({"template": "Jug", "components": {"Kettle": {"shape": 7}}})", "Test.json:3: 7 is not one of the choices"},
    };
    for (const auto& [placing, message] : cases) {
        Load("[{\"template\": \"Jug\"},\n\n" + placing + "]");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message))) << placing;
    }
}

// Small slips, a difference in case and a "#2" at the end still lead to the right name. A text too
// unlike the names gets no suggestion at all.
TEST(Suggestion, IsTheNearestNameAndCostsNoMoreForALongerWrongOne) {
    const std::vector<std::string_view> names = {"Pendulum", "Pedal", "Bell", "BoxCollider", "Hinge"};
    const std::pair<std::string, std::string> cases[] = {
        {"Pendlum", " Did you mean \"Pendulum\"?"},
        {"Peddal", " Did you mean \"Pedal\"?"},
        {"bel", " Did you mean \"Bell\"?"},
        {"BoxColider#2", " Did you mean \"BoxCollider\"?"},
        {"Pendulums and bells", ""},
        {std::string(1 << 21, 'e'), ""},
    };
    for (const auto& [wrong, suggested] : cases) EXPECT_EQ(Suggestion(wrong, names), suggested) << wrong.size();

    // Counts the table cells that the search fills in. Unlike a measured time, the count is the
    // same on any machine.
    const auto work = [&](const std::string& wrong) {
        size_t cells = 0;
        NearestName(wrong, names, cells);
        return cells;
    };
    // The two extra letters make this the yardstick. Texts of 1,024 and 2,097,152 letters may cost
    // no more, whether they differ from the start or begin with a whole correct name.
    const size_t shortWork = work("Pendulumxx");
    for (const size_t length : {1 << 10, 1 << 21}) {
        EXPECT_LE(work(std::string(length, 'e')), shortWork) << length;
        EXPECT_LE(work("Pendulum" + std::string(length, 'x')), shortWork) << length;
    }
}

// "@Torn" refers to a template from a field. Both messages name Torn.json, where the fault lies,
// and not the scene that asked for it.
TEST_F(Content, ATemplateThatCannotBeBuiltIsNamedByItsFile) {
    AddFile("Torn.json", R"({"template": "Nowhere"})");
    Load(R"([{"name": "A", "components": {"Kettle": {"twin": "@Torn"}}}])");
    EXPECT_THAT(TakeErrors(), ElementsAre("Torn.json:1: there is no template \"Nowhere\"",
                                          "Torn.json:1: the template could not be loaded"));
}

// Following next twice from boil leads through pour back to boil.
TEST_F(Content, AssetsFormCyclesAndACopySharesListsButNotRunState) {
    const auto tea = LoadAsset<Recipe>(ActiveScene(), "Tea");
    EXPECT_EQ(tea->next, tea);
    EXPECT_EQ(tea->steps[0]->next->next, tea->steps[0]);
    EXPECT_FALSE(LoadAsset<Recipe>(ActiveScene(), "Coffee"));

    tea->timesCooked = 3;
    Owned<Recipe> copy = Copy(*tea);
    // Added after the copy was made, so a count of 2 in the copy proves that the list is shared.
    // The heat and timesCooked show the described and the undescribed fields.
    tea->notes->push_back("sweet");
    EXPECT_EQ(copy->heat, 80);
    EXPECT_EQ(copy->timesCooked, 0);
    EXPECT_EQ(copy->notes.size(), 2u);
    // A Ref does not keep its target alive: it turns empty once the owner is reset.
    const Ref<Recipe> held = copy.get();
    copy.reset();
    EXPECT_FALSE(held);
}

// The tip has no offset, so it lies at (1, 2, 3) exactly if the copy's spout points into the copy
// and not back into the template. The recipe is shared between the two. Searches leave the
// template's own Kettle out.
TEST_F(Content, AnInstanceRefersToItselfAndLeavesTheTemplateAsleep) {
    const auto pot = LoadTemplate(ActiveScene(), "Pot");
    const auto copy = Instantiate(pot, {1, 2, 3}, Quat::Identity)->Get<Kettle>();
    EXPECT_TRUE(copy->HasWoken());
    EXPECT_EQ(copy->spouts[0].tip->Position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(copy->recipe, pot->Get<Kettle>()->recipe);
    EXPECT_TRUE(pot->Get<Kettle>()->spouts[0].tip->Owner().IsTemplate());
    EXPECT_THAT(SceneObject::FindAllAnywhere<Kettle>(), ElementsAre(copy));
}

TEST_F(Content, AMethodIsCalledByNameWithCheckedArguments) {
    Load("Kitchen");
    const auto kettle = Find<Kettle>("Pot");
    const MethodInfo& fill = *kettle->GetType().FindMethod("Fill");
    // The Pot in Kitchen starts with 1 litre, so adding 2 gives 3, and steps[1] is pour with a
    // heat of 5. A Kettle given where a Recipe is expected throws.
    fill.Invoke(*kettle, std::vector<Value>{2, Ref<Object>(kettle->recipe->steps[1])});
    EXPECT_EQ(kettle->litres, 3);
    EXPECT_EQ(kettle->recipe->heat, 5);
    EXPECT_ANY_THROW(fill.Invoke(*kettle, std::vector<Value>{2, Ref<Object>(kettle)}));
}

TEST_F(Content, EachSceneReadsItsOwnAssetsAndASurvivorKeepsThem) {
    Load("Kitchen");
    const auto survivor = Find<Kettle>("Pot");
    // Changes Kitchen's Tea in memory. Yard reads the file anew and gets 80, while the survivor
    // keeps the changed asset after its scene has gone.
    survivor->recipe->heat = 1;
    SurviveSceneChanges(survivor->Owner());
    LoadScene("Yard");
    // LoadScene just asks for the change, which happens in the next frame.
    EXPECT_EQ(ActiveScene().Name(), "Kitchen");
    RunFrames();
    EXPECT_EQ(Find<Kettle>("Can")->recipe->heat, 80);
    EXPECT_EQ(survivor->recipe->heat, 1);
}

TEST_F(Content, AHeldBackSceneActivatesInALaterFrameThanItIsAllowed) {
    Load("Kitchen");
    Tracked listener;
    std::vector<std::string> heard;
    const auto loading = LoadSceneInBackground("Yard", LoadMode::Additive);
    // When loaded is raised, the loading counts as done and the new objects have woken, so a
    // listener may use them at once.
    SceneNotifications().loaded.Join(&listener, [&](Ref<Scene> scene, LoadMode) {
        EXPECT_TRUE(loading->IsDone() && Find<Kettle>("Can")->HasWoken());
        heard.push_back("+" + scene->Name());
    });
    SceneNotifications().unloaded.Join(&listener, [&](const std::string& name) { heard.push_back("-" + name); });

    // Without permission the loading waits at 0.9, however many frames pass.
    loading->AllowActivation(false);
    RunFrames(20);
    EXPECT_EQ(loading->Progress(), 0.9f);
    // Permission comes in the middle of a frame. That frame must end with the scene still waiting,
    // and the one after it activates it.
    Schedule(Phase::Input, [&] { loading->AllowActivation(true); });
    RunFrames();
    EXPECT_FALSE(loading->IsDone());
    RunFrames();
    EXPECT_EQ(ActiveScene().Name(), "Kitchen");

    const auto pot = Find("Pot");
    UnloadScene("Kitchen");
    // A scene that does not exist costs an error and nothing more: Yard stays, Kitchen is still
    // unloaded, and no listener hears of the failed load.
    LoadScene("Nowhere");
    RunFrames();
    ExpectError("there is no scene \"Nowhere\"");
    EXPECT_FALSE(pot);
    EXPECT_EQ(ActiveScene().Name(), "Yard");
    EXPECT_THAT(heard, ElementsAre("+Yard", "-Kitchen"));
}

TEST_F(Content, TheCheckAsksEachObjectWithoutWakingIt) {
    AddFile("Scenes/Shed.json", R"({"objects": [{"template": "Pot", "with": {"size": -1}, "active": false},
                                                 {"template": "Pot", "name": "Vat", "with": {"size": 101}}]})");
    CheckScene("Shed");
    EXPECT_THAT(TakeErrors(), ElementsAre("Scenes/Shed.json:1: Shed: Pot (Kettle): leaks",
                                          "Pot.json:2: Shed: Vat (Kettle): overflows"));
}

}  // namespace
