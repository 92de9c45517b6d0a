#pragma once

#include <map>
#include <optional>
#include <vector>

#include "ai/functions/ai_function.h"
#include "articles/inlay/inlay_fly_controller.h"
#include "core/bus/subscriptions.h"

namespace fern {

class NormalArticle;

// A miracle gains stars by eating articles of its own chain group: dropped on it, or flown in from a supply article.
// Each adds the star experience of its row, which the star rule of the miracle's row turns into a star level; the
// level decides what a reap gives. A bar of stars stands over it.
class NAMiracleFunction : public IAIFunction, public IAIArticleNeedEat, public IAIFunctionUpdate {
 public:
  void Init(ISprite& sprite) override;
  void OnDead() override;
  void OnReleaseLevel() override { subscriptions.Clear(); }
  void OnUpdate(float dt) override;

  EatResult CheckEatResult(int senderID) override;
  EatResult TryEat(int senderID) override;

  // The star level of an amount of experience, whole and with the fraction of the next.
  int EmpiricalToLevelInt(int empirical) const;
  float EmpiricalToLevelFloat(int empirical) const;
  int MaxLevel();
  // A supply article has been tapped: its picture flies in from there, and its experience counts at once.
  void AddFly(int articleId, Vec3 worldPosition);

 private:
  int Empirical() const;
  void AddEmpirical(int value);
  void Drag(int spriteId, int dropType, std::vector<int> behind);
  void DragTarget(int spriteId, int dropType);
  void DragAbove(int spriteId, int id);
  void SetStarScale(float scale);
  void SendStarLevel(float level, int index, float scale);
  void OnEaten(int senderId, int levelBefore);
  void MoveEnd(int index);
  void OpenLevelUp() const;

  NormalArticle* _normalArticle = nullptr;
  int _chainGroupID = 0;
  int _starUpRule = 0;
  int _maxLevel = -1;
  int _tweenSpriteId = -1;
  int _childIndex = 0;
  std::optional<InlayFlyController> inlayFlyController;
  int _flyArticleId = -1;
  bool _isNotify = false;
  float starScale = 1;
  float originScale = 1;
  float bigScale = 1.35f;
  bool highlight = false;
  std::map<int, int> _levelEmpiricalDic;  // by flight, the experience before it
  Subscriptions subscriptions;
};

}  // namespace fern
