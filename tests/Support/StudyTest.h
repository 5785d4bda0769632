#pragma once

#include "KVT/Zelph/Core/Managers/ProfileManager.h"
#include "Support/PlayTest.h"

/// The scene "Study", which has items, a diary and hints under the game's own HUD, played with a profile.
class StudyTest : public PlayTest {
public:
    StudyTest() {
        Load("Study");
        KVT::Zelph::Core::Managers::ProfileManager::Instance()->AddNewPlayerProfile("Ada", true);
        Enter();
    }

    void Enter() {
        Load("Study");
        RunSeconds(0.5f);
    }

    /// Starts the game anew with the same profile.
    void Resume() {
        Restart();
        Load("Study");
        KVT::Zelph::Core::Managers::ProfileManager::Instance()->ActivateAnotherProfile("Ada");
        Enter();
    }

    void TakeBothHalves() { Play("tap LooseBow\nwait 0.5\ntap 50%,90%\nuntil free\ntap LooseShaft\nwait 0.5"); }

    /// Leaves the player in the room, with the whole key in the first slot.
    void JoinKey() {
        TakeBothHalves();
        Play(
            "tap ItemSlot1\nuntil stage ShaftStage\ndrag ItemSlot0 to Socket\nuntil stage KeyStage\nback\nuntil stage "
            "Room");
    }
};
