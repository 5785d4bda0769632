#pragma once

#include "Engine/Core/Component.h"
#include "KVT/General/Language/LocalisationKey.h"
#include "KVT/Zelph/Core/Profile/ProfileContainer.h"

namespace KVT::Zelph::Core::UI {

/// One page of the chapter selection. Its object is named "Chapter" and the name of the chapter's scene.
class TitleScene : public Engine::Component {
public:
    static void Describe(Engine::Type<TitleScene>& type);

    Engine::Ref<General::Language::LocalisationKey> localKey;
    /// The pages after this one are shown only to a profile with this flag.
    Profile::ProfileDataFlagsEnum finishFlag = Profile::ProfileDataFlagsEnum::CH0_FINISHED;
    Engine::Ref<Engine::Transform> selectedPageButton;  ///< Shown together with the page.
};

}  // namespace KVT::Zelph::Core::UI
