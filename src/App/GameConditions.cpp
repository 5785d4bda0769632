/*
 * Lets scripts ask about the running game. Each reader takes the words it needs once and returns a
 * condition, which looks up managers, scenes and canvases anew whenever it is evaluated, so it
 * keeps hold of none of them across a scene change. The answer is a Finding: whether the condition
 * holds, and a text that tells what was found. Conditions on numbers share Measuring, which lets a
 * missing value fail. The registrations at the end tie each reader to its word.
 */
#include <fmt/format.h>

#include <algorithm>

#include "Engine/Content/AssetStore.h"
#include "Engine/Content/Enumerators.h"
#include "Engine/Render/Screen.h"
#include "Engine/Script/ScriptConditions.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "KVT/Zelph/Core/Graphs/Value/ValueNode.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using Managers::StageManager;

namespace App {
namespace {

// Null both without a manager and without a current stage, so callers need to test only this one
// result.
StageManager::Control CurrentStage() {
    const auto stages = StageManager::Instance(true);
    return stages ? stages->GetCurrentStageControl() : nullptr;
}

bool IsMoving() {
    // A current stage proves that the manager exists, so its instance is used here without a test.
    return CurrentStage() && StageManager::Instance()->InTransition();
}

std::string Whereabouts() {
    if (!CurrentStage()) return "there is no stage";
    return (IsMoving() ? "on the way to " : "at ") + CurrentStage()->ControledStage->StageName;
}

/// Compares a number that may not be there yet.
ScriptCondition Measuring(ScriptWords& words, std::function<std::optional<float>()> measure) {
    // Runs after the caller has built its measure, so words taken for the measure, such as a
    // node's name, stand before the comparison in the script.
    return [measure = std::move(measure), compare = words.TakeComparison()] {
        const auto value = measure();
        // Without a value the condition fails, whatever the comparison is.
        return value ? Finding{compare(*value), fmt::format("it is {}", *value)} : Finding{false, "there is none"};
    };
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const auto& canvas : SceneObject::FindAllAnywhere<Canvas>()) {
        if (!canvas->IsLive()) continue;
        canvas->ForEachElement([&](RectElement& element, const Surroundings& surroundings) {
            const auto* text = dynamic_cast<Text*>(&element);
            // Opacity and alpha multiply: 0.8 of 0.6 is 0.48, which counts as unseen.
            if (!text || text->GetText().empty() || surroundings.opacity * text->GetColor().a < 0.5f) return;
            // The mask and the screen are each tested with the text's middle alone, so a text that
            // is partly cut off still counts while its middle shows.
            const Vec3 middle = surroundings.toCanvas.TransformPoint(ToVec3(text->GetRect().LocalRect().Center()));
            const bool masked = surroundings.clip && !surroundings.clip->Contains(middle.XY());
            if (!masked && Rect::FromMinMax({}, Screen::Size()).Contains(text->GetRect().ScreenPointAt({0.5f, 0.5f}))) {
                texts.push_back(text->GetText());
            }
        });
    }
    return texts;
}

ScriptCondition ReadStage(ScriptWords& words) {
    return [name = words.Take("a stage's name")] {
        // During a transition this is false even if the name already fits.
        return Finding{CurrentStage() && !IsMoving() && CurrentStage()->ControledStage->StageName == name,
                       Whereabouts()};
    };
}

ScriptCondition ReadMoving(ScriptWords&) {
    return [] { return Finding{IsMoving(), Whereabouts()}; };
}

ScriptCondition ReadFree(ScriptWords& words) {
    auto flags = EnumeratorsOf<GameControlingFlagsEnum>();
    // Walks a fresh list, since the assignment inside replaces the contents of flags. Without a
    // flag's name, all of them have to be free.
    for (const Enumerator& flag : EnumeratorsOf<GameControlingFlagsEnum>()) {
        if (words.Accept(flag.name)) flags = {flag};
    }
    return [flags] {
        const auto control = LogicControllerManager::Instance(true);
        if (!control) return Finding{false, "there are no control flags"};
        std::vector<std::string> locked;
        for (const Enumerator& flag : flags) {
            if (!control->CheckControl(GameControlingFlagsEnum{flag.value})) locked.push_back(flag.name);
        }
        return Finding{locked.empty(), fmt::format("locked: {}", fmt::join(locked, ", "))};
    };
}

ScriptCondition ReadValue(ScriptWords& words) {
    return Measuring(words, [name = words.Take("a value node's name")]() -> std::optional<float> {
        for (const auto& scene : LoadedScenes()) {
            for (const auto& asset : AssetStore::Of(*scene).Assets()) {
                const auto* node = dynamic_cast<const Graphs::Value::ValueNode*>(asset.get());
                // The first loaded node of that name wins; with none the condition fails.
                if (node && node->NodeName() == name) return node->Value();
            }
        }
        return std::nullopt;
    });
}

ScriptCondition ReadText(ScriptWords& words) {
    return [part = words.Take("a text")] {
        const auto texts = VisibleTexts();
        // A part of a shown text is enough, but upper and lower case must agree.
        const auto hasPart = [&](const std::string& text) { return text.find(part) != text.npos; };
        return Finding{std::ranges::any_of(texts, hasPart), fmt::format("shown: \"{}\"", fmt::join(texts, "\", \""))};
    };
}

ScriptCondition ReadView(ScriptWords& words) {
    const bool horizontal = words.Accept("x");
    // Fails while the script's words are read, not when the condition is evaluated.
    if (!horizontal && !words.Accept("y")) throw std::runtime_error("x or y is missing");
    return Measuring(words, [horizontal]() -> std::optional<float> {
        if (!CurrentStage()) return std::nullopt;
        return StageManager::Instance()->GetInternalModuleValues()[horizontal ? 0 : 1];
    });
}

ScriptCondition ReadZoom(ScriptWords& words) {
    return Measuring(words, []() -> std::optional<float> {
        const auto camera = Managers::CameraManager::Instance(true);
        return camera ? std::optional(camera->ZoomPhase()) : std::nullopt;
    });
}

}  // namespace

ENGINE_SCRIPT_CONDITION("stage", ReadStage);
ENGINE_SCRIPT_CONDITION("moving", ReadMoving);
ENGINE_SCRIPT_CONDITION("free", ReadFree);
ENGINE_SCRIPT_CONDITION("value", ReadValue);
ENGINE_SCRIPT_CONDITION("text", ReadText);
ENGINE_SCRIPT_CONDITION("view", ReadView);
ENGINE_SCRIPT_CONDITION("zoom", ReadZoom);

}  // namespace App
