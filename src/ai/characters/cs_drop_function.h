#pragma once

#include "ai/functions/ai_function_roles.h"

namespace fern {

class CharacterSprite;

// What a creature does when the player sets it down on an article: gathers there, builds it or attacks it.
class CSDropFunction : public IAIFunction, public IAIFunctionCSDrop {
 public:
  void SetDropSprite(int dropSpriteID) override { _dropSpriteID = dropSpriteID; }
  void Init(ISprite& sprite) override;
  // Sends the creature to work on the article it was dropped on; false when it was not dropped on one.
  bool Drop();

 private:
  CharacterSprite* _owner = nullptr;
  int _dropSpriteID = -1;
};

}  // namespace fern
