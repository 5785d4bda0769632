/*
 * Changes how things are drawn from a logic graph: lights, material properties, queues, textures,
 * renderer groups and baked light maps. The blending kinds share one course: at the start they
 * find the target and keep its values, at each update they write a mix of those and the goal, and
 * at the finish they may write the goal itself. Subclasses supply only the finding, the reading
 * and the writing. A mixin adds the choice of a material by its renderer, both for blending kinds
 * and for those that act once. The remaining kinds do their work at the finish, two of them after
 * noting something at the start. A missing target lets the graph go on through S1.
 */
#include "Engine/Core/Scene.h"
#include "Engine/Render/Lighting.h"
#include "Engine/Render/RenderSystem.h"
#include "KVT/Zelph/Core/CustomBehaviour/LightZLR.h"
#include "KVT/Zelph/Core/Graphs/Logic/NodeKind.h"
#include "KVT/Zelph/Core/IdentifiableOptComponent.h"
#include "KVT/Zelph/Core/LogicHandler.h"
#include "KVT/Zelph/Core/Managers/ComponentsManager.h"
#include "KVT/Zelph/Tools/LightInfoHolder.h"

using namespace Engine;

namespace KVT::Zelph::Core::Graphs::Logic {

using CustomBehaviour::LightZLR;
using Managers::ComponentsManager;

/// A kind that blends something from its value at the start to a target.
class BlendingNode : public BaseLogicNode {
protected:
    /// Gives the share of the way that a curve stands for at this moment.
    class Progress {
    public:
        explicit Progress(std::optional<float> phase) : phase(phase) {}

        template <class T>
        T Between(T start, T target, const Curve& curve) const {
            // Without a phase the target is returned as it is and the curve is not asked, so a
            // curve that ends short of 1 still lands on the target. With a start of 2, a target of
            // 10 and a curve value of 0.25, the result is 4.
            return phase ? Lerp(start, target, curve.Evaluate(*phase)) : target;
        }

    private:
        std::optional<float> phase;  ///< Empty for the final values.
    };

    /// Finds the target and takes its values. False when there is none.
    virtual bool Capture() = 0;
    // Called at each update with a phase, and at most once more at the finish without one. An
    // override must build on the values that Capture kept and not on those it wrote last.
    virtual void Write(const Progress& progress) = 0;

    // When false, the target keeps what the last update wrote, which suits a curve that is meant
    // to end somewhere else than at the target.
    bool atEndSetFinalValues = true;

private:
    void NodeExecutionStart(float, NodeSlotEnum, LogicHandler&) final {
        // A node can run more than once, so the clock starts anew and Capture takes fresh values.
        // Without this, a second run would go on from the end of the first.
        clock = {};
        found = Capture();
    }

    void NodeExecutionUpdate(float deltaTime) final {
        // Advance turns the elapsed time into the phase of the blend, measured against the node's
        // duration.
        if (found) Write(Progress(clock.Advance(deltaTime, NodeDuration())));
    }

    NodeSlotEnum NodeExecutionFinish() final {
        if (found && atEndSetFinalValues) Write(Progress(std::nullopt));
        return S1;
    }

    RunClock clock;
    // The result of the last Capture. While it is false, neither the updates nor the finish call
    // Write.
    bool found = false;
};

// Blends up to six settings of one light at the same time. Each has its own switch, goal and
// curve, while all share the node's duration.
class LightZLRAnimateParams : public NodeKind<LightZLRAnimateParams, BlendingNode> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"LightZLRAnimateParams", Categories::Game_Object})
            .About("Blends the included settings of a LightZLR to new values.")
            .Field("lightZLRObjectID", &Self::lightZLRObjectID)
            .Field("includeColor", &Self::includeColor)
            .Field("lightColor", &Self::lightColor)
            .Field("colorPhaseCurve", &Self::colorPhaseCurve)
            .Field("includeIntensity", &Self::includeIntensity)
            .Field("lightIntensity", &Self::lightIntensity)
            .Field("intensityPhaseCurve", &Self::intensityPhaseCurve)
            .Field("includeRadius", &Self::includeRadius)
            .Field("lightRadius", &Self::lightRadius)
            .Field("radiusPhaseCurve", &Self::radiusPhaseCurve)
            .Field("includeSoftness", &Self::includeSoftness)
            .Field("lightSoftness", &Self::lightSoftness)
            .Field("softnessPhaseCurve", &Self::softnessPhaseCurve)
            .Field("includeSpecularPower", &Self::includeSpecularPower)
            .Field("specularPower", &Self::specularPower)
            .Field("specularPowerPhaseCurve", &Self::specularPowerPhaseCurve)
            .Field("includeSpecularColor", &Self::includeSpecularColor)
            .Field("specularColor", &Self::specularColor)
            .Field("specularColorPhaseCurve", &Self::specularColorPhaseCurve)
            .Field("atEndSetFinalValues", &Self::atEndSetFinalValues);
    }

