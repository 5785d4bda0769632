#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Curve.h"
#include "Engine/Math/Geometry.h"
#include "Engine/Math/Mat4.h"
#include "Engine/Math/Quat.h"
#include "Engine/Math/Random.h"
#include "Engine/Math/Scalar.h"
#include "Engine/Math/Vector.h"
