#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Render/Material.h"
#include "KVT/General/DesingPatterns/MonoSingleton.h"
#include "KVT/Zelph/Core/Persistence/ChapterPrefix.h"
#include "KVT/Zelph/Core/Persistence/PersistenceBlock.h"
#include "KVT/Zelph/Core/Powers/DiaryDescriptors.h"
#include "KVT/Zelph/Core/Profile/ProfileContainer.h"

namespace KVT::Zelph::Core::Graphs::Stage {
class StageControl;
}

namespace KVT::Zelph::Core::Graphs::Value {
class ValueGraph;
class ValueNode;
}  // namespace KVT::Zelph::Core::Graphs::Value

namespace KVT::Zelph::Core::Powers {
class DiaryBook;
class DiaryPage;
}  // namespace KVT::Zelph::Core::Powers

namespace KVT::Zelph::Core::Managers {

/// Keeps the diary's pages and the place in them, and opens the book as a stage of its own. Spread s has the pages 2s
/// and 2s + 1. Only values are saved: the story's graphs rebuild the pages from them.
class DiaryManager : public General::DesingPatterns::MonoSingleton<DiaryManager> {
public:
    using Page = std::shared_ptr<Powers::DiaryPageDescriptor>;
    using Content = Powers::DiaryPageDescriptor::Content;
    using Letter = Powers::DiaryPageDescriptor::Letter;

    /// The two leaves that lie open at a spread. A side beyond the pages is null.
    struct Leaves {
        Page leftFront, leftBack, rightFront, rightBack;
    };

    /// A block, and the chapter whose file it is kept in.
    struct DiaryPersistenceBlock {
        static void Describe(Engine::Type<DiaryPersistenceBlock>& type);

        Persistence::PersistenceBlock persistanceBlock;
        Persistence::ChapterPrefix persistanceBlockPrefix{};
    };

    static constexpr char NEW_DIARY_ENTRY_EVENT[] = "NEW_DIARY_ENTRY";
    static constexpr char NewDiaryEntryAudioItem[] = "diary_entry_S";
    static constexpr char DiaryOpenAudioItem[] = "diary_open_S";
    static constexpr char DiaryCloseAudioItem[] = "diary_close_S";
    static constexpr char signal_diaryShow[] = "diary_show";
    static constexpr char signal_diaryHide[] = "diary_hide";
    static constexpr char signal_pageTurn[] = "diary_pageturn";

    static void Describe(Engine::Type<DiaryManager>& type);

    /// Onto the last page if it has room, else onto a new one.
    void AddDiaryPageContent(Content content);
    void AddDiaryPageContent(Letter letter);
    /// Announces an entry that has been added, and turns to it. With a letter it only tells the story.
    void NewDiaryEntry(Content dpcd, Letter dlcd);

    bool CanUseDiary() const { return canUseDiary; }
    void ChangeCanUseDiary(bool canUse);

    bool DiaryShowing() const { return static_cast<bool>(DiaryInstance); }
    /// Opens the book, unless the player is busy.
    void InstantiateDiary();
    /// Lets the book close, which ends in DestroyDiary.
    void PrepareToDestroysDiary();
    /// Returns to the room at once, unless UseDiary is locked.
    void DestroyDiary();
    /// Opens or closes the book, once the story has given it.
    void reverseDiaryAction();

    /// The spread that lies open.
    int CurrentDvojstrana() const { return currentDvojstrana; }
    bool IsValidDvojstranka(int spread) const { return GetPageDescriptor(2 * spread) != nullptr; }
    void MoveCurrentDvojstranaIndexLeft() { TurnTo(currentDvojstrana - 1); }
    void MoveCurrentDvojstranaIndexRight() { TurnTo(currentDvojstrana + 1); }
    Leaves GetDescriptorsForDvojstranka(int spread) const;
    Page GetPageDescriptor(int index) const;
    /// -1 for a page that is not in the book.
    int FindDiaryPageIndex(const Page& page) const;

    /// A chapter that has been finished keeps its first diary: a replay uses the temporary block.
    void DiaryLoad();
    void DiarySave();
    void restartChapter() { ResetBlock(ActiveBlock()); }
    void initOnlyDiaryTempBlock() { ResetBlock(DiaryBlockTmp); }

