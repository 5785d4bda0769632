/*
 * Draws small staged scenes with the engine's renderer and checks colours read back from the
 * screen, along with counters of shader variants, drawing kinds and texture uploads. Most tests
 * describe objects as JSON, load them before one fixed camera, change components through Find,
 * then capture and compare pixels at fractions of the picture counted from its bottom left.
 * Helpers build meshes, glTF and DDS files in memory, so the expected pixels follow from numbers
 * in the test itself. The later tests share one pattern: prepare, capture the first frame, note
 * the counters, reveal something and require that the counters have not moved.
 */
#include <fmt/core.h>

#include "Engine/Content/Resources.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/GpuObjects.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Model.h"
#include "Engine/Render/OcclusionPortal.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Image.h"
#include "Support/Pixels.h"
#include "Support/WorldTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

// The geometry in the tests rests on this square screen and the camera of Stage: a point (x, y) at
// distance z lands at the fraction (x / z + 1) / 2 of the width, and likewise of the height. So x
// = 0.5 at z = 1 is seen at 0.75, and a Quad of one metre at z = 0.5 fills the picture exactly.
class Render : public WorldTest {
public:
    // Sixty-four pixels a side make the fractions fall on round pixels, such as 0.75 on 48.
    // Changing the size breaks the tests that name pixels or count texels to a pixel.
    Render() { Screen::Resize(64, 64); }

    /// The objects stand before a camera at the origin, whose view is two metres wide one metre ahead.
    void Stage(const std::string& objects) {
        // The objects are pasted after the Eye and its comma, so the argument must hold at least
        // one JSON object, with commas between objects but none at either end. The glass colours
        // end in an alpha of hex 80, 128 of 255, which the blending tests take as one half.
        Load(R"({"assets": {
            "Red": {"type": "Material", "shader": "Shaders/Unlit", "properties": {"_Color": "#ff0000"}},
            "Green": {"type": "Material", "shader": "Shaders/Unlit", "properties": {"_Color": "#00ff00"}},
            "RedGlass": {"type": "Material", "shader": "Shaders/UnlitTransparent", "properties": {"_Color": "#ff000080"}},
            "GreenGlass": {"type": "Material", "shader": "Shaders/UnlitTransparent", "properties": {"_Color": "#00ff0080"}},
            "Plain": {"type": "Material", "shader": "Shaders/Unlit"},
            "Lit": {"type": "Material", "shader": "Shaders/Lit"}},
          "objects": [{"name": "Eye", "tag": "MainCamera", "components": {"Camera": {"fieldOfView": 90}}},)" +
             objects + "]}");
    }

    static std::string Shape(std::string_view name, std::string_view material, Vec3 at, std::string_view more = "",
                             std::string_view mesh = "Quad") {
        // Doubled braces are how fmt writes a single one. The text in `more` lands between the
        // position and the components, so it must bring its own closing comma, as in "scale": 3,
        // or the JSON will not parse.
        return fmt::format(R"({{"name": "{}", "position": [{}, {}, {}], {}
                               "components": {{"MeshRenderer": {{"mesh": "{}", "materials": "{}"}}}}}})",
                           name, at.x, at.y, at.z, more, mesh, material);
    }

    // This is the material that every object naming the same asset shares, so a change through it
    // shows on all of them. The name must belong to an object with a Renderer, since the result is
    // dereferenced unchecked.
    Material& MaterialOf(std::string_view name) { return *Find<Renderer>(name)->SharedMaterial(); }

    /// A square like the Quad, but of thousands of triangles, which are drawn in pieces and tested when hidden.
    static std::shared_ptr<Mesh> Grid() {
        // The 48 by 48 squares make 4608 triangles. Dividing by Side before taking off a half puts
        // corner 0 at -0.5, corner 24 at 0 and corner 48 at 0.5, the extent of a one metre square
        // round its origin.
        auto grid = std::make_shared<Mesh>();
        constexpr int Side = 48;
        const auto corner = [&](int x, int y) {
            return Vertex{.position = {static_cast<float>(x) / Side - 0.5f, static_cast<float>(y) / Side - 0.5f, 0}};
        };
        for (int row = 0; row < Side; ++row) {
            for (int column = 0; column < Side; ++column) {
                // The corners go top left, top right, bottom right, bottom left, which is
                // clockwise for an eye looking along +z. That is the side the camera sees; the
                // reverse order would turn the square's back to it.
                grid->AddQuad(corner(column, row + 1), corner(column + 1, row + 1), corner(column + 1, row),
                              corner(column, row));
            }
        }
        // The pieces can only be gathered once all the quads are in, and the change is reported
        // after both, when the mesh is complete.
        grid->GatherPieces();
        grid->Changed();
        return grid;
    }
    // Each call captures the screen afresh, so calling it repeatedly also stands for letting
    // frames go by.
    static Color Middle() { return PixelAt(Screen::Capture()); }
};

