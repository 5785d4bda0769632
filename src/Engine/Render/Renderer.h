#pragma once

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Graphics.h"

namespace Engine {

class Camera;

/// Something that cameras draw while it is live.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    int MaterialCount() const { return static_cast<int>(materials.size()); }
    const std::vector<Ref<Material>>& SharedMaterials() const { return materials; }
    /// Empty for a slot that there isn't.
    Ref<Material> SharedMaterial(int slot = 0) const;
    /// Adds slots as needed.
    void SetSharedMaterial(Ref<Material> material, int slot = 0);
    /// The slot's material as a copy that only this renderer uses, made on first use.
    Ref<Material> OwnMaterial(int slot = 0);

    /// Raised with true when some camera begins to see this, and with false when none does any more or this is
    /// disabled. The two always alternate, with or without a window.
    Event<bool>& VisibilityChanged();

    virtual Bounds WorldBounds() const = 0;
    /// Appends what the camera is to draw. Calls of one queue keep their order.
    virtual void Submit(const Camera& camera, std::vector<DrawCall>& calls) = 0;

    int sortingOrder = 0;  ///< Within a queue, lowest first, whatever the distance.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;

    void SetVisible(bool value);

    std::vector<Ref<Material>> materials;
    std::vector<Owned<Material>> ownMaterials;
    Event<bool> visibilityChanged;
    bool watched = false;
    bool visible = false;
};

}  // namespace Engine
