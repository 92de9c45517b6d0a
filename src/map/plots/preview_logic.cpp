/*
 * Keeps the set of locked plots whose clouds can be seen through, and answers taps on locked
 * plots. CheckPreview gathers the plots that qualify into previewGroups, and Preview then brings
 * entries, the ghosts on the map, into line with that set. OnLevelLoaded has to come before the
 * first check, because the ghosts are built with the root node it creates. OnClick looks for an
 * unmet condition, first among the preview ones and then among the unlock ones, and turns it into
 * a tip, a panel or a pointer on the map.
 */
#include "map/plots/preview_logic.h"

#include <algorithm>
#include <limits>

#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/base_config.h"
#include "config/levels/level_config.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "hud/messages.h"
#include "level/level_persistent_controller.h"
#include "level/messages.h"
#include "map/messages.h"
#include "map/plots/group_hud.h"
#include "map/plots/group_logic.h"
#include "map/plots/preview_entry.h"
#include "map/plots/unlock_helper.h"
#include "map/plots/views/ui_place_pop_up_model.h"
#include "map/plots/views/ui_pop_up_habitat_model.h"
#include "merge/normal_article.h"
#include "merge/relations/chain_relation.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "platform/app/log.h"
#include "platform/scene/node.h"
#include "sprites/data/purple_ball_sprite_data.h"
#include "sprites/sprite_finder.h"
#include "sprites/sprite_proxy.h"
#include "ui/messages.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using Condition = UnlockPlotConditionType;

constexpr std::string_view kGroupTable = "table_level_cloudgroup";
constexpr int kDefaultMagicChain = 10301;

// The preview conditions that a tap explains, in this order, and the tips of those that have one.
constexpr Condition TOAST_KEY_ARR[] = {Condition::POPULATION, Condition::HERO_GRADE, Condition::ARTICLE,
                                       Condition::PET_LEVEL,  Condition::HABITAT,    Condition::CODE_CONTROL};
// Gives the localization key of a condition's tip. Without a key ShowToast shows no text;
// MAGIC_VALUE is one such case and gets a pointer on the map instead.
std::optional<std::string_view> ToastKey(Condition condition) {
  switch (condition) {
    case Condition::POPULATION: return "解锁云人口不足飘字";
    case Condition::HERO_GRADE: return "解锁云等级不足飘字";
    case Condition::ARTICLE: return "解锁云英雄不足飘字";
    case Condition::PET_LEVEL: return "解锁云宠物岛等级不足飘字";
    default: return std::nullopt;
  }
}

}  // namespace

PreviewLogic::PreviewLogic(const Ptr<LevelConfig>& level, const Ptr<GroupLogic>& groups)
    : lc(level), gl(groups), magicChainId(BaseSetting(513, kDefaultMagicChain)) {}

void PreviewLogic::OnLevelLoaded() { root = platform::Node::Create("preview_root"); }

// Releases the ghosts before destroying the root they were given. The null check lets this run
// when no root was created, or a second time.
void PreviewLogic::Release() {
  for (auto& [groupId, signs] : entries) {
    for (const Ptr<PreviewEntry>& sign : signs) sign->Release();
  }
  entries.Clear();
  if (root) root->Destroy();
  root = nullptr;
}

void PreviewLogic::CheckPreview() {
  const OrderedSet<int> before = previewGroups;
  previewGroups.Clear();
  LevelPersistentController& save = *gl->dataController;
  for (const auto& [groupId, conditions] : lc->unlock.previews) {
    if (gl->IsUnlocked(groupId)) continue;
    // Once previewed, a plot stays so without being weighed again.
    if (!save.HasBeenPreviewed(groupId) && !MeetsPreviewConditions(groupId)) continue;
    previewGroups.Add(groupId);
    if (save.AddPreviewGroupId(groupId)) OnFirstPreview(groupId);
  }
  Preview(previewGroups);

  // Gathers the plots that left the set and those that joined it. With {1, 2} before and {2, 3}
  // now, the hud refreshes 1 and 3, while 2 is left alone.
  std::vector<int> changed;
  for (const int groupId : before) {
    if (!previewGroups.Contains(groupId)) changed.push_back(groupId);
  }
  for (const int groupId : previewGroups) {
    if (!before.Contains(groupId)) changed.push_back(groupId);
  }
  gl->hud->RefreshGroups(changed);
}

// Every condition is weighed, so that none is skipped.
bool PreviewLogic::MeetsPreviewConditions(int groupId) const {
  // A plot with an empty list of conditions counts as met. The lookup below expects the plot to
  // have preview conditions, which CheckPreview ensures by walking that same map.
  bool met = true;
  for (const auto& [condition, value] : lc->unlock.previews.At(groupId)) {
    met &= UnlockHelper::IsConditionSatisfied(static_cast<Condition>(condition), value);
  }
  return met;
}

