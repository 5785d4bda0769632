#pragma once

#include <algorithm>
#include <vector>

/// Searching, growing and shrinking plain arrays.
namespace KVT::General::Helpers::ArraysUtil {

template <class T, class Item>
void Add(std::vector<T>& array, Item&& item) {
    array.push_back(std::forward<Item>(item));
}

/// The index of the first element equal to `value`, or -1.
template <class T, class Item>
int IndexOf(const std::vector<T>& array, const Item& value) {
    auto found = std::find(array.begin(), array.end(), value);
    return found == array.end() ? -1 : static_cast<int>(found - array.begin());
}

template <class T, class Item>
bool Contains(const std::vector<T>& array, const Item& item) {
    return IndexOf(array, item) >= 0;
}

/// An index outside the array changes nothing.
template <class T>
void RemoveAt(std::vector<T>& array, int index) {
    if (index >= 0 && index < std::ssize(array)) array.erase(array.begin() + index);
}

/// Removes the first occurrence only.
template <class T, class Item>
void Remove(std::vector<T>& array, const Item& item) {
    RemoveAt(array, IndexOf(array, item));
}

}  // namespace KVT::General::Helpers::ArraysUtil
