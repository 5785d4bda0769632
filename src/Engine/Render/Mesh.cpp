/*
 * Holds indexed triangles, finds them by name and derives tangents, bounds and small pieces for
 * culling from them. After the lists are edited, Changed checks the indices, measures the bounds
 * and raises the version. GatherPieces reorders indices, so it belongs before Changed; Pieces then
 * cuts the large slots into runs and caches them until the version moves on.
 */
#include "Engine/Render/Mesh.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Render/Model.h"
#include "Engine/Render/Primitives.h"

namespace Engine {

std::shared_ptr<Mesh> Mesh::Load(const std::string& name) {
    if (auto primitive = FindPrimitive(name)) return primitive;

    const size_t mark = name.find('#');
    const auto model = LoadMedia<Model>(std::string_view(name).substr(0, mark));
    if (!model) return nullptr;
    for (Mesh& mesh : model->meshes) {
        // The pointer returned shares ownership of the whole model, so the model lives for as long
        // as somebody holds the mesh.
        if (mesh.placeholder || mark == std::string::npos || mesh.name == name.substr(mark + 1)) return {model, &mesh};
    }
    return nullptr;
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
    slots.clear();
    influences.clear();
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// Sums the u and v directions of the triangles around each vertex, then makes the tangent square
// to the normal. Each triangle adds unit vectors, so its size carries no weight.
void Mesh::ComputeTangents() {
    std::vector<Vec3> alongU(vertices.size()), alongV(vertices.size());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex &a = vertices.at(indices[i]), &b = vertices.at(indices[i + 1]), &c = vertices.at(indices[i + 2]);
        const Vec3 ab = b.position - a.position, ac = c.position - a.position;
        const Vec2 abUv = b.uv - a.uv, acUv = c.uv - a.uv;
        const float area = Cross(abUv, acUv);
        // Without an area in uv space a triangle has no u direction, and the divisions below would
        // be by zero.
        if (area == 0) continue;
        const Vec3 u = ((ab * acUv.y - ac * abUv.y) / area).Normalized();
        const Vec3 v = ((ac * abUv.x - ab * acUv.x) / area).Normalized();
        for (size_t corner = i; corner < i + 3; ++corner) {
            alongU[indices[corner]] += u;
            alongV[indices[corner]] += v;
        }
    }
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vec3 normal = vertices[i].normal;
        Vec3 tangent = (alongU[i] - normal * Dot(normal, alongU[i])).Normalized();
        // Reached when the sum has nothing left across the normal, as for a vertex in no triangle.
        if (tangent == Vec3::Zero) tangent = AnyPerpendicular(normal);
        // w tells on which side v lies, which flips where the uv layout is mirrored.
        vertices[i].tangent = ToVec4(tangent, Sign(Dot(Cross(normal, tangent), alongV[i])));
    }
}

void Mesh::Changed() {
    ++version;
    if (!indices.empty() && std::ranges::max(indices) >= vertices.size()) {
        // The lists are emptied before the throw, so that the bad index does not stay in the mesh
        // for a caller that catches it.
        Clear();
        throw std::out_of_range("a mesh has an index without a vertex");
    }
    Vec3 low = vertices.empty() ? Vec3::Zero : vertices[0].position, high = low;
    for (const Vertex& vertex : vertices) {
        low = Min(low, vertex.position);
        high = Max(high, vertex.position);
    }
    bounds = Bounds::FromMinMax(low, high);
}

namespace {

// A draw costs about as much as a few hundred triangles that need not have been drawn.
constexpr uint32_t PieceIndices = 3 * 384, SplitFrom = 2 * PieceIndices;

/// The bits of three numbers from 0 to 1023, interleaved, so that points close in space are mostly close in order.
uint32_t Interleaved(Vec3 at) {
    // Leaves two empty bits between neighbouring bits: 3 (binary 11) becomes 9 (binary 1001). The
    // gaps take the bits of the other two axes.
    const auto spread = [](uint32_t value) {
        value = (value | (value << 16)) & 0x030000FF;
        value = (value | (value << 8)) & 0x0300F00F;
        value = (value | (value << 4)) & 0x030C30C3;
        return (value | (value << 2)) & 0x09249249;
    };
    const auto step = [](float share) { return static_cast<uint32_t>(Clamp01(share) * 1023); };
    return spread(step(at.x)) | spread(step(at.y)) << 1 | spread(step(at.z)) << 2;
}

}  // namespace

