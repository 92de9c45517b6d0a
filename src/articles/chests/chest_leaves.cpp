/*
 * Holds the behaviour tree leaves for chests, treasure boxes and articles that carry others. The
 * leaves keep little themselves: prices, locks and stored drops live in the owner's functions and
 * data, and results go out as messages. Where the player has to answer, the leaf returns at once
 * and a callback finishes the work later, which is why the box callbacks look again at whether
 * their article still exists. The box leaves fetch their function in OnEnter, so that has to run
 * before DoAction.
 */
#include "articles/chests/chest_leaves.h"

#include "ads_analytics/messages.h"
#include "ai/drops/sprite_dead_drop_proxy.h"
#include "ai/functions/function_steps.h"
#include "ai/tree/behavior_config_node.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "articles/chests/na_new_treasure_function.h"
#include "articles/chests/na_treasure_drop_function.h"
#include "articles/messages.h"
#include "articles/views/ui_article3_choose1_view_data.h"
#include "articles/views/ui_new_treasure_pop_up_model.h"
#include "base/format.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "hud/messages.h"
#include "merge/articles/article_body_inner_child.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/drops/messages.h"
#include "merge/drops/pending/drop_archive_data.h"
#include "merge/drops/pending/drop_data_proxy.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "persistence/save_soon.h"
#include "sprites/sprite_proxy.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"

namespace fern {
namespace {

using namespace GameConstants;

// Chain groups of carriers for which BI reports a "collect" event.
constexpr int kChainGroupsThatCollect[] = {306, 307};

// Gives null when the owner is no article, has no treasure function, or holds one of another kind
// than TreasureFunction. The pointer is borrowed from the article's function, so don't keep it
// beyond the article's life.
TreasureFunction* ChestOf(ISprite* owner) {
  auto* article = dynamic_cast<NormalArticle*>(owner);
  const auto chest = FunctionOf<NATreasureDropFunction>(article, ARTICLE_FUNCTION_TREASURE);
  return chest ? dynamic_cast<TreasureFunction*>(chest->GetTreasureFunction()) : nullptr;
}

Ptr<NANewTreasureFunction> BoxOf(ISprite* owner) {
  auto* article = dynamic_cast<NormalArticle*>(owner);
  return FunctionOf<NANewTreasureFunction>(article, ARTICLE_FUNCTION_NEW_TREASURE);
}

}  // namespace

ResultType NAActionTreasureUnLock::DoAction() {
  auto* article = OwnerAs<NormalArticle>();
  TreasureFunction* chest = ChestOf(article);
  if (!chest) return ResultType::Fail;
  NormalArticleTableData::CostType costType{};
  // GetUnLockPrice also fills costType, so it has to run before the message is built.
  const int price = chest->GetUnLockPrice(costType);
  Notify(MSG_TREASURE_UNLOCK, article->SpriteID(), article->TableID(), costType, price,
         Action<bool>(chest, &TreasureFunction::UnLockCallBack));
  // Success means that the question was asked, not that the chest is unlocked; the answer reaches
  // UnLockCallBack later.
  return ResultType::Success;
}

ResultType NAActionTreasureDrop::DoAction() {
  auto* article = OwnerAs<NormalArticle>();
  TreasureFunction* chest = ChestOf(article);
  if (!chest) return ResultType::Fail;
  const NormalArticleData& data = article->ArticleData();
  if (const Ptr<SpriteDeadDropProxy>& deadDrop = GameServer::GetInstance().spriteDeadDropProxy) {
    // The loot is filed under the sprite's id and falls when the chest ends, so nothing drops at
    // this point.
    deadDrop->AddData(article->SpriteID(),
                      DropInputDropData(article->SpriteID(), SPRITE_SOURCE_TREASURE, article->Coordinate(),
                                        data.treasureCost, -1, chest->Drop()),
                      false);
  }
  Notify(MSG_NORMAL_ARTICLE_USED, article->SpriteID(), article->Coordinate());
  Notify(MSG_BI_EVENT, "open_chest",
         {{"chestid", ToText(article->TableID())}, {"type", "1"}, {"source", ToText(data.sourceType)}});
  // Open plays the effect and the sound; what the chest holds comes from the record added above.
  chest->Open();
  SaveAfterPlay();  // the chest opened, and what falls from it as it goes
  return ResultType::Success;
}

void NAActionNewTreasure::OnEnter() { function = BoxOf(GetOwner()); }

ResultType NAActionNewTreasure::DoAction() {
  // A missing box counts as done here, whereas the chest leaves above fail without their chest.
  if (!function || !function->Article()) return ResultType::Success;
  NormalArticle& article = *function->Article();
  const int dropId = function->DropId();
  DropDataProxy* drops = GameServer::GetInstance().dropDataProxy.Get();
  // A stored list means that the box has been opened before, so the next item comes out without
  // asking. A box without one shows the popup first and opens from its callback.
  if (drops && drops->HasArchive(article.SpriteID(), ARTICLE_FUNCTION_NEW_TREASURE, dropId)) {
    function->Open(dropId);
    return ResultType::Success;
  }
  const bool showsRarity = article.TableData().TagType == ARTICLE_TAG_TREASURE_REWARD_PREVIEW;
  const auto popup =
      Make<UINewTreasurePopUpModel>(showsRarity ? PopUpType::NewTreasureQuality : PopUpType::NewTreasure);
  popup->spriteID = article.SpriteID();
  popup->articleId = article.TableData().ArticleID;
  popup->dropId = dropId;
  popup->openCallBack = {this, &NAActionNewTreasure::OpenCallBack};
  Notify(MSG_UI_OPEN_POPUPPANEL, Ptr<UIPopUpBaseModel>(popup));
  return ResultType::Success;
}

void NAActionNewTreasure::OpenCallBack(int spriteId, int dropId) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (!sprites || !function || !function->Article()) return;
  const NormalArticle& article = *function->Article();
  // The player may answer long after the popup opened. By then the box may have died, carry
  // another id or have left the sprite list, and opening it would give a drop for something that
  // is gone.
  if (article.MonitorDead() || article.SpriteID() != spriteId || !sprites->GetSprite(spriteId)) return;
  function->Open(dropId);
}

