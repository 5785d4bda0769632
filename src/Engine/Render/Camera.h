#pragma once

#include "Engine/Core/SceneObject.h"
#include "Engine/Math/Geometry.h"
#include "Engine/Render/Texture.h"

namespace Engine {

/// A live component with this interface takes part in the drawing of the camera on its object.
class ICameraEffect {
public:
    /// May give the camera another target for this frame.
    virtual void BeforeRender() {}
    virtual void AfterRender() {}
    /// Blits what was drawn to the camera's target, which is null for the screen.
    virtual void RenderImage(RenderTexture& source, RenderTexture* destination) = 0;

protected:
    ~ICameraEffect() = default;
};

/// Draws what lies along its forward axis. Screen points are pixels from the bottom left, with z in metres ahead.
class Camera final : public Component {
public:
    enum class Clear { Color, Depth, Nothing };

    /// A picture in the middle of the view.
    struct Plane {
        std::shared_ptr<Texture> texture;
        float opacity = 1;
        Vec2 size = Vec2::One;  ///< As a share of the view, which it may exceed.
    };

    static void Describe(Type<Camera>& type);

    /// The first live one whose object is tagged "MainCamera".
    static Ref<Camera> Main();

    /// Of the target, or else of the screen.
    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    /// The same with x and y from 0 to 1.
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 WorldToViewportPoint(Vec3 point) const;

    /// Draws into the target now, enabled or not.
    void Render();

    float fieldOfView = 60;  ///< Vertical, in degrees.
    float nearPlane = 0.05f;
    float farPlane = 100;
    int order = 0;  ///< Lowest first; cameras with a target come before all others.
    LayerMask cullingMask = LayerMask::Everything();
    Clear clear = Clear::Color;
    Color background = Color::Black;
    std::shared_ptr<RenderTexture> target;  ///< Null for the screen.
    Plane backdrop;                         ///< Behind all that the camera draws.
    Plane cover;                            ///< In front of it.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
