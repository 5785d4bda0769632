/*
 * Runs the portal power: switching it, teleporting through a portal and animating the material
 * that the portals share. Switching goes through serveEnablePower, which shows or hides the
 * portals, tells the stage and, when turning off, cancels a teleport under way. Two routines share
 * teleportElapsedTime: TeleportingProgress counts it up, TeleportingCancel winds it back to 0, and
 * starting either stops the other. Each frame measures anew which world the camera is in and,
 * while the power is on, refreshes the material.
 */
#include "KVT/Zelph/Core/Managers/PowersManager.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/ParticleSystem.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "KVT/Zelph/Core/Managers/AudioManager.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "KVT/Zelph/Core/Managers/GlobalInputManager.h"
#include "KVT/Zelph/Core/Managers/InventoryManager.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"
#include "KVT/Zelph/Core/Powers/Portal.h"
#include "KVT/Zelph/Helpers/Tags.h"

using namespace Engine;

namespace KVT::Zelph::Core::Managers {
namespace {

const ShaderName MyScaleMatProperty = "_MyScale";

Vec3 CameraPosition() {
    return CameraManager::Instance()->GameCamera()->GetTransform().Position();
}

bool PowersAreFree() {
    return LogicControllerManager::Instance()->CheckControl(GameControlingFlagsEnum::UsePowers);
}

}  // namespace

ENGINE_TYPE(PowersManager, Behaviour);

void PowersManager::Describe(Type<PowersManager>& type) {
    type.Field("WorldRootPresent", &PowersManager::WorldRootPresent)
        .Field("WorldRootPast", &PowersManager::WorldRootPast)
        .Field("TeleportTime", &PowersManager::TeleportTime)
        .Field("curveTransformWhenTPCanceled", &PowersManager::curveTransformWhenTPCanceled)
        .Field("FloatShaderAnims", &PowersManager::FloatShaderAnims)
        .Field("ColorShaderAnims", &PowersManager::ColorShaderAnims)
        .Field("weightDuration", &PowersManager::weightDuration)
        .Field("weightCurve", &PowersManager::weightCurve)
        .Field("SuccessfulPortParticlePrefab", &PowersManager::SuccessfulPortParticlePrefab)
        .Field("PercentageOfMyScaleForHackResetForPortailInPlayerTime",
               &PowersManager::PercentageOfMyScaleForHackResetForPortailInPlayerTime)
        .Field("traverseTimeAudioItem", &PowersManager::traverseTimeAudioItem)
        .Property("PowerActive", &PowersManager::PowerActive)
        .Property("PlayerInPresent", &PowersManager::PlayerInPresent)
        .Method("reverseCurrentActivePower", &PowersManager::reverseCurrentActivePower);
}

void PowersManager::RecalculateBetweenWorldPosition() {
    if (!WorldRootPresent || !WorldRootPast) return;
    // The present is a sphere around its root, with half the distance between the roots as its
    // radius. With roots 100 apart, a camera 50 away is still in the present and one 51 away is in
    // the past. The radius is the one Start stored.
    playerInPresent = Distance(WorldRootPresent->Position(), CameraPosition()) <= MagnitudeHalfWorldOffset;
}

bool PowersManager::IsObjectInPresentBubble(const Transform& object) const {
    if (!WorldRootPresent || !WorldRootPast) return false;
    const Vec3 present = WorldRootPresent->Position();
    // The same sphere, but measured from the roots at each call, so the answer does not depend on
    // Start having run.
    return Distance(present, object.Position()) <= Distance(present, WorldRootPast->Position()) / 2;
}

void PowersManager::enabledPower(bool enable) {
    // Asking for the state that already holds raises no event and restarts no fade.
    if (enable != powerActive) serveEnablePower(enable);
}

void PowersManager::reverseCurrentActivePower() {
    // These conditions concern the button alone. The UsePowers lock is tested in serveEnablePower,
    // which can still refuse.
    if (canUsePowerUIButton && !InventoryManager::Instance()->IsShowingItem()) serveEnablePower(!powerActive);
}

void PowersManager::activateUsePower() {
    canUsePowerUIButton = true;
    CanUsePowerUIButtonChanged.Raise();
}

void PowersManager::deactivateUsePower(bool enablePower) {
    // Despite its name, enablePower asks for an active power to be switched off along with the
    // button; with false the power stays as it is.
    if (enablePower && powerActive) serveEnablePower(false);
    canUsePowerUIButton = false;
    CanUsePowerUIButtonChanged.Raise();
}

void PowersManager::enableTeleporting(bool enabled) {
    canUsePower = enabled;
    CanUsePowerChanged.Raise();
}

void PowersManager::handlePortal(Ref<SceneObject> portal, std::string_view tag, PortalOperation operation) {
    if (tag == Helpers::Tags::PORTAL_PRESENT_TAG || tag == Helpers::Tags::PORTAL_PAST_TAG) {
        Portals& portals = tag == Helpers::Tags::PORTAL_PAST_TAG ? PortalsPast : PortalsPresent;
        // Adding does not look for an earlier entry, and removing takes out the first match only,
        // so each portal should be added once and removed once.
        const auto listed = std::ranges::find(portals, portal);
        if (operation == PortalOperation::Remove && listed != portals.end()) portals.erase(listed);
        if (operation == PortalOperation::Add) portals.push_back(portal);
    }
    refreshSharedMaterial();
}

void PowersManager::StartTeleporting(Ref<SceneObject> portal) {
    if (OperatingPortalInProgress() || !canUsePower || !PowersAreFree()) return;
    // Only the routine is stopped; teleportElapsedTime keeps what the rewind had left, and the new
    // attempt goes on from there.
    StopRoutine(rewindRoutine);
    SafeTeleportingProgressRoutineStop();
    progressRoutine = StartRoutine(TeleportingProgress(portal));
    TeleportingStarted.Raise();
}

void PowersManager::EndTeleporting() {
    if (!OperatingPortalInProgress()) return;
    // This also clears CurrentOperatingPortal and releases UseDiary, so the diary is free again
    // while the rewind runs.
    SafeTeleportingProgressRoutineStop();
    StopRoutine(rewindRoutine);
    rewindRoutine = StartRoutine(TeleportingCancel());
    TeleportingEnded.Raise();
}

void PowersManager::EmittSuccessPortalParticle() const {
    if (!SuccessfulPortParticlePrefab) return;
    const auto burst = Instantiate(SuccessfulPortParticlePrefab->Owner(), CameraPosition() - Vec3::Up, Quat::Identity);
    Destroy(burst, SuccessfulPortParticlePrefab->duration);
}

void PowersManager::Init() {
    sceneLoadTime = Time::Now();
    GlobalInputManager::Instance()->RightClick.Join(this, &PowersManager::PowersManager_RightClick);
}

void PowersManager::Start() {
    refreshSharedMaterial();
    // The offset and its half length have to be known before the call below compares the camera's
    // distance with them. With a root missing both are zero, and that call leaves playerInPresent
    // alone.
    worldsOffset =
        WorldRootPresent && WorldRootPast ? WorldRootPast->Position() - WorldRootPresent->Position() : Vec3::Zero;
    MagnitudeHalfWorldOffset = worldsOffset.Length() / 2;
    RecalculateBetweenWorldPosition();
}

void PowersManager::FrameStep() {
    RecalculateBetweenWorldPosition();
    if (powerActive) RefreshPortalEffects();
}

void PowersManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    if (const auto input = GlobalInputManager::Instance(true)) input->RightClick.LeaveAll(this);
}

