#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"

namespace Engine {
class Texture;
}

namespace KVT::Zelph::Tools {
class LocalisedTexture;
}

namespace KVT::Zelph::Core::Powers {

/// A part of a page that stays hidden until the story reveals it.
struct MaskRectangle {
    static void Describe(Engine::Type<MaskRectangle>& type);

    bool maskSkipped = false;  ///< Revealed.
    int id = 0;
    Engine::Vec4 positionAndDimension;  ///< The centre, then the size, in fractions of the page.
};

/// What is written on one page.
class DiaryPageContentDescriptor : public Engine::Asset {
public:
    enum class PageBckType { Normal, WithTornPage };

    static void Describe(Engine::Type<DiaryPageContentDescriptor>& type);

    /// White where the page shows and black where it is hidden. Null for a page without rectangles.
    std::shared_ptr<Engine::Texture> CreateMask() const;

    int pageGroup = -1;  ///< The pages of one entry share it.
    PageBckType pageBck = PageBckType::Normal;
    Engine::Ref<Tools::LocalisedTexture> pageContentLocalisedTexture;
    std::vector<MaskRectangle> maskList;
};

/// A letter that is tucked into the book.
class DiaryLetterContentDescriptor : public Engine::Asset {
public:
    static void Describe(Engine::Type<DiaryLetterContentDescriptor>& type);

    int pageGroup = -1;
    std::shared_ptr<Engine::Texture> pageColor;  ///< Of the ink.
    std::shared_ptr<Engine::Texture> letterTextureAlbedo;
    std::shared_ptr<Engine::Texture> letterTextureData;
    Engine::Ref<Tools::LocalisedTexture> letterContentLocalisedTexture;
    bool letterActive = false;  ///< It is in the book by now.
};

/// One page of the book: writing, or up to two letters.
struct DiaryPageDescriptor {
    using Content = Engine::Ref<DiaryPageContentDescriptor>;
    using Letter = Engine::Ref<DiaryLetterContentDescriptor>;

    /// False when the page has no room for it.
    bool AddPageContent(Content content);
    bool AddPageContent(Letter letter);

    int GetPageGroup() const;
    /// Whether there is anything to be seen on it yet.
    bool HasAnyContent() const;
    bool HasContent(Content content) const { return content && content == pageContent; }
    bool HasContent(Letter letter) const;

    bool Letter1Active() const { return pageLetter1Content && pageLetter1Content->letterActive; }
    bool Letter2Active() const { return pageLetter2Content && pageLetter2Content->letterActive; }

    Letter pageLetter1Content;
    Letter pageLetter2Content;
    Content pageContent;
};

/// The paper of a page.
struct PossibleDiaryPageTextures {
    static void Describe(Engine::Type<PossibleDiaryPageTextures>& type);

    std::shared_ptr<Engine::Texture> albedo, data, normal;
};

}  // namespace KVT::Zelph::Core::Powers
