#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

namespace Engine {

/// A list that its copies alias: a copied asset, or a component that was handed it, sees every change.
/// An instantiated object gets a list of its own.
template <class T>
class SharedList {
public:
    using List = std::vector<T>;

    SharedList() : list(std::make_shared<List>()) {}
    SharedList(List items) : list(std::make_shared<List>(std::move(items))) {}
    SharedList(std::initializer_list<T> items) : SharedList(List(items)) {}

    // No moves, so that a list is never left without its items.
    SharedList(const SharedList&) = default;
    SharedList& operator=(const SharedList&) = default;

    List& operator*() const { return *list; }
    List* operator->() const { return list.get(); }

    T& operator[](size_t index) const { return list->at(index); }
    size_t size() const { return list->size(); }
    bool empty() const { return list->empty(); }
    auto begin() const { return list->begin(); }
    auto end() const { return list->end(); }

private:
    std::shared_ptr<List> list;
};

}  // namespace Engine
