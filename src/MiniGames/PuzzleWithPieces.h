#pragma once

#include "KVT/Zelph/Core/MiniGames/BaseMiniGame.h"

/// A puzzle whose pieces work only while the player is in it: entering switches them on, and leaving switches them
/// off again, after the base has entered or left. A piece that works only under some condition is switched off always
/// and on only under it (`if (!enabled || ready)`). A puzzle whose entry or exit does more overrides those as well.
class PuzzleWithPieces : public KVT::Zelph::Core::MiniGames::BaseMiniGame {
public:
    void enterMiniGame() override {
        BaseMiniGame::enterMiniGame();
        EnablePieces(true);
    }

    void exitMiniGame() override {
        BaseMiniGame::exitMiniGame();
        EnablePieces(false);
    }

protected:
    /// Lets the pieces be grabbed and switches on the colliders that belong to them, or releases the pieces and
    /// switches those off.
    virtual void EnablePieces(bool enabled) = 0;
};