private:
    bool Capture() override {
        lightRef = ComponentOf<LightZLR>(lightZLRObjectID);
        if (!lightRef) return false;
        // All six values are kept, even those of settings that are not included. They must be
        // copied before the first Write, which changes the very fields they come from. Blending
        // from the live value would add each step on top of the one before.
        startColor = lightRef->LightColor;
        startIntensity = lightRef->LightIntensity;
        startRadius = lightRef->LightRadius;
        startSoftness = lightRef->LightSoftness;
        startSpecPower = lightRef->SpecularPower;
        startSpecColor = lightRef->SpecularColor;
        return true;
    }

    void Write(const Progress& now) override {
        // Capture found the light at the start, but the light may go away during the blend, so the
        // reference is tested at each write.
        if (!lightRef) return;
        LightZLR& light = *lightRef;
        // A setting that is not included is not written at all, so other code can change it while
        // the blend runs.
        if (includeColor) light.LightColor = now.Between(startColor, lightColor, colorPhaseCurve);
        if (includeIntensity) light.LightIntensity = now.Between(startIntensity, lightIntensity, intensityPhaseCurve);
        if (includeRadius) light.LightRadius = now.Between(startRadius, lightRadius, radiusPhaseCurve);
        if (includeSoftness) light.LightSoftness = now.Between(startSoftness, lightSoftness, softnessPhaseCurve);
        if (includeSpecularPower)
            light.SpecularPower = now.Between(startSpecPower, specularPower, specularPowerPhaseCurve);
        if (includeSpecularColor)
            light.SpecularColor = now.Between(startSpecColor, specularColor, specularColorPhaseCurve);
    }

    Ref<ObjectID> lightZLRObjectID;
    bool includeColor = false, includeIntensity = false, includeRadius = false, includeSoftness = false,
         includeSpecularPower = false, includeSpecularColor = false;
    Color lightColor = Color::White, specularColor = Color::White;
    float lightIntensity = 1, lightRadius = 5, lightSoftness = 5, specularPower = 5;
    Curve colorPhaseCurve = LinearCurve(), intensityPhaseCurve = LinearCurve(), radiusPhaseCurve = LinearCurve(),
          softnessPhaseCurve = LinearCurve(), specularPowerPhaseCurve = LinearCurve(),
          specularColorPhaseCurve = LinearCurve();

    Ref<LightZLR> lightRef;
    Color startColor, startSpecColor;
    float startIntensity = 0, startRadius = 0, startSoftness = 0, startSpecPower = 0;
};
ENGINE_TYPE(LightZLRAnimateParams, BaseLogicNode);

/// Adds the fields that name a material by its renderer.
template <class Base>
class OnRenderer : public Base {
public:
    /// Ahead of those of the base, if it has any.
    template <class Kind>
    static void SharedFields(Kind& kind) {
        // The minimum of 0 applies to materialIndex, the field named just before it.
        kind.Field("objectIDWithRenderer", &OnRenderer::objectIDWithRenderer)
            .Field("materialIndex", &OnRenderer::materialIndex)
            .AtLeast(0)
            .Field("useSharedMaterial", &OnRenderer::useSharedMaterial);
        // Lets one mixin serve different bases. CurvedPropertyNode has SharedFields of its own,
        // which are added after these, while PropertyNode and BaseLogicNode have none, and the
        // call is left out when compiling.
        if constexpr (requires { Base::SharedFields(kind); }) Base::SharedFields(kind);
    }

protected:
    // Over PropertyNode this overrides the pure virtual method of the same name, while over
    // BaseLogicNode it is an ordinary method. For that reason it cannot be marked `override`, and
    // its signature must be kept equal to the one in PropertyNode by hand.
    Ref<Material> FindMaterial() const {
        const auto renderer = ComponentOf<Renderer>(objectIDWithRenderer);
        // An empty result tells the kinds built on this that there is nothing to change.
        if (!renderer) return {};
        return useSharedMaterial ? renderer->SharedMaterial(materialIndex) : renderer->OwnMaterial(materialIndex);
    }

private:
    Ref<ObjectID> objectIDWithRenderer;
    int materialIndex = 0;
    bool useSharedMaterial = true;
};

