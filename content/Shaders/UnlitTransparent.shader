#pragma queue 3000
#pragma blend alpha
#pragma cull off
#pragma depth-write off
#include "Unlit.glsl"
