/*
 * Cures a cross of cells in two leaves: one stays Running until a deadline on the real clock has
 * passed, the other calls UnLock, which plays the effect and sends the centre and arm length in a
 * message. Arm length, effect and delay are read from the article's row when needed, and nothing
 * here changes a cell.
 */
#include "articles/functions/na_un_lock_cell_function.h"

#include "ai/functions/function_steps.h"
#include "ai/tree/behavior_config_node.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "config/table_row.h"
#include "core/effects/effect_manager.h"
#include "core/game_constants.h"
#include "map/global_grid.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "platform/app/clock.h"

namespace fern {

using GameConstants::ARTICLE_FUNCTION_UNLOCK_CELL;

void NAUnLockCellFunction::Init(ISprite& sprite) {
  owner = dynamic_cast<NormalArticle*>(&sprite);
  if (!owner) return;
  if (BTConcrete* tree = owner->GetBTBase()) tree->UpdateParameter(BTConstant::EnableUnLockCell, true);
}

int NAUnLockCellFunction::ArmLength() const {
  return owner ? TableRow("table_article", owner->TableID()).Int("ClickUnLockCell", 0) : 0;
}

void NAUnLockCellFunction::UnLock() {
  if (!owner) return;
  const Cell cell = owner->Coordinate();
  EffectManager::GetInstance().AddToWorld(TableRow("table_article", owner->TableID()).Get("CrossEffect"),
                                          GlobalGrid::ConvertCellToWorld(cell));
  Notify(MSG_CURE_ARROW_NORMAL_ARTICLE_USED, owner->SpriteID(), ArmLength(), cell);
}

// An arm of 2 gives nine cells: five along the first axis and four more along the second, as the
// centre is compared only once. An arm of 0 leaves just the centre.
bool NAUnLockCellFunction::NeedFollowCure(Cell cell) {
  if (!owner) return false;
  const Cell centre = owner->Coordinate();
  const int arm = ArmLength();
  for (int i = -arm; i <= arm; ++i) {
    if (cell == centre + Cell(i, 0)) return true;
    if (i != 0 && cell == centre + Cell(0, i)) return true;
  }
  return false;
}

void NAActionUnLockCellDelay::OnEnter() {
  _normalArticle = OwnerAs<NormalArticle>();
  function = FunctionOf<NAUnLockCellFunction>(_normalArticle, ARTICLE_FUNCTION_UNLOCK_CELL);
  const float delay =
      _normalArticle ? TableRow("table_article", _normalArticle->TableID()).Float("ClickUnLockCellDelay", 0) : 0;
  // The deadline is set anew on each entry. Without an article the delay is 0.
  _delayTime = platform::Clock::RealTimeSinceStartup() + delay;
}

ResultType NAActionUnLockCellDelay::DoAction() {
  // The comparison is strict, so even a delay of 0 gives Running until the clock has moved on.
  return platform::Clock::RealTimeSinceStartup() > _delayTime ? ResultType::Success : ResultType::Running;
}

ResultType NAActionUnLockCell::DoAction() {
  auto* article = OwnerAs<NormalArticle>();
  const auto function = FunctionOf<NAUnLockCellFunction>(article, ARTICLE_FUNCTION_UNLOCK_CELL);
  if (!function) return ResultType::Fail;
  function->UnLock();
  return ResultType::Success;
}

void RegisterUnLockCellLeaves(BehaviorConfigNode& registry) {
  registry.Config<NAActionUnLockCellDelay, NAActionUnLockCell>();
}

}  // namespace fern
