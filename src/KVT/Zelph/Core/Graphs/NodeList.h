#pragma once

#include <algorithm>
#include <vector>

#include "Engine/Content/ContentReader.h"
#include "Engine/Core/SharedList.h"

namespace KVT::Zelph::Core::Graphs {

/// A list of assets that a logic node carries and that its copies share. Entries may be empty.
/// Content writes a list of names, or one name.
template <class T>
class NodeList {
public:
    void Read(const Engine::Json& json, Engine::ContentReader& reader) { reader.Read(json, _list); }

    std::vector<Engine::Ref<T>>& List() const { return *_list; }

    int Count() const { return static_cast<int>(_list.size()); }
    /// Adds empty entries or drops the last ones.
    void SetCount(int value) { _list->resize(std::max(value, 0)); }

    /// Whether an authoring tool shows the list unfolded.
    bool Expanded() const { return _expanded; }
    void SetExpanded(bool value) { _expanded = value; }

private:
    bool _expanded = true;
    Engine::SharedList<Engine::Ref<T>> _list;
};

}  // namespace KVT::Zelph::Core::Graphs
