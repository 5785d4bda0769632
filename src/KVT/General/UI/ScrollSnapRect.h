#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Input/PointerHandlers.h"
#include "Engine/UI/Image.h"
#include "KVT/General/Language/UISetterLanguage.h"

namespace Engine {
class ScrollView;
}

namespace KVT::General::UI {

/// Makes the scroll view beside it the chapter selection: it comes to rest on whole pages, one for each chapter that
/// the profile has reached.
class ScrollSnapRect : public Engine::Behaviour,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler {
public:
    static void Describe(Engine::Type<ScrollSnapRect>& type);

    int CurrentPage() const { return _currentPage; }
    /// Counts only before the start. Like every page index here, it is clamped.
    void setStartingPage(int index) { startingPage = index; }
    void setLerpToPage(int index) { LerpToPage(index); }
    void NextScreen() { LerpToPage(_currentPage + 1); }
    void PreviousScreen() { LerpToPage(_currentPage - 1); }

    /// Plays the current page's chapter.
    void loadActualSceneSelected();
    /// Does nothing without a current profile.
    void loadScene(const std::string& scene);

    void OnBeginDrag(Engine::PointerEvent& event) override;
    void OnDrag(Engine::PointerEvent& event) override;
    void OnEndDrag(Engine::PointerEvent& event) override;

private:
    void Start() override;
    void FrameStep() override;
    void Check(Engine::Checker& checker) const override;

    void setChaptersByFlags();
    void SetPagePositions();
    int Clamped(int index) const;
    void SetPage(int index);
    void LerpToPage(int index);
    int GetNearestPage() const;
    void InitPageSelection();
    void SetPageSelection(int page);
    void ShowIcon(int page, const std::shared_ptr<Engine::Sprite>& sprite);

    int startingPage = 0;
    float fastSwipeThresholdTime = 0.3f;   ///< A drag of fewer seconds
    int fastSwipeThresholdDistance = 100;  ///< and more units than these turns one page.
    float decelerationRate = 10;           ///< Per second.
    Engine::Ref<Engine::SceneObject> prevButton, nextButton;
    std::shared_ptr<Engine::Sprite> unselectedPage, selectedPage;
    Engine::Ref<Engine::Transform> pageSelectionIcons;  ///< Has a child with an image for each page.
    Engine::Ref<Language::UISetterLanguage> mainTitle;

    Engine::Ref<Engine::ScrollView> _scrollRectComponent;
    Engine::Ref<Engine::RectTransform> _container;
    bool _horizontal = true;
    std::vector<Engine::Ref<Engine::RectTransform>> _allPages;
    std::vector<Engine::Vec2> _pagePositions;  ///< Of the container, for each page to be shown.
    int _currentPage = 0;
    std::optional<Engine::Vec2> _lerpTo;
    int _fastSwipeThresholdMaxLimit = 0;
    bool _dragging = false;
    float _timeStamp = 0;
    Engine::Vec2 _startPosition;
    std::vector<Engine::Ref<Engine::Image>> _pageSelectionImages;  ///< Empty while no icons are shown.
    int _previousPageSelectionIndex = -1;
};

}  // namespace KVT::General::UI
