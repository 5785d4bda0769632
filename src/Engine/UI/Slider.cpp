/*
 * Turns pointer positions into a value within a range, and that value into anchors. Press and drag
 * both go through OnDrag to SetValue, while fill and handle follow when layout calls
 * ShapeChildren.
 */
#include "Engine/UI/Slider.h"

#include "Engine/Content/Type.h"

namespace Engine {

ENGINE_TYPE(Slider, Selectable);

void Slider::Describe(Type<Slider>& type) {
    type.Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("value", &Slider::value)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue, "value");
}

void Slider::SetValue(float wanted) {
    const float allowed = Clamp(wholeNumbers ? Round(wanted) : wanted, minValue, maxValue);
    // Stopping at an equal value also ends the loop when a listener sets the same value again.
    if (allowed == value || !IsFinite(allowed)) return;
    // Stored first, so listeners that read Value get the new one.
    value = allowed;
    onValueChanged.Raise(value);
}

void Slider::OnInitializePotentialDrag(PointerEvent& event) {
    event.useDragThreshold = false;
    OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
    if (!Accepts(event)) return;
    const RectTransform* track = handle ? RectTransform::On(*handle->GetTransform().Parent()) : &GetRect();
    const auto point = track ? track->ScreenToLocal(event.position) : std::nullopt;
    if (!point) return;
    const Rect area = track->LocalRect();
    // On a track from -100 to 100, a pointer at 50 is 0.75 along, which in a range of 0 to 10
    // gives 7.5.
    SetValue(Lerp(minValue, maxValue, InverseLerp(area.Min().x, area.Max().x, point->x)));
}

void Slider::ShapeChildren() {
    const float share = InverseLerp(minValue, maxValue, value);
    if (fill) fill->SetAnchors({0, fill->AnchorMin().y}, {share, fill->AnchorMax().y});
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

}  // namespace Engine
