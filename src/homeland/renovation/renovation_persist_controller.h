#pragma once

#include <string_view>

#include "base/object.h"

namespace fern {

class NVSNode;

// The store of the renovation scene.
class RenovationPersistController : public Object {
 public:
  void Init(const Ptr<NVSNode>& parent, std::string_view key, bool isRoot);
  void LoadArchive();
  void Unload();
};

}  // namespace fern
