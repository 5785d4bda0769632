#include "Interface.glsl"
