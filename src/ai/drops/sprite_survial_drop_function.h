#pragma once

#include "ai/functions/ai_function.h"

namespace fern {

class BaseSprite;
class BTConcrete;
class IAIInstance;
class SurvialDropLogic;

// Gives an article a limited life, and rolls what it leaves when its time is up.
class SpriteSurvialDropFunction : public IAIFunction, public IAIFunctionUpdate, public IUIDebugInfo {
 public:
  SpriteSurvialDropFunction();
  ~SpriteSurvialDropFunction() override;

  void Init(ISprite& sprite) override;
  void OnUpdate(float dt) override;
  bool Drop(int& dropId);
  void DropEffect() const;

 private:
  BTConcrete* Tree() const;

  BaseSprite* sprite = nullptr;
  const IAIInstance* instance = nullptr;  // the sprite as the owner of a tree, cast once
  Ptr<SurvialDropLogic> survialDropLogic;
};

}  // namespace fern
