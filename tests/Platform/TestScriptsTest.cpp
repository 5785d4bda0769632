/*
 * Runs small components in scenes written as JSON and checks what they do to a material, a sound
 * source and a body. Components on one object act on shared state, such as the Trial material,
 * which the tests read back through the renderer. Effects build up over frames, so each test lets
 * some time pass before it looks.
 */
#include <filesystem>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "KVT/Zelph/Core/CustomBehaviour/LightZLR.h"
#include "Support/Listening.h"
#include "Support/PlayTest.h"
#include "Support/TempFolder.h"

namespace {

using namespace Engine;
using KVT::Zelph::Core::CustomBehaviour::LightZLR;

using TestScripts = PlayTest;

TEST_F(TestScripts, DriveAMaterialAndItsRenderer) {
    Load(R"({"assets": {"Trial": {"type": "Material", "shader": "Shaders/Lit", "keywords": ["EMISSIVE"]}}, "objects": [
        {"name": "Sample", "components": {"MeshRenderer": {"materials": "Trial"}, "LightZLR": {},
            "TestCoreMaterial": {"mat": "Trial", "lightPos": "."}, "TestSc": {"m": "Trial", "crv": "linear", "durat": 2},
            "AddScript": {"iField": "Name"}, "DynamicAudioLoader": {}}},
        {"name": "Name", "components": {"RectTransform": {}, "Text": {}, "InputField": {"label": "."}}},
        {"name": "Try", "components": {"RectTransform": {}, "Button": {"onClick": ["AddScript.HideRenderer",
            "TestCoreMaterial.Toggle_OUTSIDELIGHT_POINT", "TestCoreMaterial.ToggleDETAILED"]}}}]})");
    // HideRenderer finds its object by the name in this field, so the text has to be there before
    // the click, which runs all three handlers of the button.
    Find<InputField>("Name")->SetText("Sample");
    Find<Button>("Try")->Click();
    RunSeconds(3);

    const auto renderer = Find<MeshRenderer>("Sample");
    EXPECT_FALSE(renderer->Enabled());
    for (const char* keyword : {"DETAILED", "_OUTSIDELIGHT_POINT", "_ADDPOINTLIGHT_NONE"}) {
        EXPECT_TRUE(renderer->SharedMaterial()->HasKeyword(keyword)) << keyword;
    }
    // EMISSIVE is on in the asset, so finding it off shows that it was switched off during the
    // run.
    for (const char* keyword : {"EMISSIVE", "_OUTSIDELIGHT_NONE"}) {
        EXPECT_FALSE(renderer->SharedMaterial()->HasKeyword(keyword)) << keyword;
    }
    EXPECT_EQ(Find<LightZLR>("Sample")->LightType, LightZLR::LightZLRType::OutsideLightPointLight);
    // 3 s are one and a half rounds of the 2 s duration, and the linear curve is at 0.5 halfway.
    // The tolerance of 0.03 allows for 0.06 s of extra frames.
    EXPECT_NEAR(renderer->SharedMaterial()->GetFloat("_S"), 0.5f, 0.03f);
}

TEST_F(TestScripts, ACurveWithoutADurationStaysAtItsPhaseZero) {
    // The curve begins before 0, so that its value at 0 is not that of its first key, where a phase of NaN lands.
    Load(R"({"assets": {"Trial": {"type": "Material", "shader": "Shaders/Lit"}}, "objects": [
        {"name": "Sample", "components": {"MeshRenderer": {"materials": "Trial"},
            "TestSc": {"m": "Trial", "crv": [[-1, 0], [1, 1]], "durat": 0}}}]})");
    RunFrames(3);
    // Time 0 lies midway between the keys at -1 and 1, and so does the value between 0 and 1.
    EXPECT_EQ(Find<MeshRenderer>("Sample")->SharedMaterial()->GetFloat("_S"), 0.5f);
}

TEST_F(TestScripts, ASoundThatDoesNotLoadIsReportedAndTheOtherArrives) {
    AddFile("Low.wav", ToneFile(1));
    TempFolder working;
    working.Put("Test_L.wav", ToneFile(0.5f));
    working.Put("TestHL_S.wav", "no sound at all");
    {
        // The loader looks in the working folder.
        struct Within {
            // The working folder belongs to the whole process, so the destructor puts it back even
            // if loading throws. The inner scope also ends before the temporary folder goes, which
            // is then no longer the current one.
            std::filesystem::path before = std::filesystem::current_path();
            ~Within() { std::filesystem::current_path(before); }
        } within;
        std::filesystem::current_path(working.Path());
        Load(R"([{"name": "Part", "components": {"AudibleObject": {"LoopClip": "Low.wav"},
                                                 "DynamicAudioLoader": {"ao": "."}}}])");
        // The loader has to read its files in these frames, while the folder is still current.
        RunFrames(3);
    }
    // The valid file arrives under its name without the extension, although TestHL_S.wav holds no
    // sound and causes the error expected below.
    EXPECT_EQ(Find<AudioSource>("Part")->Clip()->Name(), "Test_L");
    ExpectError("(DynamicAudioLoader)");
}

TEST_F(TestScripts, PushABodyOnlyWhileAsked) {
    Load(R"([{"name": "Eye", "tag": "MainCamera", "position": [0, 0, -5], "components": {"Camera": {}}},
             {"name": "Ball", "components": {"SphereCollider": {}, "Rigidbody": {"useGravity": false},
                 "SKI": {"CoM": "Weight"}, "TorqueT": {}, "ForceToMe": {}},
              "children": [{"name": "Weight", "position": [0, 0, 0.1]}]}])");
    const auto body = Find<Rigidbody>("Ball");
    RunSeconds(0.1f);
    EXPECT_EQ(body->CenterOfMass(), Vec3(0, 0, 0.1f));
    EXPECT_GT(body->AngularVelocity().z, 0);
    // Without gravity and with nothing held, the ball turns but does not move at all.
    EXPECT_EQ(body->Velocity(), Vec3());

    // The middle of the screen is where the camera at z -5 sees the ball at the origin, so a pull
    // towards the camera gives a negative z velocity.
    Play("key p for 0.1\nhold 50%,50% for 0.1");
    EXPECT_GT(body->AngularVelocity().x, 0);
    EXPECT_LT(body->Velocity().z, 0);
}

}  // namespace
