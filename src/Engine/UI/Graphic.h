#pragma once

#include <memory>

#include "Engine/Math/Color.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

class Material;

/// Something that is drawn in its rectangle, over its earlier siblings and under its children.
class Graphic : public RectElement {
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return color; }
    virtual void SetColor(Color value) { color = value; }

    /// Multiplies the colour. A control shows its state with it.
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }

    Ref<Material> material;     ///< Empty for the plain one.
    bool raycastTarget = true;  ///< Catches pointers, however transparent it is.

private:
    bool CatchesPointers() const override { return raycastTarget; }

    Color color = Color::White;
    Color tint = Color::White;
};

}  // namespace Engine
