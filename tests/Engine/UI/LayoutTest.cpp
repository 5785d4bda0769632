/*
 * Loads small canvases from JSON and compares the edges and pixels they end up with against
 * figures worked out by hand. A test hands its child objects to LoadCanvas(), which sets a screen
 * of 200 by 100 pixels and runs frames, then reads edges through OnScreen() or colours from a
 * captured picture. Both count from the bottom left, so a larger y is higher up. When a test
 * resizes the screen, it runs frames again before it reads the new edges.
 */
#include "Engine/UI/Layout.h"

#include "Engine/Render/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Support/WorldTest.h"

using namespace Engine;

namespace {

struct Canvases : WorldTest {
    void LoadCanvas(const std::string& children) {
        Screen::Resize(200, 100);
        // The reference height of 100 equals the screen's, so one canvas unit is one pixel here;
        // on a screen 200 high it is two.
        Load(R"([{"name": "Canvas", "components": {"Canvas": {}, "CanvasScaler": {"referenceResolution": [1, 100]}},
                  "children": [)" +
             children + "]}]");
        RunFrames();
    }

    /// Left, bottom, right and top, in whole pixels.
    std::array<int, 4> OnScreen(std::string_view name) {
        const auto rect = Find<RectTransform>(name);
        const Vec2 min = rect->ScreenPointAt(Vec2::Zero), max = rect->ScreenPointAt(Vec2::One);
        return {RoundToInt(min.x), RoundToInt(min.y), RoundToInt(max.x), RoundToInt(max.y)};
    }
};

TEST_F(Canvases, RectanglesKeepToTheirAnchorsWhenTheScreenChanges) {
    LoadCanvas(
        R"({"name": "Corner", "components": {"RectTransform": {"anchor": "TopRight", "position": [-5, -5], "size": [20, 10]}}},
                  {"name": "Bar", "components": {"RectTransform": {"anchor": "BottomEdge", "size": [-20, 10]}}})");
    // Right is 200 - 5 = 195 and left is 20 less. On the larger screen units double: right is 300
    // - 2 * 5 = 290 and left is 290 - 2 * 20 = 250.
    EXPECT_EQ(OnScreen("Corner"), (std::array{175, 85, 195, 95}));
    Screen::Resize(300, 200);
    RunFrames();
    EXPECT_EQ(OnScreen("Corner"), (std::array{250, 170, 290, 190}));
    // Along the edge the size adds to the parent's width: 300 - 2 * 20 = 260, centred from 20 to
    // 280.
    EXPECT_EQ(OnScreen("Bar"), (std::array{20, 0, 280, 20}));
}

TEST_F(Canvases, MovingTheTransformMovesTheAnchoredPosition) {
    LoadCanvas(R"({"name": "Box", "components": {"RectTransform": {"anchor": "BottomLeft"}}})");
    Find("Box")->GetTransform().SetPosition({30, 40, 0});
    RunFrames();
    EXPECT_EQ(Find<RectTransform>("Box")->AnchoredPosition(), (Vec2{30, 40}));
    // No frame runs between copying and reading, so the copy must have its place at once.
    EXPECT_EQ(Instantiate(Find("Box"), Find("Canvas")->GetTransform())->GetTransform().Position(), (Vec3{30, 40, 0}));
}

TEST_F(Canvases, NestedLayoutsFitTheirActiveChildrenInOneFrame) {
    LoadCanvas(R"({"name": "Column", "components": {"RectTransform": {"anchor": "TopLeft"}, "ContentFitter": {},
        "VerticalLayout": {"spacing": 2, "padding": [10, 5], "stretchChildren": true}}, "children": [
        {"name": "Text", "components": {"Text": {"text": "a\nb", "fontSize": 10}, "ContentFitter": {}}},
        {"name": "X", "active": false, "components": {"RectTransform": {}}},
        {"name": "X", "components": {"HorizontalLayout": {"alignment": "Right"}, "ContentFitter": {}}, "children": [
            {"name": "A", "components": {"RectTransform": {"size": [10, 20]}}},
            {"name": "B", "components": {"RectTransform": {"size": [30, 10], "pivot": [0, 1]}}}]}]})");
    // The height is 5 + 24 for two lines + 2 spacing + 20 for the row + 5 = 56, from 100 down to
    // 44. The inactive child adds neither size nor spacing.
    EXPECT_EQ(OnScreen("Column"), (std::array{0, 44, 100, 100}));
    EXPECT_EQ(OnScreen("Text"), (std::array{10, 71, 90, 95}));
    EXPECT_EQ(OnScreen("A"), (std::array{50, 49, 60, 69}));
    // Aligned right, B ends at the row's edge of 90 and A ends where B begins; B's odd pivot does
    // not shift it.
    EXPECT_EQ(OnScreen("B"), (std::array{60, 54, 90, 64}));
}

TEST_F(Canvases, DrawInOrderThroughMasksGroupsAndFills) {
    LoadCanvas(R"({"name": "X", "components": {"RectTransform": {"anchor": "TopLeft", "size": [10, 10]},
                                  "Canvas": {"sortingOrder": 1}, "Image": {"color": "#ffffff"}}},
        {"name": "X", "components": {"RectTransform": {"anchor": "Fill"}, "Image": {"color": "#0000ff"}}},
        {"name": "X", "components": {"RectTransform": {"anchor": "Left", "size": [50, 50]}, "RectMask": {}, "CanvasGroup": {"alpha": 0.5}},
         "children": [{"name": "X", "components": {"RectTransform": {"size": [500, 500]}, "Image": {"color": "#ff0000"}}}]},
        {"name": "X", "components": {"RectTransform": {"anchor": "Right"}, "Image": {"color": "#00ff00", "fillAmount": 0.25}}})");
    const Picture picture = Screen::Capture();
    EXPECT_EQ(picture.At(5, 95).g, 1) << "a higher order is in front";
    EXPECT_NEAR(picture.At(25, 50).r, 0.5f, 0.01f);
    // The red child is 500 wide, so without the mask, which ends at column 50, it would reach this
    // pixel.
    EXPECT_EQ(picture.At(55, 50).r, 0) << "outside the mask";
    EXPECT_EQ(picture.At(195, 90).g, 1) << "the first quarter, clockwise from the top";
    EXPECT_EQ(picture.At(175, 25).g + picture.At(125, 75).g, 0);
}

}  // namespace