/// A kind that blends one property of a material.
class PropertyNode : public BlendingNode {
protected:
    // The source of the material: a field of the node itself, or a renderer by way of OnRenderer.
    // It is asked once for each run, at the start.
    virtual Ref<Material> FindMaterial() const = 0;
    // Gives the whole vector to write, including the components that are not meant to change,
    // since Write replaces all four.
    virtual Vec4 ValueAt(const Progress& progress, Vec4 start) const = 0;

    // The subclasses' constructors set a default, and the field of the same name lets content
    // choose another property.
    std::string propertyName;

private:
    bool Capture() final {
        cachedMaterial = FindMaterial();
        // Colours, numbers and vectors all travel as a Vec4, so one Capture and one Write serve
        // every kind of property. The start is read only here, and the updates reuse it.
        if (cachedMaterial) startValue = cachedMaterial->GetVector(propertyName);
        return static_cast<bool>(cachedMaterial);
    }

    void Write(const Progress& progress) final {
        // Uses the material found at the start, so a renderer that gets another material during
        // the blend does not redirect it.
        if (cachedMaterial) cachedMaterial->SetVector(propertyName, ValueAt(progress, startValue));
    }

    Ref<Material> cachedMaterial;
    Vec4 startValue;
};

/// A property that follows one curve to one value.
template <class T>
class CurvedPropertyNode : public PropertyNode {
protected:
    // Assigned in the body because the member belongs to PropertyNode and cannot stand in this
    // class's initializer list.
    CurvedPropertyNode() { propertyName = std::is_same_v<T, Color> ? "_Color" : "_Float"; }

public:
    template <class Kind>
    static void SharedFields(Kind& kind) {
        // The inherited protected members are named through CurvedPropertyNode, because C++
        // forbids a derived class to take their address through the base's name.
        kind.Field("finalValue", &CurvedPropertyNode::finalValue)
            .Field("phaseCurve", &CurvedPropertyNode::phaseCurve)
            .Field("propertyName", &CurvedPropertyNode::propertyName)
            .Field("atEndSetFinalValues", &CurvedPropertyNode::atEndSetFinalValues);
    }

private:
    static Vec4 AsVector(Color value) { return ToVec4(value); }
    // A number sits in x and the rest is zero: 3 becomes (3, 0, 0, 0).
    static Vec4 AsVector(float value) { return {value, 0, 0, 0}; }

    Vec4 ValueAt(const Progress& now, Vec4 start) const final {
        // The goal is turned into a vector first, so the blend itself is the same for a colour and
        // for a number.
        return now.Between(start, AsVector(finalValue), phaseCurve);
    }

    T finalValue = T{} * 0;  ///< A colour is opaque by default.
    Curve phaseCurve = LinearCurve();
};

// Takes the material straight from a field, so no renderer has to exist. All the rest of the blend
// comes from CurvedPropertyNode.
class MaterialNotRendSetColor : public NodeKind<MaterialNotRendSetColor, CurvedPropertyNode<Color>> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"MaterialNotRendSetColor", Categories::Renderer})
            .About("Blends a colour of a material asset.")
            .Field("mat", &Self::mat);
    }

private:
    // With no material set this is empty. Capture then answers false, and the node runs its time
    // without writing anything.
    Ref<Material> FindMaterial() const override { return mat; }

    Ref<Material> mat;
};
ENGINE_TYPE(MaterialNotRendSetColor, BaseLogicNode);

