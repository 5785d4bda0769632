/*
 * Picks the installed face that draws a character: the italic one if asked for, then the listed
 * ones in order, then those of the default font. Faces are opened when first needed, and a name
 * that fails is noted, so that each font logs it once and does not try it again.
 */
#include "Engine/UI/Font.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Material.h"
#include "Engine/UI/FontFace.h"
#include "Engine/UI/GlyphAtlas.h"

namespace Engine {

ENGINE_TYPE(Font, Asset);

void Font::Describe(Type<Font>& type) {
    type.Field("faces", &Font::faces)
        .Field("italicFace", &Font::italicFace)
        .Field("fallbackScale", &Font::fallbackScale)
        .Field("features", &Font::features)
        .Field("material", &Font::material);
}

const Font& Font::Default() {
    return WorldLocal<Font>();
}

const FontFace* Font::Open(const std::string& name) const {
    if (name.empty() || std::ranges::count(unusable, name)) return nullptr;
    try {
        return &FontFace::Open(name);
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        unusable.push_back(name);
        return nullptr;
    }
}

Font::Choice Font::FaceFor(char32_t character, bool italic) const {
    if (const FontFace* face = italic ? Open(italicFace) : nullptr; face && face->Has(character)) return {face};
    const FontFace* first = nullptr;
    for (const std::string& name : faces) {
        const FontFace* face = Open(name);
        if (!face) continue;
        // Control characters go to the first face that opens, whether or not it has them. Names
        // that fail to open do not count as a first face, so the next one keeps scale 1.
        if (character < U' ' || face->Has(character)) return {face, first ? fallbackScale : 1};
        if (!first) first = face;
    }
    // The comparison ends the recursion at the default font.
    return first || this == &Default() ? Choice{first} : Default().FaceFor(character, italic);
}

void Font::Unload() const {
    WorldLocal<GlyphAtlases>() = {};
}

bool Font::Has(char32_t character) const {
    const FontFace* face = FaceFor(character, false).face;
    // FaceFor may fall back to a face that lacks the character, so the face is asked again.
    return character < U' ' || (face && face->Has(character));
}

}  // namespace Engine
