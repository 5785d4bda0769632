#pragma once

#include "Engine/UI/RectTransform.h"

namespace Engine {

/// Lines up its active children at their own sizes. A child that is to be as long as its text needs a ContentFitter.
class LayoutGroup : public RectElement {
public:
    static void Describe(Type<LayoutGroup>& type);

    float PreferredLength(int axis) override;

protected:
    explicit LayoutGroup(int along) : along(along) {}

private:
    void ShapeChildren() override;
    void PositionChildren() override;

    template <class Visit>
    void ForEachChild(const Visit& visit) const;

    int along;
    float spacing = 0;
    Vec2 padding;  ///< At either side, and above and below.
    Alignment alignment = Alignment::Center;
    bool stretchChildren = false;  ///< Across the line.
};

/// From left to right.
class HorizontalLayout final : public LayoutGroup {
public:
    HorizontalLayout() : LayoutGroup(0) {}
};

/// From top to bottom.
class VerticalLayout final : public LayoutGroup {
public:
    VerticalLayout() : LayoutGroup(1) {}
};

/// Sizes its rectangle to the text or the layout group on the same object.
class ContentFitter final : public RectElement {
public:
    static void Describe(Type<ContentFitter>& type);

private:
    void FitSelf() override;

    bool width = false;
    bool height = true;
};

/// Keeps its rectangle in proportion, as large as fits into its parent or just large enough to cover it.
class AspectFitter final : public RectElement {
public:
    enum class Mode { Fit, Cover };

    static void Describe(Type<AspectFitter>& type);

private:
    void ShapeChildren() override;

    float aspect = 16 / 9.f;
    Mode mode = Mode::Fit;
};

/// Cuts all below it to its rectangle, for the eye and for the pointer.
class RectMask final : public RectElement {
private:
    void Affect(Surroundings& surroundings) const override;
};

/// Fades all below it as one. With no alpha and no blocking, it is a place to park panels in.
class CanvasGroup final : public RectElement {
public:
    static void Describe(Type<CanvasGroup>& type);

    float alpha = 1;
    bool blocksRaycasts = true;  ///< Otherwise pointers pass through all below.

private:
    void Affect(Surroundings& surroundings) const override;
};

}  // namespace Engine
