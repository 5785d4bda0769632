/*
 * Turns a phase from a control into looks: the position in an animation, a material's colour,
 * number, vector or texture offset, or the qualities of lights. Most of the observers override
 * updateServeObserver and write their result straight to the target. The delta observer instead
 * gets a running total through updateServeDeltaObserver. Those built on CurvedServeObserver pass
 * the phase through the base's Shaped, while the light and mask observers carry a curve per
 * quality and evaluate it themselves. No result is kept between updates, so the outcome depends on
 * the current phase or total and the fields set through Describe.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Content/Type.h"
#include "Engine/Render/Gradient.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Renderer.h"
#include "KVT/Zelph/Core/CustomBehaviour/LightZLR.h"
#include "KVT/Zelph/Core/InputControl/Observers.h"

namespace KVT::Zelph::Core::InputControl {

using namespace Engine;

namespace {

// The default for the curve members below, which leaves a phase in 0 to 1 as it is: 0.25 gives
// 0.25. It stands above the classes because their member initialisers copy it whenever an observer
// is built.
const Curve Straight = Curve::Linear(0, 0, 1, 1);

// Picks between the renderer's shared and own material for one slot and hands back a reference, so
// a caller's SetColor or SetVector acts on that very material. The pointer is dereferenced
// unchecked, so the slot must hold a material.
Material& MaterialOf(Renderer& renderer, bool shared, int slot = 0) {
    return *(shared ? renderer.SharedMaterial(slot) : renderer.OwnMaterial(slot));
}

}  // namespace

/// Scrubs an animation by the phase.
class ChangeAnimateStateServeObserver : public CurvedServeObserver {
public:
    static void Describe(Type<ChangeAnimateStateServeObserver>& type) {
        // invertSourcePhase is declared in a base class but registered here, so a new observer of
        // this kind must list it too if it is to be set from outside.
        type.Field("observingAnimator", &ChangeAnimateStateServeObserver::observingAnimator)
            .Field("stateName", &ChangeAnimateStateServeObserver::stateName)
            .Field("invertSourcePhase", &ChangeAnimateStateServeObserver::invertSourcePhase);
    }

    void updateServeObserver(float phase, BaseActionObject&) override {
        // Play is called again at each update with the shaped phase as the position, so the
        // animation follows the control back and forth rather than its own clock. The animator
        // must be set, as it is used without a check.
        observingAnimator->Play(stateName, 0, Shaped(phase));
    }

private:
    Ref<Animator> observingAnimator;
    std::string stateName = "anim";
};
ENGINE_TYPE(ChangeAnimateStateServeObserver, CurvedServeObserver);

/// Scrubs an animation by the sum of the changes.
class ChangeDeltaAnimateStateServeObserver : public BaseServeDeltaObserver {
public:
    static void Describe(Type<ChangeDeltaAnimateStateServeObserver>& type) {
        type.Field("observingAnimator", &ChangeDeltaAnimateStateServeObserver::observingAnimator)
            .Field("stateName", &ChangeDeltaAnimateStateServeObserver::stateName);
    }

private:
    void updateServeDeltaObserver(float, float totalDeltaValue, BaseActionObject&) override {
        // The sign is dropped, so a total of -0.3 shows the same pose as 0.3, and turning either
        // way from the start plays the state forwards. The first argument, the latest change, is
        // not needed, since the total already holds it. Nothing is clamped here: a total of 1.4 is
        // passed on as 1.4.
        observingAnimator->Play(stateName, 0, std::abs(totalDeltaValue));
    }

    Ref<Animator> observingAnimator;
    std::string stateName = "anim";
};
ENGINE_TYPE(ChangeDeltaAnimateStateServeObserver, BaseServeDeltaObserver);

/// Blends a colour of a material.
class ChangeColorRenderServeObserver : public CurvedServeObserver {
public:
    static void Describe(Type<ChangeColorRenderServeObserver>& type) {
        using Self = ChangeColorRenderServeObserver;
        // The last name in this list is spelled differently from the member it binds. The string
        // and the member are separate, so renaming the member does not change the name under which
        // the field is registered.
        type.Field("rendererToSet", &Self::rendererToSet)
            .Field("paramName", &Self::paramName)
            .Field("minColor", &Self::minColor)
            .Field("maxColor", &Self::maxColor)
            .Field("useSharedMaterial", &Self::useSharedMaterial)
            .Field("invertShourcePhase", &Self::invertSourcePhase);
    }

    void updateServeObserver(float phase, BaseActionObject&) override {
        // The blend starts afresh from the two fixed ends and never from the material's present
        // colour, so repeated updates with one phase do not drift. With black and white as the
        // ends, a shaped phase of 0.25 gives a dark grey of 0.25 in red, green and blue.
        MaterialOf(*rendererToSet, useSharedMaterial).SetColor(paramName, Lerp(minColor, maxColor, Shaped(phase)));
    }

private:
    Ref<Renderer> rendererToSet;
    std::string paramName = "_Color";
    // Both ends start white, so until one of them is changed the blend writes white whatever the
    // phase.
    Color minColor = Color::White;
    Color maxColor = Color::White;
    bool useSharedMaterial = true;
};
ENGINE_TYPE(ChangeColorRenderServeObserver, CurvedServeObserver);

/// Blends a number of a material.
class ChangeFloatRenderServeObserver : public CurvedServeObserver {
public:
    static void Describe(Type<ChangeFloatRenderServeObserver>& type) {
        using Self = ChangeFloatRenderServeObserver;
        type.Field("RendererToSet", &Self::RendererToSet)
            .Field("ParamName", &Self::ParamName)
            .Field("minValue", &Self::minValue)
            .Field("maxValue", &Self::maxValue)
            .Field("useSharedMaterial", &Self::useSharedMaterial)
            .Field("invertShourcePhase", &Self::invertSourcePhase);
    }

    void updateServeObserver(float phase, BaseActionObject&) override {
        // The unclamped blend lets a shaping curve overshoot the ends: with minValue 0 and
        // maxValue 2, a shaped phase of 1.2 gives 2.4. Changing it to the plain Lerp used for
        // colours could flatten such a curve.
        MaterialOf(*RendererToSet, useSharedMaterial)
            .SetFloat(ParamName, LerpUnclamped(minValue, maxValue, Shaped(phase)));
    }

private:
    Ref<Renderer> RendererToSet;
    std::string ParamName = "_Boost";
    float minValue = 0;
    float maxValue = 1;
    bool useSharedMaterial = true;
};
ENGINE_TYPE(ChangeFloatRenderServeObserver, CurvedServeObserver);

/// Shifts a texture, by the offset in its scale-and-offset vector.
class ChangeOffsetTextureObserver : public CurvedServeObserver {
public:
    enum class ShiftingType { Horizontal, Vertical };

    static void Describe(Type<ChangeOffsetTextureObserver>& type) {
        // AtLeast(0) applies to index, the field named just before it, so it must stay directly
        // behind that call when fields are moved.
        type.Field("rend", &ChangeOffsetTextureObserver::rend)
            .Field("index", &ChangeOffsetTextureObserver::index)
            .AtLeast(0)
            .Field("invertSourcePhase", &ChangeOffsetTextureObserver::invertSourcePhase)
            .Field("propertyName", &ChangeOffsetTextureObserver::propertyName)
            .Field("shiftingType", &ChangeOffsetTextureObserver::shiftingType);
    }

    void updateServeObserver(float phase, BaseActionObject&) override {
        // The renderer's own material is requested here in every case; this observer has no field
        // for choosing the shared one. index picks the slot, which must exist on the renderer.
        Material& material = MaterialOf(*rend, false, index);
        // The vector is read first because SetVector replaces all four numbers. Only z or w may
        // change: from (2, 2, 0, 0.5), a horizontal shift with a shaped phase of 0.25 writes (2,
        // 2, 0.25, 0.5), which keeps the scale and the vertical offset.
        Vec4 tiling = material.GetVector(propertyName);
        (shiftingType == ShiftingType::Horizontal ? tiling.z : tiling.w) = Shaped(phase);
        material.SetVector(propertyName, tiling);
    }

private:
    Ref<Renderer> rend;
    int index = 0;  ///< The material's slot.
    std::string propertyName;
    ShiftingType shiftingType = ShiftingType::Horizontal;
};
ENGINE_TYPE(ChangeOffsetTextureObserver, CurvedServeObserver);

/// Blends the qualities of lights, each by its own curve.
class ChangeLightZLRServeObserver : public BaseServeObserver {
public:
    static void Describe(Type<ChangeLightZLRServeObserver>& type) {
        using Self = ChangeLightZLRServeObserver;
        type.Field("allLights", &Self::allLights)
            .Field("StartToEndGradient", &Self::StartToEndGradient)
            .Field("ColorModificationCurve", &Self::ColorModificationCurve)
            .Field("UseColor", &Self::UseColor)
            .Field("StartIntensity", &Self::StartIntensity)
            .Field("EndIntensity", &Self::EndIntensity)
            .Field("IntensityModificationCurve", &Self::IntensityModificationCurve)
            .Field("UseIntensity", &Self::UseIntensity)
            .Field("StartRadius", &Self::StartRadius)
            .Field("EndRadius", &Self::EndRadius)
            .Field("RadiusModificationCurve", &Self::RadiusModificationCurve)
            .Field("UseRadius", &Self::UseRadius)
            .Field("StartSoftness", &Self::StartSoftness)
            .Field("EndSoftness", &Self::EndSoftness)
            .Field("SoftnessModificationCurve", &Self::SoftnessModificationCurve)
            .Field("UseSoftness", &Self::UseSoftness)
            .Field("InvertSourcePhase", &Self::InvertSourcePhase);
    }

    void updateServeObserver(float phase, BaseActionObject&) override {
        // The inversion is applied to what the curve returns, not to the phase that goes in. For a
        // curve that gives 0.1 at phase 0.25, the inverted result is 0.9, whatever the curve holds
        // at phase 0.75.
        const auto shaped = [&](const Curve& curve) {
            return InvertSourcePhase ? 1 - curve.Evaluate(phase) : curve.Evaluate(phase);
        };
        for (const auto& light : allLights) {
            // Colour takes its blend from the gradient rather than from two ends, so the curve's
            // result is a position along StartToEndGradient.
            if (UseColor) light->LightColor = StartToEndGradient.Evaluate(shaped(ColorModificationCurve));
            // With intensities from 2 to 6 and the straight curve, phase 0.25 gives 3, or 5 when
            // InvertSourcePhase is set. Radius and softness work the same way with their own ends
            // and curves.
            if (UseIntensity)
                light->LightIntensity = Lerp(StartIntensity, EndIntensity, shaped(IntensityModificationCurve));
            if (UseRadius) light->LightRadius = Lerp(StartRadius, EndRadius, shaped(RadiusModificationCurve));
            if (UseSoftness) light->LightSoftness = Lerp(StartSoftness, EndSoftness, shaped(SoftnessModificationCurve));
        }
    }

private:
    std::vector<Ref<CustomBehaviour::LightZLR>> allLights;
    Gradient StartToEndGradient;
    float StartIntensity = 0, EndIntensity = 0;
    float StartRadius = 0, EndRadius = 0;
    float StartSoftness = 0, EndSoftness = 0;
    Curve ColorModificationCurve = Straight, IntensityModificationCurve = Straight;
    Curve RadiusModificationCurve = Straight, SoftnessModificationCurve = Straight;
    // These start off, so a new observer leaves its lights alone until a quality is chosen. A
    // quality left off keeps whatever value the light already has, so other code may drive it.
    bool UseColor = false, UseIntensity = false, UseRadius = false, UseSoftness = false;
    bool InvertSourcePhase = false;
};
ENGINE_TYPE(ChangeLightZLRServeObserver, BaseServeObserver);

/// Moves the two edges of the mask that shades a material's outside light, as a shutter does.
class ChangeOLSecondaryMaskServeObserver : public BaseServeObserver {
public:
    static void Describe(Type<ChangeOLSecondaryMaskServeObserver>& type) {
        using Self = ChangeOLSecondaryMaskServeObserver;
        type.Field("SourceRenderer", &Self::SourceRenderer)
            .Field("SlotIndex", &Self::SlotIndex)
            .Field("UseSharedMaterial", &Self::UseSharedMaterial)
            .Field("RotatParam1_Pivot_Start", &Self::RotatParam1_Pivot_Start)
            .Field("RotatParam1_Pivot_End", &Self::RotatParam1_Pivot_End)
            .Field("RotatParam1_Pivot_ModificationCurve", &Self::RotatParam1_Pivot_ModificationCurve)
            .Field("RotatParam1_Angle_Start", &Self::RotatParam1_Angle_Start)
            .Field("RotatParam1_Angle_End", &Self::RotatParam1_Angle_End)
            .Field("RotatParam1_Angle_ModificationCurve", &Self::RotatParam1_Angle_ModificationCurve)
            .Field("RotatParam1_Step_Start", &Self::RotatParam1_Step_Start)
            .Field("RotatParam1_Step_End", &Self::RotatParam1_Step_End)
            .Field("RotatParam1_Step_ModificationCurve", &Self::RotatParam1_Step_ModificationCurve)
            .Field("RotatParam2_Pivot_Start", &Self::RotatParam2_Pivot_Start)
            .Field("RotatParam2_Pivot_End", &Self::RotatParam2_Pivot_End)
            .Field("RotatParam2_Pivot_ModificationCurve", &Self::RotatParam2_Pivot_ModificationCurve)
            .Field("RotatParam2_Angle_Start", &Self::RotatParam2_Angle_Start)
            .Field("RotatParam2_Angle_End", &Self::RotatParam2_Angle_End)
            .Field("RotatParam2_Angle_ModificationCurve", &Self::RotatParam2_Angle_ModificationCurve)
            .Field("RotatParam2_Step_Start", &Self::RotatParam2_Step_Start)
            .Field("RotatParam2_Step_End", &Self::RotatParam2_Step_End)
            .Field("RotatParam2_Step_ModificationCurve", &Self::RotatParam2_Step_ModificationCurve);
    }

    void updateServeObserver(float phase, BaseActionObject&) override {
        // One generic lambda serves both the Vec2 pivots and the float angles and steps. There is
        // no invert flag here; to run a quality backwards, swap its start and end.
        const auto blend = [&](auto start, auto end, const Curve& curve) {
            return Lerp(start, end, curve.Evaluate(phase));
        };
        const Vec2 pivot1 = blend(RotatParam1_Pivot_Start, RotatParam1_Pivot_End, RotatParam1_Pivot_ModificationCurve);
        const Vec2 pivot2 = blend(RotatParam2_Pivot_Start, RotatParam2_Pivot_End, RotatParam2_Pivot_ModificationCurve);
        const float angle1 = blend(RotatParam1_Angle_Start, RotatParam1_Angle_End, RotatParam1_Angle_ModificationCurve);
        const float angle2 = blend(RotatParam2_Angle_Start, RotatParam2_Angle_End, RotatParam2_Angle_ModificationCurve);

        Material& material = MaterialOf(*SourceRenderer, UseSharedMaterial, SlotIndex);
        // Each vector packs a pivot in x and y and an angle in z, with w written as 0. The
        // property names are plain strings that must match those of the material's shader.
        material.SetVector("_OL_SM_RotatParam1", {pivot1.x, pivot1.y, angle1, 0});
        material.SetVector("_OL_SM_RotatParam2", {pivot2.x, pivot2.y, angle2, 0});
        // Unlike the lights, this observer has no switches: both vectors and both steps are
        // written at every update, so an angle or step whose ends keep their defaults is set to 0.
        material.SetFloat("_OL_SM_Step1",
                          blend(RotatParam1_Step_Start, RotatParam1_Step_End, RotatParam1_Step_ModificationCurve));
        material.SetFloat("_OL_SM_Step2",
                          blend(RotatParam2_Step_Start, RotatParam2_Step_End, RotatParam2_Step_ModificationCurve));
    }

private:
    Ref<Renderer> SourceRenderer;
    int SlotIndex = 0;
    bool UseSharedMaterial = false;

    Vec2 RotatParam1_Pivot_Start, RotatParam1_Pivot_End;
    float RotatParam1_Angle_Start = 0, RotatParam1_Angle_End = 0;
    float RotatParam1_Step_Start = 0, RotatParam1_Step_End = 0;
    Curve RotatParam1_Pivot_ModificationCurve = Straight;
    Curve RotatParam1_Angle_ModificationCurve = Straight;
    Curve RotatParam1_Step_ModificationCurve = Straight;

    Vec2 RotatParam2_Pivot_Start, RotatParam2_Pivot_End;
    float RotatParam2_Angle_Start = 0, RotatParam2_Angle_End = 0;
    float RotatParam2_Step_Start = 0, RotatParam2_Step_End = 0;
    Curve RotatParam2_Pivot_ModificationCurve = Straight;
    Curve RotatParam2_Angle_ModificationCurve = Straight;
    Curve RotatParam2_Step_ModificationCurve = Straight;
};
ENGINE_TYPE(ChangeOLSecondaryMaskServeObserver, BaseServeObserver);

}  // namespace KVT::Zelph::Core::InputControl
