/*
 * Turns a picture's name and a language into a resource path, loads the picture and puts it into a
 * material. The updater component finds its renderer on waking, joins the language manager's
 * change event, and from then on loads and assigns the picture again at each change. The asset
 * does the path and the loading, while the component checks the material and decides how long
 * pictures stay in memory.
 */
#include "KVT/Zelph/Tools/LocalisedTexture.h"

#include <algorithm>
#include <set>

#include "Engine/Content/Type.h"
#include "Engine/Render/Renderer.h"
#include "KVT/General/Debugging/Logging.h"
#include "KVT/Zelph/Core/Managers/LocalisationManager.h"
#include "KVT/Zelph/Helpers/GeneralPaths.h"

using namespace Engine;
using KVT::General::Debugging::Logging;
using KVT::Zelph::Core::Managers::LocalisationManager;

namespace KVT::Zelph::Tools {

ENGINE_TYPE(LocalisedTexture, Asset);

void LocalisedTexture::Describe(Type<LocalisedTexture>& type) {
    type.Field("AlwaysTheSame", &LocalisedTexture::AlwaysTheSame)
        .Field("InternalLocalisedTexureName", &LocalisedTexture::InternalLocalisedTexureName)
        .MadeFromName(
            [](LocalisedTexture& asset, const std::string& name) { asset.InternalLocalisedTexureName = name; });
}

std::shared_ptr<Texture> LocalisedTexture::LoadTextureFromResourcesWithCurrentLanguage() const {
    // For a picture that is the same everywhere the manager is not asked, and the name passed on
    // is ignored.
    return LoadTextureFromResources(AlwaysTheSame ? "" : LocalisationManager::Instance()->LanguageTitle(), *this);
}

std::shared_ptr<Texture> LocalisedTexture::LoadTextureFromResources(std::string_view languageName,
                                                                    const LocalisedTexture& localisedTexture) {
    // The XX is put in here, so callers that name a language themselves get it too. An asset named
    // Map with the language EN loads LocalisedTextures/Map/EN, or LocalisedTextures/Map/XX when
    // AlwaysTheSame is set.
    return LoadMedia<Texture>(localisedTexture.PathFor(localisedTexture.AlwaysTheSame ? "XX" : languageName));
}

// Puts the language in as given; AlwaysTheSame is not looked at here.
std::string LocalisedTexture::PathFor(std::string_view languageName) const {
    return fmt::format("{}/{}/{}", Helpers::GeneralPaths::ResourcesLocalisedTexturesPath, InternalLocalisedTexureName,
                       languageName);
}

/// Keeps a localised picture in a material of the renderer on its object.
class LocalisationTextureMaterialUpdater : public Component {
public:
    using Self = LocalisationTextureMaterialUpdater;

    static void Describe(Type<Self>& type) {
        type.Field("localisedTexture", &Self::localisedTexture)
            .Field("updatedTexture", &Self::updatedTexture)
            .Field("updateOnAwake", &Self::updateOnAwake)
            .Field("useSharedMaterial", &Self::useSharedMaterial)
            .Field("unloadOldTexture", &Self::unloadOldTexture)
            .Field("materialSlotIndex", &Self::materialSlotIndex)
            .AtLeast(0)
            .Method("UpdateLocalisedTexture", &Self::UpdateLocalisedTexture);
    }

    // Each failure is logged and returns before SetTexture, so the material keeps the picture it
    // had.
    void UpdateLocalisedTexture() {
        if (!rendererInUse) return Logging::LogError(Name() + " nema renderer component.");
        const std::shared_ptr<Texture> texture = localisedTexture->LoadTextureFromResourcesWithCurrentLanguage();
        if (!texture)
            return Logging::LogError("Nenacitalo texturu: " +
                                     localisedTexture->PathFor(LocalisationManager::Instance()->LanguageName()));
        // Binds to the renderer's material itself, not a copy, so the change below reaches it. The
        // slot has to exist, because the result is dereferenced at once.
        Material& material = useSharedMaterial ? *rendererInUse->SharedMaterial(materialSlotIndex)
                                               : *rendererInUse->OwnMaterial(materialSlotIndex);
        // The shader is tested first because its uniforms are read through it. The property has to
        // match one of their names exactly.
        if (!material.shader || std::ranges::count(material.shader->uniforms, updatedTexture) == 0) {
            return Logging::LogError("Material: " + material.Name() + " nema propert ID: " + updatedTexture);
        }
        // With unloadOldTexture off, the set keeps a share in each picture shown, so switching
        // back to an earlier language can find it still in memory. A pointer that is already in
        // the set is not added twice.
        if (!unloadOldTexture) keptTextures.emplace(texture);
        material.SetTexture(updatedTexture, texture);
    }

private:
    void Wake() override {
        rendererInUse = Get<Renderer>();
        // Joined whether or not updateOnAwake is set, so a component that skips the first update
        // still follows later language changes. The renderer is fetched before this because the
        // handler needs it.
        LocalisationManager::Instance()->languagePackChanged.Join(this, &Self::UpdateLocalisedTexture);
        if (updateOnAwake) UpdateLocalisedTexture();
    }

    Ref<Renderer> rendererInUse;
    Ref<LocalisedTexture> localisedTexture;
    std::string updatedTexture = "_MainTex";
    bool updateOnAwake = false;
    bool useSharedMaterial = false;
    bool unloadOldTexture = true;
    int materialSlotIndex = 0;
    std::set<std::shared_ptr<Texture>> keptTextures;  ///< A picture is unloaded once nothing holds it.
};
ENGINE_TYPE(LocalisationTextureMaterialUpdater, Component);

}  // namespace KVT::Zelph::Tools
