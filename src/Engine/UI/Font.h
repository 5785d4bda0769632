#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Object.h"

namespace Engine {

class FontFace;
class Material;

/// Installed faces in order of preference: each character is drawn with the first that has it.
class Font : public Asset {
public:
    struct Choice {
        const FontFace* face = nullptr;
        float scale = 1;
    };

    static void Describe(Type<Font>& type);

    /// What a text without a font is drawn in.
    static const Font& Default();

    /// The first face when none has the character, which then shows as a box. No face when none can be opened.
    Choice FaceFor(char32_t character, bool italic) const;
    bool Has(char32_t character) const;

    /// A hint that it will not be drawn for a while: frees the glyphs that have been rasterised.
    void Unload() const;

    const std::string& Features() const { return features; }

    Ref<Material> material;  ///< For texts that name none themselves.

private:
    const FontFace* Open(const std::string& name) const;

    std::vector<std::string> faces{"EBGaramond12-Regular.otf", "NotoSerifCJK-Regular.ttc"};
    std::string italicFace = "EBGaramond12-Italic.otf";
    float fallbackScale = 0.84f;  ///< Of the faces after the first, to match its apparent size.
    std::string features;         ///< OpenType tags: "smcp,lnum".
    mutable std::vector<std::string> unusable;
};

}  // namespace Engine
