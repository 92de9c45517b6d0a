#pragma once

#include <vector>

#include "ai/functions/ai_function_roles.h"

namespace fern {

class IShouldSubstitute;
class NormalArticle;

enum class SubstituteType { Season, Chain, ChainGroup, HomeLevel };
enum class SubstituteMode { RightNow = 1, Hud = 2 };

// Turns an article into another when the player's progress calls for it: the season, a whole chain or chain group of
// the book, or the home level, by the rows of the replacement table for this map. Some rules do it at once; the others
// show the target over the article and wait for the player's tap. The target is what the article leaves when it dies.
// Nothing of it is saved: after a load the rules are raised again.
class NASubstituteFunction : public IAIFunction, public IAIFunctionSubstitute {
 public:
  void Init(ISprite& sprite) override;
  void OnDead() override { OnReleaseLevel(); }
  void OnReleaseLevel() override;

  // Something that this rule depends on may have changed.
  void SetFlag(SubstituteType type) override;
  FunctionResultType TrySubstitute() override;
  void OnClick() override;

 private:
  void Process(IShouldSubstitute& rule);
  void Comfirm();

  NormalArticle* owner = nullptr;
  std::vector<Ptr<IShouldSubstitute>> substitutes;  // by SubstituteType
  FunctionResultType result{};
  int targetID = -1;
};

}  // namespace fern
