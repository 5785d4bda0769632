// Components for developers' test scenes. The game itself uses none of them.

#include "Engine/Audio/AudioClip.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Scene.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Services/Storage.h"
#include "Engine/UI/InputField.h"
#include "KVT/Zelph/Core/Audio/AudibleObject.h"
#include "KVT/Zelph/Core/CustomBehaviour/LightZLR.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "KVT/Zelph/Core/Managers/GlobalSettingsManager.h"

using namespace Engine;
using namespace KVT::Zelph::Core;
using CustomBehaviour::LightZLR;

/// Tries out texture qualities.
class QualityTestCanvas : public Behaviour {
public:
    static void Describe(Type<QualityTestCanvas>& type) {
        type.Method("setQuality", &QualityTestCanvas::setQuality, "quality")
            .Method("unloadUnAsset", &QualityTestCanvas::unloadUnAsset);
    }

    void setQuality(int quality) { Managers::GlobalSettingsManager::Instance()->setQualityTexture(quality); }
    void unloadUnAsset() { Managers::GlobalSettingsManager::Instance()->unloadUnsedAssets(); }
};
ENGINE_TYPE(QualityTestCanvas, Behaviour);

/// Moves its body's centre of mass to a marker, and gives the body one twist.
class SKI : public Behaviour {
public:
    static void Describe(Type<SKI>& type) { type.Field("CoM", &SKI::CoM); }

private:
    void Wake() override { RB = Get<Rigidbody>(); }

    void Start() override {
        if (CoM) RB->SetCenterOfMass(GetTransform().InverseTransformPoint(CoM->Position()));
        RB->AddTorque(GetTransform().Forward());
    }

    Ref<Transform> CoM;
    Ref<Rigidbody> RB;
};
ENGINE_TYPE(SKI, Behaviour);

/// Turns its body about the world's x axis while P is held.
class TorqueT : public Behaviour {
    void FrameStep() override {
        if (Input::KeyHeld(Key{'p'})) Get<Rigidbody>()->AddTorque({1, 0, 0});
    }
};
ENGINE_TYPE(TorqueT, Behaviour);

/// Pulls its body towards the camera while the left button is held.
class ForceToMe : public Behaviour {
public:
    static void Describe(Type<ForceToMe>& type) { type.Field("force", &ForceToMe::force); }

private:
    void Wake() override {
        cam = Camera::Main();
        rb = Get<Rigidbody>();
    }

    void FixedStep() override {
        if (!Input::MouseHeld(MouseButton::Left)) return;
        rb->AddForce((cam->GetTransform().Position() - GetTransform().Position()).Normalized() * force);
    }

    float force = 5;
    Ref<Camera> cam;
    Ref<Rigidbody> rb;
};
ENGINE_TYPE(ForceToMe, Behaviour);

/// Switches the keywords of the lit shader.
class TestCoreMaterial : public Behaviour {
public:
    /// A member's name is its keyword.
    enum class OutsideLightType { _OUTSIDELIGHT_NONE, _OUTSIDELIGHT_DIRECT, _OUTSIDELIGHT_POINT };
    enum class AddLightType { _ADDPOINTLIGHT_NONE, _ADDPOINTLIGHT_SPECONLY, _ADDPOINTLIGHT_FULL };

    static void Describe(Type<TestCoreMaterial>& type) {
        using Self = TestCoreMaterial;
        type.Field("mat", &Self::mat)
            .Field("lightPos", &Self::lightPos)
            .Method("ToggleDETAILED", &Self::ToggleDETAILED)
            .Method("ToggleEMISSIVE", &Self::ToggleEMISSIVE)
            .Method("ToggleGLITTERED", &Self::ToggleGLITTERED)
            .Method("Toggle_OUTSIDELIGHT_NONE", &Self::Toggle_OUTSIDELIGHT_NONE)
            .Method("Toggle_OUTSIDELIGHT_DIRECT", &Self::Toggle_OUTSIDELIGHT_DIRECT)
            .Method("Toggle_OUTSIDELIGHT_POINT", &Self::Toggle_OUTSIDELIGHT_POINT)
            .Method("Toggle_ADDLIGHT_NONE", &Self::Toggle_ADDLIGHT_NONE)
            .Method("Toggle_ADDLIGHT_SPECONLY", &Self::Toggle_ADDLIGHT_SPECONLY)
            .Method("Toggle_ADDLIGHT_FULL", &Self::Toggle_ADDLIGHT_FULL);
    }

    void ToggleDETAILED() { DETAILED = ToggleKeywordDetail("DETAILED", !DETAILED); }
    void ToggleEMISSIVE() { EMISSIVE = ToggleKeywordDetail("EMISSIVE", !EMISSIVE); }
    void ToggleGLITTERED() { GLITTERED = ToggleKeywordDetail("GLITTERED", !GLITTERED); }