void PowersManager::serveEnablePower(bool enabled) {
    if (!PowersAreFree()) return;
    // Set before the event, so that a listener reading PowerActive sees the new state.
    powerActive = enabled;
    PowerChanged.Raise(enabled);
    ShowPortals(enabled);
    StageManager::Instance()->SendSignalToCurrentStage(enabled ? "PortalPowerOn" : "PortalPowerOff");
    if (!enabled) return EndTeleporting();

    // A fade still running has to go first, or two routines would write currentWeight in turn.
    StopRoutine(weightRoutine);
    weightRoutine = StartRoutine(FadeInWeight());
    RefreshPortalEffects();
}

void PowersManager::ShowPortals(bool shown) const {
    // The braces copy both lists, so a portal that is added or removed through handlePortal during
    // SetActive does not disturb the loop.
    for (const Portals& portals : {PortalsPresent, PortalsPast}) {
        for (const Ref<SceneObject>& portal : portals) {
            if (portal) portal->SetActive(shown);
        }
    }
    if (!shown) return;
    // Portals of both worlds are shown, but particles start only in the world the player is in.
    for (const Ref<SceneObject>& object : playerInPresent ? PortalsPresent : PortalsPast) {
        if (const auto portal = object ? object->Get<Powers::Portal>() : nullptr) portal->StartParticles();
    }
}

void PowersManager::refreshSharedMaterial() {
    for (const Portals* portals : {&PortalsPresent, &PortalsPast}) {
        for (const Ref<SceneObject>& portal : *portals) {
            if (const auto renderer = portal ? portal->Get<Renderer>() : nullptr)
                SharedPortalAnomalyMaterial = renderer->SharedMaterial();
        }
        // The past list is searched only while there is no material yet. Within a list the last
        // renderer found decides, and a material found earlier stays when no portal offers
        // another.
        if (SharedPortalAnomalyMaterial) return;
    }
}

void PowersManager::RefreshPortalEffects() {
    if (!SharedPortalAnomalyMaterial) return;
    const float seconds = Time::Now() - sceneLoadTime;
    for (const auto& pair : FloatShaderAnims) pair.UpdateMat(*SharedPortalAnomalyMaterial, currentWeight, seconds);
    for (const auto& pair : ColorShaderAnims) pair.UpdateMat(*SharedPortalAnomalyMaterial, seconds);
    // Comes after the animations, which may have changed the scale that is read back from the
    // shared material here.
    RefreshMyScaleOnHackMaterials();
}

