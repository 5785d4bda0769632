// What the engine gives every shader. Write `varying` for what passes from the vertex to the fragment stage.

uniform mat4 _ViewProjection;
uniform vec3 _CameraPosition;
uniform vec2 _ClipPlanes;  // Near and far.
uniform vec2 _TargetSize;  // Pixels.
uniform float _Time;       // Game time in seconds.

#ifdef VERTEX
#define varying out
uniform mat4 _ToWorld;
uniform mat4 _ToClip;  // Far from the origin, more exact than the two above in turn.
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;
layout(location = 4) in vec4 tangent;
layout(location = 5) in vec2 lightUv;

vec4 WorldPosition() { return _ToWorld * vec4(position, 1.0); }
vec4 ClipPosition() { return _ToClip * vec4(position, 1.0); }

// The cofactors keep normals upright under uneven scale; a mirrored object would turn them inward without the sign.
vec3 WorldNormal() {
    mat3 m = mat3(_ToWorld);
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    return normalize(cofactors * normal) * sign(dot(m[0], cofactors[0]));
}
#else
#define varying in
out vec4 pixel;

vec2 ScreenUv() { return gl_FragCoord.xy / _TargetSize; }
#endif

// Applies a scale in xy and an offset in zw.
vec2 Tiled(vec2 point, vec4 tiling) { return point * tiling.xy + tiling.zw; }

float Saturate(float value) { return clamp(value, 0.0, 1.0); }
float Brightness(vec3 rgb) { return dot(rgb, vec3(0.3, 0.59, 0.11)); }

// Pictures and colours have a gamma of 2, which is cheap both ways.
vec3 ToLinear(vec3 rgb) { return rgb * rgb; }
vec3 ToDisplay(vec3 light) { return sqrt(light); }
