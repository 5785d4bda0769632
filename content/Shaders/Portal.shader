// A ragged window on "_OtherWorldRT", for a disc. _MyScale is the share of the disc that it fills, so up to 1.
#pragma queue 2600
#pragma blend alpha
#pragma cull off
#pragma sampler _OtherWorldRT clamp black
#pragma default _MyScale 0.5
#pragma default _RimColor 0.45 0.85 1 1
#include "Common.glsl"
#include "Noise.glsl"

varying vec2 vOffset;  // From the middle; 1 at the edge.

#ifdef VERTEX
uniform float _MyScale;

void main() {
    vOffset = uv * 2.0 - 1.0;
    gl_Position = _ToClip * vec4(position * _MyScale, 1.0);
}
#else
uniform sampler2D _OtherWorldRT;
uniform vec4 _RimColor;
uniform float _Ripple;

void main() {
    float radius = length(vOffset);
    float twist = radius * 3.0 + _Time * 0.5;
    vec2 swirled = mat2(cos(twist), sin(twist), -sin(twist), cos(twist)) * vOffset;
    float wisps = Clouds(swirled * 4.5 + _Time * 0.4);
    float beyond = (radius - 0.7 - wisps * 0.12) / 0.16;
    if (beyond > 1.0) discard;

    float rim = Saturate(1.0 - abs(beyond));
    vec2 ripple = vOffset * (sin(radius * 34.0 + _Time * 5.0) * radius * radius * _Ripple);
    vec3 other = texture(_OtherWorldRT, ScreenUv() + ripple).rgb;
    vec3 glow = _RimColor.rgb * (0.8 + 1.2 * pow(rim, 8.0));
    float veil = beyond > 0.0 ? 1.0 : rim * rim * rim + 0.25 * wisps * smoothstep(0.4, 0.8, radius);
    pixel = vec4(mix(other, glow, Saturate(veil)), beyond > 0.0 ? rim * rim * rim * _RimColor.a : 1.0);
}
#endif
