#pragma once

#include "ui/core/ui_model.h"

namespace fern {

// Opens the choice of one of three for a chest.
class UIArticle3Choose1ViewData : public UIModel {
 public:
  explicit UIArticle3Choose1ViewData(int spriteId) : spriteId(spriteId) {}

  int spriteId = -1;
};

}  // namespace fern
