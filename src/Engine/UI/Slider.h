#pragma once

#include "Engine/UI/BoundEvent.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

/// A value that is dragged from left to right.
class Slider final : public Selectable, public IPotentialDragHandler, public IDragHandler {
public:
    static void Describe(Type<Slider>& type);

    float Value() const { return value; }
    /// Clamps it, and raises the event inside the call when that changes the value.
    void SetValue(float wanted);

    /// The value jumps to the press here, after every down handler has seen the old one.
    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

    BoundEvent<float> onValueChanged;

private:
    void ShapeChildren() override;

    float minValue = 0, maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    Ref<RectTransform> fill;    ///< Spans its parent from the left to the value.
    Ref<RectTransform> handle;  ///< Travels across its parent, which is also what the pointer is measured against.
};

}  // namespace Engine
