float Hash(vec2 cell) {
    vec3 mixed = fract(cell.xyx * 0.1031);
    mixed += dot(mixed, mixed.yzx + 33.33);
    return fract((mixed.x + mixed.y) * mixed.z);
}

// Smooth, from 0 to 1, with features one unit wide.
float Noise(vec2 point) {
    vec2 cell = floor(point), within = smoothstep(0.0, 1.0, fract(point));
    return mix(mix(Hash(cell), Hash(cell + vec2(1.0, 0.0)), within.x),
               mix(Hash(cell + vec2(0.0, 1.0)), Hash(cell + 1.0), within.x), within.y);
}

float Clouds(vec2 point) { return 0.65 * Noise(point) + 0.35 * Noise(point * 2.7 + 11.0); }