/// A triangle that faces a glTF viewer, with its right angle at (0, 0, -1), skinned to a joint that a clip moves.
std::string TriangleModel(std::string_view positionCount = "3") {
    // The 28 floats fill the 112 bytes of the buffer: nine for positions, twelve from byte 36 for
    // weights that give each vertex wholly to its first joint, three zeros from byte 84 read as
    // twelve joint bytes, the key time 2 at byte 96, and the translation (0, 0, 3) at byte 100.
    // The byteOffset values below must follow any change here.
    const float numbers[] = {0, 0, -1, 1, 0, -1, 0, 1, -1, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2, 0, 0, 3};
    std::string text = R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": 112}],
        "bufferViews": [{"buffer": 0, "byteLength": 112}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": )" +
                       std::string(positionCount) + R"(},
            {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "type": "VEC4", "count": 3},
            {"bufferView": 0, "byteOffset": 84, "componentType": 5121, "type": "VEC4", "count": 3},
            {"bufferView": 0, "byteOffset": 96, "componentType": 5126, "type": "SCALAR", "count": 1},
            {"bufferView": 0, "byteOffset": 100, "componentType": 5126, "type": "VEC3", "count": 1}],
        "meshes": [{"name": "Sail", "primitives": [{"attributes": {"POSITION": 0, "WEIGHTS_0": 1, "JOINTS_0": 2}}]}],
        "nodes": [{"name": "Mast", "children": [1]}, {"name": "Boom"}, {"mesh": 0, "skin": 0}],
        "skins": [{"joints": [1]}],
        "animations": [{"name": "Swing", "samplers": [{"input": 3, "output": 4}],
                        "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}]})";
    // A chunk of a binary glTF must end on a multiple of four bytes, and a JSON chunk is padded
    // with spaces. A text of 101 bytes grows to 104, while one of 104 stays as it is.
    text.resize((text.size() + 3) / 4 * 4, ' ');
    const auto word = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // Each chunk is its length, its four letter type and its bytes. The type BIN ends in a zero
    // byte, so its length is given outright; a plain literal would stop at the zero and shift all
    // that follows.
    const std::string chunks = word(text.size()) + "JSON" + text + word(sizeof numbers) + std::string("BIN\0", 4) +
                               std::string(reinterpret_cast<const char*>(numbers), sizeof numbers);
    // The length in the header counts the whole file, with the twelve bytes of the header itself.
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

std::string Word(uint32_t value) {
    return {reinterpret_cast<const char*>(&value), 4};
}

/// A DDS file of a square of DXT1 blocks, which it gives from the top.
std::string Dds(int side, int levels, const std::string& blocks, std::string_view format = "DXT1") {
    // The magic word and the header take 128 bytes before the first block. The blocks are appended
    // unchecked, so a caller can promise more levels than it supplies, as the damaged files do. A
    // full chain for a side of 8 needs 4 + 1 + 1 + 1 = 7 blocks, because sizes below 4 still take
    // a whole one.
    return "DDS " + Word(124) + Word(0xA1007) + Word(side) + Word(side) + Word(0) + Word(0) + Word(levels) +
           std::string(44, '\0') + Word(32) + Word(4) + std::string(format) + std::string(20, '\0') + Word(0x401008) +
           std::string(16, '\0') + blocks;
}

// Five bits of red, six of green and five of blue: full red with full green is yellow, and the low
// five bits alone are blue.
constexpr uint16_t Yellow565 = 0xffe0, Blue565 = 0x001f;

/// Its four lines from the top, two bits a pixel from the left, pick the first colour, the second or a mix of them.
std::string Block(uint16_t first, uint16_t second, uint32_t lines = 0) {
    // The first colour sits in the low half of the word and so comes first in the file. With lines
    // = 0x55 the lowest byte reads 01 four times, giving the whole top line the second colour,
    // while the zeros after it give the other three lines the first.
    return Word(first | second << 16) + Word(lines);
}

std::shared_ptr<Texture> Plain(Color color) {
    return std::make_shared<Texture>(Picture::Filled(1, 1, color));
}

TEST_F(Render, SpaceIsLeftHandedAndOnlyFrontsShow) {
    // Back is turned by half a turn and must vanish, leaving black. Mirrored has its winding
    // flipped by the negative scale and must still show, so culling has to allow for the sign of
    // the scale.
    Stage(Shape("Front", "Red", {0.5f, 0.5f, 1}) + "," +
          Shape("Back", "Green", {-0.5f, 0.5f, 1}, R"("rotation": [0, 180, 0],)") + "," +
          Shape("Mirrored", "Green", {0.5f, -0.5f, 1}, R"("scale": [-1, 1, 1],)"));
    const Picture picture = Screen::Capture();
    EXPECT_THAT(PixelAt(picture, 0.75f, 0.75f), Shows(Color::Red));
    EXPECT_THAT(PixelAt(picture, 0.25f, 0.75f), Shows(Color::Black));
    EXPECT_THAT(PixelAt(picture, 0.75f, 0.25f), Shows(Color::Green));

    const auto camera = Camera::Main();
    // At 0.75 of 64 pixels the point lies at 48, and the third number is the distance ahead. The
    // way back from (48, 16) at distance 2 gives 0.5 * 2 = 1 and -0.5 * 2 = -1, and the right edge
    // of the view lies at 45 degrees, hence the direction (1, 0, 1).
    EXPECT_LT(Distance(camera->WorldToScreenPoint({0.5f, 0.5f, 1}), {48, 48, 1}), 1e-3f);
    EXPECT_EQ(camera->ScreenToWorldPoint({48, 16, 2}), (Vec3{1, -1, 2}));
    EXPECT_EQ(camera->ScreenPointToRay({64, 32}).direction, (Vec3{1, 0, 1}.Normalized()));
}

TEST_F(Render, PrimitivesAreSeenFromOutside) {
    for (const char* mesh : {"Cube", "Sphere", "Cylinder"}) {
        // The green core lies inside the red body, so a body with its faces turned inward would
        // let it show through.
        Stage(Shape("Body", "Red", {0, 0, 2}, "", mesh) + "," + Shape("Core", "Green", {0, 0, 2}, R"("scale": 0.3,)"));
        // The pitches bring the side, the top and the bottom round to the eye, which matters most
        // for the caps of the cylinder.
        for (float pitch : {0.f, 90.f, -90.f}) {
            Find<Transform>("Body")->SetEulerAngles({pitch, 0, 0});
            EXPECT_THAT(Middle(), Shows(Color::Red)) << mesh << pitch;
        }
    }
}

TEST_F(Render, PicturesKeepTheirWayUp) {
    // Yellow in the top left quarter, but for its top line, on blue.
    Picture corner = Picture::Filled(8, 8, Color::Blue);
    // Rows count from the bottom, so 4 + i / 4 fills rows 4 to 6 and leaves row 7, the top one,
    // blue. That single line tells a picture that is upside down within its blocks from one that
    // is right.
    for (int i = 0; i < 12; ++i) corner.Set(i % 4, 4 + i / 4, Color::Yellow);
    const std::string blue = Block(Blue565, Blue565);
    AddFile("Corner.png", corner.ToPng());
    // The first block is the top left quarter and the other six are blue: three for the rest of
    // the full size and one for each smaller size.
    AddFile("Corner.dds", Dds(8, 4, Block(Yellow565, Blue565, 0x55) + blue + blue + blue + blue + blue + blue));
    for (const char* file : {"Corner.png", "Corner.dds"}) {
        Stage(Shape("Wall", "Plain", {0, 0, 0.5f}));
        MaterialOf("Wall").SetTexture("_MainTex", LoadMedia<Texture>(file));
        const Picture picture = Screen::Capture();
        // At 0.7 of eight rows the sample falls in row 5, inside the yellow; a flipped picture
        // would have blue there.
        EXPECT_THAT(PixelAt(picture, 0.25f, 0.7f), Shows(Color::Yellow)) << file;
        EXPECT_THAT(PixelAt(picture, 0.25f, 0.25f), Shows(Color::Blue)) << file;
        EXPECT_EQ(LoadMedia<Texture>(file)->Read().rgba, corner.rgba) << file;
    }
}

TEST_F(Render, ThePixelsThatChangeReachTheDeviceAloneAndInPlace) {
    const auto picture = std::make_shared<Texture>(Picture::Filled(8, 8, Color::Blue));
    Stage(Shape("Wall", "Plain", {0, 0, 0.5f}));
    MaterialOf("Wall").SetTexture("_MainTex", picture);
    // The first capture sends the whole picture, so the count taken next already includes it and
    // must stay put from then on.
    Screen::Capture();
    const size_t uploads = Graphics::TextureUploads();
    // Two changes between frames: the device takes the rectangle round both.
    picture->SetPixels(0, 4, 4, 4, Picture::Filled(4, 4, Color::Yellow).rgba);
    // The rectangle round both changes spans columns 0 to 5 and all eight rows. The pixel at (2,
    // 2) lies in it without having changed and the one at (7, 6) lies outside, so both must still
    // be blue.
    picture->SetPixels(4, 0, 2, 2, Picture::Filled(2, 2, Color::Red).rgba);
    const Picture shown = Screen::Capture();
    EXPECT_EQ(Graphics::TextureUploads(), uploads) << "the whole picture went again";
    for (const auto& [u, v, color] : {std::tuple{0.25f, 0.75f, Color::Yellow},
                                      {0.625f, 0.125f, Color::Red},
                                      {0.25f, 0.25f, Color::Blue},
                                      {0.875f, 0.75f, Color::Blue}}) {
        EXPECT_THAT(PixelAt(shown, u, v), Shows(color)) << u << ", " << v;
    }
}

TEST_F(Render, ASamplerWithoutMipmapsLeavesTheSmallerSizesOut) {
    // Yellow at the full size, blue at every smaller one.
    const std::string yellow = Block(Yellow565, Yellow565), blue = Block(Blue565, Blue565);
    for (const char* file : {"Sizes.dds", "SameSizes.dds"}) {
        // The four blocks of the full size are yellow and the three smaller sizes are one blue
        // block each, so the colour on screen tells which size was sampled.
        AddFile(file, Dds(8, 4, yellow + yellow + yellow + yellow + blue + blue + blue));
    }
    AddFile("Full.shader", "#pragma sampler _MainTex nomips\n#include \"Unlit.glsl\"");
    AddFile("Full.json", R"({"type": "Material", "shader": "Full", "properties": {"_MainTex": "Sizes.dds"}})");
    AddFile("Any.json",
            R"({"type": "Material", "shader": "Shaders/Unlit", "properties": {"_MainTex": "SameSizes.dds"}})");
    for (const auto& [material, seen] : {std::pair("Full", Color::Yellow), std::pair("Any", Color::Blue)}) {
        Stage(Shape("Wall", material, {0, 0, 0.5f}));
        // Repeated 64 times across 64 pixels, the picture of eight texels shrinks to one pixel. A
        // sampler with mipmaps then takes the level at log2(8) = 3, the last and blue one, while
        // one without them stays on yellow.
        MaterialOf("Wall").SetVector("_MainTex_ST", {64, 64, 0, 0});
        EXPECT_THAT(Middle(), Shows(seen)) << material;
    }
}

TEST_F(Render, DepthThenQueueThenDistanceDecideWhatIsInFront) {
    Stage(Shape("Near", "Red", {0, 0, 1}) + "," + Shape("Far", "Green", {0, 0, 2}));
    // The higher queue draws Far after Near, yet the depth test must still keep the nearer red in
    // front.
    MaterialOf("Far").SetQueue(2100);
    EXPECT_THAT(Middle(), Shows(Color::Red));

    Stage(Shape("Near", "RedGlass", {0, 0, 1}) + "," + Shape("Far", "GreenGlass", {0, 0, 2}));
    // Both are in the same queue, so the farther green is drawn first, giving (0, 0.5, 0). Red
    // then covers half of it: 0.5 of red and 0.5 * 0.5 = 0.25 of green remain.
    EXPECT_THAT(Middle(), Shows({0.5f, 0.25f, 0}));
    // A queue one higher outweighs distance: green is now drawn last, over (0.5, 0, 0), which
    // gives (0.25, 0.5, 0). It also shows that the nearer glass leaves no depth behind to reject
    // it.
    MaterialOf("Far").SetQueue(3001);
    EXPECT_THAT(Middle(), Shows({0.25f, 0.5f, 0}));
}

TEST_F(Render, AMillimetreStillTellsFarFromTheOrigin) {
    // Between 256 and 512 a float moves in steps of about 0.00003, so a millimetre is still some
    // thirty steps at 508. The precision must not be lost on the way to the depth buffer.
    Stage(Shape("Mark", "Red", {0, 0, 508}) + "," + Shape("Wall", "Green", {0, 0, 508.001f}, R"("scale": 3,)"));
    for (int step = 0; step < 8; ++step) {
        // The small moves and turns vary the rounding from step to step. The turn reaches 0.7
        // degrees, which shifts the aim by less than 0.1 m at this distance, so the middle stays
        // on the Mark, whose half width is 0.5 m.
        Find<Transform>("Eye")->SetPose({0, 0, 500 + step * 0.137f}, Quat::Euler(0, step * 0.1f, 0));
        EXPECT_THAT(Middle(), Shows(Color::Red)) << step;
    }
}

TEST_F(Render, MasksAndClosedDoorwaysHide) {
    Stage(Shape("Near", "Red", {0, 0, 1}, R"("layer": "UI",)") + "," + Shape("Far", "Green", {0, 0, 3}) +
          R"(, {"name": "Door", "position": [0, 0, 2], "components": {"OcclusionPortal": {}}})");
    Camera::Main()->cullingMask = ~LayerMask::Named("UI");
    EXPECT_THAT(Middle(), Shows(Color::Green));
    // Once Near is masked out, a closed door at distance 2 is all that stands between the eye and
    // Far. The door paints nothing itself, so hiding Far leaves black.
    Find<OcclusionPortal>("Door")->open = false;
    EXPECT_THAT(Middle(), Shows(Color::Black));
    // The half door covers 0.25 / 2 = 0.125 to each side of the view's axis and Far reaches 0.5 /
    // 3 = 0.167. Far is therefore not wholly covered and is drawn entire, even in the middle
    // behind the door.
    Find<OcclusionPortal>("Door")->size = {0.5f, 0.5f};
    EXPECT_THAT(Middle(), Shows(Color::Green)) << "it shows around the door";
}

TEST_F(Render, WhatWasHiddenShowsInTheFrameThatItComesOut) {
    Stage(Shape("Wall", "Red", {0, 0, 1}, R"("scale": 3,)") + "," + Shape("Far", "Green", {0, 0, 2}));
    // The plain Quad is replaced because the test for being hidden applies to a mesh of many
    // triangles.
    Find<MeshRenderer>("Far")->mesh = Grid();
    // It puts back the wall and Far but not the eye, so the case that moves the eye has to come
    // last. The failed assertion inside it leaves only the lambda, and the test would go on.
    const auto hideFar = [&] {
        Find<Transform>("Wall")->SetPosition({0, 0, 1});
        Find<Transform>("Far")->SetPosition({0, 0, 2});
        // Several frames run so that the result of the test for hidden meshes has time to take
        // hold. The next capture then has to undo it at once, without a frame in which Far is
        // missing.
        for (int frame = 0; frame < 3; ++frame) ASSERT_THAT(Middle(), Shows(Color::Red));
    };
    hideFar();
    Find<Transform>("Wall")->SetPosition({10, 0, 1});
    EXPECT_THAT(Middle(), Shows(Color::Green)) << "the wall has gone";
    hideFar();
    Find<Transform>("Far")->SetPosition({0, 0, 0.5f});
    EXPECT_THAT(Middle(), Shows(Color::Green)) << "it has come before the wall";
    hideFar();
    Find<Transform>("Eye")->SetPosition({0, 0, 1.5f});
    EXPECT_THAT(Middle(), Shows(Color::Green)) << "the eye has passed the wall";
}

TEST_F(Render, ALargeMeshIsDrawnWholeInPieces) {
    Stage(Shape("Grid", "Red", {20, 0, 2}, R"("scale": 12,)"));
    const auto grid = Grid();
    // Without several pieces the test would pass trivially, as nothing could be left out wrongly.
    ASSERT_GT(grid->Pieces(grid->Slot(0)).size(), 4u);
    Find<MeshRenderer>("Grid")->mesh = grid;
    // Far from the origin, where the mesh's own bounds lie, and turned toward a side of the grid.
    for (const float yaw : {0.f, 20.f, -20.f}) {
        // The grid spans 12 m at a distance of 2 m. Turned by 20 degrees, the outermost samples
        // meet it about 3.3 m from its centre, well inside the 6 m, so any pixel that is not red
        // is a piece wrongly culled.
        Find<Transform>("Eye")->SetPose({20, 0, 0}, Quat::Euler(0, yaw, 0));
        const Picture picture = Screen::Capture();
        for (const float x : {0.1f, 0.5f, 0.9f}) {
            for (const float y : {0.1f, 0.5f, 0.9f}) {
                EXPECT_THAT(PixelAt(picture, x, y), Shows(Color::Red)) << yaw << " " << x << " " << y;
            }
        }
    }
}

TEST_F(Render, OneCameraShowsAnothersTexture) {
    Stage(Shape("Monitor", "Plain", {0, 0, 1}) + "," + Shape("Far", "Green", {50, 0, 0.2f}) +
          R"(, {"name": "Spy", "position": [50, 0, 0], "components": {"Camera": {"order": 1}}})");
    const auto view = std::make_shared<RenderTexture>(16, 16, RenderTexture::Depth::Buffer);
    Find<Camera>("Spy")->target = view;
    MaterialOf("Monitor").SetTexture("_MainTex", view);
    // This is the first capture since the target was set, so the Spy must have drawn into it
    // before the Eye draws the Monitor in the same frame.
    EXPECT_THAT(Middle(), Shows(Color::Green));

    // The Spy now looks at the Monitor, whose texture is the very target being drawn. Reading and
    // writing one texture at once is undefined on the device, so the material must fall back to
    // the white of a texture that is not set.
    Find<Transform>("Spy")->SetPosition({});
    Find<Camera>("Spy")->Render();
    EXPECT_THAT(PixelAt(view->Read()), Shows(Color::White)) << "its own target reads as unset";
}

TEST_F(Render, PlanesLieBehindAndInFrontOfTheScene) {
    Stage(Shape("Wall", "Red", {0, 0, 1}));
    Camera::Main()->backdrop = {Plain(Color::Blue)};
    // The cover is a strip across the middle, 0.2 of the height, at half strength. The sample at
    // 0.7 lies above it and shows plain red, while the centre mixes green and red to (0.5, 0.5,
    // 0).
    Camera::Main()->cover = {Plain(Color::Green), 0.5f, {1, 0.2f}};
    const Picture picture = Screen::Capture();
    EXPECT_THAT(PixelAt(picture, 0.1f, 0.1f), Shows(Color::Blue));
    EXPECT_THAT(PixelAt(picture, 0.5f, 0.7f), Shows(Color::Red));
    EXPECT_THAT(PixelAt(picture), Shows({0.5f, 0.5f, 0}));
}

TEST_F(Render, VisibilityStaysBalancedWithoutDrawing) {
    Stage(Shape("Wall", "Red", {0, 0, 1}));
    std::vector<bool> heard;
    // The listener is joined with the Eye, which stays when the Wall is destroyed, since the last
    // event to be heard comes from that destruction.
    Find<Renderer>("Wall")->VisibilityChanged().Join(Find("Eye").Get(),
                                                     [&](bool visible) { heard.push_back(visible); });
    // No picture is captured here, so visibility has to follow from running frames alone. The yaw
    // of 10 degrees keeps the Wall in view and must not report it a second time.
    for (float yaw : {0.f, 10.f, 180.f, 0.f}) {
        Find<Transform>("Eye")->SetEulerAngles({0, yaw, 0});
        RunFrames();
    }
    Destroy(Find("Wall"));
    RunFrames(2);
    // Four calls in pairs: seen, lost at 180 degrees, seen again, and lost once more through being
    // destroyed. Whoever counts the calls ends at zero.
    EXPECT_THAT(heard, ElementsAre(true, false, true, false));
}

TEST_F(Render, OwnMaterialsLeaveTheSharedOneAlone) {
    Stage(Shape("Left", "Red", {-0.5f, 0, 1}) + "," + Shape("Right", "Red", {0.5f, 0, 1}));
    const auto own = Find<Renderer>("Left")->OwnMaterial();
    // The own material begins with the values of the shared one. Unset properties read as their
    // defaults: no tiling change, and 0 for a name that nothing declares.
    EXPECT_EQ(own->GetColor("_Color"), Color::Red);
    EXPECT_EQ(own->GetVector("_MainTex_ST"), (Vec4{1, 1, 0, 0}));
    EXPECT_EQ(own->GetFloat("_Unknown"), 0);
    // Asking again must give the same material, or the colour set below would go to a copy that a
    // later call replaces.
    EXPECT_EQ(Find<Renderer>("Left")->OwnMaterial(), own);
    own->SetColor("_Color", Color::Blue);
    const Picture picture = Screen::Capture();
    EXPECT_THAT(PixelAt(picture, 0.25f), Shows(Color::Blue));
    EXPECT_THAT(PixelAt(picture, 0.75f), Shows(Color::Red));
}

TEST_F(Render, LightComesFromTheProbesOrTheLightMap) {
    Stage(Shape("Wall", "Lit", {0, 0, 1}) + R"(, {"name": "Light", "components": {"SceneLighting": {"probes": [
        {"position": [0, 0, 1]}, {"position": [0, 0, 9]}]}}})");
    std::vector<float> coefficients(2 * LightProbe::CoefficientCount);
    // Each probe holds three colours of nine coefficients. The third of red goes with z, and the
    // Wall faces -z, so -0.25 turns into 0.25 of light, which the shader shows as 0.5.
    coefficients[2] = -0.25f;
    // This is in the second probe, whose numbers start at 27, eight metres from the Wall. Any
    // green on the Wall would mean that the distant probe had been mixed in.
    coefficients[27 + 9] = 1;
    Find<SceneLighting>("Light")->SetProbeCoefficients(coefficients);
    EXPECT_THAT(Middle(), Shows({0.5f, 0, 0}));

    // Index 1 chooses the second map, so white would betray the wrong one. Its blue of 0.25 shows
    // doubled, and the red of the probe must be gone.
    Find<MeshRenderer>("Wall")->lightMap = 1;
    Find<SceneLighting>("Light")->SetLightMaps({Plain(Color::White), Plain({0, 0, 0.25f})}, {});
    EXPECT_THAT(Middle(), Shows({0, 0, 0.5f}));
}

