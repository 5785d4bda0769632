// What a shiny Surface mirrors. Part of Lit.glsl.
#pragma sampler _ReflMap clamp

uniform samplerCube _ReflMap;
uniform vec4 _ReflMap_TexelSize;
uniform vec4 _ReflPosition;  // w is 1 for box projection.
uniform vec3 _ReflBoxMin, _ReflBoxMax;
uniform float _ReflIntensity;

vec3 BoxProjected(vec3 direction) {
    vec3 walls = mix(_ReflBoxMin, _ReflBoxMax, step(0.0, direction));
    vec3 distances = abs(walls - vWorld) / max(abs(direction), 1e-4);
    vec3 hit = vWorld + direction * min(min(distances.x, distances.y), distances.z);
    return mix(direction, hit - _ReflPosition.xyz, _ReflPosition.w);
}

vec3 Surroundings(vec3 direction, float gloss, vec3 baked) {
#ifdef _ReflMap_SET
    float blur = (1.0 - gloss) * (log2(_ReflMap_TexelSize.w) - 1.0);
    vec3 seen = ToLinear(textureLod(_ReflMap, BoxProjected(direction), blur).rgb) * (4.0 * _ReflIntensity);
    // The probe knows nothing of this spot's shadow.
    return seen * min(0.35 + 4.0 * Brightness(baked), 1.0);
#else
    // Without a probe: a dark floor, a bright horizon and a soft ceiling.
    float horizon = smoothstep(-0.15 - (1.0 - gloss), 0.1, direction.y) * (1.0 - 0.5 * abs(direction.y));
    return baked * (0.1 + horizon * (1.0 + 0.4 * sin(direction.x * 6.0 + direction.z * 3.0)));
#endif
}

// A cheap bell of height 1 that falls like pow(cosine, sharpness).
float Lobe(float cosine, float sharpness) {
    float fall = 1.0 + 0.5 * sharpness * (1.0 - cosine);
    return 1.0 / (fall * fall * fall);
}

vec3 Reflection(Surface surface, vec3 baked, vec3 key) {
    vec3 mirrored = reflect(-surface.toEye, surface.normal);
    float grazing = 1.0 - Saturate(dot(surface.normal, surface.toEye));
    grazing *= grazing;
    vec3 share = mix(vec3(0.04), surface.albedo.rgb, surface.metallic);
    share = mix(share, vec3(0.8), grazing * grazing * surface.gloss * 0.5);

    // A small cube map blurs the lamps away, so the main light is put back as a highlight.
    float sharpness = 2.0 + 40.0 * surface.gloss * surface.gloss;
    float highlight = Lobe(dot(mirrored, normalize(key + surface.toEye * 0.5)), sharpness) * (0.6 + 0.16 * sharpness);
    return share * (Surroundings(mirrored, surface.gloss, baked) + baked * highlight);
}
