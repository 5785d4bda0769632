/*
 * Registers the component and ties its fields to the names by which content fills them in, with no
 * behaviour of its own.
 */
#include "KVT/Zelph/Core/UI/TitleScene.h"

#include "Engine/Content/Type.h"

namespace KVT::Zelph::Core::UI {

ENGINE_TYPE(TitleScene, Engine::Component);

void TitleScene::Describe(Engine::Type<TitleScene>& type) {
    type.Field("localKey", &TitleScene::localKey)
        .Field("finishFlag", &TitleScene::finishFlag)
        .Field("selectedPageButton", &TitleScene::selectedPageButton);
}

}  // namespace KVT::Zelph::Core::UI
