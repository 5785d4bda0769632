#pragma once

#include <memory>

#include "Engine/Math/Color.h"
#include "KVT/General/DesingPatterns/MonoSingleton.h"

namespace Engine {
class Image;
class Texture;
}  // namespace Engine

/// Draws the picture of the item that is being dragged under the pointer: bright over a place that wants it.
class ItemInHandManager : public KVT::General::DesingPatterns::MonoSingleton<ItemInHandManager> {
public:
    static constexpr Engine::Color TintCorrect = Engine::Color::White;
    static constexpr Engine::Color TintNotCorrect = Engine::Color::White / 1.6f;
    static constexpr float ItemSizeByScreen = 0.15f;

    /// The longer side of the screen, in pixels.
    static int ScreenWidthSpecial();

    /// Ignored during a drag. The picture appears with the next position, which is in pixels.
    void HandlingItem_Show(std::shared_ptr<Engine::Texture> texture, bool startingCorrectUse);
    void UpdateHandling(float pos_x, float pos_y);
    void HandlingItem_CorrectUse(float pos_x, float pos_y);
    void HandlingItem_NotCorrectUse() { handlingItemCorrectUse = false; }
    void HandlingItem_StopShow();

private:
    void Init() override;

    bool currentlyHandling = false;
    bool handlingItemCorrectUse = false;
    Engine::Ref<Engine::Image> ItemInHandImage;
};
