// Writes only depth, before all else, so that nothing behind it is shaded: over the whole of the other-world camera's
// view, and over the middle of a portal.
#pragma queue 1000
#pragma cull off
#pragma color-write off
#pragma default _MyScale 1
#include "Common.glsl"

#ifdef VERTEX
uniform float _MyScale;

void main() {
    vec3 world = (_ToWorld * vec4(position * _MyScale, 1.0)).xyz;
    // A little further off, or it would hide the portal itself.
    gl_Position = _ViewProjection * vec4(mix(_CameraPosition, world, 1.02), 1.0);
}
#else
void main() { pixel = vec4(0.0); }
#endif
