// A sprite, or a soft dot without one. _Glow goes from covering what lies behind (0) to adding to it (1).
#pragma queue 3000
#pragma blend premultiplied
#pragma cull off
#pragma depth-write off
#pragma switches _MainTex
#pragma sampler _MainTex clamp
#pragma default _Color 1 1 1 1
#include "Common.glsl"
#include "Fog.glsl"

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Glow;

varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
void main() {
    vUv = uv;
    vColor = color * _Color;
    vColor.a *= 1.0 - FogAt(WorldPosition().xyz);
    gl_Position = ClipPosition();
}
#else
void main() {
#ifdef _MainTex_SET
    vec4 sprite = texture(_MainTex, vUv) * vColor;
#else
    vec2 offset = vUv * 2.0 - 1.0;
    float core = Saturate(1.0 - dot(offset, offset));
    vec4 sprite = vec4(vColor.rgb, vColor.a * core * core * core);
#endif
    pixel = vec4(sprite.rgb, 1.0 - _Glow) * sprite.a;
}
#endif