void PreviewLogic::Preview(const OrderedSet<int>& groupIds) {
  for (const int groupId : groupIds) {
    if (IsPreviewing(groupId)) continue;
    // A failure in one plot is logged, so that the remaining plots are still previewed and the
    // removal below still runs.
    try {
      Preview(groupId);
    } catch (const std::exception& error) {
      platform::Log::Error(Format("Previewing plot {0}: {1}", groupId, error.what()));
    }
  }
  for (const int groupId : entries.Keys()) {
    if (!groupIds.Contains(groupId)) Unpreview(groupId);
  }
}

void PreviewLogic::Preview(int groupId) {
  // Checked again because the notices of OnFirstPreview go out between the gathering and this
  // call, and a plot may have opened by then.
  if (gl->IsUnlocked(groupId)) return;
  std::vector<Ptr<PreviewEntry>>& signs = entries.GetOrAdd(groupId);
  // Every cell gets an entry, even when its record is null, which lets magic_space count cells by
  // counting entries.
  for (const Cell cell : lc->group.GetCoordinate(groupId)) {
    signs.push_back(Make<PreviewEntry>(lc->sprite.GetSpriteData(cell), root));
  }
  gl->Preview(groupId);
}

// Does nothing for a plot without ghosts, so OnUnlock can call it for a plot that was never
// previewed.
void PreviewLogic::Unpreview(int groupId) {
  std::vector<Ptr<PreviewEntry>>* signs = entries.Find(groupId);
  if (!signs) return;
  for (const Ptr<PreviewEntry>& sign : *signs) sign->Release();
  entries.Remove(groupId);
  gl->Unpreview(groupId);
}

void PreviewLogic::OnUnlock(int groupId) {
  Unpreview(groupId);
  gl->hud->OnUnlock(groupId);
}

void PreviewLogic::OnFirstPreview(int groupId) {
  const std::string& rowId = lc->group.GetTableId(groupId);
  if (!rowId.empty()) {
    const TableRow row(kGroupTable, rowId);
    if (const int item = row.Int("CreateItem", 0); item > 0) {
      const Ptr<PurpleBallSpriteData> ball = Make<PurpleBallSpriteData>();
      ball->SetDataValue(item, lc->group.GetGroupPosition(groupId) + Vec3(0, 1.2f, 0), true);
      Notify(MSG_CREATE_SPRITE, ball, nullptr);
    }
    if (row.Int("Camera", 0) > 0) gl->MoveCameraToGroup(groupId);
  }
  // A plot that has preview conditions but no unlock conditions has nothing left to wait for, so
  // being previewed is enough to ask for its opening.
  if (!lc->unlock.unlocks.Contains(groupId)) Notify(MSG_MAP_GROUP_UNLOCK, groupId);
}

void PreviewLogic::OnArticleChange(int articleId) {
  if (const OrderedSet<int>* previewing = lc->unlock.articlePreviewGroups.Find(articleId)) {
    // Copied before the check runs. CheckPreview refreshes just the plots whose preview state
    // changed, so the plots that name this article are refreshed here whatever the outcome.
    const std::vector<int> groups = previewing->Items();
    CheckPreview();
    gl->hud->RefreshGroups(groups);
  }
  const std::vector<int>* opening = lc->unlock.articleUnlockGroups.Find(articleId);
  if (!opening) return;
  for (const int groupId : std::vector(*opening)) {
    if (gl->IsUnlocked(groupId) || !UnlockHelper::ArticleOnMap(articleId)) continue;
    // A plot with preview conditions has to be previewed before an article opens it. The check
    // above comes first, so a preview gained through this same article already counts.
    if (!lc->unlock.HavePreviewConfig(groupId) || IsPreviewing(groupId)) Notify(MSG_MAP_GROUP_UNLOCK, groupId);
  }
}

void PreviewLogic::OnClick(int groupId) {
  if (gl->IsUnlocked(groupId)) return;
  gl->OnClick(groupId);
  if (lc->unlock.HavePreviewConfig(groupId) && !IsPreviewing(groupId) && ShowPreviewHint(groupId)) return;

  const OrderedMap<int, float>* unlocks = lc->unlock.unlocks.Find(groupId);
  if (!unlocks) return;
  for (const auto& [condition, value] : *unlocks) {
    const auto kind = static_cast<Condition>(condition);
    // The comparison uses whole numbers, but the hint gets the uncut value. A cash price of 4.99
    // is weighed as 4 against 3 and stays unmet, and the panel still receives 4.99.
    if (!UnlockHelper::IsConditionSatisfied(kind, static_cast<int>(value))) {
      return ShowUnlockHint(groupId, kind, value);
    }
  }
}

// The first unmet preview condition that a tap explains. False when there is none.
bool PreviewLogic::ShowPreviewHint(int groupId) const {
  const OrderedMap<int, int>& previews = lc->unlock.previews.At(groupId);
  for (const Condition condition : TOAST_KEY_ARR) {
    const int* value = previews.Find(static_cast<int>(condition));
    if (!value || UnlockHelper::IsConditionSatisfied(condition, *value)) continue;
    ShowToast(condition, static_cast<float>(*value));
    return true;
  }
  return false;
}