TEST_F(Render, CubeMapFacesLieAsACameraSeesThem) {
    Picture strip = Picture::Filled(48, 8, Color::Black);
    for (int x = 0; x < 48; ++x) {
        // Six faces of eight columns lie side by side. Red holds the number of the face divided by
        // 5, green tells its right half from its left, and blue its top half from its bottom, so a
        // swapped, turned or mirrored face gives another colour.
        for (int y = 0; y < 8; ++y)
            strip.Set(x, y, {static_cast<float>(x / 8) / 5, x % 8 < 4 ? 0.f : 1.f, y < 4 ? 0.f : 1.f});
    }
    Stage(Shape("Sky", "Plain", {}, "", "Cube"));
    MaterialOf("Sky").shader = Shader::Find("Sky");
    MaterialOf("Sky").SetTexture("_MainTex", std::make_shared<Texture>(strip));
    float face = 0;
    // The turns follow the strip: right, left, up, down, ahead and behind. The sample lies in the
    // top left quarter, hence no green and full blue, with red rising by a fifth at each turn.
    for (Vec3 turn : {Vec3{0, 90, 0}, {0, -90, 0}, {-90, 0, 0}, {90, 0, 0}, {0, 0, 0}, {0, 180, 0}}) {
        Find<Transform>("Eye")->SetEulerAngles(turn);
        EXPECT_THAT(PixelAt(Screen::Capture(), 0.25f, 0.75f), Shows({face++ / 5, 0, 1}));
    }
}

