#include "Lit.glsl"

#ifdef FRAGMENT
void main() { pixel = LitPixel(); }
#endif
