// What the open map tells the tasks, and its side of a new entry in the collection book.

#include <algorithm>
#include <string>
#include <vector>

#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/table_datas.h"
#include "core/bi_parameters.h"
#include "core/game_server.h"
#include "hud/messages.h"
#include "illustration/messages.h"
#include "illustration/subtab_relation.h"
#include "illustration/views/ui_illustration_model.h"
#include "illustration/views/ui_illustration_pop_up_new_one_model.h"
#include "level/game_msg_center.h"
#include "map/cell_state.h"
#include "map/messages.h"
#include "merge/drops/messages.h"
#include "merge/messages.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/statistic_proxy.h"
#include "persistence/save_soon.h"
#include "platform/draw/screen.h"
#include "progression/messages.h"
#include "shop/messages.h"
#include "specials/bubbles/messages.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"
#include "tasks/messages.h"
#include "tutorial/messages.h"
#include "tutorial/trigger.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/popups/ui_dialog_box_model.h"

namespace fern {
namespace {

int MergeCell(int tableId, std::string_view field, int fallback) {
  return TryParseInt(TableDatas::GetDataMerge(tableId, field).value_or("")).value_or(fallback);
}

}  // namespace

void GameMsgCenter::OnNormalArticleUsed(int spriteID, Cell) { Notify(MSG_TASK_NOTIFYTASK_USED, spriteID); }

void GameMsgCenter::OnNACollected(int sourceSpriteID) { Notify(MSG_TASK_NOTIFYTASK_COLLECTED, sourceSpriteID, false); }

// A reap takes the harvest from the crop: the tasks count it as a collection from the crop. The task to reap crops
// names the crop, so that a worker collecting from something else does not count for it.
void GameMsgCenter::OnCropReaped(int cropSpriteID) { Notify(MSG_TASK_NOTIFYTASK_COLLECTED, cropSpriteID, false); }

void GameMsgCenter::OnNABuilt(int sourceSpriteID) { Notify(MSG_TASK_NOTIFYTASK_BUILT, sourceSpriteID, false); }

void GameMsgCenter::OnNormalArticleTriggerClickDrop(int sourceSpriteID) {
  Notify(MSG_TASK_NOTIFYTASK_TRIGGER_CLICK_DROP, sourceSpriteID);
}

void GameMsgCenter::OnNormalArticleTriggerClickDropAttachedArticle(int sourceSpriteID) {
  Notify(MSG_TASK_NOTIFYTASK_TRIGGER_CLICK_OUTPUT, sourceSpriteID);
}

void GameMsgCenter::OnNormalArticleKilledByTime(int sourceSpriteID) {
  Notify(MSG_TASK_NOTIFYTASK_KILLED_BY_TIME, sourceSpriteID);
}

void GameMsgCenter::OnBubbleClicked(int spriteID) { Notify(MSG_TASK_NOTIFYTASK_BUBBLECLICKED, spriteID); }

void GameMsgCenter::OnMapInlay(RectInt, int articleId, int) { Notify(MSG_TASK_NOTIFYTASK_INLAY, articleId); }

void GameMsgCenter::OnSpriteMerged(int sourceTableID, int totalCount, int infectedCount, int seriousCount,
                                   int ComboTimes) {
  SaveAfterPlay();  // the merge, and what it counts, a moment after it
  Notify(MSG_TASK_NOTIFYTASK_MERGED, sourceTableID, totalCount, infectedCount, seriousCount);
  Notify(MSG_TASK_NOTIFYTASK_COMBOREACTION, sourceTableID, ComboTimes);
  Notify(MSG_UI_SYSTEMSHOP_TRIGGERPAC_MERGEARTICLE, sourceTableID);
}

// A felling restored while the map is entered was counted when it happened.
void GameMsgCenter::OnEnterLoppingDoneStatus(int spriteID, bool isEnterLevel) {
  if (isEnterLevel) return;
  Notify(MSG_TASK_NOTIFYTASK_LOP_ONCE, spriteID);
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (!player || !player->statistics || !player->statistics->data) return;
  const int lopTimes = ++player->statistics->data->lopTimes;
  Notify(MSG_TUTORIAL_TRIGGER, TutorialTriggerKind::CUT_TREE, lopTimes, spriteID);
}

// A plus sign of cells round the arrow, nearest the ends first.
void GameMsgCenter::OnCureArrowNormalArticleUsed(int spriteID, int length, Cell coordinate) {
  for (int i = -length; i <= length; ++i) {
    TryCureCellByNormalArticle(coordinate + Cell(i, 0));
    if (i != 0) TryCureCellByNormalArticle(coordinate + Cell(0, i));
  }
  Notify(MSG_TASK_NOTIFYTASK_USED, spriteID);
}

void GameMsgCenter::TryCureCellByNormalArticle(Cell cell) { Notify(MSG_CELL_DO_CURE, cell); }

void GameMsgCenter::OnScoreAdded(int score, int articleID, Cell coord, uint8_t changedWay) {
  _onAddScore(score);
  Notify(MSG_HUD_NOTIFYHUD_SCORE_ADD, score, articleID, coord, changedWay);
  Notify(MSG_TASK_NOTIFYTASK_SCOREADDED, score);
}

// Ground that has been made well again counts as treated; ground that a plot's opening brings does not.
void GameMsgCenter::OnCellStateNotifiction(Cell coordinate, CellState current, CellState precursor) {
  _onCellStateNotification(coordinate, current, precursor);
  if (current == CellState::Normal &&
      (precursor == CellState::Infected || precursor == CellState::Serious || precursor == CellState::Curing)) {
    Notify(MSG_TASK_NOTIFYTASK_CELLTREATED, coordinate, precursor);
  }
}

void GameMsgCenter::OnIllustractionOwned(int levelID, int illustrationID, int chainID, Vec3 pos) {
  TryShowNewIllustractionUI(illustrationID);
  PlayIllustractionAnimation(illustrationID, pos);
  NewIllustractionBI(levelID, illustrationID, chainID);
}

// A member that the book shows off pays its reward, pops up, and may start a story.
void GameMsgCenter::TryShowNewIllustractionUI(int illustrationID) {
  if (MergeCell(illustrationID, "PopupWindow", 0) != 1) return;
  Notify(MSG_ILLUSTRACTION_GET_REWARD, illustrationID);
  const auto popup = Make<UIIllustrationPopUpNewOneModel>();
  popup->IllustrationID = illustrationID;
  popup->toCache = true;
  UIManager::GetInstance().Open(UIDefine::UIIllustrationPopUpNewOneView, popup);
  const int plot = MergeCell(illustrationID, "WindowPlot", -1);
  if (plot >= 0)
    UIManager::GetInstance().Open(UIDefine::UIDialogBoxView, Make<UIDialogBoxModel>(Format("{0}", plot), true));
}

void GameMsgCenter::PlayIllustractionAnimation(int illustrationID, Vec3 pos) {
  Notify(MSG_HUD_NOTIFYHUD_TEXT_SIGN, std::string("主界面道具图标飘字1"), pos + Vec3(-1, 0.8f, 0));
  Notify(MSG_ILLUSTRACTION_FLY_ANIMATION, illustrationID, pos);
}

// A level that the book does not list is looked up under the home island, but reported as itself.
void GameMsgCenter::NewIllustractionBI(int levelID, int illustrationID, int chainID) {
  const SubtabRelation& tabs = SubtabRelation::Get();
  const int bookLevel = tabs.HasLevelID(levelID) ? levelID : 9999;
  int tab = -1;
  for (const int candidate : tabs.GetTabsInLevel(bookLevel)) {
    const std::vector<int> chains = tabs.GetChainsInTab(bookLevel, candidate);
    if (std::find(chains.begin(), chains.end(), chainID) != chains.end()) {
      tab = candidate;
      break;
    }
  }
  BIParameters parameters;
  parameters.Add("position", Format("{0}", levelID));
  parameters.Add("list", Format("{0}", tab));
  parameters.Add("itemID", Format("{0}", illustrationID));
  parameters.Add("reward", std::string(TableDatas::GetDataMerge(illustrationID, "RewardCoinNumber").value_or("")));
  Notify(MSG_BI_EVENT, std::string("schedule"), parameters);
}

// The coins fly from the middle of the screen.
void GameMsgCenter::OnGetReward(int tableID) {
  const int coinType = MergeCell(tableID, "WindowCoinType", 0);
  const int number = MergeCell(tableID, "WindowCoinNumber", 0);
  if (coinType < 1 || number < 1) return;
  const Vec3 centre(platform::Screen::Width() / 2, platform::Screen::Height() / 2, 0);
  Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, static_cast<int64_t>(coinType), number, centre, Action<float>());
  CoinHelper::OperationNumber(static_cast<int64_t>(coinType), number, MonitorOperation::Plus,
                              BI::ObtainPath::合成地块积分道具);
}

void GameMsgCenter::OnIllustractionOpenWithSprite(int spriteID) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  const Ptr<BaseSprite> sprite = sprites ? sprites->GetSprite(spriteID) : nullptr;
  if (!sprite) return;
  const auto model = Make<UIIllustrationModel>();
  model->ChainID = MergeCell(sprite->TableID(), "ChainGroupID", 0);
  UIManager::GetInstance().Open(UIDefine::UIIllustrationView, model);
}

}  // namespace fern
