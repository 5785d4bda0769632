// One place of a counter. The picture is the ten digits from the bottom up; _NumbersOffset turns a tenth for each, and
// _Smudge (0 to 1) blurs them.
#define OWN_FRAGMENT
#include "Interface.glsl"

#ifdef FRAGMENT
uniform float _NumbersOffset, _Smudge;

void main() {
    float height = vUv.y * 2.0 - 1.0;
    float along = _NumbersOffset + 0.05 + 0.052 * asin(height * 0.85);
    vec4 sum = vec4(0.0);
    for (float tap = -2.0; tap <= 2.0; ++tap) {
        sum += textureLod(_MainTex, vec2(vUv.x, fract(along + tap * _Smudge * 0.012)), 0.5);
    }
    pixel = vec4(sum.rgb / 5.0 * (1.0 - 0.6 * height * height), 1.0) * vColor;
}
#endif
