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

void Mesh::ComputeTangents() {
    std::vector<Vec3> alongU(vertices.size()), alongV(vertices.size());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex &a = vertices.at(indices[i]), &b = vertices.at(indices[i + 1]), &c = vertices.at(indices[i + 2]);
        const Vec3 ab = b.position - a.position, ac = c.position - a.position;
        const Vec2 abUv = b.uv - a.uv, acUv = c.uv - a.uv;
        const float area = Cross(abUv, acUv);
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
        if (tangent == Vec3::Zero) tangent = AnyPerpendicular(normal);
        vertices[i].tangent = ToVec4(tangent, Sign(Dot(Cross(normal, tangent), alongV[i])));
    }
}

void Mesh::Changed() {
    ++version;
    if (!indices.empty() && std::ranges::max(indices) >= vertices.size()) {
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

IndexRange Mesh::Slot(int index) const {
    return slots.empty() ? IndexRange{0, static_cast<uint32_t>(indices.size())} : slots.at(index);
}

}  // namespace Engine