void NAActionNewTreasureDropHud::OnEnter() { _function = BoxOf(GetOwner()); }

ResultType NAActionNewTreasureDropHud::DoAction() {
  // The flag is lowered before the notice goes out. Open raises it again while items remain, as do
  // a change of the map and the CD routine.
  Tree().UpdateParameter(BTConstant::ShowDropInfoHud, false);
  Hud();
  return ResultType::Success;
}

void NAActionNewTreasureDropHud::Hud() {
  DropDataProxy* drops = GameServer::GetInstance().dropDataProxy.Get();
  if (!_function || !_function->Article() || !drops) return;
  const int id = _function->Article()->SpriteID();
  const auto next = drops->HasShowData(id, ARTICLE_FUNCTION_NEW_TREASURE, _function->DropId());
  if (!next || !next->dropArchiveItem) return;
  // The last number is 1 when the next item has a cell to go to and 2 when it has none.
  Notify(MSG_HUD_NOTIFIHYD_DROP_INFO, id, next->dropArchiveItem->DropItemType, next->dropArchiveItem->TableId,
         next->hasCell ? 1 : 2, Action<>(this, &NAActionNewTreasureDropHud::ClickCallBack));
}

void NAActionNewTreasureDropHud::ClickCallBack() {
  if (!_function || !_function->Article()) return;
  _function->Open(_function->DropId());
  // The routine raises the flag again even if this tap brought nothing out.
  StartRoutine(this, CD(Ref<NormalArticle>(_function->Article())));
}

Routine NAActionNewTreasureDropHud::CD(Ref<NormalArticle> article) {
  co_await Seconds(1);
  // The box may end during the wait, for instance when the tap took its last item, so the article
  // is tested after the pause and not before.
  if (!article || article->MonitorDead()) co_return;
  if (BTConcrete* tree = article->GetBTBase()) tree->UpdateParameter(BTConstant::ShowDropInfoHud, true);
}

// The work is done on entering, so the view opens once per entry; without an owner nothing opens.
void NAAction3Choose1::OnEnter() {
  const ISprite* owner = GetOwner();
  if (!owner) return;
  UIManager::GetInstance().Open(UIDefine::UIArticle3Choose1View, Make<UIArticle3Choose1ViewData>(owner->SpriteID()));
}

ResultType NAConditionAttached::Condition() {
  const auto* article = OwnerAs<NormalArticle>();
  if (!article) return ResultType::Fail;
  const NormalArticleData& data = article->ArticleData();
  return SuccessIf(!data.bodyArticleList.empty() || !data.innerArticleList.empty());
}

ResultType NAActionClickAttachedDrop::DoAction() {
  _normalArticle = OwnerAs<NormalArticle>();
  if (!_normalArticle) return ResultType::Fail;
  // Both results are stored before they are joined. Written as one || expression, a successful
  // body drop would skip the inner one: a carrier with one article on its body and one inside must
  // lose both on the same tap.
  const bool body = DropBodyArticle(*_normalArticle);
  const bool inner = DropInnerArticle(*_normalArticle);
  return SuccessIf(body || inner);
}

