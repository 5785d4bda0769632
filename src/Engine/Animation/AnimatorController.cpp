/*
 * Fills a controller from its JSON and links the names in it to indices. The readers come first
 * and only collect parameters, states and transitions; OnLoaded then resolves what the transitions
 * refer to, since a transition may name a state that is written after it. States and transitions
 * at the top level go into layer 0, which exists from the start, and "layers" adds further ones
 * behind it.
 */
#include "Engine/Animation/AnimatorController.h"

#include <algorithm>

#include "Engine/Content/Type.h"

namespace Engine {
namespace {

// The first match wins, so a later entry with the same name is not reachable through this lookup.
template <class T>
int IndexOfName(const std::vector<T>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &T::name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// A bool becomes 0 or 1, so that bools, integers and triggers can all be compared as integers.
int ReadNumber(const Json& json) {
    return json.IsBool() ? json.AsBool() : json.AsInt();
}

}  // namespace

ENGINE_TYPE(StateBehaviour, Asset);
ENGINE_TYPE(AnimatorController, Asset);

bool AnimatorController::Condition::Holds(int actual) const {
    switch (test) {
    case Test::Equals: return actual == value;
    case Test::Differs: return actual != value;
    case Test::Above: return actual > value;
    case Test::Below: return actual < value;
    }
    return false;
}

// The target and the conditions are not fields of the file; Link works them out from "to" and
// "when".
void AnimatorController::Transition::Describe(Type<Transition>& type) {
    type.Field("to", &Transition::to)
        .Field("when", &Transition::when)
        .Field("duration", &Transition::duration)
        .AtLeast(0)
        .Field("exitTime", &Transition::exitTime);
}

void AnimatorController::State::Describe(Type<State>& type) {
    type.Field("clip", &State::clip)
        .Field("speed", &State::speed)
        .Field("transitions", &State::transitions)
        .Field("behaviours", &State::behaviours);
}

void AnimatorController::Layer::Describe(Type<Layer>& type) {
    type.Field("weight", &Layer::weight).Key("states", &Layer::ReadStates).Field("anyState", &Layer::anyState);
}

void AnimatorController::Layer::ReadStates(const Json& json, ContentReader& reader) {
    // The name comes from the state's key. The order of the keys becomes the order of the indices,
    // and so decides which state the layer begins in.
    for (const Json& written : json.Members()) states.emplace_back(reader.Read<State>(written)).name = written.Key();
}

int AnimatorController::Layer::FindState(std::string_view name) const {
    return IndexOfName(states, name);
}

void AnimatorController::Describe(Type<AnimatorController>& type) {
    type.Key("parameters", &AnimatorController::ReadParameters)
        .Key("states", &AnimatorController::ReadStates)
        .Key("anyState", &AnimatorController::ReadAnyState)
        .Key("layers", &AnimatorController::ReadLayers);
}

int AnimatorController::FindParameter(std::string_view name) const {
    return IndexOfName(parameters, name);
}

void AnimatorController::ReadParameters(const Json& json, ContentReader&) {
    for (const Json& written : json.Members()) {
        // For example, "trigger" gives a trigger at 0, true gives an initial value of 1, and 3
        // gives 3.
        const bool trigger = written.IsString() && written.AsString() == "trigger";
        parameters.push_back({written.Key(), trigger ? 0 : ReadNumber(written), trigger});
    }
}

void AnimatorController::ReadAnyState(const Json& json, ContentReader& reader) {
    reader.Read(json, layers[0].anyState);
}

void AnimatorController::ReadLayers(const Json& json, ContentReader& reader) {
    // The first entry here becomes layer 1, because layer 0 is there already.
    for (const Json& written : json.Items()) layers.push_back(reader.Read<Layer>(written));
}

void AnimatorController::OnLoaded(ContentReader&) {
    for (Layer& layer : layers) {
        for (Transition& transition : layer.anyState) Link(transition, layer);
        for (State& state : layer.states) {
            for (Transition& transition : state.transitions) Link(transition, layer);
        }
    }
}

// The target is an index into the given layer, so a transition can only lead to a state of its own
// layer.
void AnimatorController::Link(Transition& transition, const Layer& layer) const {
    if (!transition.when.IsNull()) {
        for (const Json& written : transition.when.Members()) transition.conditions.push_back(ReadCondition(written));
    }
    // With neither conditions nor an exit time, nothing would hold the transition back, so it
    // waits for the end of the clip. An exit time that was written stays.
    if (transition.conditions.empty() && !transition.exitTime) transition.exitTime = 1;
    transition.target = layer.FindState(transition.to);
    if (transition.target < 0) throw std::runtime_error(fmt::format("there is no state \"{}\"", transition.to));
}

// With a parameter "speed", {"speed": {"above": 3}} holds from 4 upwards, while {"speed": 3} holds
// at 3 alone.
AnimatorController::Condition AnimatorController::ReadCondition(const Json& json) const {
    using enum Condition::Test;
    const int parameter = FindParameter(json.Key());
    if (parameter < 0) json.Fail(fmt::format("there is no parameter \"{}\"", json.Key()));
    if (!json.IsObject()) return {parameter, Equals, ReadNumber(json)};
    // The words are tried in this order and the first one found decides; the condition holds just
    // one test.
    for (const auto& [word, test] : {std::pair{"not", Differs}, {"above", Above}, {"below", Below}}) {
        if (const Json* value = json.Find(word)) return {parameter, test, ReadNumber(*value)};
    }
    json.Fail("expected \"not\", \"above\" or \"below\"");
}

}  // namespace Engine
