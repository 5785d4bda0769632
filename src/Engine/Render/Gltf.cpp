/*
 * Reads a binary glTF file and builds a Model from it, with the z axis mirrored, since glTF is
 * right-handed. Parse hands the bytes to tinygltf, Importer walks the result in a fixed order, and
 * Column reads the numbers behind an accessor within checked bounds. Nodes come before skins and
 * skins before meshes, because the later ones check against or point into the earlier. Bad data
 * ends the import with an exception from Require.
 */
#include <fmt/core.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <stdexcept>

#include "Engine/Render/Model.h"

namespace Engine {
namespace {

void Require(bool condition, const char* problem) {
    if (!condition) throw std::runtime_error(fmt::format("not a usable glTF model ({})", problem));
}

template <class T>
const T& Item(const std::vector<T>& list, int index) {
    // An absent index, which tinygltf gives as -1, fails here too, so callers test for it first
    // where absence is allowed.
    Require(index >= 0 && static_cast<size_t>(index) < list.size(), "an index leads nowhere");
    return list[index];
}

Vec3 Mirrored(Vec3 v) {
    return {v.x, v.y, -v.z};
}

Vec4 MirroredRotation(Vec4 q) {
    // Mirroring z reverses turns about x and y and leaves those about z: a quarter turn about y
    // becomes one the other way.
    return {-q.x, -q.y, q.z, q.w};
}

Mat4 Mirrored(const Mat4& matrix) {
    const Mat4 mirror = Mat4::Scale({1, 1, -1});
    // Mirrored on both sides, because the matrix takes mirrored points in and must give mirrored
    // points out.
    return mirror * matrix * mirror;
}

Vec2 FromTop(Vec4 uv) {
    return {uv.x, 1 - uv.y};
}

Vec4 ToVec4(const std::vector<double>& numbers, size_t first = 0) {
    Vec4 vector;
    for (int i = 0; i < 4 && first + i < numbers.size(); ++i) vector[i] = static_cast<float>(numbers[first + i]);
    return vector;
}

/// A checked view of an accessor's elements.
class Column {
public:
    // Keeps a reference to the accessor and a pointer into its buffer, so the parsed file must
    // outlive the column.
    Column(const tinygltf::Model& file, int index) : accessor(Item(file.accessors, index)) {
        const auto& view = Item(file.bufferViews, accessor.bufferView);
        const auto& bytes = Item(file.buffers, view.buffer).data;
        width = tinygltf::GetNumComponentsInType(accessor.type);
        numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        stride = accessor.ByteStride(view);
        // tinygltf answers -1 for a type, component or stride that it does not know.
        Require(width > 0 && numberSize > 0 && stride > 0 && !accessor.sparse.isSparse, "a kind of data is unknown");
        // A huge count or offset is refused here, before it could wrap the sum below round to
        // something small.
        Require(Size() > 0 && std::max({Size(), view.byteOffset, accessor.byteOffset}) <= bytes.size(),
                "data is missing");
        const size_t start = view.byteOffset + accessor.byteOffset;
        // The last element needs its own bytes but not a full stride: ten positions of 12 bytes,
        // 32 apart, take 9 * 32 + 12 = 300.
        Require(start + (Size() - 1) * stride + static_cast<size_t>(width) * numberSize <= bytes.size(),
                "data is cut short");
        data = bytes.data() + start;
    }

    size_t Size() const { return accessor.count; }
    int Width() const { return width; }

    /// Up to four numbers of an element, from its number `first`; the rest are zero.
    Vec4 At(size_t element, int first = 0) const {
        // Lists that run in parallel are read by one counter, and this is where one shorter than
        // the rest is caught.
        Require(element < Size(), "lists differ in length");
        Vec4 vector;
        for (int i = first; i < std::min(width, first + 4); ++i) {
            vector[i - first] = Number(data + element * stride + static_cast<size_t>(i) * numberSize);
        }
        Require(IsFinite(vector), "a number is not finite");
        return vector;
    }

