#pragma once

#include <span>

#include "Engine/Content/Media.h"
#include "Engine/Render/GpuCopy.h"
#include "Engine/Render/Picture.h"

namespace Engine {

/// A picture for shaders to sample; (0, 0) is its bottom left. The shader says how: repeated or clamped, flat or as a
/// cube map, for which the picture holds six faces in a row (+x -x +y -y +z -z).
class Texture : public Media {
public:
    /// `Dxt1` comes only from DDS files: opaque colour in blocks, which cannot be changed.
    enum class Format { Rgba, Red, Dxt1 };

    struct Shape {
        int width = 1;
        int height = 1;
        int depth = 1;  ///< Slices of a 3D texture.
        Format format = Format::Rgba;
        bool mipmaps = false;
    };

    /// Starts as all zeros.
    explicit Texture(Shape shape);
    explicit Texture(Picture picture, bool mipmaps = false);

    static std::shared_ptr<Texture> Decode(const std::string& path, std::string bytes);
    static std::shared_ptr<Texture> Placeholder();

    /// The file's name without folder and extension.
    std::string Name() const;
    int Width() const { return shape.width; }
    int Height() const { return shape.height; }
    Vec2 Size() const { return {static_cast<float>(shape.width), static_cast<float>(shape.height)}; }
    const Shape& GetShape() const { return shape; }

    /// Replaces all pixels: rows from the bottom, slice after slice, without padding.
    void SetPixels(std::span<const uint8_t> bytes);
    /// Replaces a rectangle of a flat texture. Throws when it does not fit, or the texture is of blocks.
    void SetPixels(int x, int y, int width, int height, std::span<const uint8_t> bytes);

    /// The slices of a 3D texture come one above the other.
    virtual Picture Read() const;

protected:
    struct WithoutPixels {};
    Texture(Shape shape, WithoutPixels) : shape(shape) {}

private:
    friend class GpuTexture;

    int BytesPerPixel() const { return shape.format == Format::Rgba ? 4 : 1; }
    std::vector<uint8_t>& Pixels() const;

    Shape shape;
    std::string file;                     ///< Kept so that the far larger pixels can be dropped once uploaded.
    mutable std::vector<uint8_t> pixels;  ///< Empty for a render texture. Of `Dxt1`, the blocks of every size.
    uint32_t version = 0;
    /// The rectangle that has changed since a version, so that a copy of that version takes only those pixels.
    struct Change {
        int left = 0, bottom = 0, right = 0, top = 0;
        uint32_t since = 0;

        bool IsEmpty() const { return right <= left || top <= bottom; }
    };
    mutable Change change;
    mutable GpuSlot copies[3];  ///< Flat, as a cube map and as a volume.
};

/// A texture that cameras and blits draw into: 32-bit colour and, if asked for, 24-bit depth.
class RenderTexture final : public Texture {
public:
    enum class Depth { None, Buffer };

    /// Sizes below 1 count as 1.
    RenderTexture(int width, int height, Depth depth = Depth::None);

    /// One from a pool, with any contents. Letting go of it gives it back.
    static std::shared_ptr<RenderTexture> Temporary(int width, int height, Depth depth = Depth::None);

    bool HasDepth() const { return depth == Depth::Buffer; }

    /// What has been drawn into it so far.
    Picture Read() const override;

private:
    Depth depth;
};

}  // namespace Engine
