/*
 * Keeps the pages of an in-game diary, tracks which spread lies open, and shows the book as a
 * stage that stands in for the room's until it closes. Place appends entries to the pages, and
 * FrameStep then fills preparedPages with their textures and materials. DressPage hands these to a
 * leaf, and makes them on the spot when the stored state or language is out of date.
 * InstantiateDiary remembers the current stage and DestroyDiary restores it, so the two work as a
 * pair. Checkpoints in the value graph write the active persistence block.
 */
#include "KVT/Zelph/Core/Managers/DiaryManager.h"

#include <algorithm>

#include "Engine/Content/AssetStore.h"
#include "Engine/Content/Resources.h"
#include "Engine/Content/Type.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/Renderer.h"
#include "KVT/General/InputControl/PhysicRayCaster.h"
#include "KVT/Zelph/Core/Graphs/Value/ValueGraph.h"
#include "KVT/Zelph/Core/InputControl/IReceiveSignalHandler.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "KVT/Zelph/Core/Managers/AudioManager.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "KVT/Zelph/Core/Managers/CloseUp.h"
#include "KVT/Zelph/Core/Managers/InventoryManager.h"
#include "KVT/Zelph/Core/Managers/LoadingGameManager.h"
#include "KVT/Zelph/Core/Managers/LocalisationManager.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"
#include "KVT/Zelph/Core/Powers/DiaryBook.h"
#include "KVT/Zelph/Core/Powers/DiaryPage.h"
#include "KVT/Zelph/Helpers/GeneralPaths.h"
#include "KVT/Zelph/Tools/LocalisedTexture.h"

using namespace Engine;

