// A canvas's quads: a picture, or the coverage of glyphs, times the vertex colour.
#pragma queue 3000
#pragma blend alpha
#pragma cull off
#pragma depth-write off
#pragma default _Color 1 1 1 1
#pragma sampler _MainTex clamp trilinear
#include "Common.glsl"

uniform sampler2D _MainTex;
uniform vec4 _Color;

varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
void main() {
    vUv = uv;
    vColor = color * _Color;
    gl_Position = ClipPosition();
}
#elif !defined(OWN_FRAGMENT)
void main() {
    vec4 texel = texture(_MainTex, vUv, -0.5);
#ifdef GLYPHS
    // Blending is not in linear light, which would starve the hairlines of light text.
    pixel = vec4(vColor.rgb, vColor.a * mix(texel.r, sqrt(texel.r), 0.6 * Brightness(vColor.rgb)));
#else
    pixel = texel * vColor;
#endif
}
#endif
