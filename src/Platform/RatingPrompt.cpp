#include "Platform/RatingPrompt.h"

#include "Engine/Services/Rating.h"
#include "Engine/Services/Service.h"
#include "KVT/Zelph/Core/Managers/LocalisationManager.h"

void ShowRatingPrompt() {
    const auto texts = KVT::Zelph::Core::Managers::LocalisationManager::Instance();
    if (!texts) return;
    Engine::Service<Engine::Rating>().ShowPrompt({.title = texts->ItemPlatformSpecific("RATING_TITLE"),
                                                  .question = texts->ItemPlatformSpecific("RATING_QUESTION"),
                                                  .accept = texts->ItemPlatformSpecific("RATING_ACCEPT"),
                                                  .decline = texts->ItemPlatformSpecific("RATING_DECLINE")});
}
