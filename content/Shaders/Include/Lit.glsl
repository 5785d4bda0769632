// The scene's surfaces: baked light, the shader lights, reflections and fog. Each part is compiled in only for the
// materials that use it, since a software rasteriser pays for every line on every pixel.
#pragma keywords DETAILED EMISSIVE GLITTERED VERCOLORTING
#pragma switches _MainTex _BumpMap _Metallic _Gloss _MetallicGlossMap _Cutoff _LightMap _DirectionMap _ReflMap
#pragma default _Color 1 1 1 1
#pragma default _MainTex_ST 1 1 0 0
#pragma default _DetailTex_ST 1 1 0 0
#pragma default _BumpScale 1
#pragma default _Glitter 1
#pragma default _KeyLight 0 1 0
#pragma default _ReflIntensity 1
#pragma sampler _DetailTex grey
#pragma sampler _LightMap clamp
#pragma sampler _DirectionMap clamp
#include "Common.glsl"
#include "Fog.glsl"

#if defined(_Metallic_SET) || defined(_Gloss_SET) || defined(_MetallicGlossMap_SET)
#define SHINY
#endif

varying vec2 vUv;
varying vec3 vWorld;
varying vec3 vNormal;
#ifdef _BumpMap_SET
varying vec4 vTangent;
#endif
#ifdef _LightMap_SET
varying vec2 vLightUv;
#else
varying vec3 vAmbient;
#endif
#ifdef VERCOLORTING
varying vec4 vColor;
#endif

#ifdef VERTEX
uniform vec4 _MainTex_ST;
uniform vec3 _Ambient[9];

vec3 AmbientLight(vec3 n) {
    vec3 sum = _Ambient[0] + _Ambient[1] * n.y + _Ambient[2] * n.z + _Ambient[3] * n.x;
    sum += _Ambient[4] * n.x * n.y + _Ambient[5] * n.y * n.z + _Ambient[6] * (3.0 * n.z * n.z - 1.0);
    return max(sum + _Ambient[7] * n.x * n.z + _Ambient[8] * (n.x * n.x - n.y * n.y), 0.0);
}

void main() {
    vUv = Tiled(uv, _MainTex_ST);
    vWorld = WorldPosition().xyz;
    vNormal = WorldNormal();
#ifdef _BumpMap_SET
    vTangent = vec4(normalize(mat3(_ToWorld) * tangent.xyz), tangent.w * sign(determinant(mat3(_ToWorld))));
#endif
#ifdef _LightMap_SET
    vLightUv = lightUv;
#else
    vAmbient = AmbientLight(vNormal);
#endif
#ifdef VERCOLORTING
    vColor = color;
#endif
    gl_Position = ClipPosition();
}
#else
uniform sampler2D _MainTex, _BumpMap, _MetallicGlossMap, _DetailTex, _EmissionMap, _LightMap, _DirectionMap;
uniform vec4 _Color, _EmissionColor, _DetailTex_ST;
uniform float _BumpScale, _Metallic, _Gloss, _Cutoff, _Glitter;
uniform vec3 _KeyLight;

struct Surface {
    vec4 albedo;  // Linear, with the opacity.
    vec3 normal;
    vec3 toEye;
    float metallic;
    float gloss;
};

#include "Reflections.glsl"
#include "ShaderLights.glsl"

vec4 Albedo() {
    vec4 albedo = _Color;
#ifdef _MainTex_SET
    albedo *= texture(_MainTex, vUv);
#endif
#ifdef DETAILED
    albedo.rgb *= texture(_DetailTex, Tiled(vUv, _DetailTex_ST)).rgb * 2.0;
#endif
#ifdef VERCOLORTING
    albedo *= vColor;
#endif
    return albedo;
}

vec3 Normal() {
#ifdef _BumpMap_SET
    vec2 slope = (texture(_BumpMap, vUv).xy * 2.0 - 1.0) * _BumpScale;
    return normalize(vNormal + vTangent.xyz * slope.x + cross(vNormal, vTangent.xyz) * (vTangent.w * slope.y));
#else
    return normalize(vNormal);
#endif
}

// The surface as the material describes it, but with the given colour.
Surface SurfaceOf(vec4 albedo) {
    vec2 finish = vec2(_Metallic, _Gloss);
#ifdef _MetallicGlossMap_SET
    finish = texture(_MetallicGlossMap, vUv).rg;
#endif
    return Surface(vec4(ToLinear(albedo.rgb), albedo.a), Normal(), normalize(_CameraPosition - vWorld), finish.x,
                   finish.y);
}

vec3 KeyDirection() {
#ifdef _DirectionMap_SET
    return texture(_DirectionMap, vLightUv).xyz * 2.0 - 1.0;
#else
    return _KeyLight;
#endif
}

vec3 BakedLight(vec3 normal, vec3 key) {
#ifdef _LightMap_SET
    vec3 light = ToLinear(texture(_LightMap, vLightUv).rgb) * 4.0;
#else
    vec3 light = vAmbient;
#endif
#ifdef _BumpMap_SET
    // Baking saw the flat surface; the relief turns toward the main light or away from it.
    light *= max(1.0 + 1.3 * dot(normal - vNormal, key), 0.2);
#endif
    return light;
}

float Sparkle(Surface surface) {
    vec3 grain = fract(sin(floor(vUv.xyx * 400.0) * mat3(12.9, 78.2, 0.0, 39.3, 11.1, 0.0, 73.1, 52.2, 0.0)) * 437.58);
    return _Glitter * 6.0 * smoothstep(0.985, 1.0, dot(normalize(grain - 0.5), surface.toEye));
}

// Eases bright light toward white, which keeps lamps and highlights from clipping into flat patches.
vec3 Expose(vec3 light) {
    vec3 excess = max(light - 0.6, 0.0);
    return ToDisplay(light - excess + 0.4 * excess / (excess + 0.4));
}

// The colour on screen, before fog.
vec3 Shade(Surface surface) {
    vec3 key = KeyDirection();
    vec3 baked = BakedLight(surface.normal, key);
    vec3 diffuse = baked;
    vec3 specular = vec3(0.0);
    AddShaderLights(surface, diffuse, specular);
#ifdef SHINY
    // Real metal has no diffuse colour, but a little stands in for its tarnish and keeps it legible in a dark room.
    diffuse *= 1.0 - 0.72 * surface.metallic;
    specular = specular * mix(vec3(surface.gloss), surface.albedo.rgb * 2.0, surface.metallic);
    specular += Reflection(surface, baked, key);
#endif
    vec3 light = surface.albedo.rgb * diffuse + specular;
#ifdef GLITTERED
    light += baked * Sparkle(surface);
#endif
#ifdef EMISSIVE
    light += ToLinear(_EmissionColor.rgb * texture(_EmissionMap, vUv).rgb);
#endif
    return Expose(light);
}

// The whole of the usual fragment stage.
vec4 LitPixel() {
    vec4 albedo = Albedo();
#ifdef _Cutoff_SET
    if (albedo.a < _Cutoff) discard;
#endif
    return vec4(Fogged(Shade(SurfaceOf(albedo)), vWorld), albedo.a);
}
#endif
