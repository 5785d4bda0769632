// The other time burns through the picture from its middle, as _S goes from 0 to 1.
#pragma queue 4000
#pragma blend alpha
#pragma cull off
#pragma depth-test off
#pragma depth-write off
#pragma sampler _OtherWorldRT clamp black
#include "Common.glsl"
#include "Noise.glsl"

#ifdef VERTEX
void main() { gl_Position = ClipPosition(); }
#else
uniform sampler2D _OtherWorldRT;
uniform float _S, _EdgeSize;
uniform vec4 _Edges;

void main() {
    vec2 fromMiddle = (gl_FragCoord.xy - 0.5 * _TargetSize) / length(0.5 * _TargetSize);
    float turn = 0.6 * length(fromMiddle) + 0.4 * Clouds(fromMiddle * 7.0 + _Time * 0.3);
    float edge = max(_EdgeSize, 0.001);
    float passed = (mix(-edge, 1.0 + edge, _S) - turn) / edge;
    float glow = Saturate(1.0 - abs(passed));
    glow *= glow * _Edges.a;
    vec3 other = texture(_OtherWorldRT, ScreenUv()).rgb;
    pixel = vec4(mix(other, _Edges.rgb * (1.0 + glow), glow), max(smoothstep(-0.2, 0.2, passed), glow));
}
#endif
