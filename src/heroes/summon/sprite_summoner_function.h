#pragma once

#include "ai/functions/ai_function.h"
#include "ai/tree/leaves.h"

namespace fern {

class BaseSprite;
class CharacterSpriteData;
class IAIInstance;
class ISpriteData;
class ConfigAIFunction;
class BehaviorConfigNode;

// A summoner article calls people of the homeland onto its map: CallDragonCount calls when it is new, none once it
// has been saved. Each call takes the free homeland person of its group (CallDragonGroup) at the highest level, or of
// any group when its own has none, and drops a creature of that person beside the article.
class SpriteSummonerFunction : public IAIFunction {
 public:
  void Init(ISprite& baseSprite) override;
  void Interrupt() override {}
  void OnDead() override {}
  void OnReleaseLevel() override {}

  // Makes every call left; false when there was none.
  bool SummonerDragon();
  void ResetSummonerCount();
  void DropDragon();
  // The homeland's person that a call of that group would bring.
  static bool CalculateCharacterID(int callDragonGroup, Ptr<CharacterSpriteData>& characterSpriteData);

  int CallsLeft() const { return _callDragonCount; }

 private:
  BaseSprite* _sprite = nullptr;
  ISprite* _iSpriteData = nullptr;
  IAIInstance* _iAiInstance = nullptr;
  int _callDragonCount = 0;
};

// The tree's leaf that makes the summoner's calls.
class SpriteActionSummoner final : public ActionBase {
  void OnEnter() override;
  ResultType DoAction() override;

  IAIInstance* _iAiInstance = nullptr;
  Ptr<SpriteSummonerFunction> function;
};

void RegisterSummonerFunctions(ConfigAIFunction& registry);
void RegisterSummonerLeaves(BehaviorConfigNode& registry);

}  // namespace fern