    /// Gives a leaf's material the paper and pictures of a page. They are made ahead, a page a frame, as pages are
    /// added or revealed, so that opening the book loads and uploads nothing; a page that is not ready yet is made now.
    void DressPage(Engine::Material& material, const Page& page);

    Engine::Event<> DiaryStartShow;  ///< The book is the current stage.
    Engine::Event<> DiaryStopShow;   ///< Before the previous stage is restored.
    Engine::Event<> DiaryCanUseStateChanged;
    Engine::Event<> NewDiaryEntryEvent;

    Powers::PossibleDiaryPageTextures diaryPage, diaryPageWithTornPage, diaryPageOneLetter, diaryPageTwoLetters;

private:
    /// What a page shows, made ahead of the book.
    struct PreparedPage {
        Page page;
        std::shared_ptr<Engine::Texture> content, mask;
        std::vector<bool> state;  ///< Its letters, then its rectangles, as they were when it was made.
        std::string language;
        Engine::Owned<Engine::Material> material;  ///< A leaf's, which the renderer draws ahead.
    };

    void Init() override;
    void Start() override;
    void FrameStep() override;
    void PrepareAhead() override;
    /// Has the book and its leaves drawn with the scene, a leaf dressed in each way that the scene's pages dress one.
    void PrepareTheBook();
    /// False when the page has changed since it was made.
    static bool Matches(const PreparedPage& prepared);
    static void StateOf(const Powers::DiaryPageDescriptor& page, std::vector<bool>& state);
    PreparedPage& Prepare(const Page& page, bool draw);
    void DressWithDrawing(Engine::Material& material, const Powers::DiaryPageContentDescriptor& content,
                          std::shared_ptr<Engine::Texture> drawing, std::shared_ptr<Engine::Texture> mask) const;
    void DressWithLetters(Engine::Material& material, bool one) const;
    void PrepareDressings(const Powers::DiaryPage& leaf);

    template <class Entry>
    void Place(Entry entry);
    void SetCurrentDvojtrankaOnLastContent();
    void SetCurrentDvojstrankaOnContent(Content dpcd, Letter dlcd);
    bool OpenAt(int spread);
    void TurnTo(int spread);
    bool MayOpen() const;
    void Signal(Engine::Ref<Engine::SceneObject> receiver, const std::string& signal);
    const DiaryPersistenceBlock& ActiveBlock() const;
    void ResetBlock(const DiaryPersistenceBlock& block);
    void OnValueChanged(Graphs::Value::ValueNode& node);

    std::shared_ptr<Engine::Texture> CubemapInDiary;
    std::vector<DiaryPersistenceBlock> PreviousChaptersDiaryBlocks;
    DiaryPersistenceBlock DiaryBlockMain, DiaryBlockTmp;
    Engine::Ref<Graphs::Value::ValueGraph> diaryMainValueGraph;     ///< Its checkpoints save the diary.
    Profile::ProfileContainer::ProfileDataFlagsEnum ChapterFlag{};  ///< Marks this chapter as finished.
    Engine::Ref<Engine::SceneObject> receiveSignalHandler_diaryShow, receiveSignalHandler_diaryHide,
        receiveSignalHandler_pageTurn;
    Engine::Vec3 positionShowDiaryOffset{0, -2, 0};

    bool canUseDiary = false;
    Engine::Ref<Engine::SceneObject> DiaryPrefab;
    Engine::Ref<Engine::SceneObject> DiaryInstance;
    Engine::Ref<Powers::DiaryBook> DiaryBookReference;
    Engine::Ref<Engine::Transform> positionShowDiary;
    Engine::Ref<Graphs::Stage::StageControl> previousMainGameStageControl;
    std::vector<Page> DiaryPages;
    std::vector<PreparedPage> preparedPages;
    std::vector<Engine::Owned<Engine::Material>> dressings;  ///< A leaf in each way that pages of the scene dress it.
    std::vector<std::shared_ptr<Engine::Texture>> drawingsAhead;  ///< Of the scene's entries, in the language shown.
    bool dressedAhead = false;
    int languageChanges = 0, preparedForLanguage = 0;
    int currentDvojstrana = 0;
};

}  // namespace KVT::Zelph::Core::Managers
