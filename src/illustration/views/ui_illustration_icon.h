#pragma once

#include "base/object.h"
#include "platform/scene/node.h"

namespace fern {

// Makes the picture of a book entry that flies into the book's button, and clears it away afterwards.
class UIIllustrationIcon : public Object {
 public:
  // Empty when the entry has no picture to fly.
  Ref<platform::Node> GetInstance(int tableId);
  void Clear();

 private:
  Ref<platform::Node> instance;  // the copy now flying, if any
};

}  // namespace fern