// Has no code of its own beyond its description: OnRenderer finds the material and
// CurvedPropertyNode blends the colour. Its fields come from the SharedFields of these two.
class MaterialSetColor : public NodeKind<MaterialSetColor, OnRenderer<CurvedPropertyNode<Color>>> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"MaterialSetColor", Categories::Renderer}).About("Blends a colour of a renderer's material.");
    }
};
ENGINE_TYPE(MaterialSetColor, BaseLogicNode);

// The counterpart of MaterialSetColor for a single number, which is carried in the x component.
class MaterialSetFloat : public NodeKind<MaterialSetFloat, OnRenderer<CurvedPropertyNode<float>>> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"MaterialSetFloat", Categories::Renderer}).About("Blends a number of a renderer's material.");
    }
};
ENGINE_TYPE(MaterialSetFloat, BaseLogicNode);

// Builds on PropertyNode directly, because CurvedPropertyNode has one curve for the whole vector
// and this kind needs one for each component. PropertyNode registers no fields, so Describe has to
// list propertyName and atEndSetFinalValues itself.
class MaterialSetVector4Complex : public NodeKind<MaterialSetVector4Complex, OnRenderer<PropertyNode>> {
public:
    MaterialSetVector4Complex() { propertyName = "_Vec4"; }

    static void Describe(Type<Self>& type) {
        Kind(type, {"MaterialSetVector4Complex", Categories::Renderer})
            .About("Blends the used components of a vector of a renderer's material, each by its own curve.")
            .Field("finValX", &Self::finValX)
            .Field("finValY", &Self::finValY)
            .Field("finValZ", &Self::finValZ)
            .Field("finValW", &Self::finValW)
            .Field("phaseCurveX", &Self::phaseCurveX)
            .Field("phaseCurveY", &Self::phaseCurveY)
            .Field("phaseCurveZ", &Self::phaseCurveZ)
            .Field("phaseCurveW", &Self::phaseCurveW)
            .Field("useX", &Self::useX)
            .Field("useY", &Self::useY)
            .Field("useZ", &Self::useZ)
            .Field("useW", &Self::useW)
            .Field("propertyName", &Self::propertyName)
            .Field("atEndSetFinalValues", &Self::atEndSetFinalValues);
    }

private:
    Vec4 ValueAt(const Progress& now, Vec4 start) const override {
        // An unused component is written back with its value from the start, so a change that
        // other code makes to it during the blend is overwritten. From (1, 2, 3, 4), with only x
        // used, a goal of 5 and a curve value of 0.5, the result is (3, 2, 3, 4).
        return {useX ? now.Between(start.x, finValX, phaseCurveX) : start.x,
                useY ? now.Between(start.y, finValY, phaseCurveY) : start.y,
                useZ ? now.Between(start.z, finValZ, phaseCurveZ) : start.z,
                useW ? now.Between(start.w, finValW, phaseCurveW) : start.w};
    }

    float finValX = 0, finValY = 0, finValZ = 0, finValW = 0;
    Curve phaseCurveX = LinearCurve(), phaseCurveY = LinearCurve(), phaseCurveZ = LinearCurve(),
          phaseCurveW = LinearCurve();
    // All four are used by default and the goals default to 0, so a node left as it is blends the
    // whole vector to zero.
    bool useX = true, useY = true, useZ = true, useW = true;
};
ENGINE_TYPE(MaterialSetVector4Complex, BaseLogicNode);

// Acts once and does not blend, so it puts OnRenderer over the plain node class. The change is
// made at the finish, after the node's time has passed.
class MaterialSetRenderQueue : public NodeKind<MaterialSetRenderQueue, OnRenderer<BaseLogicNode>> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"MaterialSetRenderQueue", Categories::Renderer})
            .About("Moves a renderer's material to another queue.")
            .Field("renderQueue", &Self::renderQueue);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        if (const auto material = FindMaterial()) material->SetQueue(renderQueue);
        return S1;
    }

    int renderQueue = RenderQueue::Opaque;
};
ENGINE_TYPE(MaterialSetRenderQueue, BaseLogicNode);

