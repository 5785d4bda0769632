// A side of a diary's leaf, or a letter: ink on paper under a reading lamp of its own.
#pragma sampler _MainTex trilinear
#pragma sampler _ContentData clamp trilinear clear
#pragma sampler _ContentMask clamp
#include "Lit.glsl"

#ifdef FRAGMENT
uniform sampler2D _ContentData, _ContentMask, _ContentMain;

const vec3 TowardLamp = vec3(-0.22, 0.35, -0.91);

void main() {
    vec4 ink = texture(_ContentData, vUv) * texture(_ContentMain, vUv);
    vec4 paper = Albedo();
    paper.rgb *= mix(vec3(1.0), ink.rgb, ink.a * texture(_ContentMask, vUv).r);

    Surface surface = SurfaceOf(paper);
    float lit = Saturate(dot(surface.normal, TowardLamp));
    float sheen = surface.gloss * pow(Saturate(dot(surface.normal, normalize(TowardLamp + surface.toEye))), 24.0);
    vec3 light = vec3(0.36, 0.32, 0.28) + vec3(0.62, 0.59, 0.54) * lit * lit;
    pixel = vec4(Expose(surface.albedo.rgb * light + 0.2 * sheen), 1.0);
}
#endif
