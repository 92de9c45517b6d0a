#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

namespace fern {

// The size of a list as the signed number that game arithmetic works in.
template <class List>
int Count(const List& list) {
  return static_cast<int>(std::size(list));
}

// The position of the first equal item, or -1.
template <class List, class Item>
int IndexOf(const List& list, const Item& item) {
  const auto found = std::find(std::begin(list), std::end(list), item);
  return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
  return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

// Takes out the first equal item; answers whether there was one.
template <class T, class Item>
bool RemoveFirst(std::vector<T>& list, const Item& item) {
  const auto found = std::find(list.begin(), list.end(), item);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

}  // namespace fern
