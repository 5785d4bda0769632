// A video on an image of the interface.
#pragma queue 3000
#pragma blend alpha
#pragma cull off
#pragma depth-write off
#pragma sampler _MovieTexture clamp
#include "Common.glsl"

uniform sampler2D _MovieTexture;

varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
void main() {
    vUv = uv;
    vColor = color;
    gl_Position = ClipPosition();
}
#else
void main() {
    pixel = texture(_MovieTexture, vUv) * vColor;
}
#endif
