// Shows through whatever lies before it.
#pragma depth-test off
#include "XRay.glsl"
