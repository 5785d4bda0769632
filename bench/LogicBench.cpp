/*
 * Times one signal through a graph of a thousand nodes against a thousand virtual calls, and
 * counts what such a signal allocates. The graph is written as JSON, added to the content library
 * as a scene and opened from there, which creates the handler that the signal is sent to.
 */
#include "Engine/Content/ContentLibrary.h"
#include "Engine/Content/Scenes.h"
#include "KVT/Zelph/Core/GraphicalLogicHandler.h"
#include "Ratio.h"

using namespace Engine;
using KVT::Zelph::Core::GraphicalLogicHandler;

namespace {

constexpr int ChainLength = 1000;

struct Callee {
    virtual ~Callee() = default;
    virtual void Call() = 0;
};

template <int Step>
struct Counter : Callee {
    void Call() override { count += Step; }
    int count = 0;
};

std::string ChainScene() {
    std::string steps = R"({"type": "Reroute"})";
    // The first node stands without a comma before it, so this adds the other 999.
    for (int i = 1; i < ChainLength; ++i) steps += R"(, {"type": "Reroute"})";
    return R"({"objects": [{"name": "Logic", "components": {"CoreTimingManager": {}, "ComponentsManager": {},
               "GraphicalLogicHandler": {"graphs": {"on": {"go": [)" +
           steps + "]}}}}}]}";
}

void SignalThroughInstantNodes(benchmark::State& state) {
    World world(BenchOptions());
    WorldLocal<ContentLibrary>().Add("Scenes/Chain.json", ChainScene());
    OpenScene("Chain");
    GraphicalLogicHandler& handler = *SceneObject::FindAnywhere<GraphicalLogicHandler>();
    // The name is built once, outside the work that is timed and counted.
    const auto signal = [&, go = std::string("go")] { handler.OnReceiveSignal(handler, go, false); };

    // Two classes, or the compiler would see through the calls.
    std::vector<std::unique_ptr<Callee>> callees;
    callees.push_back(std::make_unique<Counter<1>>());
    while (callees.size() < ChainLength) callees.push_back(std::make_unique<Counter<2>>());

    MeasureRatio(state, 20, signal, [&] {
        for (const auto& callee : callees) callee->Call();
    });
    // Counted after the timed runs, so whatever the first signals set up is left out.
    state.counters["allocations"] = static_cast<double>(CountAllocations(signal));
}

BENCHMARK(SignalThroughInstantNodes)->Iterations(200);

}  // namespace
