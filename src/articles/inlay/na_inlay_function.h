#pragma once

#include <map>
#include <optional>

#include "ai/functions/ai_function.h"
#include "articles/inlay/inlay_fly_controller.h"
#include "articles/inlay/na_fly_in_piece_function.h"
#include "base/color.h"
#include "core/bus/subscriptions.h"

namespace fern {

class InteractionNATips;
class NormalArticle;

enum class InlayStateType { INIT, INLAYING, INLAYING_COMPLETE, BUILDING };
enum class InlayItemType { NONE, INLAY, ENABLE_INLAY };

// A host with slots, shown on a base plate, that pieces of one kind fill, dropped on it or tapped; once all are full
// its build starts being offered, and when that build starts it shows its own picture. The state and the count of
// pieces are saved; the slot pictures are made again from the count.
class NAInlayFunction : public IAIFunction, public IAIArticleNeedEat, public IAIFunctionUpdate {
 public:
  void Init(ISprite& sprite) override;
  void OnDead() override;
  void OnReleaseLevel() override { subscriptions.Clear(); }
  void OnUpdate(float dt) override;

  EatResult CheckEatResult(int senderID) override;
  EatResult TryEat(int senderID) override;

  // A tapped piece flies in from there.
  void AddFlyInlay(int articleId, Vec3 worldPosition);
  // Tapping the host while it is being filled shows the nearest piece; with none, what it needs.
  void ForceToInlaySprite();
  int InlayArticleId() const { return _inlayArticleId; }
  InlayStateType BasePlateType() const { return _basePlateType; }
  InlayStateType State() const;

 private:
  int& Count() const;
  void SetState(InlayStateType state) const;
  bool CheckHasInlayArticleOnMap();
  void Eat();
  void Refresh();
  void LoadBasePlate();
  void LoadInlayItem();
  void InlayCrossColor(float dt);
  Vec3 SlotPosition(int slot) const;
  void AddInlay();
  void ShowInlayEffect(int slot);
  void MoveEnd(int index);
  void OpenInfo() const;

  void OnSpriteAdd(int spriteId, int tableId);
  void OnSpriteRemove(int spriteId, int tableId);
  void CellToNormal(int spriteId, bool flag);
  void Build(int spriteId);
  void ArticleNormal(int spriteId, int tableId);

  NormalArticle* _normalArticle = nullptr;
  int _inlayArticleId = -1;
  int _needInlayCount = -1;
  bool _hasInlayArticle = false;
  InlayStateType _basePlateType = InlayStateType::INIT;
  std::map<int, InlayItemType> _inlayDic;
  bool _isNotify = false;
  int _inlayCrossIndex = -1;
  int _inalyTweenSpriteId = -1;
  std::optional<InlayFlyController> inlayFlyController;
  Color color{1, 1, 1, 1};
  float minColor = 0.6f;
  float maxColor = 1;
  int sign = 1;
  Subscriptions subscriptions;
};

// A piece that belongs in a host: an arrow over it shows while a host can take it.
class NABeInlayFunction : public NAFlyInPieceFunction {
 public:
  NABeInlayFunction();
  void Init(ISprite& sprite) override;

  int InlayNeedArticleId() const { return _inlayNeedArticleId; }
  // Sends the piece to the first host that takes it; false when none does, or it has gone already.
  bool SendToHost();

 private:
  int _inlayNeedArticleId = -1;
};

}  // namespace fern
