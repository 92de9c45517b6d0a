#pragma once

#include <vector>

#include "ai/functions/ai_function_roles.h"

namespace fern {

class CharacterSprite;

// A monster's merging with its like: once its cool-down is over it may gather two others of its kind, and a second
// later the three become the next creature of their chain.
class MonsterMergeFunction final : public IAIFunction, public IAIFunctionUpdate {
 public:
  void Init(ISprite& sprite) override;
  void Interrupt() override;
  void OnDead() override { Interrupt(); }
  void OnUpdate(float dt) override;

  void ResetCD();
  bool InCD() const;
  // Whether another monster may take it as a partner now.
  bool CanBeToMerge() const;

  // Seconds that the initiator waits for its partners, and how many it needs.
  static constexpr float _mergeTime = 1;
  static constexpr int _mergeCount = 2;

 private:
  CharacterSprite* characterSprite = nullptr;
  float _cdTime = -1;  // real time; -1 until its first update
};

// A monster that another has chosen as a partner in a merge.
class MonsterPreBeMergeFunction final : public IAIFunction, public IAIFunctionBind {
 public:
  void Init(ISprite& sprite) override;
  void Interrupt() override;
  void OnDead() override { Interrupt(); }

  void BindCA(int id, DecisionReason reason) override;
  void ReadyCA(int) override {}
  void UnBindCA(int id) override;
  // A partner is bound by the merge decision itself, never by asking for room.
  bool IsBinderNotLimit(bool) override { return false; }

 private:
  CharacterSprite* characterSprite = nullptr;
  std::vector<int> _targetList;
};

}  // namespace fern
