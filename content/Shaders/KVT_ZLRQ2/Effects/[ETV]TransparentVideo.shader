// A video on a mesh, seen through as far as its own pictures are.
#pragma queue 3000
#pragma blend alpha
#pragma cull off
#pragma depth-write off
#pragma sampler _MainTex clamp
#include "Unlit.glsl"
