#pragma sampler _MainTex clamp
#include "Unlit.glsl"
