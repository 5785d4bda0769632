/*
 * Implements a leaf of the diary with its two faces, the letter that can be opened from each, and
 * the surface that takes the touches. Each face dresses its own material through the DiaryManager,
 * and again when the language changes. The handler at the end raises the leaf's drag and click
 * events, which the book joins to turn pages and open letters.
 */
#include "KVT/Zelph/Core/Powers/DiaryPage.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Content/Type.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Renderer.h"
#include "KVT/Zelph/Core/InputControl/DoubleClickHandler.h"
#include "KVT/Zelph/Core/Managers/DiaryManager.h"
#include "KVT/Zelph/Core/Managers/LocalisationManager.h"
#include "KVT/Zelph/Tools/LocalisedTexture.h"

using namespace Engine;

namespace KVT::Zelph::Core::Powers {
namespace {

std::shared_ptr<Texture> InCurrentLanguage(Ref<Tools::LocalisedTexture> texture) {
    return texture ? texture->LoadTextureFromResourcesWithCurrentLanguage() : nullptr;
}

}  // namespace

ENGINE_TYPE(DiaryLetter, Component);
ENGINE_TYPE(DiaryPage, Behaviour);

void DiaryLetter::Describe(Type<DiaryLetter>& type) {
    type.Field("LetterRenderer", &DiaryLetter::LetterRenderer);
}

// Places the letter at the view's pose and fills its material from the descriptor.
void DiaryLetter::OpenLetter(const Transform& view, const DiaryLetterContentDescriptor& letter) {
    GetTransform().SetPose(view.Position(), view.Rotation());
    Material& material = *LetterRenderer->OwnMaterial();
    material.SetTexture("_MainTex", letter.letterTextureAlbedo);
    material.SetTexture("_MetallicGlossMap", letter.letterTextureData);
    material.SetTexture("_ContentMain", letter.pageColor);
    // Without a text for the current language the material keeps the texture it has.
    if (auto text = InCurrentLanguage(letter.letterContentLocalisedTexture)) material.SetTexture("_ContentData", text);
}

Material& DiaryPage::PageData::PageMaterial() const {
    // Both faces share one renderer and differ by the index of their material.
    return *PageParent.PageRenderer->OwnMaterial(materialIndex);
}

void DiaryPage::PageData::Assign(Page page) {
    // A null page keeps the one assigned before. The flag lets Assign dress the material only
    // while it is still false; later builds come from Rebuild.
    if (page) pageDescriptor = std::move(page);
    if (!std::exchange(FirstUpdate, true)) Build();
}

void DiaryPage::PageData::Build() {
    // The language may change before a page is assigned, and then there is nothing to dress.
    if (pageDescriptor) Managers::DiaryManager::Instance()->DressPage(PageMaterial(), pageDescriptor);
}

void DiaryPage::PageData::SetRenderQueue(int queue) {
    PageMaterial().SetQueue(queue);
}

// The chosen place must hold a letter, since it is dereferenced. Without a prefab nothing opens.
void DiaryPage::PageData::OpenLetter(bool second, const Transform& view) {
    if (!PageParent.letterPrefab) return;
    openedLetter = Instantiate(PageParent.letterPrefab->Owner())->Get<DiaryLetter>();
    openedLetter->OpenLetter(view, *(second ? pageDescriptor->pageLetter2Content : pageDescriptor->pageLetter1Content));
}

void DiaryPage::PageData::CloseLetter() {
    // The reference is cleared before the letter closes, so stage changes and OnDestroy may both
    // call this.
    if (openedLetter) std::exchange(openedLetter, nullptr)->CloseLetter();
}

void DiaryPage::Describe(Type<DiaryPage>& type) {
    type.Field("letterPrefab", &DiaryPage::letterPrefab)
        .Field("pageCollider", &DiaryPage::pageCollider)
        .Field("PageRenderer", &DiaryPage::PageRenderer);
}

void DiaryPage::Wake() {
    Managers::LocalisationManager::Instance()->languagePackChanged.Join(this, &DiaryPage::Rebuild);
}

/// A letter is no child of its leaf, and would be left hanging in the dark.
void DiaryPage::OnDestroy() {
    frontPageData.CloseLetter();
    backPageData.CloseLetter();
}

void DiaryPage::Rebuild() {
    frontPageData.Build();
    backPageData.Build();
}

void DiaryPage::ActivatePageCollider() {
    pageCollider->SetEnabled(true);
}

void DiaryPage::DeActivatePageCollider() {
    pageCollider->SetEnabled(false);
}

// The clip's name serves as the name of the animator's state. A turning leaf calls this again for
// each new phase, with the phase as normalizedTime.
void DiaryPage::Play(const AnimationClip& clip, float normalizedTime) {
    FindInChildren<Animator>()->Play(clip.Name(), 0, normalizedTime);
}

/// The surface by which a leaf is touched. A second finger lets go of it.
class DiaryPageEventsHandler : public InputControl::DoubleClickHandler,
                               public IBeginDragHandler,
                               public IDragHandler,
                               public IEndDragHandler {
public:
    static void Describe(Type<DiaryPageEventsHandler>& type) {
        type.Field("DiaryPageParent", &DiaryPageEventsHandler::DiaryPageParent);
    }

    void OnBeginDrag(PointerEvent& event) override {
        // A drag that begins with several fingers is never reported.
        if (!SeveralFingers()) Pass(&DiaryPage::BeginDiaryPageDrag, event);
    }
    void OnDrag(PointerEvent& event) override {
        // Each further move with two fingers reports the end again, which the book ignores once it
        // has let go. Lifting one finger does not resume the turn, because the book holds no leaf
        // by then.
        Pass(SeveralFingers() ? &DiaryPage::EndDiaryPageDrag : &DiaryPage::DiaryPageDrag, event);
    }
    void OnEndDrag(PointerEvent& event) override { Pass(&DiaryPage::EndDiaryPageDrag, event); }
    void ServeDoubleClick(PointerEvent& event) override {
        DiaryPageParent->DiaryPageDoubleClick.Raise(*DiaryPageParent, event);
    }

private:
    static bool SeveralFingers() { return Input::Touches().size() > 1; }

    // Takes the event to raise as a pointer to member, so the three drag reports share the check
    // for the left button. Double clicks do not pass through here.
    void Pass(DiaryPage::DiaryPageHandler DiaryPage::*report, PointerEvent& event) const {
        if (event.button == MouseButton::Left) (*DiaryPageParent.*report).Raise(*DiaryPageParent, event);
    }

    Ref<DiaryPage> DiaryPageParent;
};

ENGINE_TYPE(DiaryPageEventsHandler, InputControl::DoubleClickHandler);

}  // namespace KVT::Zelph::Core::Powers
