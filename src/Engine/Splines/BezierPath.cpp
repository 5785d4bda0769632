#include "Engine/Splines/BezierPath.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

constexpr int SamplesPerSegment = 64;
constexpr float SampleStep = 1.f / SamplesPerSegment;

struct Segment {
    std::array<Vec3, 4> controls;
    float t;
};

/// Needs two knots at least.
Segment SegmentAt(const std::vector<BezierPath::Knot>& knots, float parameter) {
    const int index = Clamp(FloorToInt(parameter), 0, static_cast<int>(knots.size()) - 2);
    const BezierPath::Knot &from = knots[index], &to = knots[index + 1];
    const bool straight = from.handleOut == Vec3::Zero && to.handleIn == Vec3::Zero;
    const Vec3 third = (to.position - from.position) / 3;
    return {{from.position, from.position + (straight ? third : from.handleOut),
             to.position + (straight ? -third : to.handleIn), to.position},
            Clamp01(parameter - static_cast<float>(index))};
}

}  // namespace

BezierPath::BezierPath(std::vector<Knot> value) : knots(std::move(value)) {
    if (knots.empty()) return;
    samples.push_back({knots.front().position, 0});
    for (size_t i = 1; i <= (knots.size() - 1) * SamplesPerSegment; ++i) {
        const Vec3 position = Evaluate(static_cast<float>(i) * SampleStep);
        samples.push_back({position, samples.back().distance + Distance(samples.back().position, position)});
    }
}

Vec3 BezierPath::TangentAt(float distance) const {
    if (Length() == 0) return {};
    const float parameter = ParameterAt(distance);
    if (const Vec3 tangent = Velocity(parameter).Normalized(); tangent != Vec3::Zero) return tangent;
    // A knot with a handle of zero stands still for an instant, but the path has a direction beside it.
    return (Velocity(parameter - SampleStep) + Velocity(parameter + SampleStep)).Normalized();
}

BezierPath::Spot BezierPath::ClosestTo(Vec3 point) const {
    if (Length() == 0) return {Evaluate(0), 0};
    const float rough = NearestChordParameter(point);
    float low = std::max(rough - SampleStep, 0.f);
    float high = std::min(rough + SampleStep, static_cast<float>(knots.size() - 1));
    for (int i = 0; i < 20; ++i) {
        const float middle = (low + high) / 2;
        (Dot(point - Evaluate(middle), Velocity(middle)) > 0 ? low : high) = middle;
    }
    // At a corner or an end the search may have passed a better place.
    const float fine = (low + high) / 2;
    const bool roughIsBetter =
        rough == Round(rough) && Distance(Evaluate(rough), point) <= Distance(Evaluate(fine), point);
    const float parameter = roughIsBetter ? rough : fine;
    return {Evaluate(parameter), DistanceAt(parameter)};
}

Vec3 BezierPath::Evaluate(float parameter) const {
    if (knots.size() < 2) return knots.empty() ? Vec3{} : knots.front().position;
    const auto [p, t] = SegmentAt(knots, parameter);
    if (t == 1) return p[3];
    // Relative to the start, so that a small curve far from the origin keeps its precision.
    const float u = 1 - t;
    return p[0] + ((p[1] - p[0]) * (3 * u * u * t) + (p[2] - p[0]) * (3 * u * t * t) + (p[3] - p[0]) * (t * t * t));
}

Vec3 BezierPath::Velocity(float parameter) const {
    const auto [p, t] = SegmentAt(knots, parameter);
    const float u = 1 - t;
    return (p[1] - p[0]) * (3 * u * u) + (p[2] - p[1]) * (6 * u * t) + (p[3] - p[2]) * (3 * t * t);
}

float BezierPath::ParameterAt(float distance) const {
    if (!(distance > 0) || knots.empty()) return 0;
    if (distance >= Length()) return static_cast<float>(knots.size() - 1);
    const auto after = std::ranges::upper_bound(samples, distance, {}, &Spot::distance);
    const auto before = after - 1;
    const float fraction = InverseLerp(before->distance, after->distance, distance);
    return (static_cast<float>(before - samples.begin()) + fraction) * SampleStep;
}

float BezierPath::DistanceAt(float parameter) const {
    const float place = parameter * SamplesPerSegment;
    const int index = FloorToInt(place);
    if (index + 1 >= std::ssize(samples)) return Length();
    return Lerp(samples[index].distance, samples[index + 1].distance, place - static_cast<float>(index));
}

float BezierPath::NearestChordParameter(Vec3 point) const {
    float nearest = Infinity, parameter = 0;
    for (size_t i = 0; i + 1 < samples.size(); ++i) {
        const Vec3 offset = point - samples[i].position, chord = samples[i + 1].position - samples[i].position;
        const float lengthSquared = chord.LengthSquared();
        const float along = lengthSquared > 0 ? Clamp01(Dot(offset, chord) / lengthSquared) : 0;
        if (const float gap = (offset - chord * along).LengthSquared(); gap < nearest) {
            nearest = gap;
            parameter = (static_cast<float>(i) + along) * SampleStep;
        }
    }
    return parameter;
}

}  // namespace Engine
