/*
 * Describes rails and their network to the engine, and finds the nearest point of a rail from
 * where its two ends are at the time of the call.
 */
#include "KVT/Zelph/Core/InputControl/MultilinearGraph.h"

#include "Engine/Content/Type.h"
#include "KVT/General/Helpers/MathematicFunctions.h"

namespace KVT::Zelph::Core::InputControl {

using namespace Engine;

ENGINE_TYPE(MultilinearLine, Component);
ENGINE_TYPE(MultilinearGraph, Component);

void MultilinearLine::Describe(Type<MultilinearLine>& type) {
    type.Field("PointA", &MultilinearLine::PointA)
        .Field("PointB", &MultilinearLine::PointB)
        .Field("ConnectionFromPointA", &MultilinearLine::ConnectionFromPointA)
        .Field("ConnectionFromPointB", &MultilinearLine::ConnectionFromPointB)
        .Field("lineIgnored", &MultilinearLine::lineIgnored);
}

// Projects onto the segment between the ends, not onto the endless line through them.
Vec3 MultilinearLine::ClosestPoint(Vec3 point) const {
    return General::Helpers::MathematicFunctions::ProjectPointOnLineSegment(APos(), BPos(), point);
}

void MultilinearGraph::Describe(Type<MultilinearGraph>& type) {
    type.Field("allGraphLines", &MultilinearGraph::allGraphLines);
}

void MultilinearGraph::MakeAllNotIgnore() {
    // A rail that is not listed in allGraphLines stays closed, and each entry has to be set.
    for (const auto& line : allGraphLines) line->lineIgnored = false;
}

}  // namespace KVT::Zelph::Core::InputControl
