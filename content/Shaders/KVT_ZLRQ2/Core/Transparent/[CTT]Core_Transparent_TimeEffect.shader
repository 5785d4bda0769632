// A lit surface that is slipping out of its time: bands of light run up it, and _S (0 to 1) burns it away.
#pragma queue 2600
#pragma blend alpha
#pragma switches _NoiseTex
#pragma default _Edges 0.45 0.85 1 1
#include "Lit.glsl"
#include "Noise.glsl"

#ifdef FRAGMENT
uniform sampler2D _Pattern, _NoiseTex;
uniform vec4 _Edges;
uniform float _S;

void main() {
    vec2 place = vec2(vWorld.x + vWorld.z, vWorld.y);
#ifdef _NoiseTex_SET
    float noise = texture(_NoiseTex, place * 2.0).r;
#else
    float noise = Clouds(place * 14.0);
#endif
    float left = noise + 0.15 - _S * 1.15;
    if (left < 0.0) discard;
    float band = pow(fract(vWorld.y * 2.5 + noise * 0.6 - _Time * 0.7), 6.0) * texture(_Pattern, vUv).r;
    pixel = LitPixel();
    pixel.rgb += _Edges.rgb * max(band * 0.7, Saturate(1.0 - left / 0.12));
}
#endif
