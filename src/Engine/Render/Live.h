#pragma once

#include <vector>

#include "Engine/Core/World.h"

namespace Engine {

/// The live components of one class, in the order in which they were enabled. Each lists and unlists itself.
template <class T>
class Live {
public:
    static void Add(T* component) { WorldLocal<Live>().components.push_back(component); }
    static void Remove(T* component) { std::erase(WorldLocal<Live>().components, component); }
    static const std::vector<T*>& All() { return WorldLocal<Live>().components; }

private:
    std::vector<T*> components;
};

}  // namespace Engine
