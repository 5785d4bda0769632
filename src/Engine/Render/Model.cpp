#include "Engine/Render/Model.h"

#include <algorithm>

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Primitives.h"

namespace Engine {

ENGINE_MEDIA(Model, ".glb");

std::shared_ptr<Model> Model::Placeholder() {
    auto model = std::make_shared<Model>();
    const auto cube = FindPrimitive("Cube");
    Mesh& mesh = model->meshes.emplace_back();
    mesh.vertices = cube->vertices;
    mesh.indices = cube->indices;
    // Lets Mesh::Load accept this cube under whichever mesh name was asked for.
    mesh.placeholder = true;
    mesh.Changed();
    return model;
}

const Model::Animation* Model::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

Transform& Model::PlaceNode(int index, Transform& root) const {
    const Node& node = nodes.at(index);
    // Climbs to the top node first, so that missing ancestors are made before their children. An
    // object that already exists is returned as it stands and is not put into the rest pose.
    Transform& parent = node.parent < 0 ? root : PlaceNode(node.parent, root);
    if (const auto existing = parent.Find(node.name)) return *existing;

    Transform& placed = SceneObject::Create(node.name, parent)->GetTransform();
    placed.SetLocalPosition(node.position);
    placed.SetLocalRotation(node.rotation);
    placed.SetLocalScale(node.scale);
    return placed;
}

}  // namespace Engine
