#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "ai/functions/ai_function.h"
#include "ai/functions/ai_function_roles.h"
#include "base/geometry.h"

namespace fern {

class ThunderArticle;
class ThunderArticleScrew;
class ThunderCellScrew;
class ThunderLightning;

// Drags a waiting cloud from cell to cell, and says whether the article under it could carry it.
class ThunderDragFunction : public IAIFunction, public IAIDragFunction {
 public:
  void Init(ISprite& sprite) override;
  void Drag(Vec3 position) override;
  void Drop(Cell) override {}
  // 1 when the article under the cloud may carry it, else -1; `behindSpriteId` is that article, or -1.
  int Check(int& behindSpriteId) const;

 private:
  ThunderArticle* _thunderArticle = nullptr;
  int _spriteId = -1;
};

// Mounts a dropped cloud on the article under it, when that article may carry one.
class ThunderDropFunction : public IAIFunction, public IAIFunctionCSDrop {
 public:
  void Init(ISprite& sprite) override;
  void SetDropSprite(int dropSpriteID) override { _dropSpriteID = dropSpriteID; }
  bool Drop();

 private:
  ThunderArticle* _thunderArticle = nullptr;
  int _dropSpriteID = 0;
};

// A mounted cloud's clinging: it keeps an eye on its article, and every period pulls one like article from farther
// off to a free spot nearer it. An article is pulled, and a spot used, at most once a clinging.
class ThunderAdhereFunction : public IAIFunction {
 public:
  ThunderAdhereFunction();
  ~ThunderAdhereFunction() override;

  void Init(ISprite& sprite) override;
  // The clinging starts afresh.
  void OnEnter();
  // One tick of the clinging.
  void OnFrmae();
  void OnFrame(float deltaTime);
  // Whether the next pull is still to wait.
  bool CoolDown() const;
  void ResetCD();
  void CheckBeAdhereSprite();
  // Lets the article go, and ends the bolts in flight.
  void Interrupt() override;
  void OnExit() { Interrupt(); }
  void OnDead() override { Interrupt(); }
  void HideEffect();
  int BeAdhereSpriteId() const { return _beAdhereSpriteId; }

  // One pull, and the end of a bolt's flight.
  void Adhere();
  void AdhereEnd(int spriteId, Cell cell);

 private:
  ThunderArticle* _thunderArticle = nullptr;
  int _beAdhereSpriteId = -1;
  std::unordered_set<Cell> _cacheCellHash;
  std::unordered_set<int> _cacheIDHash;
  float _checkTime = 0;
  std::unique_ptr<ThunderCellScrew> _thunderCellScrew;
  std::unique_ptr<ThunderArticleScrew> _thunderArticleScrew;
  std::vector<std::unique_ptr<ThunderLightning>> _thunderLightList;
};

}  // namespace fern