void Mesh::GatherPieces() {
    gathered = true;
    for (int i = 0; i < SlotCount(); ++i) {
        const IndexRange slot = Slot(i);
        // Slots under 2304 indices stay as they are, as do those that run past the end of the
        // list.
        if (slot.count < SplitFrom || size_t{slot.first} + slot.count > indices.size()) continue;
        const auto corner = [&](uint32_t index) { return vertices.at(indices[index]).position; };
        Vec3 low = corner(slot.first), high = low;
        for (uint32_t index = slot.first; index < slot.first + slot.count; ++index) {
            low = Min(low, corner(index));
            high = Max(high, corner(index));
        }
        // A flat slot has no size along one axis; the minimum keeps the division below from being
        // by zero.
        const Vec3 size = Max(high - low, Vec3::One * 1e-6f);
        std::vector<std::pair<uint32_t, uint32_t>> order;  // By place, then by the first index of the triangle.
        for (uint32_t first = slot.first; first + 2 < slot.first + slot.count; first += 3) {
            const Vec3 middle = (corner(first) + corner(first + 1) + corner(first + 2)) / 3;
            order.emplace_back(Interleaved((middle - low) / size), first);
        }
        std::ranges::sort(order);
        // Collected aside first, since writing straight into `indices` would overwrite triangles
        // that are still to be read.
        std::vector<uint32_t> sorted;
        sorted.reserve(slot.count);
        for (const auto& [place, first] : order) sorted.insert(sorted.end(), &indices[first], &indices[first] + 3);
        std::ranges::copy(sorted, indices.begin() + slot.first);
    }
}

std::span<const MeshPiece> Mesh::Pieces(IndexRange slot) const {
    if (!gathered || slot.count < SplitFrom) return {};
    // Rebuilds the pieces of all large slots together once the mesh has changed. Spans handed out
    // before that are no longer valid.
    if (piecesVersion != version) {
        pieces.clear();
        for (int i = 0; i < SlotCount(); ++i) {
            const IndexRange whole = Slot(i);
            if (whole.count < SplitFrom || size_t{whole.first} + whole.count > indices.size()) continue;
            for (uint32_t first = whole.first; first < whole.first + whole.count; first += PieceIndices) {
                // A slot of 3000 indices gives runs of 1152, 1152 and 696. As 1152 is a multiple
                // of three, no triangle is cut in two.
                const uint32_t count = std::min(PieceIndices, whole.first + whole.count - first);
                Vec3 low = vertices[indices[first]].position, high = low;
                for (uint32_t index = first; index < first + count; ++index) {
                    low = Min(low, vertices[indices[index]].position);
                    high = Max(high, vertices[indices[index]].position);
                }
                pieces.push_back({{first, count}, Bounds::FromMinMax(low, high)});
            }
        }
        piecesVersion = version;
    }
    const auto first =
        std::ranges::find_if(pieces, [&](const MeshPiece& piece) { return piece.range.first == slot.first; });
    auto end = first;
    while (end != pieces.end() && end->range.first < slot.first + slot.count) ++end;
    // The last piece must end exactly where the range does; a range that stops inside a piece gets
    // none.
    if (end == first || end[-1].range.first + end[-1].range.count != slot.first + slot.count) return {};
    return {first, end};
}

IndexRange Mesh::Slot(int index) const {
    return slots.empty() ? IndexRange{0, static_cast<uint32_t>(indices.size())} : slots.at(index);
}

}  // namespace Engine