    /// The element as an index below the limit.
    uint32_t IndexAt(size_t element, size_t limit, int component = 0) const {
        const float index = At(element)[component];
        // Tested before the cast, since a negative float has no defined value as an unsigned
        // integer.
        Require(index >= 0 && index < static_cast<float>(limit), "an index leads nowhere");
        return static_cast<uint32_t>(index);
    }

private:
    template <class T>
    float Load(const unsigned char* bytes) const {
        T value;
        std::memcpy(&value, bytes, sizeof value);
        // A normalized integer stands for a fraction of its largest value: an unsigned byte of 51
        // reads as 51 / 255 = 0.2.
        const bool fraction = accessor.normalized && std::is_integral_v<T>;
        return static_cast<float>(value) / (fraction ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
    }

    float Number(const unsigned char* bytes) const {
        switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Load<float>(bytes);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Load<uint32_t>(bytes);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Load<uint16_t>(bytes);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return Load<int16_t>(bytes);
        case TINYGLTF_COMPONENT_TYPE_BYTE: return Load<int8_t>(bytes);
        default: return Load<uint8_t>(bytes);
        }
    }

    const tinygltf::Accessor& accessor;
    const unsigned char* data;
    int width, numberSize, stride;
};

class Importer {
public:
    Importer(const tinygltf::Model& file, Model& model) : file(file), model(model) {}

    // The list of skins must not grow once the first mesh is added, as that could move the skins
    // that meshes point to.
    void Run() {
        for (const auto& node : file.nodes) model.nodes.push_back(ReadNode(node));
        LinkNodes();
        for (const auto& skin : file.skins) model.skins.push_back(ReadSkin(skin));
        for (size_t i = 0; i < file.meshes.size(); ++i) AddMesh(static_cast<int>(i));
        for (const auto& animation : file.animations) model.animations.push_back(ReadAnimation(animation));
    }

private:
    Model::Node ReadNode(const tinygltf::Node& from) const {
        Model::Node node;
        node.name = from.name.empty() ? fmt::format("Node{}", model.nodes.size()) : from.name;
        node.position = Mirrored(ToVec4(from.translation).XYZ());
        // A scale has no direction, so it is not mirrored.
        if (!from.scale.empty()) node.scale = ToVec4(from.scale).XYZ();
        if (!from.rotation.empty()) {
            const Vec4 q = MirroredRotation(ToVec4(from.rotation));
            node.rotation = Quat{q.x, q.y, q.z, q.w}.Normalized();
        }
        if (!from.matrix.empty()) {
            const auto& m = from.matrix;
            const Mat4 pose = Mirrored(Mat4{{ToVec4(m), ToVec4(m, 4), ToVec4(m, 8), ToVec4(m, 12)}});
            node.position = pose.Position();
            // The rotation is taken from the z and y columns. If the matrix mirrors, that is
            // charged to the x scale: a flip of y becomes a half turn about z with x at -1, which
            // is the same pose.
            node.rotation = Quat::LookRotation(pose[2].XYZ(), pose[1].XYZ());
            node.scale = {pose[0].XYZ().Length() * Sign(pose.Determinant()), pose[1].XYZ().Length(),
                          pose[2].XYZ().Length()};
        }
        return node;
    }

    void LinkNodes() {
        for (size_t i = 0; i < file.nodes.size(); ++i) {
            for (int child : file.nodes[i].children) {
                Require(Item(model.nodes, child).parent < 0, "a node has two parents");
                model.nodes[child].parent = static_cast<int>(i);
            }
        }
        for (Model::Node& node : model.nodes) {
            node.path = node.name;
            size_t depth = 0;
            for (int above = node.parent; above >= 0; above = model.nodes[above].parent) {
                // Among n nodes one has at most n - 1 ancestors, so a longer climb must be going
                // round in a circle.
                Require(++depth < model.nodes.size(), "the nodes form a cycle");
                node.path.insert(0, model.nodes[above].name + "/");
            }
        }
    }

