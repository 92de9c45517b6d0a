#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "base/ordered_map.h"
#include "core/logger.h"

namespace fern {

namespace RegisterHelper {

// MARK0, MARK1 and so on, from 0 again for each account.
std::string GenerateID();

}  // namespace RegisterHelper

// A one-to-one registry of objects under text keys.
template <class T>
class RegisterEntity {
 public:
  // Does nothing when the key or the object is already registered.
  void AddContent(const std::string& key, const Ptr<T>& value) {
    if (!values.Contains(value) && keys.TryAdd(key, value)) values.Add(value, key);
  }
  // Gives the object's key, a new one unless it was registered.
  std::string AddContent(const Ptr<T>& value) {
    AddContent(RegisterHelper::GenerateID(), value);
    return Find(value);
  }

  void RemoveContent(std::string_view key) {
    if (!keys.Contains(key)) return Logger::LogError("RegisterEntity remove error");
    values.Remove(keys.At(key));
    keys.Remove(key);
  }
  void RemoveContent(const Ptr<T>& value) { RemoveContent(Find(value)); }
  void Clear() {
    keys.Clear();
    values.Clear();
  }

  // Both are empty for what is not registered.
  Ptr<T> Find(std::string_view key) const { return keys.GetOr(key); }
  std::string Find(const Ptr<T>& value) const { return values.GetOr(value); }
  std::vector<Ptr<T>> GetAll() const { return keys.Values(); }

 private:
  OrderedMap<std::string, Ptr<T>> keys;
  OrderedMap<Ptr<T>, std::string> values;
};

}  // namespace fern
