#pragma keywords USEFOG

uniform float FOGStrength;
uniform float FOGMinDistance;
uniform float FOGMaxDistance;
uniform vec4 FOGColor;

float FogAt(vec3 world) {
#ifdef USEFOG
    float reach = max(FOGMaxDistance - FOGMinDistance, 0.001);
    return FOGStrength * Saturate((distance(world, _CameraPosition) - FOGMinDistance) / reach);
#else
    return 0.0;
#endif
}

vec3 Fogged(vec3 rgb, vec3 world) { return mix(rgb, FOGColor.rgb, FogAt(world)); }