class MaterialSetTexture : public NodeKind<MaterialSetTexture, OnRenderer<BaseLogicNode>> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"MaterialSetTexture", Categories::Renderer})
            .About("Gives a renderer's material another picture.")
            .Field("usedTexture", &Self::usedTexture)
            .Field("propertyName", &Self::propertyName)
            .Field("directMaterial", &Self::directMaterial);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        // Only the material found by the renderer is changed. usedTexture is handed over as it is,
        // even when it is empty.
        if (const auto material = FindMaterial()) material->SetTexture(propertyName, usedTexture);
        return S1;
    }

    std::shared_ptr<Texture> usedTexture;
    std::string propertyName = "_MainTex";
    Ref<Material> directMaterial;  ///< Stored, but without effect.
};
ENGINE_TYPE(MaterialSetTexture, BaseLogicNode);

// Works in two steps that belong together: the start puts a changed copy of the source's material
// on the targets, and the finish replaces it with the source's material. The materials that the
// targets had before are not kept, so they do not come back.
class TempTimeEffectMaterialChange : public NodeKind<TempTimeEffectMaterialChange> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"TempTimeEffectMaterialChange", Categories::Renderer})
            .About("Shows the targets in a shimmering copy of the source's material, then gives them the source's own.")
            .Field("timeEffectPattern", &Self::timeEffectPattern)
            .Field("timeEffectNoise", &Self::timeEffectNoise)
            .Field("sourceRendererID", &Self::sourceRendererID)
            .Field("sourceMaterialIndex", &Self::sourceMaterialIndex)
            .AtLeast(0)
            .Field("targetIDs", &Self::targetIDs)
            .Field("targetMatSlots", &Self::targetMatSlots);
    }

private:
    void NodeExecutionStart(float, NodeSlotEnum, LogicHandler&) override {
        const auto source = ComponentOf<Renderer>(sourceRendererID);
        // Remembered for the finish, so the targets get this material even if the source has
        // changed to another one by then. It is also cleared when there is no source, which keeps
        // the finish from handing out the material of an earlier run.
        oldMaterial = source ? source->SharedMaterial(sourceMaterialIndex) : nullptr;
        if (!oldMaterial) return;
        // The shader and the textures are set on a copy, so the source and other users of its
        // material keep their look. The copy is held in a field because the targets still use it
        // after this method has returned.
        createdNewMaterial = Copy(*oldMaterial);
        createdNewMaterial->shader = Shader::Find("KVT_ZLRQ2/Core/Transparent/[CTT]Core_Transparent_TimeEffect");
        createdNewMaterial->SetTexture("_Pattern", timeEffectPattern);
        createdNewMaterial->SetTexture("_NoiseTex", timeEffectNoise);
        GiveTargets(*createdNewMaterial);
    }

    NodeSlotEnum NodeExecutionFinish() override {
        // Empty when the start found no source. The targets were not changed then, and they stay
        // as they are.
        if (oldMaterial) GiveTargets(oldMaterial);
        return S1;
    }

    /// A target without a slot of its own, or whose slot its renderer lacks, is skipped.
    void GiveTargets(Ref<Material> material) const {
        // Targets and slots are paired by position, and the shorter list sets the end: with three
        // targets and two slots, the third target is left alone.
        for (size_t i = 0; i < std::min<size_t>(targetIDs.Count(), targetMatSlots.size()); ++i) {
            const auto renderer = ComponentOf<Renderer>(targetIDs.List()[i]);
            const int slot = targetMatSlots[i];
            // For a renderer with two materials, slots 0 and 1 pass, while -1 and 2 are skipped
            // without a message.
            if (renderer && slot >= 0 && slot < renderer->MaterialCount()) renderer->SetSharedMaterial(material, slot);
        }
    }

    std::shared_ptr<Texture> timeEffectPattern, timeEffectNoise;
    Ref<ObjectID> sourceRendererID;
    int sourceMaterialIndex = 0;
    ObjectIDListForLogicNode targetIDs;
    std::vector<int> targetMatSlots;  ///< One for each target.

    Ref<Material> oldMaterial;
    Owned<Material> createdNewMaterial;
};
ENGINE_TYPE(TempTimeEffectMaterialChange, BaseLogicNode);

// Leaves the whole refresh to the manager and needs no list. RefreshSpecificRendererOptimisation
// does it for chosen groups only.
class RefreshRendererOptimisations : public NodeKind<RefreshRendererOptimisations> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"RefreshRendererOptimisations", Categories::System})
            .About("Shows or hides every renderer group by the player's progress.");
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        ComponentsManager::Instance()->RefreshOptimizationComponents();
        return S1;
    }
};
ENGINE_TYPE(RefreshRendererOptimisations, BaseLogicNode);

