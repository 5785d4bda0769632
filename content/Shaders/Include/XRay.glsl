// What only the eyepiece shows: a shape of light, brightest along its outline, that pulses with _XRayBoost.
#pragma queue 3100
#pragma blend premultiplied
#pragma depth-write off
#pragma default _Color 0.35 0.8 1 1
#pragma default _XRayBoost 1
#pragma default _MainTex_ST 1 1 0 0
#include "Common.glsl"

varying vec2 vUv;
varying vec3 vWorld;
varying vec3 vNormal;

#ifdef VERTEX
uniform vec4 _MainTex_ST;

void main() {
    vUv = Tiled(uv, _MainTex_ST);
    vWorld = WorldPosition().xyz;
    vNormal = WorldNormal();
    gl_Position = ClipPosition();
}
#else
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _XRayBoost;

void main() {
    vec3 normal = normalize(vNormal);
    float outline = 1.0 - abs(dot(normal, normalize(_CameraPosition - vWorld)));
    float shape = 0.55 + 0.2 * normal.y + 0.9 * outline * outline + 0.06 * sin(vWorld.y * 260.0 - _Time * 4.0);
    vec4 picture = texture(_MainTex, vUv) * _Color;
    pixel = vec4(picture.rgb * shape * _XRayBoost, 0.65) * picture.a;
}
#endif
