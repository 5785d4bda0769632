/*
 * Takes down a piece's parent and positions, moves it under another parent and puts it back.
 */
#include "KVT/Zelph/Core/UI/ParkedPlace.h"

#include "Engine/UI/RectTransform.h"

using namespace Engine;

namespace KVT::Zelph::Core::UI {

ParkedPlace::ParkedPlace(Transform& piece)
    : piece(piece),
      oldParent(piece.Parent()),
      oldLocalPosition(piece.LocalPosition()),
      oldAnchoredPosition(piece.Get<RectTransform>()->AnchoredPosition()) {}

void ParkedPlace::Park(Ref<Transform> outOfRenderPanel) const {
    piece->SetParent(outOfRenderPanel, Keep::LocalPose);
    piece->SetLocalPosition({});
}

void ParkedPlace::Restore() const {
    // The positions are relative to the parent, so they are set after it. The scale is not
    // remembered and comes back as one.
    piece->SetParent(oldParent, Keep::LocalPose);
    piece->SetLocalPosition(oldLocalPosition);
    piece->SetLocalScale(Vec3::One);
    piece->Get<RectTransform>()->SetAnchoredPosition(oldAnchoredPosition);
}

}  // namespace KVT::Zelph::Core::UI
