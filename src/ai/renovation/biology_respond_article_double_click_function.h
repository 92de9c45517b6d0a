#pragma once

#include <cstdint>

#include "ai/functions/ai_function.h"

namespace fern {

class IAIInstance;

// Lets a decoration character hear of a double click on a furnishing, which its response sub-tree then answers.
class BiologyRespondArticleDoubleClickFunction : public IAIFunction {
 public:
  void Init(ISprite& sprite) override;
  // Only furnishings are answered.
  void ReceiveSpriteDoubleClick(int64_t spriteType, int spriteId);

 private:
  IAIInstance* _abBiologyRenovationSprite = nullptr;
};

}  // namespace fern
