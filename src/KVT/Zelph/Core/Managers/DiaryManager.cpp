#include "KVT/Zelph/Core/Managers/DiaryManager.h"

#include <algorithm>

#include "Engine/Content/Resources.h"
#include "Engine/Content/Type.h"
#include "Engine/Render/RenderSystem.h"
#include "KVT/General/InputControl/PhysicRayCaster.h"
#include "KVT/Zelph/Core/Graphs/Value/ValueGraph.h"
#include "KVT/Zelph/Core/InputControl/IReceiveSignalHandler.h"
#include "KVT/Zelph/Core/LogicControllerManager.h"
#include "KVT/Zelph/Core/Managers/AudioManager.h"
#include "KVT/Zelph/Core/Managers/CameraManager.h"
#include "KVT/Zelph/Core/Managers/CloseUp.h"
#include "KVT/Zelph/Core/Managers/InventoryManager.h"
#include "KVT/Zelph/Core/Managers/LoadingGameManager.h"
#include "KVT/Zelph/Core/Managers/ProfileManager.h"
#include "KVT/Zelph/Core/Managers/StageManager.h"
#include "KVT/Zelph/Core/Powers/DiaryBook.h"
#include "KVT/Zelph/Helpers/GeneralPaths.h"

using namespace Engine;

namespace KVT::Zelph::Core::Managers {
namespace {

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

void DiaryManager::Init() {
    const auto inventory = InventoryManager::Instance();
    positionShowDiary = inventory->positionShowInventory;
    DiaryPrefab = LoadTemplate(GetScene(), Helpers::GeneralPaths::DiaryPrefabInResources);
    RenderSystem::Current().PrepareTemplate(DiaryPrefab);
    inventory->CreateShowProbe("DiaryReflProbe", CubemapInDiary, positionShowDiaryOffset);
}

void DiaryManager::Start() {
    if (diaryMainValueGraph) diaryMainValueGraph->ValueNodeChanged.Join(this, &DiaryManager::OnValueChanged);
    SetCurrentDvojtrankaOnLastContent();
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
    if (dlcd) return;
    AudioManager::Instance()->PlayAudioSound(NewDiaryEntryAudioItem);
    if (dpcd) {
        SetCurrentDvojstrankaOnContent(dpcd, dlcd);
    } else {
        SetCurrentDvojtrankaOnLastContent();
    }
    NewDiaryEntryEvent.Raise();
}

void DiaryManager::SetCurrentDvojtrankaOnLastContent() {
    int group = -1, first = 0;
    for (int index = 0; index < std::ssize(DiaryPages); ++index) {
        if (DiaryPages[index]->GetPageGroup() == group || !DiaryPages[index]->HasAnyContent()) continue;
        group = DiaryPages[index]->GetPageGroup();
        first = index;
    }
    OpenAt(first / 2);
}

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

void DiaryManager::TurnTo(int spread) {
    if (OpenAt(spread)) Signal(receiveSignalHandler_pageTurn, signal_pageTurn);
}

DiaryManager::Page DiaryManager::GetPageDescriptor(int index) const {
    return index >= 0 && index < std::ssize(DiaryPages) ? DiaryPages[index] : nullptr;
}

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
    if (std::exchange(canUseDiary, canUse) != canUse) DiaryCanUseStateChanged.Raise();
}

void DiaryManager::Signal(Ref<SceneObject> receiver, const std::string& signal) {
    const auto handler = receiver ? receiver->Get<InputControl::IReceiveSignalHandler>() : nullptr;
    if (handler) handler->OnReceiveSignal(*this, signal, true);
}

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
    const auto stage = DiaryInstance->FindInChildren<Graphs::Stage::StageControl>();
    stage->PerformInit();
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

const DiaryManager::DiaryPersistenceBlock& DiaryManager::ActiveBlock() const {
    const auto profile = ProfileManager::ActiveProfile();
    return profile && profile->IsSetProfileDataFlag(ChapterFlag) ? DiaryBlockTmp : DiaryBlockMain;
}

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

void DiaryManager::ResetBlock(const DiaryPersistenceBlock& block) {
    for (const Page& page : DiaryPages) {
        if (!page->pageContent) continue;
        for (Powers::MaskRectangle& rectangle : page->pageContent->maskList) rectangle.maskSkipped = false;
    }
    block.persistanceBlock.InitBlock();
    DiarySave();
}

void DiaryManager::OnValueChanged(Graphs::Value::ValueNode& node) {
    const auto* progress = dynamic_cast<Graphs::Value::ProgressValueNode*>(&node);
    if (progress && progress->IsCheckPoint()) DiarySave();
}

}  // namespace KVT::Zelph::Core::Managers
