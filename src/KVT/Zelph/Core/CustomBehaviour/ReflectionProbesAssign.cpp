/*
 * Groups the paired renderers by probe and index, copies the materials of each group, writes the
 * reflection into the copies and puts them into the renderers' slots. The groups live only while
 * StartChangeMaterials runs; the component's own list keeps the copies afterwards. Keywords come
 * last, because they are set on whatever material sits in a slot by then. The original materials
 * of paired renderers thus keep their own reflection values.
 */
#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Render/Lighting.h"
#include "Engine/Render/Renderer.h"
#include "KVT/Zelph/Helpers/GeneralPaths.h"

using namespace Engine;

namespace KVT::Zelph::Core::CustomBehaviour {

/// The member's name is the keyword.
enum class ShaderKeywords {
    // SetKeyword passes these names to the material as text, so renaming a member changes which
    // shader keyword is switched.
    DETAILED,
    EMISSIVE,
    _ADDPOINTLIGHT_NONE,
    _ADDPOINTLIGHT_SPECONLY,
    _ADDPOINTLIGHT_FULL,
    _OUTSIDELIGHT_NONE,
    _OUTSIDELIGHT_DIRECT,
    _OUTSIDELIGHT_POINT,
    GLITTERED,
    VERCOLORTING,
};

struct RendererProbePair {
    static void Describe(Type<RendererProbePair>& type) {
        type.Field("MRenderer", &RendererProbePair::MRenderer)
            .Field("RProbe", &RendererProbePair::RProbe)
            .Field("MultiIndex", &RendererProbePair::MultiIndex);
    }

    Ref<Renderer> MRenderer;
    Ref<ReflectionProbe> RProbe;  ///< Empty for no reflection at all.
    int MultiIndex = 0;           ///< Pairs of one probe and index share their copies.
};

struct CustomKeywords {
    static void Describe(Type<CustomKeywords>& type) {
        type.Field("MRenderer", &CustomKeywords::MRenderer)
            .Field("SlotIndex", &CustomKeywords::SlotIndex)
            .Field("KeyWord", &CustomKeywords::KeyWord)
            .Field("Enable", &CustomKeywords::Enable);
    }

    Ref<Renderer> MRenderer;
    int SlotIndex = 0;
    ShaderKeywords KeyWord = ShaderKeywords::DETAILED;
    // With the default, an entry switches its keyword off; it has to be set for the keyword to be
    // switched on.
    bool Enable = false;
};

namespace {

void WriteNoReflection(Material& material) {
    // A copy starts with the values of its original, so the box, position and intensity are
    // overwritten along with the map.
    for (const char* name : {"_ReflBoxMin", "_ReflBoxMax", "_ReflPosition", "_ReflIntensity"})
        material.SetVector(name, {});
    material.SetTexture("_ReflMap", LoadMedia<Texture>(Helpers::GeneralPaths::Resources_DefaultBlackReflection));
}

void SetKeyword(Material& material, ShaderKeywords keyword, bool enabled) {
    // Finds the member's name by its value: _OUTSIDELIGHT_POINT is 7, and the enumerator with
    // value 7 supplies the text. A value that matches no member changes nothing.
    for (const Enumerator& member : EnumeratorsOf<ShaderKeywords>()) {
        if (member.value == static_cast<int>(keyword)) material.SetKeyword(member.name, enabled);
    }
}

/// The renderers that share one set of material copies.
struct RProbeAndHisRenderers {
    struct OldMatNewMat {
        Ref<Material> oldMat, newMat;
    };

    // Looks a material up by its original and gives null when the group has no copy of it.
    // CopyMaterials takes null to mean that a copy is still to be made, ReplaceMaterials that the
    // slot stays as it is.
    Ref<Material> FindNewMaterial(Ref<Material> m) const {
        const auto pair = std::ranges::find(RelevatMaterialOldNewPair, m, &OldMatNewMat::oldMat);
        return pair == RelevatMaterialOldNewPair.end() ? nullptr : pair->newMat;
    }

