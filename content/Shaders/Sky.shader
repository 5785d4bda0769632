// A cube map on any closed mesh around the camera. It comes after the opaque things, so that only what shows is paid for.
#pragma queue 2450
#pragma cull front
#pragma depth-write off
#pragma default _Color 1 1 1 1
#pragma sampler _MainTex clamp nomips
#include "Common.glsl"

uniform samplerCube _MainTex;
uniform vec4 _Color;

varying vec3 vDirection;

#ifdef VERTEX
void main() {
    vDirection = WorldPosition().xyz - _CameraPosition;
    gl_Position = ClipPosition();
    gl_Position.z = gl_Position.w * 0.99999;
}
#else
void main() { pixel = vec4(textureLod(_MainTex, vDirection, 0.0).rgb * _Color.rgb, 1.0); }
#endif
