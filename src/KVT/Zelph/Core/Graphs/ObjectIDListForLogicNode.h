#pragma once

#include <concepts>

#include "KVT/Zelph/Core/Graphs/NodeList.h"
#include "KVT/Zelph/Core/IdentifiableComponent.h"

namespace KVT::Zelph::Core::Graphs {

/// The scene objects that a logic node acts on.
class ObjectIDListForLogicNode : public NodeList<ObjectID> {
public:
    /// Acts on the T of each listed object, or on the SceneObject itself, skipping what is missing. Each id is looked
    /// up when its turn comes, so it finds an object that an earlier one has just switched on.
    template <class T, class Action>
    void ForEach(Action action) const {
        for (size_t i = 0; i < List().size(); ++i) {
            if constexpr (std::same_as<T, Engine::SceneObject>) {
                if (const Engine::Ref<T> object = ObjectOf(List()[i])) action(*object);
            } else {
                if (const Engine::Ref<T> component = ComponentOf<T>(List()[i])) action(*component);
            }
        }
    }
};

}  // namespace KVT::Zelph::Core::Graphs
