#pragma once

#include <memory>

#include "Engine/Core/Behaviour.h"
#include "Engine/Input/PointerEvent.h"
#include "KVT/Zelph/Core/Powers/DiaryDescriptors.h"

namespace Engine {
class AnimationClip;
class BoxCollider;
class Material;
class Renderer;
}  // namespace Engine

namespace KVT::Zelph::Core::Powers {

/// A letter that has been taken out of the book.
class DiaryLetter : public Engine::Component {
public:
    static void Describe(Engine::Type<DiaryLetter>& type);

    void OpenLetter(const Engine::Transform& view, const DiaryLetterContentDescriptor& letter);
    void CloseLetter() { Destroy(Owner()); }

private:
    Engine::Ref<Engine::Renderer> LetterRenderer;
};

/// One leaf of the book.
class DiaryPage : public Engine::Behaviour {
public:
    using DiaryPageHandler = Engine::Event<DiaryPage&, Engine::PointerEvent&>;
    using Page = std::shared_ptr<DiaryPageDescriptor>;

    /// One side of the leaf.
    class PageData {
    public:
        PageData(DiaryPage& leaf, int materialIndex) : PageParent(leaf), materialIndex(materialIndex) {}

        /// Only the first page that a side is given is drawn, until the language changes.
        void Assign(Page page);
        void Build();
        void SetRenderQueue(int queue);

        bool Letter1Active() const { return pageDescriptor && pageDescriptor->Letter1Active(); }
        bool Letter2Active() const { return pageDescriptor && pageDescriptor->Letter2Active(); }
        bool HasLetter() const { return Letter1Active() || Letter2Active(); }
        bool HasOneLetter() const { return Letter1Active() != Letter2Active(); }
        bool HasTwoLetters() const { return Letter1Active() && Letter2Active(); }

        /// Shows the first or the second letter at the view's place.
        void OpenLetter(bool second, const Engine::Transform& view);
        void CloseLetter();
        bool IsLetterOpened() const { return static_cast<bool>(openedLetter); }

    private:
        Engine::Material& PageMaterial() const;

        DiaryPage& PageParent;
        int materialIndex;
        Page pageDescriptor;
        Engine::Ref<DiaryLetter> openedLetter;
        bool FirstUpdate = false;  ///< It has been built.
    };

    static constexpr int FrontMatIndex = 0;
    static constexpr int BackMatIndex = 1;

    static void Describe(Engine::Type<DiaryPage>& type);

    void AssignFront(Page page) { frontPageData.Assign(std::move(page)); }
    void AssignBack(Page page) { backPageData.Assign(std::move(page)); }
    void SetRenderQueueFront(int queue) { frontPageData.SetRenderQueue(queue); }
    void SetRenderQueueBack(int queue) { backPageData.SetRenderQueue(queue); }
    bool HasAnyLetter() const { return frontPageData.HasLetter() || backPageData.HasLetter(); }

    const Engine::Ref<Engine::Renderer>& GetPageRenderer() const { return PageRenderer; }

    void ActivatePageCollider();
    void DeActivatePageCollider();

    /// Plays the state that is named like the clip.
    void Play(const Engine::AnimationClip& clip, float normalizedTime = 0);

    DiaryPageHandler BeginDiaryPageDrag, DiaryPageDrag, EndDiaryPageDrag, DiaryPageDoubleClick;

    PageData frontPageData{*this, FrontMatIndex};  ///< Faces up while the leaf lies on the right.
    PageData backPageData{*this, BackMatIndex};

private:
    void Wake() override;
    void OnDestroy() override;
    void Rebuild();

    Engine::Ref<DiaryLetter> letterPrefab;
    Engine::Ref<Engine::BoxCollider> pageCollider;
    Engine::Ref<Engine::Renderer> PageRenderer;
};

}  // namespace KVT::Zelph::Core::Powers
