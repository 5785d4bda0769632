#pragma once

#include <string>

#include "KVT/General/DesingPatterns/MonoSingleton.h"

namespace KVT::Zelph::Core::Graphs::Value {
class ValueGraph;
class ValueNode;
}  // namespace KVT::Zelph::Core::Graphs::Value

namespace KVT::Zelph::Core::Managers {

/// Has the game saved whenever a checkpoint of the progress graph changes.
class CheckPointManager : public General::DesingPatterns::MonoSingleton<CheckPointManager> {
public:
    using ValueGraph = Graphs::Value::ValueGraph;
    using ValueNode = Graphs::Value::ValueNode;

    /// While one lives, changes of values save nothing. Not for use across a routine's wait.
    class Suspension {
    public:
        Suspension();
        ~Suspension();
        Suspension(const Suspension&) = delete;
        Suspension& operator=(const Suspension&) = delete;

    private:
        Engine::Ref<CheckPointManager> suspended;  ///< Empty when it was not listening anyway.
    };

    static void Describe(Engine::Type<CheckPointManager>& type);

    Engine::Ref<ValueGraph> ValueProgressGraph() const { return _valueProgressGraph; }
    void SetValueProgressGraph(Engine::Ref<ValueGraph> value) { _valueProgressGraph = value; }

    void deactivateReceiveValueNodeChanges();
    /// Listens once, however often it is called.
    void activateReceiveValueNodeChanges();

    /// For tracing: adds a value that is true to a list, and writes that to the development log.
    void ValueProgressGraph_ValueNodeChanged(ValueNode& valNode);

    Engine::Event<> SaveGameDevice;
    Engine::Event<> SaveGameCloud;  ///< Once the device's files are written.

protected:
    /// Not before: the load phase restores values, which must not count as reaching them.
    void Start() override { activateReceiveValueNodeChanges(); }
    void OnDestroy() override;

private:
    void _checkCheckpoint(ValueNode& valNode);

    Engine::Ref<ValueGraph> _valueProgressGraph;
    std::string changeLog = "\n";
    bool listening = false;
};

}  // namespace KVT::Zelph::Core::Managers
