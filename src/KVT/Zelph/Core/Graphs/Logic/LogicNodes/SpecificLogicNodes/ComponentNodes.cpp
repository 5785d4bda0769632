/*
 * Defines the logic nodes that switch, remove or drive components of scene objects. The nodes act
 * in NodeExecutionFinish and always fire S1, whether or not they found a target. Objects come in
 * as ObjectID references: two nodes find a component by its class name through ComponentNamed,
 * EnableMesh asks for a renderer type, and the portal and particle nodes walk a list of objects.
 */
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/OcclusionPortal.h"
#include "Engine/Render/ParticleSystem.h"
#include "KVT/Zelph/Core/Graphs/Logic/NodeKind.h"

using namespace Engine;

namespace KVT::Zelph::Core::Graphs::Logic {
namespace {

/// The first component on the object whose class, or a base of it, has that name.
Ref<Component> ComponentNamed(const Ref<ObjectID>& id, std::string_view className) {
    const Ref<SceneObject> object = ObjectOf(id);
    if (!object) return {};
    // The order of the components decides, not the closeness of the match: if a class derived from
    // the named one stands first and an exact match second, the derived one is returned. Names
    // must match to the letter.
    for (const Ref<Component>& component : object->GetAll<Component>()) {
        for (const TypeInfo* type = &component->GetType(); type; type = type->Base()) {
            if (type->Name() == className) return component;
        }
    }
    return {};
}

}  // namespace

class DeactivateComponent : public NodeKind<DeactivateComponent> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Deactivate Component", Categories::Utilities})
            .About("Disables the object's behaviour of the class `objectComponent`; never a collider or a renderer.")
            .Field("aoID", &Self::aoID)
            .Field("objectComponent", &Self::objectComponent);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        // The cast comes after the search. If the first match is not a Behaviour, nothing is
        // disabled, and later components of that name are not tried.
        if (const auto script = ComponentNamed(aoID, objectComponent).As<Behaviour>()) script->SetEnabled(false);
        return S1;
    }

    Ref<ObjectID> aoID;
    std::string objectComponent;
};
ENGINE_TYPE(DeactivateComponent, BaseLogicNode);

// Unlike DeactivateComponent it has no cast to Behaviour, so it takes whatever kind of component
// the name finds, and there is no node state from which to bring it back.
class RemoveComponent : public NodeKind<RemoveComponent> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"Remove Component", Categories::Utilities})
            .About("Destroys the object's first component of the class `objectComponent`.")
            .Field("aoID", &Self::aoID)
            .Field("objectComponent", &Self::objectComponent);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        // Only the component is handed to Destroy, so the object and its other components stay.
        // Where several match, one run takes only the first.
        if (const Ref<Component> component = ComponentNamed(aoID, objectComponent)) Destroy(component);
        return S1;
    }

    Ref<ObjectID> aoID;
    std::string objectComponent;
};
ENGINE_TYPE(RemoveComponent, BaseLogicNode);

class EnableMesh : public NodeKind<EnableMesh> {
public:
    enum class TypeRenderer { MeshRenderer, SkinnedMeshRenderer };

    static void Describe(Type<Self>& type) {
        Kind(type, {"Enable Mesh", Categories::Renderer})
            .About("Shows or, by default, hides the object's own mesh.")
            .Field("aoID", &Self::aoID)
            .Field("typeRenderer", &Self::typeRenderer)
            .Field("enable", &Self::enable);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        Ref<Renderer> renderer;
        // The chosen type must be the one the object really has, as there is no fallback from one
        // to the other. Without such a renderer the reference stays empty and nothing changes.
        if (typeRenderer == TypeRenderer::MeshRenderer) renderer = ComponentOf<MeshRenderer>(aoID);
        if (typeRenderer == TypeRenderer::SkinnedMeshRenderer) renderer = ComponentOf<SkinnedMeshRenderer>(aoID);
        if (renderer) renderer->SetEnabled(enable);
        return S1;
    }

    Ref<ObjectID> aoID;
    TypeRenderer typeRenderer = TypeRenderer::MeshRenderer;
    bool enable = false;
};
ENGINE_TYPE(EnableMesh, BaseLogicNode);

class OcclusionPortalLogicNode : public NodeKind<OcclusionPortalLogicNode> {
public:
    enum class OcclusionOperations { Open, Close };

    static void Describe(Type<Self>& type) {
        Kind(type, {"Occlusion Portal", Categories::System})
            .About("Opens or closes every occlusion portal of the objects.")
            .Field("operation", &Self::operation)
            .Field("listOfIDObjects", &Self::listOfIDObjects);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        // Goes by object and then over all its portals, so an object that carries several has them
        // all set to the same state.
        listOfIDObjects.ForEach<SceneObject>([this](SceneObject& object) {
            for (const Ref<OcclusionPortal>& portal : object.GetAll<OcclusionPortal>()) {
                if (operation == OcclusionOperations::Open) portal->open = true;
                if (operation == OcclusionOperations::Close) portal->open = false;
            }
        });
        return S1;
    }

    OcclusionOperations operation = OcclusionOperations::Open;
    ObjectIDListForLogicNode listOfIDObjects;
};
ENGINE_TYPE(OcclusionPortalLogicNode, BaseLogicNode);

class ParticleSystemManipulation : public NodeKind<ParticleSystemManipulation> {
public:
    enum class ParticleSystemManipulationOperationEnum { Play, Stop, Pause };

    static void Describe(Type<Self>& type) {
        Kind(type, {"Particle System Manipulation", Categories::System})
            .About("Plays, stops or freezes the objects' particle systems, and those below them.")
            .Field("operation", &Self::operation)
            .Field("listOfIDObjects", &Self::listOfIDObjects);
    }

private:
    using Operation = ParticleSystemManipulationOperationEnum;

    NodeSlotEnum NodeExecutionFinish() override {
        listOfIDObjects.ForEach<ParticleSystem>([this](ParticleSystem& particles) {
            // Each case returns the void call, which leaves the lambda at once. There is no
            // default case, so compilers can warn when an enumerator is added and not handled
            // here.
            switch (operation) {
            case Operation::Play: return particles.Play();
            case Operation::Stop: return particles.Stop();
            case Operation::Pause: return particles.Pause();
            }
        });
        return S1;
    }

    Operation operation = Operation::Play;
    ObjectIDListForLogicNode listOfIDObjects;
};
ENGINE_TYPE(ParticleSystemManipulation, BaseLogicNode);

}  // namespace KVT::Zelph::Core::Graphs::Logic
