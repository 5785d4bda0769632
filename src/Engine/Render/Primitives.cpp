/*
 * Builds the basic meshes by bending flat grids into shape, and keeps one shared copy of each. A
 * lookup by name picks a builder, which runs the first time its shape is asked for; later lookups
 * return the same mesh, so a change to it shows for every holder. The shapes are centred on the
 * origin and measure one unit across.
 */
#include "Engine/Render/Primitives.h"

namespace Engine {
namespace {

constexpr int Sides = 24;

/// Adds the surface that `vertexAt` gives for uv in the unit square; seen from the front, u runs right and v up.
template <class VertexAt>
void AddSurface(Mesh& mesh, int columns, int rows, VertexAt vertexAt) {
    // Indices count from here, so that several surfaces can follow one another in a mesh, as a
    // cube's six faces do.
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv{static_cast<float>(column) / columns, static_cast<float>(row) / rows};
            Vertex& vertex = mesh.vertices.emplace_back(vertexAt(uv));
            vertex.uv = vertex.lightUv = uv;
            // The last row and column only close the cells before them. Around a ring, the last
            // column repeats the first one's positions with u at 1 instead of 0.
            if (row == rows || column == columns) continue;
            // With 24 columns a row has 25 vertices, so row 1, column 2 is first + 27 and the one
            // above it first + 52.
            const uint32_t here = first + row * (columns + 1) + column, above = here + columns + 1;
            mesh.indices.insert(mesh.indices.end(), {here, above, above + 1, here, above + 1, here + 1});
        }
    }
}

Vertex VertexAt(Vec3 position, Vec3 normal) {
    Vertex vertex;
    vertex.position = position;
    vertex.normal = normal;
    return vertex;
}

Vec3 Around(float turns) {
    return {std::cos(turns * 2 * Pi), 0, std::sin(turns * 2 * Pi)};
}

void AddFace(Mesh& mesh, Vec3 normal, float offset) {
    // The up direction must not be parallel to the normal, or the cross product below would be
    // zero and the face would collapse.
    const Vec3 up = normal.y == 0 ? Vec3::Up : Vec3::Forward;
    AddSurface(mesh, 1, 1, [&](Vec2 uv) {
        return VertexAt(normal * offset + Cross(normal, up) * (uv.x - 0.5f) + up * (uv.y - 0.5f), normal);
    });
}

void BuildQuad(Mesh& mesh) {
    AddFace(mesh, Vec3::Back, 0);
}

void BuildDisc(Mesh& mesh) {
    AddSurface(mesh, Sides, 1, [](Vec2 uv) {
        // The rim is at v = 0 and the centre at v = 1, which keeps the front toward the normal.
        const Vec3 rim = Around(uv.x) * ((1 - uv.y) / 2);
        return VertexAt({rim.x, rim.z, 0}, Vec3::Back);
    });
    // A picture lies flat across the disc instead of winding around it; lightUv keeps the grid's
    // values.
    for (Vertex& vertex : mesh.vertices) vertex.uv = vertex.position.XY() + Vec2::One / 2;
}

void BuildCube(Mesh& mesh) {
    for (Vec3 normal : {Vec3::Right, Vec3::Left, Vec3::Up, Vec3::Down, Vec3::Forward, Vec3::Back}) {
        AddFace(mesh, normal, 0.5f);
    }
}

void BuildSphere(Mesh& mesh) {
    AddSurface(mesh, Sides, Sides / 2, [](Vec2 uv) {
        // v runs from the bottom pole at 0 through the equator at 0.5 to the top pole at 1.
        const Vec3 normal = Around(uv.x) * std::sin(uv.y * Pi) + Vec3::Down * std::cos(uv.y * Pi);
        return VertexAt(normal / 2, normal);
    });
}

void BuildCylinder(Mesh& mesh) {
    AddSurface(mesh, Sides, 1,
               [](Vec2 uv) { return VertexAt(Around(uv.x) / 2 + Vec3::Up * (uv.y - 0.5f), Around(uv.x)); });
    AddSurface(mesh, Sides, 1, [](Vec2 uv) { return VertexAt((Around(uv.x) * (1 - uv.y) + Vec3::Up) / 2, Vec3::Up); });
    // Here v runs from the centre out, the reverse of the top cap, so that this one faces down.
    AddSurface(mesh, Sides, 1, [](Vec2 uv) { return VertexAt((Around(uv.x) * uv.y + Vec3::Down) / 2, Vec3::Down); });
}

template <void (*Build)(Mesh&)>
std::shared_ptr<Mesh> Shared() {
    static const auto mesh = [] {
        auto built = std::make_shared<Mesh>();
        Build(*built);
        built->ComputeTangents();
        built->Changed();
        return built;
    }();
    return mesh;
}

}  // namespace

std::shared_ptr<Mesh> FindPrimitive(std::string_view name) {
    if (name == "Quad") return Shared<BuildQuad>();
    if (name == "Disc") return Shared<BuildDisc>();
    if (name == "Cube") return Shared<BuildCube>();
    if (name == "Sphere") return Shared<BuildSphere>();
    if (name == "Cylinder") return Shared<BuildCylinder>();
    return nullptr;
}

}  // namespace Engine