TEST_F(Render, ModelsAreMirroredIntoOurSpaceAndFollowTheirJoints) {
    AddFile("Boat.glb", TriangleModel());
    Stage(R"({"name": "Boat", "components": {"SkinnedMeshRenderer": {"mesh": "Boat.glb#Sail", "materials": "Red"}}})");
    // The pixel is the point (0.2, 0.2) at z = 1. The triangle was written at z = -1, so it is
    // only before the eye if loading turns z round, and it only covers this point if x keeps its
    // sign.
    EXPECT_THAT(PixelAt(Screen::Capture(), 0.6f, 0.6f), Shows(Color::Red));
    // The model's nodes stand as children under the object. Moving the joint by (-1, -1) takes the
    // right angle to the lower left corner, where the pixel at 0.1, or -0.8 in metres, is now
    // covered and the old one is bare.
    Find<Transform>("Boat/Mast/Boom")->SetLocalPosition({-1, -1, 0});
    const Picture moved = Screen::Capture();
    EXPECT_THAT(PixelAt(moved, 0.6f, 0.6f), Shows(Color::Black));
    EXPECT_THAT(PixelAt(moved, 0.1f, 0.1f), Shows(Color::Red));

    const auto model = LoadMedia<Model>("Boat");
    const Model::Animation& swing = *model->FindAnimation("Swing");
    // The length is the time of the only key, the path leaves out the object that bears the model,
    // and the translation along z is turned round just like the vertices.
    EXPECT_EQ(swing.length, 2);
    EXPECT_EQ(model->nodes[swing.channels[0].node].path, "Mast/Boom");
    EXPECT_EQ(swing.channels[0].values[0], (Vec4{0, 0, -3, 0}));
}

TEST_F(Render, DamagedFilesAreNamedAndShowInMagenta) {
    // Torn.dds promises four levels and holds one block. Dxt5.dds is complete but in another
    // format. Uneven.dds has all 40 bytes of its two levels, yet its chain stops before one pixel.
    // Liar.glb claims 4000 positions in a buffer of 112 bytes, so the reader must check counts
    // against the buffer before it reads.
    const std::tuple<const char*, std::string, const char*, const char*> cases[] = {
        {"Torn.png", "\x89PNG", "Quad", R"("shader": "Shaders/Unlit", "properties": {"_MainTex": "Torn.png"})"},
        {"Torn.dds", Dds(8, 4, Block(0, 0)), "Quad",
         R"("shader": "Shaders/Unlit", "properties": {"_MainTex": "Torn.dds"})"},
        {"Dxt5.dds", Dds(4, 1, Block(0, 0) + Block(0, 0), "DXT5"), "Quad",
         R"("shader": "Shaders/Unlit", "properties": {"_MainTex": "Dxt5.dds"})"},
        {"Uneven.dds", Dds(8, 2, std::string(40, '\0')), "Quad",
         R"("shader": "Shaders/Unlit", "properties": {"_MainTex": "Uneven.dds"})"},
        {"Cut.glb", TriangleModel().substr(0, 100), "Cut.glb#Sail", R"("shader": "Shaders/Unlit")"},
        {"Liar.glb", TriangleModel("4000"), "Liar.glb#Sail", R"("shader": "Shaders/Unlit")"},
        {"Typo.shader", "#pragma blend sideways", "Quad", R"("shader": "Typo")"},
        {"Wrong.shader", "void main() { nonsense }", "Quad", R"("shader": "Wrong")"},
    };
    for (int number = 0; const auto& [file, bytes, mesh, material] : cases) {
        AddFile(file, bytes);
        // Every case gets a material file of its own, Look1 to Look8, so none meets a material
        // loaded for an earlier one.
        const std::string look = fmt::format("Look{}", ++number);
        AddFile(look + ".json", fmt::format(R"({{"type": "Material", {}}})", material));
        Stage(Shape("Thing", look, {0, 0, 2}, "", mesh));
        EXPECT_THAT(Middle(), Shows(Color::Magenta)) << file;
        // A second frame over the same damage makes sure that the error is not repeated: exactly
        // one message, naming the file, may have been logged after both.
        EXPECT_THAT(Middle(), Shows(Color::Magenta));
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr(file)));
    }
}

