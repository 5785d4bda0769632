/*
 * Listens to the value graph and raises the save events when a checkpoint node reports a change.
 * Joining and leaving the graph's event go through one pair of methods, which Start, OnDestroy and
 * Suspension share, and the listening flag tells a Suspension whether there is anything to pause.
 */
#include "KVT/Zelph/Core/Managers/CheckPointManager.h"

#include "Engine/Content/Type.h"
#include "Engine/Text/Numbers.h"
#include "KVT/General/Debugging/Logging.h"
#include "KVT/Zelph/Core/Graphs/Value/ValueGraph.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"

namespace KVT::Zelph::Core::Managers {
namespace {

using namespace Engine;
using namespace General::Debugging;

std::string CurrentStageName() {
    // Any link from the manager to the stage may be missing, as the name only serves the log.
    const auto stages = StageManager::Instance();
    const auto stage = stages ? stages->GetCurrentStageControl() : nullptr;
    return stage && stage->ControledStage ? stage->ControledStage->StageName : "";
}

}  // namespace

ENGINE_TYPE(CheckPointManager, Behaviour);

CheckPointManager::Suspension::Suspension() {
    const auto manager = Instance(true);
    // A nested Suspension finds the manager no longer listening and holds nothing, so only the
    // outer one resumes it.
    if (!manager || !manager->listening) return;
    suspended = manager;
    manager->deactivateReceiveValueNodeChanges();
}

CheckPointManager::Suspension::~Suspension() {
    if (suspended) suspended->activateReceiveValueNodeChanges();
}

void CheckPointManager::Describe(Type<CheckPointManager>& type) {
    type.Field("valueProgressGraph", &CheckPointManager::_valueProgressGraph);
}

void CheckPointManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    // Leaves the event, so that the graph does not call a manager that is gone.
    deactivateReceiveValueNodeChanges();
}

void CheckPointManager::deactivateReceiveValueNodeChanges() {
    listening = false;
    if (_valueProgressGraph) _valueProgressGraph->ValueNodeChanged.LeaveAll(this);
}

void CheckPointManager::activateReceiveValueNodeChanges() {
    // Leaving first prevents a second entry, which would save twice for one change.
    deactivateReceiveValueNodeChanges();
    listening = true;
    if (_valueProgressGraph) _valueProgressGraph->ValueNodeChanged.Join(this, &CheckPointManager::_checkCheckpoint);
}

void CheckPointManager::_checkCheckpoint(ValueNode& valNode) {
    const auto* progress = dynamic_cast<Graphs::Value::ProgressValueNode*>(&valNode);
    if (!progress) return;
    Logging::LogBugReport(fmt::format("ValNodeName:{} Val:{} Stage:{}", progress->NodeName(),
                                      FormatFloat(progress->Value()), CurrentStageName()),
                          LoggingTagsEnum::PROGRESSNODE);
    // Other progress nodes are logged but save nothing. A checkpoint saves whatever its new value
    // is.
    if (!progress->IsCheckPoint()) return;
    SaveGameDevice.Raise();
    SaveGameCloud.Raise();
}

void CheckPointManager::ValueProgressGraph_ValueNodeChanged(ValueNode& valNode) {
    if (!valNode.GetValueAsBool()) return;
    changeLog += valNode.NodeName() + "\n";
    Logging::Log(changeLog);
}

}  // namespace KVT::Zelph::Core::Managers
