#define GLYPHS
#include "Interface.glsl"
