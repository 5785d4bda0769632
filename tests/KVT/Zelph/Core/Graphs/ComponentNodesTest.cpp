/*
 * Checks the graph nodes that switch, add or remove components on an object, and the managers and
 * puzzles that react to such changes. Most nodes are run from one table: each gets a freshly
 * loaded Prop, must fire its output, and is judged by a small function that looks at Prop
 * afterwards. The remaining tests cover an object that is still hidden, renderers that follow the
 * progress of the game through their parents, and a puzzle that reports its solution to a stage.
 */
#include "Engine/Content/Type.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/OcclusionPortal.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Splines/Spline.h"
#include "KVT/Zelph/Core/InputControl/DoubleClickHandler.h"
#include "KVT/Zelph/Core/Inventory/InventoryItemPlace.h"
#include "KVT/Zelph/Core/Managers/ComponentsManager.h"
#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"
#include "Support/ChapterTest.h"

using namespace Engine;
using namespace KVT::Zelph::Core;

namespace Testing {

/// Solved whenever it is tried at its stage.
class Trivial : public MiniGames::BaseMiniGame {
public:
    using BaseMiniGame::CheckEndMiniGame;

private:
    bool IsMiniGameFinished() override { return correctStageUsage(); }
};
// Registering the type lets the scenes below name Trivial as a component and lets a test find its
// inherited fields by name.
ENGINE_TYPE(Trivial, MiniGames::BaseMiniGame);

}  // namespace Testing

namespace {

using ComponentNodes = GraphTest;

TEST_F(ComponentNodes, ChangeWhatTheyName) {
    using InputControl::StageEnterHandler;
    // Each text follows "type": directly, so it begins with the name of the node and goes on with
    // its fields. Two cases pin down what must stay as it was: DeactivateComponent leaves a
    // BoxCollider enabled, and EnableMesh for a SkinnedMeshRenderer leaves the MeshRenderer alone.
    const std::pair<const char*, bool (*)(SceneObject&)> cases[] = {
        {R"("DeactivateComponent", "aoID": "Prop", "objectComponent": "SplineCursor")",
         [](SceneObject& prop) { return !prop.Get<SplineCursor>()->Enabled(); }},
        {R"("DeactivateComponent", "aoID": "Prop", "objectComponent": "BoxCollider")",
         [](SceneObject& prop) { return prop.Get<BoxCollider>()->Enabled(); }},
        {R"("RemoveComponent", "aoID": "Prop", "objectComponent": "OcclusionPortal")",
         [](SceneObject& prop) { return prop.GetAll<OcclusionPortal>().size() == 1; }},
        {R"("EnableMesh", "aoID": "Prop")", [](SceneObject& prop) { return !prop.Get<MeshRenderer>()->Enabled(); }},
        {R"("EnableMesh", "aoID": "Prop", "typeRenderer": "SkinnedMeshRenderer")",
         [](SceneObject& prop) { return prop.Get<MeshRenderer>()->Enabled(); }},
        {R"("OcclusionPortalLogicNode", "listOfIDObjects": "Prop", "operation": "Close")",
         [](SceneObject& prop) { return !prop.GetAll<OcclusionPortal>()[1]->open; }},
        {R"("ParticleSystemManipulation", "listOfIDObjects": "Prop")",
         [](SceneObject& prop) { return prop.Get<ParticleSystem>()->IsEmitting(); }},
        {R"("StageEnterHandlerComponent", "objectToChange": "Prop", "newStageEnterHandler": true)",
         [](SceneObject& prop) { return prop.GetAll<StageEnterHandler>().size() == 1; }},
        {R"("StageEnterHandlerComponent", "objectToChange": "Prop", "newStageEnterHandler": true, "removeWholeComponent": true)",
         [](SceneObject& prop) { return !prop.Get<StageEnterHandler>(); }},
        {R"("InventoryPlaceComponent", "objectToChange": "Prop", "newInventoryItemPlace": true, "graphicalLogicHandlerID": "Logic")",
         [](SceneObject& prop) {
             // The place must have moved Prop off layer 0 and found the logic handler by its ID.
             return prop.Layer() != 0 && prop.Get<Inventory::InventoryItemPlace>()->graphicalLogicHandler;
         }},
        {R"("MiniGame", "aoID": "Prop")", [](SceneObject& prop) { return prop.Get<Testing::Trivial>()->InMiniGame(); }},
    };
    for (const auto& [node, holds] : cases) {
        // The scene is loaded again for every case, since some of them remove components. Prop has
        // two portals on purpose: removing must take only one of them, while closing is checked on
        // the second and so has to reach beyond the first.
        LoadSteps(Marked(fmt::format(R"("type": {})", node)), R"({"name": "Prop", "components": {
            "IdentifiableComponent": {"id": "Prop"}, "SplineCursor": {}, "BoxCollider": {}, "MeshRenderer": {},
            "OcclusionPortal": {}, "OcclusionPortal#2": {}, "ParticleSystem": {"playOnEnable": false}, "Trivial": {}}})");
        EXPECT_EQ(Send(), "1") << node;
        EXPECT_TRUE(holds(*Find("Prop"))) << node;
    }
}

