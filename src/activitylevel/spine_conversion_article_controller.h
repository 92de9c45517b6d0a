#pragma once

#include "base/object.h"

namespace fern {

// Flies delivered articles into the exchange characters of an activity map.
class SpineConversionArticleController : public Object {
 public:
  void Update();
  void Release();
};

}  // namespace fern