TEST_F(Render, LinesFaceTheCamera) {
    Stage(R"({"name": "Line", "position": [0, 0, 1], "components": {"LineRenderer": {
        "positions": [[-0.5, 0, 0], [0.5, 0, 0], [0.5, 0.8, 0]], "width": 0.2, "materials": "Red"}}})");
    const Picture picture = Screen::Capture();
    // The points at 0.5 and (0.75, 0.8) lie on the first and second stretch. The one at (0.5, 0.6)
    // is 0.2 m above the first, outside its half width of 0.1, so the bend must not be filled in.
    EXPECT_THAT(PixelAt(picture), Shows(Color::Red));
    EXPECT_THAT(PixelAt(picture, 0.75f, 0.8f), Shows(Color::Red));
    EXPECT_THAT(PixelAt(picture, 0.5f, 0.6f), Shows(Color::Black));
}

TEST_F(Render, ParticlesAreEmittedPausedAndRunOut) {
    Stage(R"({"name": "Smoke", "position": [0, 0, 1],
              "components": {"ParticleSystem": {"rate": 20, "lifetime": 1, "speed": 0, "materials": "Red"}},
              "children": [{"name": "Puff", "components": {"ParticleSystem": {
                  "rate": 0, "loop": false, "duration": 0.1, "bursts": {"count": 7}, "materials": "Red", "size": 0}}}]})");
    const auto smoke = Find<ParticleSystem>("Smoke"), puff = Find<ParticleSystem>("Puff");
    // At 20 a second, 0.52 s gives 10.4 and so ten whole particles; the extra 0.02 s keeps the
    // count off the edge of a step. Puff has size 0, so the red in the middle comes from Smoke.
    RunSeconds(0.52f);
    EXPECT_EQ(smoke->ParticleCount(), 10);
    EXPECT_EQ(puff->ParticleCount(), 7);
    EXPECT_THAT(Middle(), Shows(Color::Red));

    smoke->Pause();
    // Three seconds are far beyond Smoke's lifetime of 1, so an unchanged 17 means that neither
    // system aged. Pausing the parent holds the child as well.
    RunSeconds(3);
    EXPECT_EQ(smoke->ParticleCount() + puff->ParticleCount(), 17);
    // Stopping ends the emission but lets the living run on. After 0.2 s the oldest is about 0.7 s
    // old, so all ten remain and none has been added; two seconds later both systems are empty.
    smoke->Stop();
    RunSeconds(0.2f);
    EXPECT_EQ(smoke->ParticleCount(), 10);
    RunSeconds(2);
    EXPECT_EQ(smoke->ParticleCount() + puff->ParticleCount(), 0);
    // Playing the parent starts the child afresh, so its burst comes again although it does not
    // loop.
    smoke->Play();
    RunFrames();
    EXPECT_EQ(puff->ParticleCount(), 7);
}