// The object is switched off once it has registered, so the first step adds the place to an
// inactive object and the second step activates it. The place must then have woken, and the layer
// must still be 0.
TEST_F(ComponentNodes, APlaceAddedToAHiddenObjectCanLeaveItsLayerAlone) {
    LoadSteps(
        R"([{"type": "InventoryPlaceComponent", "objectToChange": "Niche", "newInventoryItemPlace": true, "dontOverrideLayer": true},
                  {"type": "SceneObjectManipulation", "listOfIDObjects": "Niche"}])",
        R"({"name": "Niche", "components": {"IdentifiableComponent": {"id": "Niche", "deactivateAfterRegistration": true}}})");
    Send();
    EXPECT_TRUE(Find<Inventory::InventoryItemPlace>("Niche")->HasWoken());
    EXPECT_EQ(Find("Niche")->Layer(), 0);
}

// Child has no progress points of its own and follows Parent, which it names by ID and which
// stands after it in the scene.
TEST_F(ComponentNodes, RendererGroupsFollowProgressAndTheirParents) {
    LoadGraph("{}", R"(
        {"name": "Child", "components": {"MeshRenderer": {},
            "IdentifiableOptComponent": {"id": "Child", "IDOptParent": "Parent", "RenderersUnderMe": "."}}},
        {"name": "Parent", "components": {"IdentifiableOptComponent": {"id": "Parent", "FinalEnabledValue": false,
            "GameProgressPoints": [{"ValNode": "A"}, {"ValNode": "B", "EnabledValue": true}]}}})");
    // The values are never reset, so the steps add up. C is not in the list and changes nothing.
    // Once A is reached, the next point is B, whose EnabledValue shows the child; once B is
    // reached too, no point is left and FinalEnabledValue hides it.
    for (auto [reached, shown] : {std::pair{"C", false}, {"A", true}, {"B", false}}) {
        ValueNamed(reached).SetValue(1);
        // Setting a value is followed by an explicit refresh, and only then is the renderer
        // checked.
        Managers::ComponentsManager::Instance()->RefreshOptimizationComponents();
        EXPECT_EQ(Find<MeshRenderer>("Child")->Enabled(), shown) << reached;
    }
}

using Puzzles = ChapterTest;

TEST_F(Puzzles, ReportTheirSolutionByTheirOwnSignalOnlyAtTheirStageAndEveryTime) {
    const auto puzzle = Find("Lamp")->Add<Testing::Trivial>();
    // The receiver and the signal are set by name through the type. Both are filled in before Lamp
    // is activated.
    puzzle->GetType().FindField("IReceiveSignalHandler")->Set(*puzzle, Ref<Object>(Find("Stages/Desk")));
    puzzle->GetType().FindField("MGFinishedSignal")->Set(*puzzle, std::string("LampLit"));
    Find("Lamp")->SetActive(true);
    AddGraph("Stages/Desk", R"({"on": {"LampLit": )" + Mark("solved") + "}}");
    // The current stage is not yet Desk, so this attempt must neither finish the puzzle nor send
    // its signal.
    puzzle->CheckEndMiniGame();
    EXPECT_FALSE(puzzle->MinigameAlreadyFinished());

    Stages().SetNewStage(Stage("Desk"));
    // Being finished does not silence the puzzle: the second check signals again, which gives two
    // marks.
    puzzle->CheckEndMiniGame();
    puzzle->CheckEndMiniGame();
    EXPECT_TRUE(puzzle->MinigameAlreadyFinished());
    EXPECT_EQ(TakeTrail(), "solved solved");
}

}  // namespace
