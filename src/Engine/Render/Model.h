#pragma once

#include <deque>

#include "Engine/Render/Mesh.h"

namespace Engine {

class Model;
class Transform;

/// The joints that bend a mesh.
struct Skin {
    const Model* model = nullptr;
    std::vector<int> joints;        ///< Indices of the model's nodes.
    std::vector<Mat4> meshToJoint;  ///< For each joint, in the pose in which the mesh was bound.
};

/// A binary glTF file, mirrored along z into the engine's space. Its materials and pictures are ignored.
class Model final : public Media {
public:
    struct Node {
        std::string name;
        std::string path;  ///< The names from the top of the model down: "Body/Neck/Head".
        int parent = -1;
        Vec3 position;
        Quat rotation;
        Vec3 scale = Vec3::One;
    };

    /// The keys of one property of one node.
    struct Channel {
        enum class Target { Position, Rotation, Scale };

        int node = 0;
        Target target = Target::Position;
        bool stepped = false;      ///< Otherwise linear.
        std::vector<float> times;  ///< Seconds; never empty.
        std::vector<Vec4> values;  ///< One for each time; a rotation is x, y, z, w.
    };

    struct Animation {
        std::string name;
        float length = 0;  ///< Seconds.
        std::vector<Channel> channels;
    };

    static std::shared_ptr<Model> Decode(const std::string& path, std::string bytes);
    static std::shared_ptr<Model> Placeholder();

    /// Null when there is none.
    const Animation* FindAnimation(std::string_view name) const;
    /// The object for a node below the root. It and its ancestors are made, in their rest pose, where missing.
    Transform& PlaceNode(int node, Transform& root) const;

    std::vector<Node> nodes;
    std::deque<Mesh> meshes;
    std::vector<Skin> skins;
    std::vector<Animation> animations;
};

}  // namespace Engine