void PowersManager::RefreshMyScaleOnHackMaterials() const {
    const float scale = SharedPortalAnomalyMaterial->GetFloat(MyScaleMatProperty);
    const auto cameras = CameraManager::Instance();
    cameras->GetHackPunchThroughMaterial()->SetFloat(MyScaleMatProperty, scale);
    // The percentage is used as a plain factor: a scale of 2 and a value of 0.8 give 1.6.
    cameras->GetHackResetForPortalsNearPlayer()->SetFloat(
        MyScaleMatProperty, scale * PercentageOfMyScaleForHackResetForPortailInPlayerTime);
}

void PowersManager::SafeTeleportingProgressRoutineStop() {
    // Without a running teleport there is no lock of its own to release, so UseDiary is left
    // alone.
    if (!progressRoutine) return;
    StopRoutine(std::exchange(progressRoutine, {}));
    CurrentOperatingPortal = nullptr;
    LogicControllerManager::Instance()->unlockControl(GameControlingFlagsEnum::UseDiary);
}

template <class Action>
void PowersManager::ForEachDependPart(Action action) {
    for (auto& pair : FloatShaderAnims) action(pair.DependPart);
    for (auto& pair : ColorShaderAnims) action(pair.DependPart);
}

void PowersManager::CompleteTeleport() {
    ForEachDependPart([](auto& part) { part.CalculateInTP(0); });
    CurrentOperatingPortal = nullptr;
    // The handle is dropped and not stopped, because this code runs inside that very routine. An
    // empty handle also keeps a later stop from unlocking UseDiary a second time.
    progressRoutine = {};
    teleportElapsedTime = 0;
    LogicControllerManager::Instance()->unlockControl(GameControlingFlagsEnum::UseDiary);
    StageManager::Instance()->SendSignalToCurrentStage("TeleportSuccess");
    EmittSuccessPortalParticle();
    AudioManager::Instance()->PlayAudioSound(traverseTimeAudioItem);
    TeleportSucess.Raise();
}

Routine PowersManager::FadeInWeight() {
    for (float elapsed = 0; elapsed < weightDuration;) {
        currentWeight = Clamp01(weightCurve.Evaluate(elapsed / weightDuration));
        elapsed += Time::Delta();
        co_await NextFrame{};
    }
    // The last step of the loop evaluates the curve just short of its end, so the full weight is
    // set here. A duration of 0 skips the loop and its division and arrives at 1 directly.
    currentWeight = 1;
}

Routine PowersManager::TeleportingProgress(Ref<SceneObject> portal) {
    LogicControllerManager::Instance()->lockControl(GameControlingFlagsEnum::UseDiary);
    CurrentOperatingPortal = portal;
    ForEachDependPart([](auto& part) { part.Reserve(); });
    // The phase spans the time that is left, not the whole of TeleportTime. With a TeleportTime of
    // 2 and 0.5 kept from a cancelled attempt, it runs from 0 to 1 in 1.5 seconds.
    const float timeToFinish = TeleportTime - teleportElapsedTime;
    for (float elapsed = 0; elapsed < timeToFinish;) {
        elapsed += Time::Delta();
        SetTeleportElapsedTime(teleportElapsedTime + Time::Delta());
        ForEachDependPart([phase = Clamp01(elapsed / timeToFinish)](auto& part) { part.CalculateInTP(phase); });
        co_await NextFrame{};
    }
    CompleteTeleport();
}

Routine PowersManager::TeleportingCancel() {
    ForEachDependPart([](auto& part) { part.Reserve(); });
    const float start = teleportElapsedTime;
    // The curve turns the progress reached into a share of TeleportTime: a value of 0.25 with a
    // TeleportTime of 2 gives a rewind of 0.5 seconds.
    const float timeToFinish = curveTransformWhenTPCanceled.Evaluate(PortalOpeningProgress()) * TeleportTime;
    for (float elapsed = 0; elapsed < timeToFinish;) {
        elapsed += Time::Delta();
        const float phase = Clamp01(elapsed / timeToFinish);
        // Scales down from the time at the cancel: from 1.2, a phase of 0.5 leaves 0.6. Being
        // stopped halfway therefore leaves a usable rest for the next attempt.
        SetTeleportElapsedTime((1 - phase) * start);
        ForEachDependPart([phase](auto& part) { part.CalculateNotTP(phase); });
        co_await NextFrame{};
    }
    // When the curve gives 0 the loop does not run at all, and these last steps alone bring the
    // parts to their end phase and the elapsed time to 0.
    ForEachDependPart([](auto& part) { part.CalculateNotTP(1); });
    teleportElapsedTime = 0;
}

}  // namespace KVT::Zelph::Core::Managers
