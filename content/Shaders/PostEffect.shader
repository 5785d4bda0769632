// Passes 0 to 6 are the mixes of depth of field, bloom and grading; pass 7 is one direction of the blur.
#pragma passes 8
#pragma keywords DOFBlurBoth DOFBlurNear DOFBlurFar
#pragma sampler _MainTex clamp
#pragma sampler _BluredTex clamp
#pragma sampler _ClutTex clamp
#include "Common.glsl"

varying vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = uv;
    gl_Position = ClipPosition();
}
#else
uniform sampler2D _MainTex, _MainDepth, _BluredTex;
uniform sampler3D _ClutTex;
uniform vec2 BlurOffsets;
uniform float DOFDistance;  // Twice the distance that is in focus.
uniform float DOFSpread, DOFStrength, _BloomIntensity, _Scale, _Offset, CCStrength;

const bool DepthOfField = PASS == 0 || PASS == 3 || PASS == 4 || PASS == 6;
const bool Bloom = PASS == 1 || PASS == 3 || PASS == 5 || PASS == 6;
const bool Grading = PASS == 2 || PASS == 4 || PASS == 5 || PASS == 6;

vec3 TapsAt(float steps) {
    return texture(_MainTex, vUv + BlurOffsets * steps).rgb + texture(_MainTex, vUv - BlurOffsets * steps).rgb;
}

// At a spread of 2, what lies twice as far as the focus is fully blurred.
float Defocus() {
    float near = _ClipPlanes.x, far = _ClipPlanes.y;
    float depth = near * far / (far - texture(_MainDepth, vUv).r * (far - near));
    float beyond = depth / max(DOFDistance, 1e-4) - 0.5;
#if defined(DOFBlurNear)
    beyond = -beyond;
#elif !defined(DOFBlurFar)
    beyond = abs(beyond);
#endif
    return Saturate(beyond * DOFSpread) * DOFStrength;
}

vec3 Processed() {
    vec3 rgb = texture(_MainTex, vUv).rgb;
    vec3 blurred = DepthOfField || Bloom ? texture(_BluredTex, vUv).rgb : rgb;
    if (DepthOfField) rgb = mix(rgb, blurred, Defocus());
    if (Bloom) {
        float brightness = Brightness(blurred);
        rgb = clamp(rgb + blurred * (brightness * brightness * _BloomIntensity), 0.0, 1.0);
    }
    if (Grading) rgb = mix(rgb, texture(_ClutTex, rgb * _Scale + _Offset).rgb, CCStrength);
    return rgb;
}

void main() { pixel = vec4(PASS == 7 ? TapsAt(0.7) * 0.32 + TapsAt(2.1) * 0.18 : Processed(), 1.0); }
#endif