TEST_F(Render, WindPullsParticlesToItsZone) {
    Stage(
        R"({"name": "Dust", "components": {"ParticleSystem": {"rate": 0, "bursts": {"count": 1}, "speed": 0, "wind": 1}}},
             {"name": "Drain", "position": [2, 0, 0], "components": {"WindZone": {"radius": 4, "strength": 2}}})");
    RunSeconds(1);
    // With one particle, the centre of the bounds is its place. Half a metre in one second from
    // rest is what a steady pull of 1 m/s² gives, and the tolerance leaves room for the steps of
    // the simulation.
    EXPECT_NEAR(Find<Renderer>("Dust")->WorldBounds().center.x, 0.5f, 0.05f);
}

TEST_F(Render, ANewSceneCompilesWhatItsTemplatesAndSwitchedKeywordsWillNeed) {
    AddFile("Shiny.json", R"({"type": "Material", "shader": "Shaders/Lit", "properties": {"_Gloss": 0.5}})");
    AddFile("Ornament.json", R"({"components": {"MeshRenderer": {"mesh": "Quad", "materials": "Shiny"}}})");
    Stage(Shape("Wall", "Lit", {0, 0, 1}));
    const auto ornament = LoadTemplate(ActiveScene(), "Ornament");
    // The keyword and the template are announced before the first capture, which does the
    // compiling. Announced after it, they would miss the frame from which the count is taken.
    RenderSystem::Current().PrepareKeyword("USEFOG");
    RenderSystem::Current().PrepareTemplate(ornament);
    const Shader& lit = *LoadMedia<Shader>("Shaders/Lit.shader");
    Screen::Capture();
    const size_t compiled = GpuShader::VariantCount(lit);

    ShaderGlobals().SetKeyword("USEFOG", true);
    Instantiate(ornament, {0.3f, 0, 0.9f}, Quat::Identity);
    RunFrames();
    Screen::Capture();
    EXPECT_EQ(GpuShader::VariantCount(lit), compiled);
    // This proves that the counter does react, so that the equality above means something.
    ShaderGlobals().SetKeyword("GLITTERED", true);
    Screen::Capture();
    EXPECT_GT(GpuShader::VariantCount(lit), compiled) << "a keyword that was not prepared";

    // Scenes to come that no longer switch it are compiled only as they are drawn.
    RenderSystem::Current().PrepareKeyword("USEFOG", false);
    const size_t drawn = GpuShader::VariantCount(lit);
    AddFile("Matte.json", R"({"type": "Material", "shader": "Shaders/Lit", "properties": {"_Gloss": 0.25}})");
    // Matte differs from Shiny only in a value, so it needs nothing that has not been compiled
    // already. A higher count could only come from preparing the keyword that was withdrawn.
    Stage(Shape("Panel", "Matte", {0, 0, 1}));
    Screen::Capture();
    EXPECT_EQ(GpuShader::VariantCount(lit), drawn);
}