namespace KVT::Zelph::Core::Managers {
namespace {

// Opening, asking the book to close and destroying it all test this flag, so locking UseDiary
// while the book is open keeps it open.
bool DiaryIsFree() {
    return LogicControllerManager::Instance()->CheckControl(GameControlingFlagsEnum::UseDiary);
}

void LoadBlock(const DiaryManager::DiaryPersistenceBlock& block) {
    block.persistanceBlock.LoadBlock(ChapterIdentifierOf(block.persistanceBlockPrefix));
}

}  // namespace

ENGINE_TYPE(DiaryManager, Behaviour);

void DiaryManager::DiaryPersistenceBlock::Describe(Type<DiaryPersistenceBlock>& type) {
    type.Field("persistanceBlock", &DiaryPersistenceBlock::persistanceBlock)
        .Field("persistanceBlockPrefix", &DiaryPersistenceBlock::persistanceBlockPrefix);
}

// The page list, the open spread and canUseDiary are not registered here: they are runtime state.
// reverseDiaryAction is the one method registered by name.
void DiaryManager::Describe(Type<DiaryManager>& type) {
    type.Field("CubemapInDiary", &DiaryManager::CubemapInDiary)
        .Field("diaryPage", &DiaryManager::diaryPage)
        .Field("diaryPageWithTornPage", &DiaryManager::diaryPageWithTornPage)
        .Field("diaryPageOneLetter", &DiaryManager::diaryPageOneLetter)
        .Field("diaryPageTwoLetters", &DiaryManager::diaryPageTwoLetters)
        .Field("PreviousChaptersDiaryBlocks", &DiaryManager::PreviousChaptersDiaryBlocks)
        .Field("DiaryBlockMain", &DiaryManager::DiaryBlockMain)
        .Field("DiaryBlockTmp", &DiaryManager::DiaryBlockTmp)
        .Field("diaryMainValueGraph", &DiaryManager::diaryMainValueGraph)
        .Field("ChapterFlag", &DiaryManager::ChapterFlag)
        .Field("receiveSignalHandler_diaryShow", &DiaryManager::receiveSignalHandler_diaryShow)
        .Field("receiveSignalHandler_diaryHide", &DiaryManager::receiveSignalHandler_diaryHide)
        .Field("receiveSignalHandler_pageTurn", &DiaryManager::receiveSignalHandler_pageTurn)
        .Field("positionShowDiaryOffset", &DiaryManager::positionShowDiaryOffset)
        .Method("reverseDiaryAction", &DiaryManager::reverseDiaryAction);
}

// The book appears where the inventory shows its items, shifted by positionShowDiaryOffset.
// InstantiateDiary reads the position taken here, so this has to run before the book can open.
void DiaryManager::Init() {
    const auto inventory = InventoryManager::Instance();
    positionShowDiary = inventory->positionShowInventory;
    PrepareTheBook();
    inventory->CreateShowProbe("DiaryReflProbe", CubemapInDiary, positionShowDiaryOffset);
}

// Runs from both PrepareAhead and Init. The template is loaded each time, but the sample dressings
// are made once, under dressedAhead.
void DiaryManager::PrepareTheBook() {
    DiaryPrefab = LoadTemplate(GetScene(), Helpers::GeneralPaths::DiaryPrefabInResources);
    RenderSystem::Current().PrepareTemplate(DiaryPrefab);
    // A leaf of a page without content or letters, or of none, shows the paper that the template gives it.
    const auto book = DiaryPrefab ? DiaryPrefab->Get<Powers::DiaryBook>() : nullptr;
    if (book) RenderSystem::Current().PrepareTemplate(book->PagePrefab());
    const auto leaf = book && book->PagePrefab() ? book->PagePrefab()->Get<Powers::DiaryPage>() : nullptr;
    if (!leaf || dressedAhead) return;
    PrepareDressings(*leaf);
    dressedAhead = true;
}

// Without a localisation manager this does nothing, and the work is left to Init, which calls
// PrepareTheBook without the test.
void DiaryManager::PrepareAhead() {
    // The pages' drawings are in the language shown.
    if (LocalisationManager::Instance(true)) PrepareTheBook();
}

void DiaryManager::Start() {
    // Only counts the change. FrameStep compares the count with the one it last handled, so
    // several changes between two frames cost one remake.
    LocalisationManager::Instance()->languagePackChanged.Join(this, [this] { ++languageChanges; });
    if (diaryMainValueGraph) diaryMainValueGraph->ValueNodeChanged.Join(this, &DiaryManager::OnValueChanged);
    // Pages added before this point already count, so the book first opens at the newest group of
    // entries.
    SetCurrentDvojtrankaOnLastContent();
}

// Matches reads this layout by position: letter 1, letter 2, then one flag per mask rectangle in
// list order. With letter 1 active and two rectangles, the second skipped, the state is {true,
// false, false, true}. A change of order here needs the same change there.
void DiaryManager::StateOf(const Powers::DiaryPageDescriptor& page, std::vector<bool>& state) {
    state.clear();
    state.push_back(page.Letter1Active());
    state.push_back(page.Letter2Active());
    if (page.pageContent) {
        for (const Powers::MaskRectangle& rectangle : page.pageContent->maskList)
            state.push_back(rectangle.maskSkipped);
    }
}

// Compares the stored flags with the page as it is now, without building a new vector. Language is
// not part of it, so callers check that themselves.
bool DiaryManager::Matches(const PreparedPage& prepared) {
    const Powers::DiaryPageDescriptor& page = *prepared.page;
    const std::vector<bool>& state = prepared.state;
    const size_t rectangles = page.pageContent ? page.pageContent->maskList.size() : 0;
    // The size test comes first because it guards the indexing after it, both of the two letters
    // and of the rectangles in the loop below.
    if (state.size() != 2 + rectangles || state[0] != page.Letter1Active() || state[1] != page.Letter2Active()) {
        return false;
    }
    for (size_t i = 0; i < rectangles; ++i) {
        if (state[2 + i] != page.pageContent->maskList[i].maskSkipped) return false;
    }
    return true;
}

// Makes or refreshes the entry for a page, found by pointer and not by content. A new entry may
// move the others in the vector, so the returned reference holds only until the next page is added
// to preparedPages. With `draw` false it stops once the textures are ready, which is all that
// DressPage needs.
DiaryManager::PreparedPage& DiaryManager::Prepare(const Page& page, bool draw) {
    auto found = std::ranges::find(preparedPages, page, &PreparedPage::page);
    PreparedPage& prepared = found != preparedPages.end() ? *found : preparedPages.emplace_back();
    prepared.page = page;
    StateOf(*page, prepared.state);
    prepared.language = LocalisationManager::Instance()->LanguageTitle();
    // Cleared first, since a refreshed entry would otherwise keep its old pictures when the page
    // has no content or no localised texture.
    prepared.content = nullptr;
    prepared.mask = nullptr;
    if (const auto content = page->pageContent) {
        const auto text = content->pageContentLocalisedTexture;
        if (text) prepared.content = text->LoadTextureFromResourcesWithCurrentLanguage();
        prepared.mask = content->CreateMask();
    }
    if (!draw) return prepared;

    // Drawn as a leaf of the book, which shows a front on its first slot and a back on its second.
    const auto book = DiaryPrefab ? DiaryPrefab->Get<Powers::DiaryBook>() : nullptr;
    const auto leaf = book && book->PagePrefab() ? book->PagePrefab()->Get<Powers::DiaryPage>() : nullptr;
    const auto renderer = leaf ? leaf->GetPageRenderer() : nullptr;
    const int index = FindDiaryPageIndex(page);
    // Spread s shows page 2s on the back of the left leaf and 2s + 1 on the front of the right
    // one, so odd pages are fronts. Page 3, for instance, is the front of the right leaf at spread
    // 1. Pages are only ever appended, so a page keeps its slot.
    const int slot = index % 2 == 1 ? Powers::DiaryPage::FrontMatIndex : Powers::DiaryPage::BackMatIndex;
    if (!renderer || !renderer->SharedMaterial(slot)) return prepared;
    // A copy, so that dressing it leaves the template's shared material alone. A later refresh
    // dresses the same copy again.
    if (!prepared.material) prepared.material = Copy(*renderer->SharedMaterial(slot));
    // State, language and textures must be stored before this call. DressPage then finds the entry
    // up to date and does not call Prepare again.
    DressPage(*prepared.material, page);
    RenderSystem::Current().PrepareMaterial(renderer, slot, prepared.material.get());
    return prepared;
}

// Content wins over letters when a page has both. A page with neither gets no textures here, so
// the leaf keeps those it came with.
void DiaryManager::DressPage(Material& material, const Page& page) {
    auto found = std::ranges::find(preparedPages, page, &PreparedPage::page);
    const bool ready = found != preparedPages.end() && Matches(*found) &&
                       found->language == LocalisationManager::Instance()->LanguageTitle();
    // Both branches yield a reference to an entry in preparedPages, so nothing is copied. Passing
    // false keeps Prepare from calling back into this method.
    const PreparedPage& prepared = ready ? *found : Prepare(page, false);

    if (const auto content = page->pageContent) {
        DressWithDrawing(material, *content, prepared.content, prepared.mask);
    } else if (page->Letter1Active() || page->Letter2Active()) {
        // At least one letter is active here, so unequal flags mean exactly one, and equal flags
        // mean two.
        DressWithLetters(material, page->Letter1Active() != page->Letter2Active());
    }
}

// A torn page differs only in its albedo: the data map comes from the plain page in both cases. A
// null mask leaves the material's own `_ContentMask` in place.
void DiaryManager::DressWithDrawing(Material& material, const Powers::DiaryPageContentDescriptor& content,
                                    std::shared_ptr<Texture> drawing, std::shared_ptr<Texture> mask) const {
    const bool torn = content.pageBck == Powers::DiaryPageContentDescriptor::PageBckType::WithTornPage;
    material.SetTexture("_MainTex", (torn ? diaryPageWithTornPage : diaryPage).albedo);
    material.SetTexture("_MetallicGlossMap", diaryPage.data);
    material.SetTexture("_ContentData", std::move(drawing));
    if (mask) material.SetTexture("_ContentMask", std::move(mask));
}

// Unlike a drawing, letters also replace the normal map. Both kinds of paper set the same three
// textures.
void DiaryManager::DressWithLetters(Material& material, bool one) const {
    const Powers::PossibleDiaryPageTextures& paper = one ? diaryPageOneLetter : diaryPageTwoLetters;
    material.SetTexture("_MainTex", paper.albedo);
    material.SetTexture("_MetallicGlossMap", paper.data);
    material.SetTexture("_BumpMap", paper.normal);
}

/// The pages of entries to come are made in the frames after the entries, and a leaf dressed in a way that the chapter
/// has not drawn yet, as with its first drawing or its first mask, has the driver compile in the middle of play. So a
/// leaf in each way that the scene's entries and letters can dress one is drawn with the scene's first frame, and the
/// entries' drawings are loaded and sent to the device with it, to be found when their pages are made.
void DiaryManager::PrepareDressings(const Powers::DiaryPage& leaf) {
    const auto renderer = leaf.GetPageRenderer();
    if (!renderer) return;
    // One sample of each kind is enough for the dressings, while every loaded picture is held in
    // drawingsAhead.
    std::pair<const Powers::DiaryPageContentDescriptor*, std::shared_ptr<Texture>> drawings[2];  // Unmasked, masked.
    bool letters = false;
    for (const Owned<Asset>& asset : GetScene().Assets()->Assets()) {
        letters |= dynamic_cast<const Powers::DiaryLetterContentDescriptor*>(asset.get()) != nullptr;
        const auto* content = dynamic_cast<const Powers::DiaryPageContentDescriptor*>(asset.get());
        const auto picture = content && content->pageContentLocalisedTexture
                                 ? content->pageContentLocalisedTexture->LoadTextureFromResourcesWithCurrentLanguage()
                                 : nullptr;
        // Skips assets that are not page contents as well as contents whose picture is absent.
        if (!picture) continue;
        RenderSystem::Current().PrepareTexture(picture);
        drawingsAhead.push_back(picture);
        auto& kept = drawings[content->maskList.empty() ? 0 : 1];
        if (!kept.first) kept = {content, picture};
    }
    for (const int slot : {Powers::DiaryPage::FrontMatIndex, Powers::DiaryPage::BackMatIndex}) {
        if (!renderer->SharedMaterial(slot)) continue;
        const auto dressed = [&](const auto& dress) {
            // The reference is used up before the next emplace_back, which could move the vector's
            // elements. The dressing comes before PrepareMaterial, so that the material is handed
            // over with its textures set.
            Owned<Material>& material = dressings.emplace_back(Copy(*renderer->SharedMaterial(slot)));
            dress(*material);
            RenderSystem::Current().PrepareMaterial(renderer, slot, material.get());
        };
        // A scene with five unmasked drawings, two masked ones and some letters gets three
        // dressings for each slot: six materials when both slots have one.
        for (const auto& [content, picture] : drawings) {
            if (!content) continue;
            dressed([&](Material& material) { DressWithDrawing(material, *content, picture, content->CreateMask()); });
        }
        // One letter stands for two as well, since both set the same textures.
        if (letters) dressed([&](Material& material) { DressWithLetters(material, true); });
    }
}

/// A page a frame, so that a chapter's many pages, or a new entry, cost no one frame much.
void DiaryManager::FrameStep() {
    const bool languageChanged = preparedForLanguage != languageChanges;
    preparedForLanguage = languageChanges;
    for (const Page& page : DiaryPages) {
        auto found = std::ranges::find(preparedPages, page, &PreparedPage::page);
        if (found != preparedPages.end() && Matches(*found) && !languageChanged) continue;
        // Blank pages are passed over, so they do not use up the frame's turn.
        if (!page->pageContent && !page->Letter1Active() && !page->Letter2Active()) continue;
        Prepare(page, true);
        // After a language change the loop runs on and remakes the whole book in this frame. The
        // change has already been marked as handled above, and Matches ignores language, so pages
        // left for later frames would not be picked up here.
        if (!languageChanged) return;
    }
}

template <class Entry>
void DiaryManager::Place(Entry entry) {
    if (!entry || (!DiaryPages.empty() && DiaryPages.back()->AddPageContent(entry))) return;
    DiaryPages.push_back(std::make_shared<Powers::DiaryPageDescriptor>());
    DiaryPages.back()->AddPageContent(entry);
}

void DiaryManager::AddDiaryPageContent(Content content) {
    Place(content);
}

void DiaryManager::AddDiaryPageContent(Letter letter) {
    Place(letter);
}

void DiaryManager::NewDiaryEntry(Content dpcd, Letter dlcd) {
    LoadingGameManager::Instance()->SendSignalToGLH(NEW_DIARY_ENTRY_EVENT);
    // A letter brings no sound, no turn of the page and no NewDiaryEntryEvent.
    if (dlcd) return;
    AudioManager::Instance()->PlayAudioSound(NewDiaryEntryAudioItem);
    if (dpcd) {
        SetCurrentDvojstrankaOnContent(dpcd, dlcd);
    } else {
        SetCurrentDvojtrankaOnLastContent();
    }
    NewDiaryEntryEvent.Raise();
}

// Finds the first page with content in the last group that has any. If pages 0 and 1 are in one
// group and 2 to 4 in the next, all with content, `first` ends at 2 and spread 1 opens. In an
// empty book OpenAt refuses spread 0 and the place stays as it was.
void DiaryManager::SetCurrentDvojtrankaOnLastContent() {
    int group = -1, first = 0;
    for (int index = 0; index < std::ssize(DiaryPages); ++index) {
        if (DiaryPages[index]->GetPageGroup() == group || !DiaryPages[index]->HasAnyContent()) continue;
        group = DiaryPages[index]->GetPageGroup();
        first = index;
    }
    OpenAt(first / 2);
}

// Opens where the entry's group begins, which may be a spread before the entry itself. Blank pages
// count as part of a group here. If no page has the entry, the place does not change.
void DiaryManager::SetCurrentDvojstrankaOnContent(Content dpcd, Letter dlcd) {
    for (int index = 0, first = 0; index < std::ssize(DiaryPages); ++index) {
        const Page& page = DiaryPages[index];
        if (page->GetPageGroup() != DiaryPages[first]->GetPageGroup()) first = index;
        if (!page->HasContent(dpcd) && !page->HasContent(dlcd)) continue;
        OpenAt(first / 2);
        return;
    }
}

bool DiaryManager::OpenAt(int spread) {
    if (!IsValidDvojstranka(spread)) return false;
    currentDvojstrana = spread;
    return true;
}

// A turn past either end changes nothing and sends no signal.
void DiaryManager::TurnTo(int spread) {
    if (OpenAt(spread)) Signal(receiveSignalHandler_pageTurn, signal_pageTurn);
}

DiaryManager::Page DiaryManager::GetPageDescriptor(int index) const {
    return index >= 0 && index < std::ssize(DiaryPages) ? DiaryPages[index] : nullptr;
}

// At spread 1 this gives pages 1 to 4, of which 2 and 3 face the reader. At spread 0 the left
// front is page -1, which comes back as null.
DiaryManager::Leaves DiaryManager::GetDescriptorsForDvojstranka(int spread) const {
    const int left = 2 * spread;
    return {GetPageDescriptor(left - 1), GetPageDescriptor(left), GetPageDescriptor(left + 1),
            GetPageDescriptor(left + 2)};
}

int DiaryManager::FindDiaryPageIndex(const Page& page) const {
    const auto found = std::ranges::find(DiaryPages, page);
    return found == DiaryPages.end() ? -1 : static_cast<int>(found - DiaryPages.begin());
}

void DiaryManager::ChangeCanUseDiary(bool canUse) {
    // The event is raised only when the value really changes, and after it is stored, so listeners
    // read the new one.
    if (std::exchange(canUseDiary, canUse) != canUse) DiaryCanUseStateChanged.Raise();
}

void DiaryManager::Signal(Ref<SceneObject> receiver, const std::string& signal) {
    const auto handler = receiver ? receiver->Get<InputControl::IReceiveSignalHandler>() : nullptr;
    if (handler) handler->OnReceiveSignal(*this, signal, true);
}

// canUseDiary is not tested here but in reverseDiaryAction, so a direct call to InstantiateDiary
// opens the book without it.
bool DiaryManager::MayOpen() const {
    const auto inventory = InventoryManager::Instance();
    return !StageManager::Instance()->InTransition() && !DiaryShowing() && !inventory->IsShowingItem() &&
           !inventory->draggingObject() && !General::InputControl::PhysicRayCaster::Instance()->isAOUnderControl() &&
           DiaryIsFree();
}

void DiaryManager::InstantiateDiary() {
    if (!MayOpen()) return;
    CloseUp::SwitchPowerOff();
    DiaryInstance = Instantiate(DiaryPrefab, positionShowDiary->Position() + positionShowDiaryOffset, Quat::Identity);
    // The template must have a StageControl in its hierarchy and a DiaryBook on its root: both are
    // used without a test.
    const auto stage = DiaryInstance->FindInChildren<Graphs::Stage::StageControl>();
    stage->PerformInit();
    // Must be read before SetNewStage, or the book's own stage would be remembered and
    // DestroyDiary could not return to the room.
    previousMainGameStageControl = StageManager::Instance()->GetCurrentStageControl();
    InventoryManager::Instance()->handleCameras(true);
    StageManager::Instance()->SetNewStage(stage);

    DiaryBookReference = DiaryInstance->Get<Powers::DiaryBook>();
    DiaryBookReference->InitDiaryBook();
    Signal(receiveSignalHandler_diaryShow, signal_diaryShow);
    DiaryStartShow.Raise();
    CloseUp::SetPostEffect(false);
    CloseUp::HushRoom();
    AudioManager::Instance()->PlayAudioSound(DiaryOpenAudioItem);
}

void DiaryManager::PrepareToDestroysDiary() {
    if (DiaryShowing() && DiaryIsFree()) DiaryBookReference->PrepareToDestroyDiary();
}

void DiaryManager::DestroyDiary() {
    if (!DiaryShowing() || !DiaryIsFree() || !previousMainGameStageControl) return;
    CameraManager::Instance()->DeAttachFocalPoint();
    // Clears DiaryInstance as well, so listeners to the hide signal and DiaryStopShow already find
    // DiaryShowing() false, and a second call returns at the first test.
    Destroy(std::exchange(DiaryInstance, nullptr));
    DiaryBookReference = nullptr;
    Signal(receiveSignalHandler_diaryHide, signal_diaryHide);
    DiaryStopShow.Raise();

    StageManager::Instance()->SetNewStage(previousMainGameStageControl);
    previousMainGameStageControl = nullptr;
    CloseUp::SetPostEffect(true);
    InventoryManager::Instance()->handleCameras(false);
    AudioManager::Instance()->UnPause3DAmbientSounds();
}

void DiaryManager::reverseDiaryAction() {
    if (!canUseDiary) return;
    if (DiaryShowing()) {
        PrepareToDestroysDiary();
    } else {
        InstantiateDiary();
    }
}

// Without an active profile the main block is used.
const DiaryManager::DiaryPersistenceBlock& DiaryManager::ActiveBlock() const {
    const auto profile = ProfileManager::ActiveProfile();
    return profile && profile->IsSetProfileDataFlag(ChapterFlag) ? DiaryBlockTmp : DiaryBlockMain;
}

// Earlier chapters' blocks are read but not written back: DiarySave writes the active one alone.
void DiaryManager::DiaryLoad() {
    for (const DiaryPersistenceBlock& block : PreviousChaptersDiaryBlocks) LoadBlock(block);
    LoadBlock(ActiveBlock());
}

void DiaryManager::DiarySave() {
    const DiaryPersistenceBlock& block = ActiveBlock();
    // A scene that only shows the diary has no block of its own, and must not write over a chapter's.
    if (block.persistanceBlock.persistenceList.empty()) return;
    block.persistanceBlock.SaveBlock(ChapterIdentifierOf(block.persistanceBlockPrefix));
}

// The pages stay in the book, with their masks whole again. Those that had a skipped rectangle no
// longer match their prepared entry, so FrameStep remakes them.
void DiaryManager::ResetBlock(const DiaryPersistenceBlock& block) {
    for (const Page& page : DiaryPages) {
        if (!page->pageContent) continue;
        for (Powers::MaskRectangle& rectangle : page->pageContent->maskList) rectangle.maskSkipped = false;
    }
    // restartChapter passes the active block, so this must come before DiarySave for the reset
    // values to reach the file.
    block.persistanceBlock.InitBlock();
    DiarySave();
}

// Nodes of other kinds fail the cast and are ignored, as are progress nodes that are not
// checkpoints.
void DiaryManager::OnValueChanged(Graphs::Value::ValueNode& node) {
    const auto* progress = dynamic_cast<Graphs::Value::ProgressValueNode*>(&node);
    if (progress && progress->IsCheckPoint()) DiarySave();
}

}  // namespace KVT::Zelph::Core::Managers
