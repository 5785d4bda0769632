#pragma once

#include "Engine/Render/Texture.h"
#include "KVT/Zelph/Core/ObjectID.h"

namespace KVT::Zelph::Tools {

/// One baked phase of a scene's lighting.
class LightMappingInfo : public Engine::Asset {
public:
    using Textures = std::vector<std::shared_ptr<Engine::Texture>>;

    static void Describe(Engine::Type<LightMappingInfo>& type);

    const Textures& LightMaps() const { return _lightMaps; }
    const Textures& DirMaps() const { return _dirMaps; }
    /// 27 for each light probe of the scene, as LightProbe has them.
    const std::vector<float>& LightProbesCoeficients() const { return _lightProbesCoeficients; }
    const std::string& LightingDataAssetName() const { return _lightingDataAssetName; }

    /// Takes the coefficients from the probes of the active scene.
    void saveLightProbesInfo();

private:
    Textures _lightMaps;
    Textures _dirMaps;
    std::vector<float> _lightProbesCoeficients;
    std::string _lightingDataAssetName;
};

/// An object and the state to switch it to.
struct IDActivation {
    static void Describe(Engine::Type<IDActivation>& type);

    Engine::Ref<Core::ObjectID> ID;
    bool Active = false;
};

/// A lighting phase with the objects that change along with it: lamps and their glows, say.
class LightInfoHolder : public Engine::Asset {
public:
    static void Describe(Engine::Type<LightInfoHolder>& type);

    bool ContainsObjectID(Engine::Ref<Core::ObjectID> oid) const;

    Engine::Ref<Tools::LightMappingInfo> LightMappingInfo;
    std::vector<IDActivation> PostApplyLightmap;
};

/// For authoring: how the scene is to stand while a phase is baked.
class SceneLMPhaseBake : public Engine::Asset {
public:
    static void Describe(Engine::Type<SceneLMPhaseBake>& type);

    bool ContainsObjectID(Engine::Ref<Core::ObjectID> oid) const;

    std::string CheckSceneName = "CH";
    std::string FolderLMPhaseName = "PhaseX";
    Engine::Ref<LightInfoHolder> LinkedLightInfoHolder;
    std::vector<IDActivation> PreBake;
};

}  // namespace KVT::Zelph::Tools
