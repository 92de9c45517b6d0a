/*
 * Carries out what a ball does when it is spent: one function hands its reward to the drops, the
 * other opens a plot. Both fetch the ball in Init, which must come before any other call. The Used
 * flag on the ball's record is shared by both, so a second Drop does nothing. FindCell is a
 * separate question that Drop does not ask by itself.
 */
#include "specials/purple_ball/purple_ball_functions.h"

#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/sound/sound_manager.h"
#include "map/global_grid.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "map/plots/group_logic.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "specials/carried_reward.h"
#include "specials/purple_ball/purple_ball_article.h"
#include "sprites/data/purple_ball_sprite_data.h"

namespace fern {
namespace {

using namespace GameConstants;

// A ball that was used in an earlier visit only waits for its tree to remove it.
PurpleBallArticle& Start(ISprite& sprite) {
  PurpleBallArticle& ball = Require(dynamic_cast<PurpleBallArticle*>(&sprite));
  if (ball.BallData()->Used) Require(ball.GetBTBase()).UpdateParameter(BTConstant::IsRegisterDead, true);
  return ball;
}

Cell CellOf(const PurpleBallArticle& ball) { return GlobalGrid::ConvertWorldToCell(ball.Position()); }

// A used ball is removed by its tree, now as after a reload.
void Used(PurpleBallArticle& ball) {
  // The flag goes on the record and the parameter on the running tree; Start sets the parameter
  // again from the flag when a function is initialised for a used ball.
  SoundManager::GetInstance().PlayOneshotSound(TableRow("table_purpleball", ball.TableID()).Get("OpenSound"));
  ball.BallData()->Used = true;
  if (BTConcrete* tree = ball.GetBTBase()) tree->UpdateParameter(BTConstant::IsRegisterDead, true);
}

}  // namespace

void PurpleBallScoreFunction::Init(ISprite& sprite) { purpleBallArticle = &Start(sprite); }

bool PurpleBallScoreFunction::FindCell() {
  const PurpleBallSpriteData& record = *purpleBallArticle->BallData();
  if (record.ItemType != GAMEOBJECT_SPRITE_ARTICLE) return true;
  // Reset before asking, so no answer counts as no room. FindCallBack must run before the request
  // returns, because the result is read on the next line.
  findCell = false;
  AskRoomForCarriedArticle(record.TableId, CellOf(*purpleBallArticle), record.ToLevelId, -1,
                           {this, &PurpleBallScoreFunction::FindCallBack});
  return findCell;
}

void PurpleBallScoreFunction::FindCallBack(bool found, Cell) { findCell = found; }

void PurpleBallScoreFunction::Drop() {
  const PurpleBallSpriteData& record = *purpleBallArticle->BallData();
  // Whatever path leads here, a ball gives its reward once.
  if (record.Used) return;
  DropEntityData drop(purpleBallArticle->SpriteID(), SPRITE_SOURCE_BUBBLE, CellOf(*purpleBallArticle), -1, -1);
  // The reward's kind, id and count are copied out of the record into the drop before the ball is
  // marked used.
  drop.DropItem(record.ItemType, record.TableId, record.ProductCount);
  drop.DropState(CarriedRewardPlace(record.ToLevelId), ARTICLE_STATE_STANDARD);
  drop.toLevelId = record.ToLevelId;
  drop.activityBuffId = record.ActivityBuffId;
  drop.activityId = record.ActivityId;
  // Marked before the message goes out: a listener that leads back to Drop then finds Used set and
  // cannot give the reward twice.
  Used(*purpleBallArticle);
  Notify(MSG_DROP_ITEM_EVENT, drop);
}

void PurpleBallGroupFunction::Init(ISprite& sprite) { purpleBallArticle = &Start(sprite); }

void PurpleBallGroupFunction::Drop() {
  // A ball already used must not open a further plot.
  if (purpleBallArticle->BallData()->Used) return;
  if (const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy) map->Logic().groupLogic->UnlockPetStickGroup();
  Used(*purpleBallArticle);
}

}  // namespace fern
