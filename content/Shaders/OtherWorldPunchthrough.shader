// Opens the hole in OtherWorldReset through which a portal's view is drawn, with a margin for its ripples.
#pragma queue 1001
#pragma cull off
#pragma depth-test off
#pragma color-write off
#pragma default _MyScale 1
#include "Common.glsl"

#ifdef VERTEX
uniform float _MyScale;

void main() {
    gl_Position = _ToClip * vec4(position * (_MyScale * 1.05), 1.0);
    gl_Position.z = gl_Position.w * 0.999999;
}
#else
void main() { pixel = vec4(0.0); }
#endif
