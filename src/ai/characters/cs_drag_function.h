#pragma once

#include "ai/functions/ai_function.h"

namespace fern {

class CharacterSprite;

// While the player carries a creature about: what it would do on the article beneath it.
class CSDragFunction : public IAIFunction {
 public:
  void Init(ISprite& sprite) override;
  // The function of the article under the creature that the creature could start, or -1; `behind` is that article.
  int64_t Check(int& behind) const;

 private:
  CharacterSprite* _owner = nullptr;
  int _spriteId = -1;
};

}  // namespace fern
