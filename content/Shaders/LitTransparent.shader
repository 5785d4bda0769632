#pragma queue 3000
#pragma blend alpha
#pragma depth-write off
#include "Lit.glsl"

#ifdef FRAGMENT
void main() { pixel = LitPixel(); }
#endif
