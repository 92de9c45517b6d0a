/*
 * Gives out a treasure box's stored drop piece by piece and keeps the tree's flags in step with
 * it. The list lives in DropDataProxy under the sprite id, the function and the drop id, so this
 * object can be rebuilt without losing progress. Init raises the flags and listens for map
 * changes, while Open takes from the list and then either marks the box to end or asks for the
 * next hint.
 */
#include "articles/chests/na_new_treasure_function.h"

#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "map/messages.h"
#include "merge/drops/pending/drop_data_proxy.h"
#include "merge/normal_article.h"
#include "persistence/save_soon.h"
#include "tasks/messages.h"

namespace fern {
namespace {

using namespace GameConstants;

void SetFlag(NormalArticle* article, const TreeParameter<bool>& name, bool value) {
  if (BTConcrete* tree = article ? article->GetBTBase() : nullptr) tree->UpdateParameter(name, value);
}

}  // namespace

void NANewTreasureFunction::Init(ISprite& sprite) {
  _normalArticle = dynamic_cast<NormalArticle*>(&sprite);
  if (!_normalArticle) return;
  SetFlag(_normalArticle, BTConstant::NewTreasure, true);
  SetFlag(_normalArticle, BTConstant::ShowDropInfoHud, true);
  RegisterEvent();
}

void NANewTreasureFunction::RegisterEvent() {
  subscriptions.Add(MSG_MAP_ARTICLE_CHANGE, {this, &NANewTreasureFunction::MapArticleChange});
}

void NANewTreasureFunction::UnRegisterEvent() { subscriptions.Clear(); }

// A change of the map may have freed a cell, so the hint is asked for again.
void NANewTreasureFunction::MapArticleChange() { SetFlag(_normalArticle, BTConstant::ShowDropInfoHud, true); }

void NANewTreasureFunction::OnUpdate(float) {
  // The check runs on the first update alone, so that a box restored with a started list gets its
  // opened look back.
  if (std::exchange(_isCheckOpenBox, true)) return;
  CheckOpenBox();
}

int NANewTreasureFunction::DropId() const {
  // Needs at least one entry in TreasuresData, since front() on an empty list is undefined.
  return _normalArticle ? _normalArticle->TableData().TreasuresData.front().DropID : -1;
}

void NANewTreasureFunction::CheckOpenBox() {
  DropDataProxy* drops = GameServer::GetInstance().dropDataProxy.Get();
  if (!_normalArticle || !drops) return;
  const int id = _normalArticle->SpriteID();
  if (!drops->HasArchive(id, ARTICLE_FUNCTION_NEW_TREASURE, DropId())) return;
  if (drops->NumberOfDrops(id, ARTICLE_FUNCTION_NEW_TREASURE, DropId()) < 1) return;
  if (!_normalArticle->IsInState(OPEN_BOX)) _normalArticle->AddState(OPEN_BOX);
}

void NANewTreasureFunction::Open(int dropId) {
  DropDataProxy* drops = GameServer::GetInstance().dropDataProxy.Get();
  if (!_normalArticle || !drops || _normalArticle->MonitorDead()) return;
  const int id = _normalArticle->SpriteID();
  // The list is created on the first opening and reused later, so the roll is not repeated.
  if (!drops->HasArchive(id, ARTICLE_FUNCTION_NEW_TREASURE, dropId)) {
    drops->CreateArchive(id, ARTICLE_FUNCTION_NEW_TREASURE, dropId, SPRITE_SOURCE_TREASURE);
  }
  drops->Drop(id, ARTICLE_FUNCTION_NEW_TREASURE, dropId, -1);
  // What remains after the drop decides. If a list of 3 gives one item per call, the first two
  // calls leave 2 and 1 and raise the hint flag, and the third leaves 0 and marks the box to end.
  if (drops->Count(id, ARTICLE_FUNCTION_NEW_TREASURE, dropId) < 1) {
    SetFlag(_normalArticle, BTConstant::IsRegisterDead, true);
    Notify(MSG_TASK_NOTIFYTASK_USED, id);
  } else {
    SetFlag(_normalArticle, BTConstant::ShowDropInfoHud, true);
  }
  CheckOpenBox();
  SaveSoon();
}

}  // namespace fern