void PreviewLogic::ShowUnlockHint(int groupId, Condition condition, float value) const {
  const std::string& rowId = lc->group.GetTableId(groupId);
  if (condition == Condition::DIAMOND || condition == Condition::DOLLOR) {
    const Ptr<UIPlacePopUpModel> model = Make<UIPlacePopUpModel>();
    const bool cash = condition == Condition::DOLLOR;
    model->placeGroupID = groupId;
    model->tableID = TryParseInt(rowId).value_or(0);
    model->costType = cash ? PayType::USD : PayType::DIAMOND;
    model->costValue = value;
    model->appleshopID = rowId.empty() ? "" : OrEmpty(TableDatas::GetData(kGroupTable, rowId, "AppleshopID"));
    model->CoinObtainPath = cash ? BI::ObtainPath::充值 : BI::ObtainPath::购买钻石岛屿_新家园;
    return Notify(MSG_UI_OPEN_POPUPPANEL, model);
  }
  // The panel is built from the table row, so a plot without one is logged and shows nothing.
  // ShowToast has no tip for this condition, so the call at the end adds nothing here.
  if (condition == Condition::HABITAT) {
    if (rowId.empty()) {
      return platform::Log::Error(Format("tableId of grourpId {0} in level {1} is Missing", groupId, lc->levelId) +
                                  Format("unlocked state is {0}", gl->IsUnlocked(groupId)));
    }
    Notify(MSG_UI_OPEN_POPUPPANEL, Ptr<UIPopUpBaseModel>(Make<UIPopUpHabitatModel>(rowId, static_cast<int>(value))));
  }
  ShowToast(condition, value);
}

void PreviewLogic::ShowToast(Condition condition, float value) const {
  Localization& texts = Localization::GetInstance();
  if (const std::optional<std::string_view> key = ToastKey(condition)) {
    std::string argument = Format("{0}", static_cast<int>(value));
    if (condition == Condition::ARTICLE) {
      argument = OrEmpty(TableDatas::GetData("table_article", static_cast<int>(value), "Namekey"));
    }
    UICommonTools::GetInstance().ShowCommonTips(texts.Format(*key, texts.Format(argument)));
  }
  if (condition != Condition::MAGIC_VALUE) return;
  if (const Ptr<NormalArticle> article = FindMagicalArticle()) {
    Notify(MSG_CAMERA_FOCUS_POSITION, article->Position(), true, false);
    Notify(MSG_HUD_NOTIFYHUD_SHOW_ARROW, article->SpriteID(), true, 2.0f, -1.0f, -1.0f, std::string());
  }
}

// Walks the chain from its last member to its first: with members 1, 2 and 3 and no 3 on the map,
// a 2 is preferred to a 1. If the chain yields nothing it falls back on the finder, and the result
// may be null.
Ptr<NormalArticle> PreviewLogic::FindMagicalArticle() const {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  const std::vector<int>* chain = sprites ? ChainRelation::Get().TryGetChain(magicChainId) : nullptr;
  if (chain) {
    for (auto member = chain->rbegin(); member != chain->rend(); ++member) {
      const std::vector<Ptr<BaseSprite>> onMap = sprites->GetSprites(*member);
      if (!onMap.empty()) return onMap.front().As<NormalArticle>();
    }
  }
  const Ptr<SpriteFinder>& finder = GameServer::GetInstance().spriteFinder;
  return finder ? finder->GetSpriteByType<NormalArticle>(GameConstants::SPRITE_SPINE_PERSON) : nullptr;
}

// Compares the prices of previewed plots only. With 50 magic and prices of 30, 20 and 80, the 80
// is out of reach and the camera goes to the 20. On equal prices the plot met first wins, as the
// comparison is strict.
void PreviewLogic::OnMagicValueChange() {
  const int magic = GameServer::GetInstance().player->coin->Magic_Heroic();
  int cheapest = std::numeric_limits<int>::max();
  std::optional<int> target;
  for (const int groupId : entries.Keys()) {
    const std::optional<int> price = MagicPrice(groupId);
    if (price && *price <= magic && *price < cheapest) {
      cheapest = *price;
      target = groupId;
    }
  }
  if (target) gl->MoveCameraToGroup(*target);
}

std::optional<int> PreviewLogic::MagicPrice(int groupId) const {
  const OrderedMap<int, float>* unlocks = lc->unlock.unlocks.Find(groupId);
  const float* price = unlocks ? unlocks->Find(static_cast<int>(Condition::MAGIC_VALUE)) : nullptr;
  if (!price) return std::nullopt;
  return static_cast<int>(*price);
}

int PreviewLogic::magic_space() const {
  int cells = 0;
  for (const auto& [groupId, signs] : entries) cells += std::ssize(signs);
  return cells;
}

// Plots without a magic price count as 0, so prices of 30 and 20 beside an unpriced plot give 50.
int PreviewLogic::magic_amount() const {
  int amount = 0;
  for (const int groupId : entries.Keys()) amount += MagicPrice(groupId).value_or(0);
  return amount;
}

}  // namespace fern