bool NAActionClickAttachedDrop::DropAttached(NormalArticle& carrier, bool inner) {
  NormalArticleData& data = carrier.ArticleData();
  StorageList<int>& articles = inner ? data.innerArticleList : data.bodyArticleList;
  StorageList<int64_t>& sourceTypes = inner ? data.innerSourceTypeList : data.bodySourceTypeList;
  if (articles.empty()) return false;
  // Both values are copied before the removal, which ends the last record. The lists run in
  // parallel, and an article without a recorded source counts as source 0.
  const int articleId = articles.back();
  const int64_t sourceType = sourceTypes.empty() ? 0 : sourceTypes.back();
  // Without the child object both lists are shortened here together, so that articles and sources
  // stay paired; with it, the removal is left to the child.
  if (!carrier.articleBodyInnerChild) {
    articles.pop_back();
    if (!sourceTypes.empty()) sourceTypes.pop_back();
  } else if (inner) {
    carrier.articleBodyInnerChild->RemoveInnerArticle(articleId);
  } else {
    carrier.articleBodyInnerChild->RemoveBodyArticle(articleId);
  }
  // Drop reads this flag to choose where the item starts, so it must be set first.
  dropInner = inner;
  Drop(articleId, inner ? SPRITE_SOURCE_ARTICLE_INNER_DROP : SPRITE_SOURCE_ARTICLE_BODY_DROP);
  Notify(MSG_NORMAL_ARTICLE_TRIGGER_CLICK_DROP_ATTACHED_ARTICLE, carrier.SpriteID());
  Drop(sourceType);
  BI(articleId);
  return true;
}

void NAActionClickAttachedDrop::Drop(int articleId, int64_t sourceType) {
  DropEntityData entry(_normalArticle->SpriteID(), sourceType, _normalArticle->Coordinate(), -1, -1);
  // The type comes from the item's own row, with an ordinary article as the fallback.
  entry.DropItem(TableRow("table_sprite", articleId).Long("Type", GAMEOBJECT_SPRITE_ARTICLE), articleId, 1);
  // What was held inside starts from the carrier's "high" mount; a body article keeps the entry's
  // default offset.
  if (dropInner) entry.offset = _normalArticle->GetSpriteMount("high");
  Notify(MSG_DROP_ITEM_EVENT, entry);
}

void NAActionClickAttachedDrop::Drop(int64_t sourceType) {
  if (sourceType != SPRITE_SOURCE_TIME_DROP) return;
  // The extra is looked up by the carrier's id, not by that of the article shaken off. A missing
  // value reads as 0 and gives nothing.
  const int wholeTimeDrop = TableRow("table_article", _normalArticle->TableID()).Int("TimeTotalLimitDrop", 0);
  if (wholeTimeDrop <= 0) return;
  Notify(MSG_DROP, DropInputDropData(_normalArticle->SpriteID(), SPRITE_SOURCE_TIME_DROP, _normalArticle->Coordinate(),
                                     -1, -1, wholeTimeDrop));
}

// The carrier's chain group decides whether to report: a group 306 carrier does, one in group 305
// or without a merge row does not. The event names both the carrier and the dropped article, with
// an amount of 1 because a record holds one article.
void NAActionClickAttachedDrop::BI(int articleId) {
  const TableRow merge("table_merge", _normalArticle->TableID());
  if (!merge) return;
  const int group = merge.Int("ChainGroupID", -1);
  if (std::ranges::find(kChainGroupsThatCollect, group) == std::end(kChainGroupsThatCollect)) return;
  Notify(MSG_BI_EVENT, "collect",
         {{"itemname", TableRow("table_article", _normalArticle->TableID()).Text("Name")},
          {"itemID", ToText(_normalArticle->TableID())},
          {"drop_name", TableRow("table_article", articleId).Text("Name")},
          {"drop_id", ToText(articleId)},
          {"drop_amount", "1"}});
}

// A new leaf has to be added to this list for the registry to learn of it.
void RegisterChestLeaves(BehaviorConfigNode& registry) {
  registry.Config<NAActionTreasureUnLock, NAActionTreasureDrop, NAActionNewTreasure, NAActionNewTreasureDropHud,
                  NAAction3Choose1, NAConditionAttached, NAActionClickAttachedDrop>();
}

}  // namespace fern
