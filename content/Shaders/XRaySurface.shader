// For marks that lie on a surface, and that other things may hide.
#include "XRay.glsl"
