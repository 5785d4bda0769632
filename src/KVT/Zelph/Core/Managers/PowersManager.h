#pragma once

#include "KVT/General/DesingPatterns/MonoSingleton.h"
#include "KVT/Zelph/Core/Powers/ShaderPairs.h"

namespace Engine {
class ParticleSystem;
}

namespace KVT::Zelph::Core::Managers {

/// The eyepiece's power: which of the two copies of the rooms the player is in, the portals between them, and the hold
/// that teleports. Moving the player is left to the graph that hears "TeleportSuccess".
class PowersManager : public General::DesingPatterns::MonoSingleton<PowersManager> {
public:
    enum class PortalOperation { Add, Remove };

    static void Describe(Engine::Type<PowersManager>& type);

    bool PlayerInPresent() const { return playerInPresent; }
    /// From the present's root to the past's; zero when either is missing.
    Engine::Vec3 WorldsOffset() const { return worldsOffset; }
    /// Brings PlayerInPresent up to date, as happens anyway in every frame.
    void RecalculateBetweenWorldPosition();
    /// Whether it is no further from the present's root than half the way to the past's.
    bool IsObjectInPresentBubble(const Engine::Transform& object) const;

    bool PowerActive() const { return powerActive; }
    /// From 0 to 1, as the power's effects fade in.
    float CurrentWeight() const { return currentWeight; }
    /// Every switch is dropped while UsePowers is locked.
    void enabledPower(bool enable);
    /// The eyepiece's button.
    void reverseCurrentActivePower();

    bool CanUsePowerUIButton() const { return canUsePowerUIButton; }
    void activateUsePower();
    /// With `enablePower`, first switches the power off.
    void deactivateUsePower(bool enablePower);

    /// Whether portals may be held.
    bool CanUsePower() const { return canUsePower; }
    void enableTeleporting(bool enabled);

    /// Lists or unlists a portal of the time that the tag names. Listed ones follow the power from its next switch.
    void handlePortal(Engine::Ref<Engine::SceneObject> portal, std::string_view tag, PortalOperation operation);

    /// Begins a hold, which goes on from what is left of the last one.
    void StartTeleporting(Engine::Ref<Engine::SceneObject> portal);
    /// Lets go, and the hold runs backwards.
    void EndTeleporting();
    bool OperatingPortalInProgress() const { return static_cast<bool>(CurrentOperatingPortal); }
    float TeleportElapsedTime() const { return teleportElapsedTime; }
    /// 0 at rest; 1 or a little more at the end of a hold.
    float PortalOpeningProgress() const { return TeleportTime > 0 ? teleportElapsedTime / TeleportTime : 0; }
    void EmittSuccessPortalParticle() const;

    Engine::Event<> CanUsePowerUIButtonChanged;
    Engine::Event<> CanUsePowerChanged;
    Engine::Event<bool> PowerChanged;
    Engine::Event<> TeleportingStarted;
    Engine::Event<> TeleportingEnded;  ///< Only for a hold that was let go.
    Engine::Event<> TeleportSucess;

private:
    using Portals = std::vector<Engine::Ref<Engine::SceneObject>>;

    void Init() override;
    void Start() override;
    void FrameStep() override;
    void OnDestroy() override;

    void PowersManager_RightClick() { EndTeleporting(); }
    void serveEnablePower(bool enabled);
    void ShowPortals(bool shown) const;
    void refreshSharedMaterial();
    void RefreshPortalEffects();
    void RefreshMyScaleOnHackMaterials() const;
    void SetTeleportElapsedTime(float value) { teleportElapsedTime = std::max(value, 0.f); }
    void SafeTeleportingProgressRoutineStop();
    void CompleteTeleport();
    template <class Action>
    void ForEachDependPart(Action action);

    Engine::Routine FadeInWeight();
    Engine::Routine TeleportingProgress(Engine::Ref<Engine::SceneObject> portal);
    Engine::Routine TeleportingCancel();

    Engine::Ref<Engine::Transform> WorldRootPresent;
    Engine::Ref<Engine::Transform> WorldRootPast;
    float TeleportTime = 3;  ///< Seconds of holding.
    /// From the share of the hold that was reached to the share of TeleportTime that running backwards takes.
    Engine::Curve curveTransformWhenTPCanceled = Engine::Curve::Linear(0, 0, 1, 1);
    std::vector<Powers::Float_PairForShader> FloatShaderAnims;
    std::vector<Powers::Color_PairForShader> ColorShaderAnims;
    float weightDuration = 1;
    Engine::Curve weightCurve = Engine::Curve::EaseInOut(0, 0, 1, 1);
    Engine::Ref<Engine::ParticleSystem> SuccessfulPortParticlePrefab;
    /// The share of a portal's width behind which the player's own time is not drawn.
    float PercentageOfMyScaleForHackResetForPortailInPlayerTime = 0.5f;
    std::string traverseTimeAudioItem = "traverse_time_S";

    Engine::Vec3 worldsOffset;
    float MagnitudeHalfWorldOffset = 0;
    Portals PortalsPresent;
    Portals PortalsPast;
    bool powerActive = false;
    bool playerInPresent = false;
    bool canUsePower = false;
    bool canUsePowerUIButton = false;
    Engine::Ref<Engine::SceneObject> CurrentOperatingPortal;
    Engine::Ref<Engine::Material> SharedPortalAnomalyMaterial;
    Engine::RoutineHandle progressRoutine, rewindRoutine, weightRoutine;
    float teleportElapsedTime = 0;
    float currentWeight = 0;
    float sceneLoadTime = 0;
};

}  // namespace KVT::Zelph::Core::Managers
