/*
 * Holds what the diary's pages and letters contain and answers what can be seen of it. A page
 * takes either one piece of writing or up to two letters, and the two AddPageContent methods keep
 * these apart. Writing can be covered by rectangles, which CreateMask paints into a texture and
 * HasAnyContent reads to tell whether the page shows anything yet.
 */
#include "KVT/Zelph/Core/Powers/DiaryDescriptors.h"

#include <algorithm>

#include "Engine/Content/Type.h"
#include "Engine/Render/Texture.h"
#include "KVT/Zelph/Tools/LocalisedTexture.h"

using namespace Engine;

namespace KVT::Zelph::Core::Powers {
namespace {

// Pixels along each side of the square mask.
constexpr int MaskSize = 512;

/// The first pixel of a rectangle along one axis, and the one after its last.
std::pair<int, int> PixelSpan(float centre, float length) {
    // A centre of 0.5 and a length of 0.25 give middle 256 and half 64, so pixels 192 up to but
    // not including 320. What sticks out of the page is cut off, and the end never comes before
    // the start.
    const int middle = static_cast<int>(std::ceil(Clamp01(centre) * (MaskSize - 1)));
    const int half = static_cast<int>(std::ceil(Clamp01(length) * MaskSize)) / 2;
    return {std::max(0, middle - half), std::min(MaskSize, middle + half)};
}

}  // namespace

ENGINE_TYPE(DiaryPageContentDescriptor, Asset);
ENGINE_TYPE(DiaryLetterContentDescriptor, Asset);

void MaskRectangle::Describe(Type<MaskRectangle>& type) {
    type.Field("maskSkipped", &MaskRectangle::maskSkipped)
        .Field("id", &MaskRectangle::id)
        .Field("positionAndDimension", &MaskRectangle::positionAndDimension);
}

void DiaryPageContentDescriptor::Describe(Type<DiaryPageContentDescriptor>& type) {
    type.Field("pageGroup", &DiaryPageContentDescriptor::pageGroup)
        .Field("pageBck", &DiaryPageContentDescriptor::pageBck)
        .Field("pageContentLocalisedTexture", &DiaryPageContentDescriptor::pageContentLocalisedTexture)
        .Field("maskList", &DiaryPageContentDescriptor::maskList);
}

std::shared_ptr<Texture> DiaryPageContentDescriptor::CreateMask() const {
    if (maskList.empty()) return nullptr;
    // One byte for each pixel, white to begin with. If every rectangle is revealed, the mask stays
    // white throughout.
    std::vector<uint8_t> pixels(size_t{MaskSize} * MaskSize, 255);
    for (const MaskRectangle& rectangle : maskList) {
        // A revealed rectangle paints nothing, so where it overlaps a hidden one that part stays
        // black.
        if (rectangle.maskSkipped) continue;
        const Vec4 area = rectangle.positionAndDimension;
        const auto [left, right] = PixelSpan(area.x, area.z);
        const auto [bottom, top] = PixelSpan(area.y, area.w);
        for (ptrdiff_t y = bottom; y < top; ++y) std::fill_n(pixels.begin() + y * MaskSize + left, right - left, 0);
    }
    auto mask = std::make_shared<Texture>(Texture::Shape{MaskSize, MaskSize, 1, Texture::Format::Red});
    mask->SetPixels(pixels);
    return mask;
}

void DiaryLetterContentDescriptor::Describe(Type<DiaryLetterContentDescriptor>& type) {
    type.Field("pageGroup", &DiaryLetterContentDescriptor::pageGroup)
        .Field("pageColor", &DiaryLetterContentDescriptor::pageColor)
        .Field("letterTextureAlbedo", &DiaryLetterContentDescriptor::letterTextureAlbedo)
        .Field("letterTextureData", &DiaryLetterContentDescriptor::letterTextureData)
        .Field("letterContentLocalisedTexture", &DiaryLetterContentDescriptor::letterContentLocalisedTexture)
        .Field("letterActive", &DiaryLetterContentDescriptor::letterActive);
}

bool DiaryPageDescriptor::AddPageContent(Content content) {
    // Writing needs a page to itself.
    if (pageContent || pageLetter1Content || pageLetter2Content) return false;
    pageContent = content;
    return true;
}

bool DiaryPageDescriptor::AddPageContent(Letter letter) {
    // Letters fill the first place, then the second, and never join writing.
    if (pageContent || (pageLetter1Content && pageLetter2Content)) return false;
    (pageLetter1Content ? pageLetter2Content : pageLetter1Content) = letter;
    return true;
}

// The letter added last decides the group, and an empty page gives -1.
int DiaryPageDescriptor::GetPageGroup() const {
    if (pageLetter2Content) return pageLetter2Content->pageGroup;
    if (pageLetter1Content) return pageLetter1Content->pageGroup;
    return pageContent ? pageContent->pageGroup : -1;
}

bool DiaryPageDescriptor::HasAnyContent() const {
    if (Letter1Active() || Letter2Active()) return true;
    if (!pageContent) return false;
    // Writing counts as visible when it has no rectangles or at least one is revealed.
    return pageContent->maskList.empty() || std::ranges::any_of(pageContent->maskList, &MaskRectangle::maskSkipped);
}

bool DiaryPageDescriptor::HasContent(Letter letter) const {
    // Null is ruled out first, as it would otherwise match an empty place.
    return letter && (letter == pageLetter1Content || letter == pageLetter2Content);
}

void PossibleDiaryPageTextures::Describe(Type<PossibleDiaryPageTextures>& type) {
    type.Field("albedo", &PossibleDiaryPageTextures::albedo)
        .Field("data", &PossibleDiaryPageTextures::data)
        .Field("normal", &PossibleDiaryPageTextures::normal);
}

}  // namespace KVT::Zelph::Core::Powers
