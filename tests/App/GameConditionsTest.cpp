/*
 * Builds two tiny chapters, East and West, from one piece of JSON, each with a door whose far side
 * loads the other. Scripts then play them: one checks what the conditions on texts, values, stages
 * and control flags accept, the other goes back and forth and asks that the flags are free after
 * each change.
 */
#include "Engine/Text/Strings.h"
#include "Support/PlayTest.h"

using namespace Engine;

namespace {

/// A chapter whose door leads to a porch, from which the player leaves for the other chapter.
constexpr char Chapter[] = R"({
    "assets": {
        "Story": {"type": "ValueGraph", "progress": {"Left": {}}},
        "Stages": {"type": "StageGraph", "StageNodes": {
            "Room": {"StageCameraModule": {"type": "SimplePointCameraModule", "SimplePointID": "Room"}, "to": "Porch"},
            "Porch": {"StageCameraModule": {"type": "SimplePointCameraModule", "SimplePointID": "Porch"},
                      "StoreLastVisitedStage": false}}}},
    "objects": [
        {"template": "Templates/Chapter", "with": {"start": "Room"}},
        {"name": "Door", "position": [0, 0, 3], "layer": "StageCollider",
         "components": {"BoxCollider": {}, "StageEnterHandler": {"PairedStageControl": "Porch"}}},
        {"name": "Sign", "components": {"Canvas": {}}, "children": [
            {"name": "Shown", "components": {"Text": {"text": "Welcome to HERE"}}},
            {"name": "Faded", "components": {"Text": {"text": "Faded", "color": "#ffffff00"}}},
            {"name": "Parked", "components": {"RectTransform": {"position": [5000, 0]}, "Text": {"text": "Parked"}}}]},
        {"name": "Stages", "tag": "STAGES", "children": [
            {"name": "Room", "components": {"StageControl": {"id": "Room", "ControledStage": "Room"}}},
            {"name": "Porch", "position": [0, 0, 2], "components": {"StageControl": {"id": "Porch", "ControledStage": "Porch",
                "graphs": {"on": {"stageEnterAfterTr": [
                    {"type": "ValueNodeManualBoolSet", "valueNodeList": "Left", "valueToSet": true},
                    {"type": "LoadLevelByAdditiveSystem", "loadedScene": "Loading", "unloadedScene": "HERE", "nextScene": "NEXT"}]}}}}}]}]})";

class GameConditions : public PlayTest {
public:
    GameConditions() {
        // For East, HERE becomes East and NEXT becomes West; the second pair swaps them, so the
        // two scenes lead to each other without end.
        for (auto [here, there] : {std::pair{"East", "West"}, {"West", "East"}}) {
            AddFile(fmt::format("Scenes/{}.json", here), ReplaceAll(ReplaceAll(Chapter, "HERE", here), "NEXT", there));
        }
        Load("Start");
        Load("East");
    }
};

// "to East" is matched as a part of "Welcome to East". Faded has zero alpha and Parked lies 5000
// to the side, so neither counts as shown. A value that the graph lacks meets no comparison, not
// even = 0. Right after the double tap the walk is under way: the stage is not yet Porch, and
// UseInventory is free while the flags as a whole are not.
TEST_F(GameConditions, SeeValuesAndOnlyTheTextsThatShow) {
    Play(R"(until stage Room
            expect text "to East"
            expect not text Faded
            expect not text Parked
            expect value Left = 0
            expect not value Unknown = 0
            double-tap Door
            expect not stage Porch
            expect free UseInventory
            expect not free
            until value Left > 0)");
}

// The fixture starts in East and each door leads to the other scene, so the list has to begin with
// West and alternate.
TEST_F(GameConditions, SlowFiveSceneChangesInARowEachEndWithEveryFlagFree) {
    for (const char* next : {"West", "East", "West", "East", "West"}) {
        Play(fmt::format(R"(until stage Room
                            double-tap Door
                            until scene Loading
                            until scene {0}
                            until stage Room
                            wait 0.5
                            expect scene {0}
                            expect free)",
                         next));
    }
}

}  // namespace
