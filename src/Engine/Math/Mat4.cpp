/*
 * Builds and inverts transformation matrices, using glm for the projections, determinant and
 * inverse; the bit casts rely on both matrix types having the same size and column order.
 */
#include "Engine/Math/Mat4.h"

#include <bit>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace Engine {

Mat4 Mat4::TRS(Vec3 position, Quat rotation, Vec3 scale) {
    // The columns are the rotated, scaled axes and then the position, so a point is scaled first,
    // then rotated, then moved.
    return {{ToVec4(rotation * Vec3{scale.x, 0, 0}), ToVec4(rotation * Vec3{0, scale.y, 0}),
             ToVec4(rotation * Vec3{0, 0, scale.z}), ToVec4(position, 1)}};
}

Mat4 Mat4::Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane) {
    // The angle is the full vertical one in degrees: 90 makes top equal to nearPlane.
    const float top = nearPlane * std::tan(fieldOfView * DegToRad / 2), right = top * aspect;
    return std::bit_cast<Mat4>(glm::frustumLH_NO(-right, right, -top, top, nearPlane, farPlane));
}

Mat4 Mat4::Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    return std::bit_cast<Mat4>(glm::orthoLH_NO(left, right, bottom, top, nearPlane, farPlane));
}

Mat4 Mat4::Inverse() const {
    // A singular matrix yields all zeros instead of a division by zero.
    return std::bit_cast<Mat4>(Determinant() == 0 ? glm::mat4(0) : glm::inverse(std::bit_cast<glm::mat4>(*this)));
}

float Mat4::Determinant() const {
    return glm::determinant(std::bit_cast<glm::mat4>(*this));
}

Vec3 Mat4::ProjectPoint(Vec3 p) const {
    const Vec4 projected = *this * ToVec4(p, 1);
    return projected.w == 0 ? Vec3::Zero : projected.XYZ() / projected.w;
}

}  // namespace Engine
