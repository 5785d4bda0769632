#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Content/Media.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Geometry.h"
#include "Engine/Render/GpuCopy.h"

namespace Engine {

struct Skin;

struct Vertex {
    Vec3 position;
    Vec2 uv{};
    Color color = Color::White;
    Vec3 normal = Vec3::Back;
    Vec4 tangent{1, 0, 0, -1};  ///< Along u; `Cross(normal, tangent) * w` runs along v.
    Vec2 lightUv{};             ///< In the light map.
};

/// A run of a mesh's indices.
struct IndexRange {
    uint32_t first = 0;
    uint32_t count = 0;
};

/// A run of a slot's indices with the bounds of the triangles that they make.
struct MeshPiece {
    IndexRange range;
    Bounds bounds;
};

/// Triangles, clockwise from the front. Whoever changes the lists calls `Changed`.
class Mesh final : public Media {
public:
    /// The joints of a skin that move one vertex.
    struct Influence {
        std::array<uint16_t, 4> joints{};
        Vec4 weights;
    };

    /// "Models/Kit.glb#Dial", a model's path for its first mesh, or a primitive one unit across: "Quad" and "Disc"
    /// (seen from -z), "Cube", "Sphere", "Cylinder". Null when there is none.
    static std::shared_ptr<Mesh> Load(const std::string& name);

    /// Empties the lists and keeps their memory.
    void Clear();
    /// Appends two triangles between corners in clockwise order.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Derives the tangents that normal maps need from the uv coordinates.
    void ComputeTangents();
    /// Orders the triangles of each slot that `Pieces` splits by where they lie, so that each piece is small. The order
    /// of a slot's triangles shows only where they overlap at one depth or blend.
    void GatherPieces();
    /// Takes new bounds and has the mesh uploaded again. Throws when an index has no vertex.
    void Changed();

    const Bounds& GetBounds() const { return bounds; }
    int SlotCount() const { return slots.empty() ? 1 : static_cast<int>(slots.size()); }
    IndexRange Slot(int index) const;
    /// A slot of many triangles in runs of a few hundred, in their order, so that the parts of a large mesh that are
    /// out of sight can be left out. Empty for any other range, and until `GatherPieces` has been called.
    std::span<const MeshPiece> Pieces(IndexRange slot) const;

    std::string name;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<IndexRange> slots;      ///< One for each material; empty for a single slot of all indices.
    std::vector<Influence> influences;  ///< One for each vertex when there is a skin.
    const Skin* skin = nullptr;         ///< In the model that holds this mesh.
    bool placeholder = false;           ///< Stands in for every mesh of a damaged model.

private:
    friend class GpuMesh;

    Bounds bounds;
    uint32_t version = 0;
    mutable GpuSlot copy;
    bool gathered = false;
    mutable std::vector<MeshPiece> pieces;
    mutable std::optional<uint32_t> piecesVersion;
};

}  // namespace Engine
