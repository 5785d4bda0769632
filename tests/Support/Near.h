/*
 * Lets gmock assertions compare engine values, by a distance that includes its limit or through
 * Engine::Identical.
 */
#pragma once

#include <gmock/gmock.h>

#include "Engine/Math/Quat.h"

MATCHER_P2(IsWithin, distance, point, "") {
    *result_listener << "which is " << Engine::Distance(arg, point) << " away";
    return Engine::Distance(arg, point) <= distance;
}
MATCHER_P(IsExactly, value, "") {
    return Engine::Identical(arg, value);
}
