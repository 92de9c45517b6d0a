#pragma once

#include "ai/characters/stroll_point.h"
#include "ai/functions/ai_function_roles.h"

namespace fern {

class CharacterSprite;
class FixedRandom;

// A monster's theft: it runs to an article, works at it while a bar fills and then carries it off. A theft broken off
// before its time lets the monster rest and try again; a finished one keeps it busy with its loot.
class MonsterStealFunction final : public IAIFunction, public IAIFunctionCSMSteal {
 public:
  void Init(ISprite& sprite) override;
  void Interrupt() override;
  void OnDead() override { Interrupt(); }

  void BindCA(int id, DecisionReason reason) override;
  void ReadyCA(int id) override;
  void UnBindCA(int id) override;
  void OnUpdate(float dt) override;
  FunctionResultType Steal() override;
  void TaskProgress(int normalArticleID, int characterSpriteID, const ProgressArgs& progressArgs,
                    FunctionResultType res) override;
  bool MoveTarget(MoveTargetData& data) override;

 private:
  void ReopenGate();
  void StartEffects();
  void StopEffects();
  void SendProgress(float progress, FunctionResultType res);

  CharacterSprite* owner = nullptr;
  Ptr<FixedRandom> random;
  FunctionResultType result{};
  int targetID = -1;
  bool isStealing = false;
  float needTime = 0;  // seconds of work left
};

// A monster with its loot: it stands about and strolls by turns, until its loot is due to go for good.
class MonsterStealIdleFunction final : public IAIFunction, public IAIFunctionCSMoveTarget {
 public:
  void Init(ISprite& sprite) override;

  void Decision();
  bool InIdleTime() const;
  bool InStrollTime() const;
  void StrollStart();
  bool MoveTarget(MoveTargetData& data) override;
  // The line to say now, if a stroll remark is due.
  bool IsShowStrollTips(std::string& tips);
  void DestroyStealArticle() { _destroyStealTime = 0; }
  // Real time at which the loot goes for good; 0 until the first decision with it.
  float DestroyStealTime() const { return _destroyStealTime; }

 private:
  CharacterSprite* _owner = nullptr;
  float _destroyStealTime = 0;  // real time; 0 until drawn
  Vec3 _movePosition{0};
  StrollPoint _strollPoint;  // looked for when the walk reads it, as the idle creature's
  float _stealIdleMinTime = 0;
  float _stealIdleMaxTime = 0;
  float _idleTime = 0;
  float _idleMinTime = 0;
  float _idleMaxTime = 0;
  float _strollTipsTime = 0;
  float _strollTime = 0;
  float _strollMinTime = 0;
  float _strollMaxTime = 0;
};

}  // namespace fern
