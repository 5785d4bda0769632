#pragma once

#include "Engine/Render/Renderer.h"

namespace Engine {

/// A ribbon through points that faces the camera. Its u runs from 0 to 1 over the whole length.
class LineRenderer final : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);

    Bounds WorldBounds() const override;
    void Submit(const Camera& camera, std::vector<DrawCall>& calls) override;

    std::vector<Vec3> positions;
    bool worldSpace = false;
    float width = 0.01f;  ///< Metres.
    Color color = Color::White;

private:
    Vec3 WorldPoint(size_t index) const;
    void AddRung(Vec3 point, Vec3 arriving, Vec3 leaving, Vec3 eye, float distance);

    Mesh ribbon;
};

}  // namespace Engine