/// A software driver compiles anew for each kind of drawing, so what first shows in the middle of play must have been
/// drawn in the same way, with pictures of the same shape, in the frame that prepared the scene.
TEST_F(Render, ANewSceneDrawsAheadTheShapesOfItsTemplatesAndOfWhatItShowsLater) {
    // Each with a picture of its own shape, whose sides are not all powers of two as a plain white one's are.
    const std::tuple<std::string, int, int> cases[] = {{"Rigid", 6, 3}, {"Skinned", 8, 3}, {"Hidden", 3, 8}};
    for (const auto& [name, width, height] : cases) {
        AddFile(name + ".png", Picture::Filled(width, height, Color::Red).ToPng());
        AddFile(
            name + "Paint.json",
            fmt::format(R"({{"type": "Material", "shader": "Shaders/Unlit", "properties": {{"_MainTex": "{}.png"}}}})",
                        name));
    }
    AddFile("Rigid.json", R"({"components": {"MeshRenderer": {"mesh": "Quad", "materials": "RigidPaint"}}})");
    AddFile("Skinned.json",
            R"({"components": {"SkinnedMeshRenderer": {"mesh": "Quad", "materials": "SkinnedPaint"}}})");
    for (const auto& [name, width, height] : cases) {
        // The hidden object is staged in every round but shown only in its own. Each round loads
        // the scene anew, so each has a first frame in which to prepare.
        Stage(Shape("Wall", "Lit", {0, 0, 1}) + "," +
              Shape("Hidden", "HiddenPaint", {0.3f, 0, 0.9f}, R"("active": false,)"));
        const auto hidden = Find("Hidden");
        const auto shape = name == "Hidden" ? hidden : LoadTemplate(ActiveScene(), name);
        RenderSystem::Current().PrepareTemplate(shape);
        Screen::Capture();
        const size_t kinds = Graphics::DrawingKinds(), uploads = Graphics::TextureUploads();

        if (shape == hidden) {
            hidden->SetActive(true);
        } else {
            Instantiate(shape, {0.3f, 0, 0.9f}, Quat::Identity);
        }
        RunFrames();
        // The pixel is x = 0.27 at the distance 0.9, on the new object and just before the Wall.
        // Without it, equal counters could simply mean that nothing was drawn.
        EXPECT_THAT(PixelAt(Screen::Capture(), 0.65f, 0.5f), Shows(Color::Red)) << name;
        EXPECT_EQ(Graphics::DrawingKinds(), kinds) << name;
        EXPECT_EQ(Graphics::TextureUploads(), uploads) << name;
    }
}

TEST_F(Render, MaterialsAskedForBeforeANewScenesFirstFrameAreDrawnInIt) {
    Stage(Shape("Wall", "Lit", {0, 0, 1}));
    const auto wall = Find<Renderer>("Wall");
    // Pictures of three shapes, each sampled in a way of its own: sides that are powers of two or not.
    std::vector<Owned<Material>> pages;
    // The pages are never put on the wall, so only the request can bring them to the device. The
    // vector keeps them alive through the captures.
    for (const auto& [width, height] : {std::pair{6, 3}, {4, 3}, {3, 4}}) {
        pages.push_back(Copy(*wall->SharedMaterial()));
        pages.back()->SetTexture("_MainTex", std::make_shared<Texture>(Picture::Filled(width, height, Color::Red)));
        RenderSystem::Current().PrepareMaterial(wall, 0, pages.back().get());
    }
    Screen::Capture();
    const size_t kinds = Graphics::DrawingKinds();

    // If some of the requests had been put off to later frames, the count would rise during these
    // three.
    for (int frame = 0; frame < 3; ++frame) Screen::Capture();
    EXPECT_EQ(Graphics::DrawingKinds(), kinds);
}