    Ref<ReflectionProbe> RProbe;
    int MultiIndex = 0;
    // A renderer listed twice does no harm: its materials are found as already copied, and on the
    // second replacing its slots hold copies, which are no longer found as originals.
    std::vector<Ref<Renderer>> AffectedMeshRenderers{};
    std::vector<OldMatNewMat> RelevatMaterialOldNewPair{};
};

// The reference points into the vector and may dangle once another group is added, so use it at
// once, as StartChangeMaterials does, and don't keep it.
RProbeAndHisRenderers& FindProbeAndHisRenderes(std::vector<RProbeAndHisRenderers>& groups,
                                               const RendererProbePair& pair) {
    for (RProbeAndHisRenderers& group : groups) {
        if (group.RProbe == pair.RProbe && group.MultiIndex == pair.MultiIndex) return group;
    }
    return groups.emplace_back(RProbeAndHisRenderers{pair.RProbe, pair.MultiIndex});
}

}  // namespace

/// On waking, gives renderers copies of their materials that reflect a chosen probe, then switches keywords.
class ReflectionProbesAssign : public Component {
public:
    static void Describe(Type<ReflectionProbesAssign>& type) {
        type.Field("RPPairs", &ReflectionProbesAssign::RPPairs).Field("Keywords", &ReflectionProbesAssign::Keywords);
    }

private:
    void Wake() override { StartChangeMaterials(); }

    void StartChangeMaterials() {
        std::vector<RProbeAndHisRenderers> groups;
        // Three pairs with one probe and the indices 0, 0 and 1 give two groups, so a material
        // used by all three renderers is copied twice, once for each group.
        for (const RendererProbePair& pair : RPPairs) {
            if (pair.MRenderer) FindProbeAndHisRenderes(groups, pair).AffectedMeshRenderers.push_back(pair.MRenderer);
        }
        // Every group copies before any group replaces. Otherwise a renderer in two groups would
        // already hold the first group's copies when the second looked at it, and those would be
        // copied again.
        for (RProbeAndHisRenderers& group : groups) CopyMaterials(group);
        for (const RProbeAndHisRenderers& group : groups) ReplaceMaterials(group);
        ChangeKeywords();
    }

    void CopyMaterials(RProbeAndHisRenderers& group) {
        for (const Ref<Renderer>& renderer : group.AffectedMeshRenderers) {
            for (const Ref<Material>& material : renderer->SharedMaterials()) {
                // Empty slots are skipped, and a material met before in this group is not copied
                // again, so its renderers go on sharing one.
                if (!material || group.FindNewMaterial(material)) continue;
                Material& copy = *copies.emplace_back(Copy(*material));
                copy.SetName(material->Name() + "_A");
                group.RProbe ? group.RProbe->WriteTo(copy) : WriteNoReflection(copy);
                group.RelevatMaterialOldNewPair.push_back({material, copy});
            }
        }
    }

    static void ReplaceMaterials(const RProbeAndHisRenderers& group) {
        for (const Ref<Renderer>& renderer : group.AffectedMeshRenderers) {
            for (int slot = 0; slot < renderer->MaterialCount(); ++slot) {
                if (const auto copy = group.FindNewMaterial(renderer->SharedMaterial(slot)))
                    renderer->SetSharedMaterial(copy, slot);
            }
        }
    }

    void ChangeKeywords() const {
        using enum ShaderKeywords;
        // Entries are applied in list order to the material now in the slot. For a paired renderer
        // that is the group's copy, so the switch shows on the other renderers that share it too.
        for (const auto& [renderer, slot, keyword, enable] : Keywords) {
            const Ref<Material> material = renderer ? renderer->SharedMaterial(slot) : nullptr;
            if (!material) continue;
            // These variants exclude one another, so all three are cleared before the wanted one
            // is set. With an entry for _ADDPOINTLIGHT_SPECONLY followed by one for
            // _ADDPOINTLIGHT_FULL on the same material, only the second stays on.
            if (enable && (keyword == _ADDPOINTLIGHT_SPECONLY || keyword == _ADDPOINTLIGHT_FULL)) {
                for (auto rival : {_ADDPOINTLIGHT_NONE, _ADDPOINTLIGHT_SPECONLY, _ADDPOINTLIGHT_FULL})
                    SetKeyword(*material, rival, false);
            }
            SetKeyword(*material, keyword, enable);
        }
    }

    std::vector<RendererProbePair> RPPairs;
    std::vector<CustomKeywords> Keywords;
    std::vector<Owned<Material>> copies;
};

/// Marks, for designers, an object that is not to be paired with a probe.
class IgnoreForReflectionProbeAssign : public Component {};

ENGINE_TYPE(ReflectionProbesAssign, Component);
ENGINE_TYPE(IgnoreForReflectionProbeAssign, Component);

}  // namespace KVT::Zelph::Core::CustomBehaviour
