// Lamp glass and flames: pale where they face the eye, and of their own colour toward the rim.
#include "Common.glsl"

uniform vec4 _Color;
uniform float _Flicker;  // Metres by which the surface wavers.

varying float vFacing;

#ifdef VERTEX
void main() {
    vec4 world = WorldPosition();
    vec3 phase = world.yxz * vec3(31.0, 23.0, 27.0) - _Time * vec3(9.0, 7.0, 11.0);
    world.xyz += _Flicker * sin(phase + world.zzx * 17.0) * vec3(1.0, 2.0, 1.0);
    vFacing = dot(WorldNormal(), normalize(_CameraPosition - world.xyz));
    gl_Position = _ViewProjection * world;
}
#else
void main() { pixel = vec4(mix(_Color.rgb, sqrt(_Color.rgb) + 0.14, Saturate(vFacing * vFacing * 1.1)), 1.0); }
#endif
