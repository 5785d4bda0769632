/*
 * Keeps a renderer's materials by slot, lists it among the live ones while it is enabled, and
 * reports changes of its visibility.
 */
#include "Engine/Render/Renderer.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Render/Live.h"
#include "Engine/Render/RenderSystem.h"

namespace Engine {

ENGINE_TYPE(Renderer, Component);

void Renderer::Describe(Type<Renderer>& type) {
    type.Field("materials", &Renderer::materials).Field("sortingOrder", &Renderer::sortingOrder);
}

Ref<Material> Renderer::SharedMaterial(int slot) const {
    return slot >= 0 && slot < MaterialCount() ? materials[slot] : nullptr;
}

void Renderer::SetSharedMaterial(Ref<Material> material, int slot) {
    // Slot 2 on a renderer with one material makes three slots and leaves slot 1 empty; a negative
    // slot skips this and makes at() throw.
    if (slot >= MaterialCount()) materials.resize(slot + 1);
    materials.at(slot) = material;
}

Ref<Material> Renderer::OwnMaterial(int slot) {
    const Ref<Material> shared = SharedMaterial(slot);
    if (!shared || std::ranges::count(ownMaterials, shared.Get(), &Owned<Material>::get) > 0) return shared;
    // The copy takes the shared one's place in the slot, so the next call finds it in ownMaterials
    // and copies nothing.
    return materials[slot] = *ownMaterials.emplace_back(Copy(*shared));
}

Event<bool>& Renderer::VisibilityChanged() {
    if (!std::exchange(watched, true)) RenderSystem::Current().Watch(*this);
    return visibilityChanged;
}

void Renderer::OnEnable() {
    Live<Renderer>::Add(this);
}

void Renderer::OnDisable() {
    Live<Renderer>::Remove(this);
    SetVisible(false);
}

void Renderer::SetVisible(bool value) {
    // An unchanged value raises nothing, so true and false alternate.
    if (std::exchange(visible, value) != value) visibilityChanged.Raise(value);
}

}  // namespace Engine
