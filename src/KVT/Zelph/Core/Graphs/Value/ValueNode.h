#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Object.h"

namespace KVT::Zelph::Core::Graphs::Value {

class ValueGraph;

/// A named number of the story's progress.
class ValueNode : public Engine::Asset {
public:
    static constexpr int DefaulValueID = 0;

    static void Describe(Engine::Type<ValueNode>& type);

    float Value() const { return _value; }
    /// A real change raises the parent graph's ValueNodeChanged inside the call.
    void SetValue(float value);
    bool GetValueAsBool() const { return _value != 0; }

    /// The value at a fresh start.
    float InitValue() const { return _initValue; }
    void SetInitValue(float value) { _initValue = value; }

    /// The key of the saved value. A node that a graph declares has the name that it is declared by.
    const std::string& NodeName() const { return _nodeName; }
    void SetNodeName(std::string value) { _nodeName = std::move(value); }

    /// What must be done before this, and what a checkpoint saves with it.
    std::vector<Engine::Ref<ValueNode>>& DependencyList() { return _dependencyList; }

    int ValueNodeID() const { return _valueNodeID; }
    void SetValueNodeID(int value) { _valueNodeID = value; }
    bool SendChangeEvent() const { return _sendChangeEvent; }
    void SetSendChangeEvent(bool value) { _sendChangeEvent = value; }
    Engine::Ref<ValueGraph> ParentGraph() const { return _parentGraph; }
    void SetParentGraph(Engine::Ref<ValueGraph> value) { _parentGraph = value; }

    /// "ID:12 Door".
    std::string ToString() const;

private:
    friend class ValueGraph;

    static constexpr char Unnamed[] = "Value";

    int _valueNodeID = DefaulValueID;
    std::string _nodeName = Unnamed;
    std::vector<Engine::Ref<ValueNode>> _dependencyList;
    bool _sendChangeEvent = true;
    Engine::Ref<ValueGraph> _parentGraph;
    float _value = 0;
    float _initValue = 0;
};

/// A value that is saved with the checkpoint that depends on it, or is a checkpoint itself.
class ProgressValueNode : public ValueNode {
public:
    static void Describe(Engine::Type<ProgressValueNode>& type);

    bool IsCheckPoint() const { return _isCheckPoint; }
    void SetIsCheckPoint(bool value) { _isCheckPoint = value; }

private:
    bool _isCheckPoint = false;
};

}  // namespace KVT::Zelph::Core::Graphs::Value
