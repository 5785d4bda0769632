/*
 * Lets a logic graph steer the eyepiece's power, with PowersManager holding the state and doing
 * the work. The nodes keep only their settings and call the manager when they finish, so it must
 * exist by then. One node reads that state to choose between two outputs, and the others change
 * something and go on through S1.
 */
#include "KVT/Zelph/Core/Graphs/Logic/NodeKind.h"
#include "KVT/Zelph/Core/Managers/PowersManager.h"
#include "KVT/Zelph/Helpers/Tags.h"

using namespace Engine;

namespace KVT::Zelph::Core::Graphs::Logic {

using Managers::PowersManager;

class PortalsHandler : public NodeKind<PortalsHandler> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"PortalsHandler", Categories::Core})
            .About("Has portals follow the eyepiece's power from its next switch, or takes them away at once.")
            .Field("operation", &Self::operation)
            .Field("listOfIDObjects", &Self::listOfIDObjects, {.FieldName = "PortalsList"});
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        listOfIDObjects.ForEach<SceneObject>([&](SceneObject& portal) {
            // The return leaves only the lambda, so an object with another tag is skipped and the
            // rest of the list is still handled.
            if (portal.Tag() != Helpers::Tags::PORTAL_PRESENT_TAG && portal.Tag() != Helpers::Tags::PORTAL_PAST_TAG)
                return;
            PowersManager::Instance()->handlePortal(portal, portal.Tag(), operation);
            // Remove hides the portal here, after the manager has dealt with it. Add leaves the
            // object's active state untouched at this point, so a hidden portal is not shown by
            // this line.
            if (operation == PowersManager::PortalOperation::Remove) portal.SetActive(false);
        });
        return S1;
    }

    PowersManager::PortalOperation operation = PowersManager::PortalOperation::Add;
    ObjectIDListForLogicNode listOfIDObjects;
};
ENGINE_TYPE(PortalsHandler, BaseLogicNode);

class PowerPortal : public NodeKind<PowerPortal> {
public:
    enum class PowerOperation {
        ActivateUse,
        DeactivateUse,
        Activate,
        Deactivate,
        EnableTeleporting,
        DisableTeleporting,
        DeactivateUseWithoutDeactivatePower,
    };

    static void Describe(Type<Self>& type) {
        Kind(type, {"PowerPortal", Categories::Core})
            .About("Gives or takes the eyepiece's button, switches its power, or allows or forbids holding portals.")
            .Field("operation", &Self::operation);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        PowersManager& powers = *PowersManager::Instance();
        switch (operation) {
        case PowerOperation::ActivateUse: powers.activateUsePower(); break;
        // Differs from DeactivateUseWithoutDeactivatePower only in the flag: true here, false
        // there. Keep the two cases in step when the manager's method changes.
        case PowerOperation::DeactivateUse: powers.deactivateUsePower(true); break;
        case PowerOperation::Activate: powers.enabledPower(true); break;
        case PowerOperation::Deactivate: powers.enabledPower(false); break;
        case PowerOperation::EnableTeleporting: powers.enableTeleporting(true); break;
        case PowerOperation::DisableTeleporting: powers.enableTeleporting(false); break;
        case PowerOperation::DeactivateUseWithoutDeactivatePower: powers.deactivateUsePower(false); break;
        }
        return S1;
    }

    PowerOperation operation = PowerOperation::Activate;
};
ENGINE_TYPE(PowerPortal, BaseLogicNode);

class PowerPortalActive : public NodeKind<PowerPortalActive> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"PowerPortalActive", Categories::Core})
            .Outputs(2)
            .About("Fires 1 while the eyepiece's power is on, else 2.");
    }

private:
    // The state is read when the node finishes, not when it starts, so a switch made while the
    // node runs still counts. Branch needs the two outputs declared in Describe.
    NodeSlotEnum NodeExecutionFinish() override { return Branch(PowersManager::Instance()->PowerActive()); }
};
ENGINE_TYPE(PowerPortalActive, BaseLogicNode);

class PowerPortalSuccessParticle : public NodeKind<PowerPortalSuccessParticle> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"PowerPortalSuccessParticle", Categories::Core})
            .About("Shows the sparks of a teleport around the camera.");
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        PowersManager::Instance()->EmittSuccessPortalParticle();
        return S1;
    }
};
ENGINE_TYPE(PowerPortalSuccessParticle, BaseLogicNode);

}  // namespace KVT::Zelph::Core::Graphs::Logic