    void Toggle_OUTSIDELIGHT_NONE() { UseOutsideLight(OutsideLightType::_OUTSIDELIGHT_NONE, Light::PointLight); }
    void Toggle_OUTSIDELIGHT_DIRECT() {
        UseOutsideLight(OutsideLightType::_OUTSIDELIGHT_DIRECT, Light::OutsideLightDirectionLight);
    }
    void Toggle_OUTSIDELIGHT_POINT() {
        UseOutsideLight(OutsideLightType::_OUTSIDELIGHT_POINT, Light::OutsideLightPointLight);
    }

    void Toggle_ADDLIGHT_NONE() { EnableADDLIGHT(AddLightType::_ADDPOINTLIGHT_NONE); }
    void Toggle_ADDLIGHT_SPECONLY() { EnableADDLIGHT(AddLightType::_ADDPOINTLIGHT_SPECONLY); }
    void Toggle_ADDLIGHT_FULL() { EnableADDLIGHT(AddLightType::_ADDPOINTLIGHT_FULL); }

    bool EnableOutsideLight(OutsideLightType t) { return EnableOnly(t); }
    bool EnableADDLIGHT(AddLightType t) { return EnableOnly(t); }

private:
    using Light = LightZLR::LightZLRType;

    void Wake() override {
        for (const char* keyword : {"DETAILED", "EMISSIVE", "GLITTERED"}) ToggleKeywordDetail(keyword, false);
        EnableOutsideLight(OutsideLightType::_OUTSIDELIGHT_NONE);
        EnableADDLIGHT(AddLightType::_ADDPOINTLIGHT_NONE);
    }

    bool ToggleKeywordDetail(const std::string& keyword, bool v) {
        mat->SetKeyword(keyword, v);
        return v;
    }

    template <class Choice>
    bool EnableOnly(Choice chosen) {
        for (const auto& [keyword, value] : EnumeratorsOf<Choice>())
            ToggleKeywordDetail(keyword, Choice(value) == chosen);
        return true;
    }

    void UseOutsideLight(OutsideLightType keyword, Light light) {
        EnableOutsideLight(keyword);
        lightPos->LightType = light;
    }

    Ref<Material> mat;
    Ref<LightZLR> lightPos;
    bool DETAILED = false;
    bool EMISSIVE = false;
    bool GLITTERED = false;
};
ENGINE_TYPE(TestCoreMaterial, Behaviour);

/// Plays a curve into a material's "_S", over and over.
class TestSc : public Behaviour {
public:
    static void Describe(Type<TestSc>& type) {
        type.Field("crv", &TestSc::crv).Field("durat", &TestSc::durat).Field("m", &TestSc::m);
    }

private:
    void Start() override { StartRoutine(Play()); }

    Routine Play() {
        for (float elapsed = 0;;) {
            elapsed += Time::Delta();
            if (elapsed >= durat) elapsed = 0;
            m->SetFloat("_S", crv.Evaluate(durat > 0 ? elapsed / durat : 0));
            co_await NextFrame{};
        }
    }

    Curve crv;
    float durat = 2.5f;  ///< Seconds.
    Ref<Material> m;
};
ENGINE_TYPE(TestSc, Behaviour);

/// Gives a moving part the sounds that a designer has dropped into the working folder.
class DynamicAudioLoader : public Behaviour {
public:
    static constexpr char loopName[] = "Test_L.wav";
    static constexpr char hlName[] = "TestHL_S.wav";

    static void Describe(Type<DynamicAudioLoader>& type) { type.Field("ao", &DynamicAudioLoader::ao); }

private:
    void Start() override {
        for (const auto& name : Files().ListFiles("./")) {
            if (name == loopName || name == hlName) StartRoutine(LoadFile(name));
        }
    }

    /// A file that does not decode ends the routine with an error.
    Routine LoadFile(std::string name) {
        const auto clip = AudioClip::Decode(name, Files().Read(name));
        co_await NextFrame{};
        name == loopName ? ao->ChangeLoopAudioClip(clip) : ao->ChangeHitLimitAudioClip(clip);
    }

    Ref<Audio::AudibleObject> ao;
};
ENGINE_TYPE(DynamicAudioLoader, Behaviour);

/// Hides and shows the renderers whose name is typed in, and lists the locked control flags.
class AddScript : public Behaviour {
public:
    static void Describe(Type<AddScript>& type) {
        type.Field("iField", &AddScript::iField)
            .Method("HideRenderer", &AddScript::HideRenderer)
            .Method("ShowRenderer", &AddScript::ShowRenderer)
            .Method("showFlags", &AddScript::showFlags);
    }

    void HideRenderer() { SetRend(false); }
    void ShowRenderer() { SetRend(true); }
    void showFlags() { LogicControllerManager::Instance()->debugAllFlags(false); }

private:
    void SetRend(bool active) {
        for (const auto& root : ActiveScene().Roots()) {
            for (const auto& renderer : root->FindAllInChildren<Renderer>(Inactive::Include)) {
                if (renderer->Name() == iField->GetText()) renderer->SetEnabled(active);
            }
        }
    }

    Ref<InputField> iField;
};
ENGINE_TYPE(AddScript, Behaviour);
