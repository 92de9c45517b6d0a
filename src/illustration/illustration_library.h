#pragma once

#include "base/object.h"

namespace fern {

// The collection book.
class IllustrationLibrary : public Object {
 public:
  // The owned entries that the player has looked at, and those that they have not.
  int UnlockedCount() const;
  int UnclickedCount() const;
};

}  // namespace fern