class RefreshSpecificRendererOptimisation : public NodeKind<RefreshSpecificRendererOptimisation> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"RefreshSpecificRendererOptimisation", Categories::System})
            .About("Shows or hides the listed renderer groups by the player's progress.")
            .Field("listOfIDObjects", &Self::listOfIDObjects);
    }

private:
    NodeSlotEnum NodeExecutionFinish() override {
        std::vector<Ref<IdentifiableOptComponent>> groups;
        for (const Ref<ObjectID>& id : listOfIDObjects.List()) {
            // An empty ID is not looked up, and an ID without a known group is left out, so the
            // loops below need no null tests.
            if (const auto group = id ? ComponentsManager::Instance()->TryGetIDOptComponent(id) : nullptr)
                groups.push_back(group);
        }
        // Two passes on purpose: every listed group judges the progress before the first one
        // applies its result. In a single loop, what one group applies could come before the
        // judgement of the next.
        for (const auto& group : groups) group->EvaluateGameProgress();
        for (const auto& group : groups) group->Apply();
        return S1;
    }

    ObjectIDListForLogicNode listOfIDObjects;
};
ENGINE_TYPE(RefreshSpecificRendererOptimisation, BaseLogicNode);

// Loads the textures early, notes the scene at the start and makes the swap at the finish. The
// objects listed in the holder are switched on or off after the light maps, so they change
// together with the lighting in one call.
class SwitcherLightMappingLogicNode : public NodeKind<SwitcherLightMappingLogicNode> {
public:
    static void Describe(Type<Self>& type) {
        Kind(type, {"SwitcherLightMapping", Categories::Utilities})
            .About("Swaps the scene's light maps and probes for another baked phase.")
            .Field("lighInfoHolder", &Self::lighInfoHolder);
    }

    void OnLoaded(ContentReader&) override {
        // Without a holder or its data there is nothing to prepare, and loading goes on.
        if (!lighInfoHolder || !lighInfoHolder->LightMappingInfo) return;
        // The phase comes in the middle of play, when its maps show at once.
        const Tools::LightMappingInfo& phase = *lighInfoHolder->LightMappingInfo;
        // Goes over the addresses of the two lists, since a braced list of the lists themselves
        // would copy them.
        for (const auto* maps : {&phase.LightMaps(), &phase.DirMaps()}) {
            for (const auto& map : *maps) RenderSystem::Current().PrepareTexture(map);
        }
    }

private:
    // The finish is not given the handler, so the scene has to be kept here for it.
    void NodeExecutionStart(float, NodeSlotEnum, LogicHandler& handler) override { scene = handler.GetScene(); }

    NodeSlotEnum NodeExecutionFinish() override {
        if (!lighInfoHolder) return S1;
        // A scene without lighting skips only the maps and probes. The objects below are still
        // switched.
        if (const auto lighting = SceneLighting::Of(*scene)) {
            const Tools::LightMappingInfo& phase = *lighInfoHolder->LightMappingInfo;
            lighting->SetLightMaps(phase.LightMaps(), phase.DirMaps());
            // Data baked for fewer probes than the scene has leaves the probes as they are.
            if (phase.LightProbesCoeficients().size() >= lighting->ProbeCoefficientCount())
                lighting->SetProbeCoefficients(phase.LightProbesCoeficients());
        }
        for (const auto& [id, active] : lighInfoHolder->PostApplyLightmap) {
            // An ID whose object cannot be found is passed over, and the remaining entries are
            // still handled.
            if (const auto object = ObjectOf(id)) object->SetActive(active);
        }
        return S1;
    }

    // The spelling matches the name registered in Describe, by which content sets this field.
    // Changing that registered name would break content that uses it.
    Ref<Tools::LightInfoHolder> lighInfoHolder;
    Ref<Scene> scene;  ///< The handler's, which in the load phase is not yet the active one.
};
ENGINE_TYPE(SwitcherLightMappingLogicNode, BaseLogicNode);

}  // namespace KVT::Zelph::Core::Graphs::Logic
