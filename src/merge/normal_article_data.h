#pragma once

#include "base/object.h"

namespace fern {

// An ordinary article's saved state.
class NormalArticleData : public Object {
 public:
  int bubbleBigId = 0;  // the row of the big bubble round it; 0 or less for none
};

}  // namespace fern