    Skin ReadSkin(const tinygltf::Skin& from) const {
        Skin skin{&model, from.joints, std::vector<Mat4>(from.joints.size())};
        for (int joint : skin.joints) Item(model.nodes, joint);
        if (from.inverseBindMatrices < 0) return skin;
        const Column matrices(file, from.inverseBindMatrices);
        for (size_t i = 0; i < skin.joints.size(); ++i) {
            skin.meshToJoint[i] =
                Mirrored(Mat4{{matrices.At(i), matrices.At(i, 4), matrices.At(i, 8), matrices.At(i, 12)}});
        }
        return skin;
    }

    void AddMesh(int index) {
        Mesh& mesh = model.meshes.emplace_back();
        mesh.name = file.meshes[index].name;
        for (const auto& node : file.nodes) {
            // A mesh learns its skin from the nodes that show it, and the last of them wins.
            if (node.mesh == index && node.skin >= 0) mesh.skin = &Item(model.skins, node.skin);
        }
        for (const auto& primitive : file.meshes[index].primitives) {
            Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a primitive is not made of triangles");
            // Primitives are appended to one list of vertices, while the indices of each start
            // from zero, so its start is kept.
            const size_t firstVertex = mesh.vertices.size();
            AddVertices(primitive, mesh);
            if (mesh.skin) AddInfluences(primitive, mesh, firstVertex);
            AddTriangles(primitive, mesh, firstVertex);
        }
        mesh.ComputeTangents();
        if (!mesh.skin) mesh.GatherPieces();
        mesh.Changed();
    }

    std::optional<Column> Attribute(const tinygltf::Primitive& primitive, const char* name) const {
        const auto found = primitive.attributes.find(name);
        // An absent attribute is allowed here; one that is present but damaged throws in Column.
        if (found == primitive.attributes.end()) return std::nullopt;
        return Column(file, found->second);
    }

    void AddVertices(const tinygltf::Primitive& primitive, Mesh& mesh) const {
        const auto positions = Attribute(primitive, "POSITION"), normals = Attribute(primitive, "NORMAL"),
                   uvs = Attribute(primitive, "TEXCOORD_0"), lightUvs = Attribute(primitive, "TEXCOORD_1"),
                   colors = Attribute(primitive, "COLOR_0");
        Require(positions.has_value(), "a primitive has no positions");
        for (size_t i = 0; i < positions->Size(); ++i) {
            Vertex& vertex = mesh.vertices.emplace_back();
            vertex.position = Mirrored(positions->At(i).XYZ());
            if (normals) vertex.normal = Mirrored(normals->At(i).XYZ());
            if (uvs) vertex.uv = FromTop(uvs->At(i));
            if (lightUvs) vertex.lightUv = FromTop(lightUvs->At(i));
            if (colors) vertex.color = ToColor(colors->At(i));
            // At leaves the missing fourth number zero, which would make the vertex transparent.
            if (colors && colors->Width() < 4) vertex.color.a = 1;
        }
    }

    void AddInfluences(const tinygltf::Primitive& primitive, Mesh& mesh, size_t firstVertex) const {
        const auto joints = Attribute(primitive, "JOINTS_0"), weights = Attribute(primitive, "WEIGHTS_0");
        Require(joints && weights, "a skinned primitive has no weights");
        // One influence for each vertex, in the same order. A primitive without weights would put
        // the two lists out of step, hence the check above.
        for (size_t i = 0; i < mesh.vertices.size() - firstVertex; ++i) {
            Mesh::Influence& influence = mesh.influences.emplace_back();
            influence.weights = weights->At(i);
            for (int k = 0; k < 4; ++k) influence.joints[k] = joints->IndexAt(i, mesh.skin->joints.size(), k);
        }
    }

