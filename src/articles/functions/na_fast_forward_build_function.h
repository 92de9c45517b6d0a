#pragma once

#include "ai/functions/ai_function.h"
#include "ai/functions/ai_function_roles.h"

namespace fern {

class NormalArticle;

// A fast-forward worker: an article that stores build seconds, which a building plot takes when the worker is dropped
// onto it or sent from the plot's panel. Spending it always kills it; the plot gives back what is left over.
class NAFastForwardBuildFunction : public IAIFunction, public IAIFunctionNAFastForwardBuild {
 public:
  // The plot has taken the seconds; the worker dies, flying there when it was sent from the panel.
  void FastForward(int spriteID, bool needMove) override;
  void Init(ISprite& sprite) override;
  void OnUpdate(float dt) override;
  void OnClick() override;

 private:
  NormalArticle* owner = nullptr;
};

}  // namespace fern
