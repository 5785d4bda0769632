/*
 * Lays the active chapter pages out in a row or column and moves their container so that one of
 * them fills the view. Start shows the reached chapters, stores the container position for each
 * page and sets up the icons. Buttons, content and the end of a drag go through LerpToPage, which
 * merely sets the current page and a target; FrameStep then does the moving and keeps icon and
 * title up to date. Pages, positions and icon images share one index.
 */
#include "KVT/General/UI/ScrollSnapRect.h"

#include <algorithm>

#include "Engine/Content/Checker.h"
#include "Engine/Content/Resources.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Texture.h"
#include "Engine/Text/Strings.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollView.h"
#include "KVT/Zelph/Core/Managers/AudioManager.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"
#include "KVT/Zelph/Core/UI/MenuScenes.h"
#include "KVT/Zelph/Core/UI/TitleScene.h"

using namespace Engine;
using namespace KVT::Zelph::Core::Managers;
using KVT::Zelph::Core::UI::TitleScene;

namespace KVT::General::UI {
namespace {

// Compared with a squared length, so the container counts as arrived within half a unit of its
// target.
constexpr float SnapDistanceSquared = 0.25f;

/// A page is named after its chapter's scene: "Chapter0" plays the scene "0".
std::string SceneOfPage(const SceneObject& page) {
    return ReplaceAll(page.Name(), "Chapter", "");
}

}  // namespace

ENGINE_TYPE(ScrollSnapRect, Behaviour);

void ScrollSnapRect::Describe(Type<ScrollSnapRect>& type) {
    using Self = ScrollSnapRect;
    type.Field("startingPage", &Self::startingPage)
        .Field("fastSwipeThresholdTime", &Self::fastSwipeThresholdTime)
        .Field("fastSwipeThresholdDistance", &Self::fastSwipeThresholdDistance)
        .Field("decelerationRate", &Self::decelerationRate)
        .Field("prevButton", &Self::prevButton)
        .Field("nextButton", &Self::nextButton)
        .Field("unselectedPage", &Self::unselectedPage)
        .Field("selectedPage", &Self::selectedPage)
        .Field("pageSelectionIcons", &Self::pageSelectionIcons)
        .Field("mainTitle", &Self::mainTitle)
        .Method("NextScreen", &Self::NextScreen)
        .Method("PreviousScreen", &Self::PreviousScreen)
        .Method("setLerpToPage", &Self::setLerpToPage, "index")
        .Method("loadActualSceneSelected", &Self::loadActualSceneSelected)
        .Method("loadScene", &Self::loadScene, "scene");
}

void ScrollSnapRect::Start() {
    _scrollRectComponent = Get<ScrollView>();
    _container = _scrollRectComponent->content;
    // Must precede SetPagePositions, which gathers the active pages only.
    setChaptersByFlags();
    if (_scrollRectComponent->horizontal == _scrollRectComponent->vertical) {
        Log::Warning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
    }
    // With both directions set, or neither, this comes out as horizontal, as the warning says.
    _horizontal = _scrollRectComponent->horizontal || !_scrollRectComponent->vertical;

    SetPagePositions();
    SetPage(startingPage);
    // Needs the gathered pages to compare the icons with, and must come before SetPageSelection,
    // which does nothing while there are no images.
    InitPageSelection();
    SetPageSelection(_currentPage);
    if (nextButton) nextButton->Get<Button>()->onClick.Join(this, &ScrollSnapRect::NextScreen);
    if (prevButton) prevButton->Get<Button>()->onClick.Join(this, &ScrollSnapRect::PreviousScreen);
}

// Shows pages in order up to and including the first whose finishFlag is not set. With the flags
// of the first two of five chapters set, three pages are switched on; without a profile, just the
// first. Nothing is switched off here, so later pages stay as content has them.
void ScrollSnapRect::setChaptersByFlags() {
    const auto profile = ProfileManager::ActiveProfile();
    for (const auto& page : _container->FindAllInChildren<TitleScene>(Inactive::Include)) {
        page->Owner().SetActive(true);
        if (page->selectedPageButton) page->selectedPageButton->Owner().SetActive(true);
        if (!profile || !profile->IsSetProfileDataFlag(page->finishFlag)) return;
    }
}

void ScrollSnapRect::SetPagePositions() {
    for (const Transform* child : _container->GetTransform().Children()) {
        if (child->Owner().ActiveSelf()) _allPages.push_back(child->Get<RectTransform>());
    }
    const int pageSize = TruncateToInt(_scrollRectComponent->GetRect().Size()[_horizontal ? 0 : 1]);
    const int contentSize = pageSize * static_cast<int>(_allPages.size());
    const Vec2 onwards = _horizontal ? Vec2::Right : Vec2::Down;
    // A drag of a whole page or more is no longer a swipe; OnEndDrag then goes by the nearest
    // page.
    _fastSwipeThresholdMaxLimit = pageSize;
    _container->SetSizeDelta(Abs(onwards) * contentSize);

    // The pages are centred on the container. Three pages of 800 make 2400, so the offsets run
    // from 400 - 1200 = -800 through 0 to 800.
    int offset = pageSize / 2 - contentSize / 2;
    for (const auto& page : _allPages) {
        page->SetAnchoredPosition(onwards * offset);
        // To show a page, the container moves the opposite way: for offsets -800, 0 and 800 it
        // stands at 800, 0 and -800.
        _pagePositions.push_back(-onwards * offset);
        offset += pageSize;
    }
}

// Taking the maximum last gives 0, not -1, when there are no pages. That is still no valid index,
// so callers test _allPages first.
int ScrollSnapRect::Clamped(int index) const {
    return std::max(0, std::min(index, static_cast<int>(_allPages.size()) - 1));
}

void ScrollSnapRect::SetPage(int index) {
    _currentPage = Clamped(index);
    if (!_allPages.empty()) _container->SetAnchoredPosition(_pagePositions[_currentPage]);
}

// The current page changes at once, before the container has moved, so two quick calls of
// NextScreen go two pages on.
void ScrollSnapRect::LerpToPage(int index) {
    _currentPage = Clamped(index);
    if (!_allPages.empty()) _lerpTo = _pagePositions[_currentPage];
}

void ScrollSnapRect::FrameStep() {
    if (!_lerpTo) return;
    // Covers a share of the remaining way each frame, so it slows towards the end. At rate 10 and
    // frames of 0.02 seconds the share is a fifth: 800 units shrink to 640, then 512. It would not
    // land exactly by itself, hence the snap below.
    Vec2 position = Lerp(_container->AnchoredPosition(), *_lerpTo, decelerationRate * Time::Delta());
    if ((position - *_lerpTo).LengthSquared() < SnapDistanceSquared) {
        // Lands exactly on the target and clears it, so the following frames return at once.
        position = *std::exchange(_lerpTo, std::nullopt);
        _scrollRectComponent->StopMovement();
    }
    _container->SetAnchoredPosition(position);
    // Goes by the container's place, not by _currentPage, so the icons of pages passed on the way
    // light up in turn.
    SetPageSelection(GetNearestPage());
}

// Halfway between two pages the lower index wins, as min_element keeps the first of equals.
int ScrollSnapRect::GetNearestPage() const {
    const auto nearest = std::ranges::min_element(
        _pagePositions, {}, [&](Vec2 position) { return (position - _container->AnchoredPosition()).LengthSquared(); });
    return static_cast<int>(nearest - _pagePositions.begin());
}

void ScrollSnapRect::OnBeginDrag(PointerEvent&) {
    // Without this, FrameStep would go on pulling the container towards the old target during the
    // drag.
    _lerpTo.reset();
    _dragging = false;
}

void ScrollSnapRect::OnDrag(PointerEvent&) {
    // The first call of a drag falls through to note its time and place; later ones just update
    // the selection.
    if (std::exchange(_dragging, true)) return SetPageSelection(GetNearestPage());
    _timeStamp = Time::RealNow();
    _startPosition = _container->AnchoredPosition();
}

void ScrollSnapRect::OnEndDrag(PointerEvent&) {
    const Vec2 moved = _container->AnchoredPosition() - _startPosition;
    // Positive means onwards. The container moves left to bring in the next page of a row, hence
    // the minus, and up for the next page of a column.
    const float distance = _horizontal ? -moved.x : moved.y;
    const bool fastSwipe = Time::RealNow() - _timeStamp < fastSwipeThresholdTime &&
                           std::abs(distance) > fastSwipeThresholdDistance &&
                           std::abs(distance) < _fastSwipeThresholdMaxLimit;
    // With the default thresholds, 150 units in 0.2 seconds turn one page even if the old page is
    // still the nearest. The same way in 0.5 seconds settles on the nearest page.
    LerpToPage(fastSwipe ? _currentPage + (distance > 0 ? 1 : -1) : GetNearestPage());
    _dragging = false;
}

// Each early return leaves the image list empty, and that turns off both the icons and the title
// changes in SetPageSelection.
void ScrollSnapRect::InitPageSelection() {
    if (!unselectedPage || !selectedPage) return;
    // The icons of chapters that have not been reached are hidden like their pages, and do not count.
    const auto isShown = [](const Transform* icon) { return icon->Owner().ActiveSelf(); };
    if (!pageSelectionIcons ||
        std::ranges::count_if(pageSelectionIcons->Children(), isShown) != std::ssize(_allPages)) {
        return Log::Warning("Different count of pages and selection icons - will not show page selection");
    }
    for (const Transform* icon : pageSelectionIcons->Children()) {
        // The entry is added before it is tested, so an icon without an image still takes up a
        // place as null. This keeps the later images in step with their pages; ShowIcon passes
        // over the null.
        if (!isShown(icon) || _pageSelectionImages.emplace_back(icon->Get<Image>())) continue;
        Log::Warning("Page selection icon at position {} is missing Image component", icon->SiblingIndex());
    }
}

void ScrollSnapRect::SetPageSelection(int page) {
    // Called each frame while the container moves, so an unchanged page ends here.
    if (_pageSelectionImages.empty() || page == _previousPageSelectionIndex) return;
    // At the first call the previous index is -1, which ShowIcon ignores.
    ShowIcon(std::exchange(_previousPageSelectionIndex, page), unselectedPage);
    ShowIcon(page, selectedPage);
    if (const auto title = _allPages[page]->Get<TitleScene>()) mainTitle->NewLocalKey(title->localKey);
}

void ScrollSnapRect::ShowIcon(int page, const std::shared_ptr<Sprite>& sprite) {
    if (page < 0 || !_pageSelectionImages[page]) return;
    _pageSelectionImages[page]->sprite = sprite;
    // The two sprites may differ in size, so the image is fitted to the new one.
    _pageSelectionImages[page]->SetNativeSize();
}

void ScrollSnapRect::loadActualSceneSelected() {
    // While the container is still moving, this plays the page it is heading for, not the one
    // nearest to view.
    if (!_allPages.empty()) loadScene(SceneOfPage(_allPages[_currentPage]->Owner()));
}

void ScrollSnapRect::Check(Checker& checker) const {
    const auto view = Get<ScrollView>();
    if (!view || !view->content) return;
    const std::vector<std::string> scenes = SceneNames();
    // Looks at inactive pages too, so chapters that are not shown yet are also checked.
    for (const Transform* page : view->content->GetTransform().Children()) {
        const std::string scene = SceneOfPage(page->Owner());
        // The search relies on SceneNames being sorted.
        if (!std::ranges::binary_search(scenes, scene)) {
            checker.Report(page->Owner(),
                           fmt::format("there is no scene \"{}\" for the page to play.{}", scene,
                                       Suggestion(scene, {scenes.begin(), scenes.end()})),
                           "name");
        }
    }
}

void ScrollSnapRect::loadScene(const std::string& scene) {
    namespace MenuScenes = Zelph::Core::UI::MenuScenes;
    // Tested before anything is stopped, so a refused call leaves input and music as they were.
    if (!ProfileManager::ActiveProfile()) return;
    MenuScenes::StopInput();
    AudioManager::Instance()->StopAudioMusic();
    MenuScenes::Go(MenuScenes::MainMenu, scene);
}

}  // namespace KVT::General::UI
