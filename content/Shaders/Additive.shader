// Light that adds to what lies behind it: glows, shafts, beams.
#pragma queue 3000
#pragma blend additive
#pragma cull off
#pragma depth-write off
#define ADDITIVE
#include "Unlit.glsl"
