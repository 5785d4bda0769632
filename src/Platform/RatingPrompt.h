#pragma once

/// Shows the platform's rating prompt, in the player's language.
void ShowRatingPrompt();
