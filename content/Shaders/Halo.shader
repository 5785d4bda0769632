// The haze about a lamp: a Quad that faces the camera, a little nearer than its object.
#pragma queue 3000
#pragma blend additive
#pragma cull off
#pragma depth-write off
#include "Common.glsl"

uniform vec4 _Color;

varying vec2 vOffset;

#ifdef VERTEX
void main() {
    float size = length(_ToWorld[0].xyz);
    vec3 toEye = normalize(_CameraPosition - _ToWorld[3].xyz);
    vec3 side = normalize(cross(toEye, vec3(0.0, 1.0, 0.001)));
    vec3 offset = side * position.x + cross(side, toEye) * position.y + toEye * 0.2;
    vOffset = position.xy * 2.0;
    gl_Position = _ViewProjection * vec4(_ToWorld[3].xyz + offset * size, 1.0);
}
#else
void main() {
    float near = Saturate(1.0 - length(vOffset));
    pixel = vec4(_Color.rgb, _Color.a * near * near);
}
#endif