    void AddTriangles(const tinygltf::Primitive& primitive, Mesh& mesh, size_t firstVertex) const {
        const size_t vertexCount = mesh.vertices.size() - firstVertex;
        const auto indices = primitive.indices < 0 ? std::nullopt : std::optional(Column(file, primitive.indices));
        // Rounds down to whole triangles: 8 indices give 6.
        const size_t count = (indices ? indices->Size() : vertexCount) / 3 * 3;
        mesh.slots.push_back({static_cast<uint32_t>(mesh.indices.size()), static_cast<uint32_t>(count)});
        for (size_t triangle = 0; triangle < count; triangle += 3) {
            // The file's front faces are anticlockwise.
            for (size_t i : {triangle, triangle + 2, triangle + 1}) {
                // With 24 vertices already in the mesh, index 5 of this primitive becomes 29.
                mesh.indices.push_back(firstVertex + (indices ? indices->IndexAt(i, vertexCount) : i));
            }
        }
    }

    Model::Animation ReadAnimation(const tinygltf::Animation& from) const {
        Model::Animation animation{from.name, 0, {}};
        for (const auto& channel : from.channels) {
            // Morph weights move no node, so they are left out.
            if (channel.target_path == "weights") continue;
            animation.channels.push_back(ReadChannel(channel, Item(from.samplers, channel.sampler)));
            // There is a last key to read, since Column refuses an empty list. It is taken as the
            // latest one.
            animation.length = std::max(animation.length, animation.channels.back().times.back());
        }
        return animation;
    }

    Model::Channel ReadChannel(const tinygltf::AnimationChannel& from,
                               const tinygltf::AnimationSampler& sampler) const {
        using enum Model::Channel::Target;
        Item(model.nodes, from.target_node);
        Model::Channel channel;
        channel.node = from.target_node;
        // Whatever is not one of the first two counts as a scale; the caller has already dropped
        // weights.
        channel.target = from.target_path == "translation" ? Position
                         : from.target_path == "rotation"  ? Rotation
                                                           : Scale;
        channel.stepped = sampler.interpolation == "STEP";
        const bool hasTangents = sampler.interpolation == "CUBICSPLINE";
        const Column times(file, sampler.input), values(file, sampler.output);
        for (size_t i = 0; i < times.Size(); ++i) {
            // A cubic spline stores an in-tangent, the value and an out-tangent for each key. Key
            // 2 thus has its value at 3 * 2 + 1 = 7, and the tangents are dropped.
            Vec4 value = values.At(hasTangents ? 3 * i + 1 : i);
            if (channel.target == Position) value.z = -value.z;
            channel.times.push_back(times.At(i).x);
            channel.values.push_back(channel.target == Rotation ? MirroredRotation(value) : value);
        }
        return channel;
    }

    const tinygltf::Model& file;
    Model& model;
};

tinygltf::Model Parse(const std::string& bytes) {
    tinygltf::TinyGLTF parser;
    // Claims success without decoding, so pictures inside the file are passed over and do not fail
    // the parse.
    parser.SetImageLoader([](auto...) { return true; }, nullptr);
    // A model is one file: it may not name others.
    parser.SetFsCallbacks({});
    tinygltf::Model file;
    std::string error, warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const bool parsed = parser.LoadBinaryFromMemory(&file, &error, &warning, data, bytes.size());
    Require(parsed, error.substr(0, error.find('\n')).c_str());
    return file;
}

}  // namespace

// NOLINTNEXTLINE(performance-unnecessary-value-param): every kind of media is decoded through one signature
std::shared_ptr<Model> Model::Decode(const std::string&, std::string bytes) {
    // Made on the heap before the import, because skins hold the model's address and it must not
    // move afterwards.
    auto model = std::make_shared<Model>();
    // The parsed file is a temporary that lives to the end of this statement, which covers the
    // whole of Run.
    Importer(Parse(bytes), *model).Run();
    return model;
}

}  // namespace Engine
