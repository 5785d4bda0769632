/*
 * Loads font files into FreeType for outlines and HarfBuzz for shaping, and keeps them by name.
 * Shape turns text into glyph indices with places in ems, and Rasterise turns one such index into
 * a bitmap; the indices agree because both libraries read the same face of the same file.
 * Rasterise is const but sets the size of the shared FT_Face and draws into its glyph slot, so
 * calls on one face must not overlap.
 */
#include "Engine/UI/FontFace.h"

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <ranges>
#include <stdexcept>

namespace Engine {
namespace {

template <class T, auto Release>
using Handle = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

// FreeType gives scaled outlines in 64ths of a pixel.
constexpr int SubpixelsPerPixel = 64;
constexpr int EmsPerBoldStroke = 32;

std::string FindFontFile(const std::string& file) {
    namespace fs = std::filesystem;
    // Not checked for existence here; the constructor throws if the file cannot be loaded.
    if (fs::path(file).is_absolute()) return file;
    for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        // With an error code, a folder that is missing gives an empty range instead of an
        // exception.
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(folder, absent)) {
            if (entry.path().filename() == file) return entry.path();
        }
    }
    throw std::runtime_error(fmt::format("The font {} is not installed; packages.txt lists what to install", file));
}

std::vector<hb_feature_t> ParseFeatures(std::string_view list) {
    std::vector<hb_feature_t> features;
    for (const auto tag : std::views::split(list, ',')) {
        hb_feature_t feature;
        // The pieces are not null-terminated, so the length goes along. A tag that does not parse
        // is left out and the others still apply.
        if (hb_feature_from_string(tag.data(), static_cast<int>(tag.size()), &feature)) features.push_back(feature);
    }
    return features;
}

}  // namespace

struct FontFace::Handles {
    // Also runs when the constructor of FontFace throws, with the shaper still null, which
    // HarfBuzz accepts.
    ~Handles() {
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
    }

    FT_Library library = nullptr;
    FT_Face outlines = nullptr;  ///< Ends with the library.
    hb_font_t* shaper = nullptr;
};

FontFace::FontFace(const std::string& path, int index) : handles(std::make_unique<Handles>()) {
    // The order matters: the face may be looked at only once it has loaded. Shape divides by
    // units_per_EM, which has a meaning only for scalable faces.
    if (FT_Init_FreeType(&handles->library) || FT_New_Face(handles->library, path.c_str(), index, &handles->outlines) ||
        !FT_IS_SCALABLE(handles->outlines)) {
        throw std::runtime_error(fmt::format("The font {} is damaged", path));
    }
    // These handles give up only the local references; the font holds on to the face, and the face
    // to the file's data.
    const Handle<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
    const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(file.get(), index));
    handles->shaper = hb_font_create(face.get());
}

FontFace::~FontFace() = default;

const FontFace& FontFace::Open(const std::string& name) {
    static std::map<std::string, std::unique_ptr<FontFace>> opened;
    // The key includes the mark, so "x.ttc" and "x.ttc#0" are opened separately. For "x.ttc#2" the
    // file is "x.ttc" and the index 2. If the constructor throws, the entry stays null and the
    // next call tries again.
    auto& face = opened[name];
    if (!face) {
        const size_t mark = name.find('#');
        const int index = mark == std::string::npos ? 0 : std::atoi(name.c_str() + mark + 1);
        face.reset(new FontFace(FindFontFile(name.substr(0, mark)), index));
    }
    return *face;
}

bool FontFace::Has(char32_t character) const {
    return FT_Get_Char_Index(handles->outlines, character) != 0;
}

std::vector<FontFace::Glyph> FontFace::Shape(std::u32string_view text, int begin, int end,
                                             std::string_view features) const {
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // The whole text is passed as context, so that letters at the ends of the stretch take the
    // forms their neighbours call for. Clusters therefore count from the start of the text, not
    // from begin.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        begin, end - begin);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Left unset, the language would come from the user's locale and pick other letter forms.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in only what is still unset, which here is the script.
    hb_buffer_guess_segment_properties(buffer.get());
    const auto parsed = ParseFeatures(features);
    hb_shape(handles->shaper, buffer.get(), parsed.data(), parsed.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), &count);
    // A new HarfBuzz font is scaled to units per em, so an advance of 500 in a face of 1000 units
    // becomes 0.5.
    const float unit = 1.f / handles->outlines->units_per_EM;
    std::vector<Glyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster), places[i].x_advance * unit,
                          Vec2{places[i].x_offset * unit, places[i].y_offset * unit}});
    }
    return glyphs;
}

FontFace::Bitmap FontFace::Rasterise(uint32_t glyph, int pixelsPerEm, bool bold) const {
    const FT_Face face = handles->outlines;
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
        return {};
    }
    // At 64 pixels per em this is 64 * 64 / 32 = 128, or two pixels. It needs an outline, hence
    // FT_LOAD_NO_BITMAP above.
    if (bold) FT_Outline_Embolden(&face->glyph->outline, pixelsPerEm * SubpixelsPerPixel / EmsPerBoldStroke);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) return {};

    const FT_Bitmap& drawn = face->glyph->bitmap;
    // FreeType gives the top edge above the baseline: a top of 10 with 12 rows puts the bottom at
    // -2.
    Bitmap bitmap{static_cast<int>(drawn.width), static_cast<int>(drawn.rows), face->glyph->bitmap_left,
                  face->glyph->bitmap_top - static_cast<int>(drawn.rows),
                  std::vector<uint8_t>(size_t{drawn.width} * drawn.rows)};
    for (int row = 0; row < bitmap.height; ++row) {
        // FreeType's first row is the top one and goes to the end of the coverage. The source
        // steps by pitch, as its rows may be padded.
        std::copy_n(drawn.buffer + std::ptrdiff_t{row} * drawn.pitch, bitmap.width,
                    bitmap.coverage.end() - std::ptrdiff_t{row + 1} * bitmap.width);
    }
    return bitmap;
}

}  // namespace Engine