TEST_F(Render, ANewScenePreparesWhatItHidesAsItWillBeDrawn) {
    AddFile("Ghost.json", R"({"type": "Material", "shader": "Shaders/XRay"})");
    AddFile("Window.json", R"({"type": "Material", "shader": "Shaders/Portal"})");
    AddFile("Spark.json", R"({"type": "Material", "shader": "Shaders/Particle"})");
    const auto otherView = std::make_shared<RenderTexture>(48, 36, RenderTexture::Depth::Buffer);
    // The texture is set before the scene's first frame, so that the Window is prepared with the
    // one it will be drawn with.
    ShaderGlobals().SetTexture("_OtherWorldRT", otherView);
    // Three ways of being hidden are covered: an inactive object, a disabled renderer and a
    // particle system that is not playing.
    Stage(Shape("Wall", "Lit", {0, 0, 1}) + "," + Shape("Ghost", "Ghost", {0.2f, 0, 0.9f}, R"("active": false,)") +
          R"(, {"name": "Window", "position": [-0.2, 0, 0.9], "components": {
                 "MeshRenderer": {"mesh": "Quad", "materials": "Window", "enabled": false}}},
               {"name": "Sparks", "position": [0, 0, 0.8], "components": {"ParticleSystem": {
                 "rate": 50, "speed": 0, "playOnEnable": false, "materials": "Spark"}}})");
    Screen::Capture();
    const size_t kinds = Graphics::DrawingKinds(), uploads = Graphics::TextureUploads();

    Find<Renderer>("Ghost")->Owner().SetActive(true);
    Find<Renderer>("Window")->SetEnabled(true);
    Find<ParticleSystem>("Sparks")->Play();
    RunSeconds(0.2f);
    Screen::Capture();
    // Fifty a second for 0.2 s gives about ten; with none alive, the equal counters would say
    // nothing about particles.
    EXPECT_GT(Find<ParticleSystem>("Sparks")->ParticleCount(), 0);
    EXPECT_EQ(Graphics::DrawingKinds(), kinds);
    EXPECT_EQ(Graphics::TextureUploads(), uploads);
}

TEST_F(Render, ANewSceneCompilesWhatItsLinesAndParticlesWillDrawBeforeTheyHaveAny) {
    AddFile("Shiny.json", R"({"type": "Material", "shader": "Shaders/Lit", "properties": {"_Gloss": 0.5}})");
    // Path has no positions and Sparks has no particles, so neither has any geometry in the first
    // frame. The preparation must go by their materials, not by what they draw.
    Stage(Shape("Wall", "Lit", {0, 0, 2}) + R"(,
        {"name": "Path", "position": [0, 0, 1], "components": {"LineRenderer": {"width": 0.2, "materials": "Shiny"}}},
        {"name": "Sparks", "position": [0, 0, 1], "components": {"ParticleSystem": {
            "playOnEnable": false, "bursts": {"count": 3}, "speed": 0, "materials": "RedGlass"}}})");
    const Shader& lit = *LoadMedia<Shader>("Shaders/Lit.shader");
    const Shader& glass = *LoadMedia<Shader>("Shaders/UnlitTransparent.shader");
    Screen::Capture();
    const size_t litCompiled = GpuShader::VariantCount(lit), glassCompiled = GpuShader::VariantCount(glass);

    Find<LineRenderer>("Path")->positions = {{-0.5f, 0, 0}, {0.5f, 0, 0}};
    Find<ParticleSystem>("Sparks")->Play();
    RunFrames();
    // The burst has to be there before the capture, or the glass shader would not be used and its
    // count would hold for no reason.
    ASSERT_EQ(Find<ParticleSystem>("Sparks")->ParticleCount(), 3);
    Screen::Capture();
    EXPECT_EQ(GpuShader::VariantCount(lit), litCompiled);
    EXPECT_EQ(GpuShader::VariantCount(glass), glassCompiled);
}

TEST_F(Render, ANewSceneCompilesAndUploadsThePicturesOfTheInterfaceThatItWillShow) {
    AddFile("Grey.json", R"({"type": "Material", "shader": "Shaders/InterfaceMonochrome"})");
    AddFile("Back.png", Picture::Filled(4, 4, Color::Red).ToPng());
    Stage(Shape("Wall", "Lit", {0, 0, 1}) + R"(,
        {"name": "Canvas", "components": {"Canvas": {}}, "children": [
          {"name": "Back", "active": false, "components": {
            "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
            "Image": {"sprite": "Back.png", "material": "Grey"}}}]})");
    const auto back = Find<Image>("Back");
    // The image is inactive and has to be announced before the first capture. Its anchors span the
    // Canvas, so the middle of the screen shows it once it is active.
    back->Prepare();
    const Shader& grey = *LoadMedia<Shader>("Shaders/InterfaceMonochrome.shader");
    Screen::Capture();
    const size_t compiled = GpuShader::VariantCount(grey), uploads = Graphics::TextureUploads();

    const size_t kinds = Graphics::DrawingKinds();

    back->Owner().SetActive(true);
    EXPECT_THAT(Middle(), Shows(Color::Red));
    EXPECT_EQ(GpuShader::VariantCount(grey), compiled);
    EXPECT_EQ(Graphics::TextureUploads(), uploads);
    EXPECT_EQ(Graphics::DrawingKinds(), kinds) << "drawn over the screen, the picture has no depth test";
}

TEST_F(Render, SlowEveryShaderCompilesWithEachOfItsOptions) {
    Stage(Shape("Wall", "Plain", {0, 0, 1}));
    const Texture source(Picture::Filled(1, 1, Color::White));
    RenderTexture target(2, 2);
    for (const std::string& path : ListContent("Shaders")) {
        // The folder may also hold sources that are only included by others and cannot be compiled
        // alone.
        if (!path.ends_with(".shader")) continue;
        // A new material for each shader keeps switches and keywords from carrying over to the
        // next.
        const auto material = Material::Create(LoadMedia<Shader>(path));
        // Drawing is what brings out the variant for the current options, and every pass has a
        // program of its own to compile.
        const auto draw = [&] {
            for (int pass = 0; pass < material->shader->passCount; ++pass)
                Graphics::Blit(source, &target, *material, pass);
        };
        draw();
        for (ShaderName name : material->shader->switches) material->SetFloat(name, 1);
        draw();
        // The switches stay on while the keywords take turns, one at a time. Combinations of
        // keywords are not tried, which keeps the number of draws in line with the number of
        // keywords.
        for (ShaderName keyword : material->shader->keywords) {
            material->SetKeyword(keyword, true);
            draw();
            material->SetKeyword(keyword, false);
        }
        EXPECT_TRUE(material->shader->IsSupported()) << path;
    }
}

}  // namespace
