// A picture times a colour and the vertex colour.
#pragma default _Color 1 1 1 1
#pragma default _MainTex_ST 1 1 0 0
#include "Common.glsl"
#include "Fog.glsl"

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;

varying vec2 vUv;
varying vec4 vColor;
varying vec3 vWorld;

#ifdef VERTEX
void main() {
    vUv = Tiled(uv, _MainTex_ST);
    vColor = color * _Color;
    vWorld = WorldPosition().xyz;
    gl_Position = ClipPosition();
}
#else
void main() {
    pixel = texture(_MainTex, vUv) * vColor;
#ifdef ADDITIVE
    pixel.a *= 1.0 - FogAt(vWorld);
#else
    pixel.rgb = Fogged(pixel.rgb, vWorld);
#endif
}
#endif
