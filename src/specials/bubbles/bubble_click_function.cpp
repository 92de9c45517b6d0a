/*
 * Runs a bubble's logic from its first tick to its pop. Init binds the article and copies its
 * record's state into the behaviour tree, and the other methods go through that stored pointer, so
 * it has to come first. FindCell tells whether the contents have room, its answer arriving through
 * FindCallBack. Drop marks the record spent, sends the contents out as messages, clears the
 * pictures and saves.
 */
#include "specials/bubbles/bubble_click_function.h"

#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/logger.h"
#include "core/sound/sound_manager.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "merge/normal_article_data.h"
#include "persistence/save_soon.h"
#include "platform/app/clock.h"
#include "specials/bubbles/bubble_article.h"
#include "specials/bubbles/messages.h"
#include "specials/carried_reward.h"
#include "sprites/data/bubble_sprite_data.h"

namespace fern {
namespace {

using namespace GameConstants;

}  // namespace

void BubbleClickFunction::Init(ISprite& sprite) {
  bubbleArticle = &Require(dynamic_cast<BubbleArticle*>(&sprite));
  // BubbleData gives null for a record of another kind, and the result is read here without a
  // check, so the sprite must already carry a bubble record.
  const Ptr<BubbleSpriteData> record = bubbleArticle->BubbleData();
  BTConcrete& tree = Require(bubbleArticle->GetBTBase());
  tree.UpdateParameter(BTConstant::EnableClickDrop, true);
  tree.UpdateParameter(BTConstant::BubbledDroped, record->IsDroped);
  isNewData = record->IsNewData;
  findCell = false;
  coordinate = Cell(0, 0);
}

// A super bubble announces itself on its first tick: one made during this visit hides until its turn to be born.
void BubbleClickFunction::OnUpdate(float) {
  // The flag is set before anything else, so the announcement is tried on one tick only, and a
  // normal bubble does nothing on later ones.
  if (start) return;
  start = true;
  if (bubbleArticle->Kind() != BubbleType::Super) return;
  if (isNewData) {
    bubbleArticle->Stealth();
    bubbleArticle->HideAllChild();
  }
  Notify(MSG_SPRITE_SUPPER_BUBBLE_ADD, bubbleArticle->SpriteID(), isNewData);
}

Cell BubbleClickFunction::BubbleCell() const { return GlobalGrid::ConvertWorldToCell(bubbleArticle->Position()); }

// One success is enough: articles are asked about in list order until one has room, and anything
// that is not an article counts as room at once. Two articles without room followed by a currency
// give yes; only a list made up entirely of articles without room gives no.
bool BubbleClickFunction::FindCell() {
  findCell = false;
  const Ptr<BubbleSpriteData> record = bubbleArticle->BubbleData();
  if (record->ItemDataList.empty()) {
    findCell = true;
    return true;
  }
  for (const Ptr<BubbleItemData>& item : record->ItemDataList) {
    if (item->ItemType != GAMEOBJECT_SPRITE_ARTICLE) return true;
    // The answer is read on the next line, so it counts only if the callback runs before this call
    // returns.
    AskRoomForCarriedArticle(item->ArticleId, BubbleCell(), item->ToLevelId, item->DeathCountDown,
                             {this, &BubbleClickFunction::FindCallBack});
    if (findCell) return true;
  }
  return false;
}

void BubbleClickFunction::FindCallBack(bool found, Cell) { findCell = found; }

void BubbleClickFunction::Drop() {
  const Ptr<BubbleSpriteData> record = bubbleArticle->BubbleData();
  if (record->IsDroped) return;
  dropTime = static_cast<float>(platform::Clock::RealTimeSinceStartup());
  coordinate = BubbleCell();
  const int spriteId = bubbleArticle->SpriteID();
  // The record is marked first, so that a drop which comes back here, or a save taken meanwhile, finds it spent.
  record->IsDroped = true;
  // An id of 1 or more goes out as a single request and the item list is not read; below 1, each
  // listed item becomes its own drop.
  if (record->DropId < 1) {
    for (const Ptr<BubbleItemData>& item : record->ItemDataList) {
      // Earlier builds let an overflow pile into a bubble without the amount it holds: it would stand worth -1 and
      // pay nothing, so it is left out.
      const int amount = item->ArticleData ? item->ArticleData->coin : item->TreasurePrice;
      if (IsOverflowPile(item->ItemType, item->ArticleId) && amount < 1) {
        Logger::LogError(Logger::StrConcat("an overflow pile without an amount is left out of bubble ", spriteId));
        continue;
      }
      DropEntityData drop(spriteId, SPRITE_SOURCE_BUBBLE, coordinate, item->TreasurePrice, -1);
      drop.DropItem(item->ItemType, item->ArticleId, item->ProductCount);
      // The state changes in the record's item too, not just in the drop; states other than the
      // bubble one pass through unchanged.
      if (item->ArticleState == ARTICLE_STATE_BUBBLE) item->ArticleState = ARTICLE_STATE_STANDARD;
      drop.articleState = item->ArticleState;
      drop.normalArticleData = item->ArticleData;
      drop.bubbleBigId = item->BubbleBigId;
      drop.toLevelId = item->ToLevelId;
      drop.deathCountDown = item->DeathCountDown;
      drop.dropPlaceType = CarriedRewardPlace(item->ToLevelId);
      Notify(MSG_DROP_ITEM_EVENT, drop);
    }
  } else {
    Notify(MSG_DROP, DropInputDropData(spriteId, SPRITE_SOURCE_BUBBLE, coordinate, -1, -1, record->DropId));
  }
  if (BTConcrete* tree = bubbleArticle->GetBTBase()) tree->UpdateParameter(BTConstant::BubbledDroped, true);
  bubbleArticle->RemoveAllChild();
  SoundManager::GetInstance().PlayOneshotSound(TableRow("table_bubble", record->ID).Get("OpenSound"));
  // Saving comes last, once the record is marked and the drops are sent.
  SaveSoon();
}

void BubbleClickFunction::SearchEmptyCell(const BubbleItemData* item, const Action<bool, Cell>& callback) {
  const Cell here = BubbleCell();
  if (!item) {
    callback(false, here);
    return;
  }
  // The search starts where the bubble stands.
  Notify(MSG_SEARCH_EMPTY_CELL, here, ArticleFootprint(item->ArticleId), callback);
}

// Just the yes is passed on, as a tree parameter; a no leaves the tree as it was.
void BubbleClickFunction::SetSupperEntryLevelMove(bool found, Cell) {
  if (!found) return;
  if (BTConcrete* tree = bubbleArticle->GetBTBase()) tree->UpdateParameter(BTConstant::BubbleSuperEntryLevelMove, true);
}

}  // namespace fern
