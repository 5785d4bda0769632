// Open water: two drifting layers of ripples mirror the sky, and fade into the sky's own sea toward the far plane.
#pragma default _Color 0.05 0.1 0.16 1
#pragma default _RippleSize 7
#pragma sampler _Sky clamp nomips
#include "Common.glsl"

uniform sampler2D _BumpMap;
uniform samplerCube _Sky;
uniform vec4 _Color;
uniform float _RippleSize;  // Metres that the normal map covers.

varying vec3 vWorld;

#ifdef VERTEX
void main() {
    vWorld = WorldPosition().xyz;
    gl_Position = ClipPosition();
}
#else
void main() {
    vec2 at = vWorld.xz / _RippleSize;
    vec2 slope = texture(_BumpMap, at + _Time * vec2(0.006, 0.02)).xy;
    slope += texture(_BumpMap, at * 0.43 - _Time * vec2(0.008, 0.007)).xy - 1.0;

    vec3 sight = vWorld - _CameraPosition;
    float nearness = 1.0 - smoothstep(0.3, 0.9, length(sight) / _ClipPlanes.y);
    sight = normalize(sight);
    vec3 mirrored = reflect(sight, normalize(vec3(slope.x, 1.0, slope.y)));
    mirrored.y = abs(mirrored.y);
    float grazing = Saturate(1.0 - length(mirrored - sight) * 0.5);
    vec3 water = mix(_Color.rgb, textureLod(_Sky, mirrored, 0.0).rgb, 0.1 + 0.75 * grazing * grazing);
    pixel = vec4(mix(textureLod(_Sky, sight, 0.0).rgb, water, nearness), 1.0);
}
#endif
