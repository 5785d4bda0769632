#pragma once

#include "Engine/Input/PointerHandlers.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

/// Moves a child that is larger than itself by dragging and by the wheel. A RectMask beside it hides the rest.
class ScrollView final : public RectElement,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    static void Describe(Type<ScrollView>& type);

    /// Shows the content's bottom at 0 and its top at 1.
    void SetVerticalPosition(float fraction);
    void StopMovement() { velocity = {}; }

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

    Ref<RectTransform> content;  ///< A child.
    bool horizontal = false, vertical = true;

private:
    void LateStep() override;
    void OnDisable() override;

    Rect ContentRect() const;
    void MoveContent(Vec2 offset);

    bool inertia = true;
    float wheelStep = 60;         ///< Units a notch.
    std::optional<Vec2> grabbed;  ///< The pointer's latest place while it drags.
    Vec2 draggedThisFrame;
    Vec2 velocity;
};

}  // namespace Engine
