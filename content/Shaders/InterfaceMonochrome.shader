// A picture of the interface that _Monochrome (0 to 1) turns grey.
#define OWN_FRAGMENT
#include "Interface.glsl"

#ifdef FRAGMENT
uniform float _Monochrome;

void main() {
    pixel = texture(_MainTex, vUv, -0.5) * vColor;
    pixel.rgb = mix(pixel.rgb, vec3(0.7 * Brightness(pixel.rgb)), _Monochrome);
}
#endif
