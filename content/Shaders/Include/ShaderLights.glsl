// The lights that LightZLR and LightInventoryZLR write into materials. Part of Lit.glsl.
#pragma keywords _ADDPOINTLIGHT_NONE _ADDPOINTLIGHT_SPECONLY _ADDPOINTLIGHT_FULL
#pragma keywords _OUTSIDELIGHT_NONE _OUTSIDELIGHT_DIRECT _OUTSIDELIGHT_POINT
#pragma switches _PointLight1Radius _PointLight2Radius _PointLight3Radius
#pragma default _SpecularPower 24
#pragma default _SpecularColor 0.5 0.5 0.5 1

uniform vec3 _PointLightPosition, _PointLight1Position, _PointLight2Position, _PointLight3Position;
uniform vec3 _PointLightColor, _PointLight1Color, _PointLight2Color, _PointLight3Color;
uniform float _PointLightIntensity, _PointLight1Intensity, _PointLight2Intensity, _PointLight3Intensity;
uniform float _PointLightRadius, _PointLight1Radius, _PointLight2Radius, _PointLight3Radius;
uniform vec3 _SpecularColor;
uniform float _SpecularPower;
uniform vec3 _OL_Vector, _OL_Tint;
uniform float _OL_Intensity, _OL_Distance, _OL_Softness;

void AddPointLight(Surface surface, vec3 at, vec3 tint, float intensity, float radius, inout vec3 diffuse,
                   inout vec3 specular) {
    vec3 offset = at - vWorld;
    float range = max(length(offset), 1e-4);
    vec3 toLight = offset / range;
    float fade = Saturate(1.0 - range / max(radius, 1e-4));
    vec3 light = ToLinear(tint) * (intensity * fade * fade * Saturate(dot(surface.normal, toLight)));
    diffuse += light;
    specular += light * _SpecularColor * Lobe(dot(surface.normal, normalize(toLight + surface.toEye)), _SpecularPower);
}

// Softness wraps the light around to the surfaces that face away.
vec3 OutsideLight(Surface surface, vec3 toLight) {
    float softness = max(_OL_Softness, 0.0);
    return ToLinear(_OL_Tint) * (_OL_Intensity * Saturate((dot(surface.normal, toLight) + softness) / (1.0 + softness)));
}

void AddShaderLights(Surface s, inout vec3 diffuse, inout vec3 specular) {
#if defined(_ADDPOINTLIGHT_FULL)
    AddPointLight(s, _PointLightPosition, _PointLightColor, _PointLightIntensity, _PointLightRadius, diffuse, specular);
#elif defined(_ADDPOINTLIGHT_SPECONLY)
    vec3 unused = vec3(0.0);
    AddPointLight(s, _PointLightPosition, _PointLightColor, _PointLightIntensity, _PointLightRadius, unused, specular);
#endif
#if defined(_OUTSIDELIGHT_POINT)
    vec3 offset = _OL_Vector - vWorld;
    diffuse += OutsideLight(s, normalize(offset)) * Saturate(1.0 - length(offset) / max(_OL_Distance, 1e-4));
#elif defined(_OUTSIDELIGHT_DIRECT)
    diffuse += OutsideLight(s, _OL_Vector);
#endif
#ifdef _PointLight1Radius_SET
    AddPointLight(s, _PointLight1Position, _PointLight1Color, _PointLight1Intensity, _PointLight1Radius, diffuse, specular);
#endif
#ifdef _PointLight2Radius_SET
    AddPointLight(s, _PointLight2Position, _PointLight2Color, _PointLight2Intensity, _PointLight2Radius, diffuse, specular);
#endif
#ifdef _PointLight3Radius_SET
    AddPointLight(s, _PointLight3Position, _PointLight3Color, _PointLight3Intensity, _PointLight3Radius, diffuse, specular);
#endif
}
