// The activity manager's points, point rewards, task award and what the reward phase records.
#include <algorithm>

#include "activities/messages.h"
#include "activities/operational_activities.h"
#include "activities/views/ui_activity_model.h"
#include "activitylevel/activity_dial_control.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/obtain_path.h"
#include "checkin_mail/mail_post_controller.h"
#include "checkin_mail/mail_post_data.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "platform/app/clock.h"
#include "ranking/score_rank_storage_proxy.h"
#include "shop/grant_save.h"
#include "shop/messages.h"
#include "shop/shop_bubble_data.h"
#include "shop/shop_in_bubble_data.h"
#include "tasks/messages.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/popups/ui_pure_text_pop_up_model.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kPointBubble = 10;
constexpr int kTaskMailWrap = 3;

struct Collected {
  std::vector<Ptr<PointItem>> rewards;
  std::vector<Ptr<PointItem>> hidden;
  int startIndex = 0;  // the first newly reached position + 1; 0 when none
};

bool NewlyReached(int score, int before, int added) { return before < score && score <= before + added; }

// The rewards of the lists that the points newly reach: ordinary and hidden ones, then the better track's.
Collected CollectCasual(const ActivityInfo& info, const ActivityData& record, int added) {
  Collected collected;
  const int before = record.activityScore;
  if (const PointList* points = info.PointInfo()) {
    for (size_t i = 0; i < points->items.size(); ++i) {
      if (!NewlyReached(points->items[i]->Score, before, added)) continue;
      collected.rewards.push_back(points->items[i]);
      if (info.HidePointInfo && i < info.HidePointInfo->items.size())
        collected.hidden.push_back(info.HidePointInfo->items[i]);
      if (collected.startIndex == 0) collected.startIndex = static_cast<int>(i) + 1;
    }
  }
  if (record.isVip) {
    if (const PointList* vip = info.VipPointInfo()) {
      for (const Ptr<PointItem>& item : vip->items) {
        if (NewlyReached(item->Score, before, added)) collected.rewards.push_back(item);
      }
    }
  }
  return collected;
}

void ShowTip(const char* title, const char* text) {
  Notify(MSG_UI_OPEN_POPUPPANEL, UIPureTextPopUpModel::Notice(Localize(title), Localize(text)));
}

}  // namespace

void OperationalActivities::SendScoreBI(const fern::ActivityData& record, int added) {
  Notify(MSG_BI_EVENT, "lte_integral",
         BIParameters{{"activityid", std::to_string(record.activityId)},
                      {"initial_value", std::to_string(record.activityScore - added)},
                      {"value", std::to_string(record.activityScore)}});
}

void OperationalActivities::DropReward(const PointItem& reward, Cell from) {
  DropEntityData drop(-1, SPRITE_CHARACTER_PERSON, from, -1, -1);
  drop.DropItem(reward.Type, reward.TypeId, reward.TypeNum);
  drop.DropState(DropPlaceType::TO_SPECIFIC_LEVEL, 2);
  drop.bubbleId = kPointBubble;
  drop.toLevelId = reward.ToLocation;
  Notify(MSG_DROP_ITEM_EVENT, drop);
}

// Adds a casual activity's points and opens the windows of what they reached.
void OperationalActivities::AddCasualScore(const Ptr<ActivityBundle>& bundle, int score, bool bothMessages,
                                           Vec3 screen) {
  const ActivityInfo& info = *bundle->ActivityInfo;
  ActivityData& record = *bundle->ActivityData;
  const Collected collected = CollectCasual(info, record, score);
  const bool shown = !collected.rewards.empty() && bundle->ActivityState == ActivityState::START &&
                     info.ActivityType == ActivityType::CASUAL;
  // The start window may wait in the queue behind other popups: what it is to land is owed in the record, saved with
  // the points, until it has sent the bubbles. So are the hidden rewards, until their popup credits them.
  if (shown) {
    for (const Ptr<PointItem>& reward : collected.rewards) record.stagesOwed.push_back(reward->Id);
    for (size_t k = 0; k < collected.hidden.size(); ++k)
      record.hiddenOwed.push_back(collected.startIndex - 1 + static_cast<int>(k));
  }
  record.activityScore += score;
  Save();
  if (bothMessages) Notify(MSG_ACTIVITY_REACH_POINT, info.Id, score, screen);
  Notify(MSG_ACTIVITY_REACH_POINT_NEW, info.Id, score, screen, true);
  if (shown) {
    const Ptr<UIActivityModel> model = Make<UIActivityModel>();
    model->activityBundle = bundle;
    model->rewards = collected.rewards;
    model->toCache = true;
    UIManager::GetInstance().Open(UIDefine::UIActivityCasualStartView, model);
    if (!collected.hidden.empty()) {
      const Ptr<UIPointRewardModel> hidden = Make<UIPointRewardModel>();
      hidden->activityId = info.Id;
      hidden->startIndex = collected.startIndex;
      hidden->rewards = collected.hidden;
      hidden->toCache = true;
      UIManager::GetInstance().Open(UIDefine::UIActivityCasualPointRewardView, hidden);
    }
  }
  SendScoreBI(record, score);
}

void OperationalActivities::OnStagesSent(const Ptr<ActivityBundle>& bundle) {
  if (!bundle || !bundle->ActivityData) return;
  bundle->ActivityData->stagesOwed.clear();
  Save();
}

// A quit before the start window or the orders' window had opened leaves their stages owed; once the activity has left
// its running phase those windows open no more, so the casual stages drop, each in its bubble, as the better track
// bought before its activity was open does, and the orders' stages go to the shop bubble as their window sends them.
// Drops land only on a map: without one they wait for the next list.
bool OperationalActivities::LandStagesOwed(fern::ActivityData& record) {
  if (record.stagesOwed.empty() && record.tiersOwed.empty()) return true;
  if (!GameServer::GetInstance().mapProxy) return false;
  Ptr<ShopInBubbleData> bubbles;
  if (!record.tiersOwed.empty()) {
    Notify(MSG_SHOP_BUBBLE_DATA,
           Action<Ptr<ShopInBubbleData>>::Unowned([&](Ptr<ShopInBubbleData> kept) { bubbles = kept; }));
    if (!bubbles) return false;
  }
  for (const int id : record.stagesOwed) {
    const TableRow row("table_activity_points", id);
    if (!row) continue;
    const Ptr<PointItem> reward = Make<PointItem>();
    reward->LoadCsv(row);
    DropReward(*reward, Cell(0));
  }
  for (const int drop : record.tiersOwed) {
    ShopBubbleData bubble;
    bubble.uIShopBubbleType = UIShopBubbleType::DROP;
    bubble.id = drop;
    bubble.itemType = -1;
    bubble.count = 1;
    bubble.toLevelId = -1;
    Notify(MSG_SHOP_BUBBLE_WITH_DATA, bubble);
  }
  record.stagesOwed.clear();
  record.tiersOwed.clear();
  Save();
  // The goods wait in the map's save (its bubbles) or the mailbox, and the record no longer owes them: both reach the
  // disk at once.
  SaveTablesNow({STORAGE_TABLE_OPERATIONALACTIVITIES, STORAGE_TABLE_MAIL}, true);
  return true;
}

void OperationalActivities::LandStagesOwedPastTheirPhase() {
  for (const Ptr<fern::ActivityData>& record : data->activityDatas.Values()) {
    if (record->stagesOwed.empty() && record->tiersOwed.empty()) continue;
    const Ptr<ActivityBundle> bundle = Bundle(record->activityId);
    if (bundle && bundle->ActivityState == ActivityState::START) continue;  // its window sends them
    LandStagesOwed(*record);
  }
}

// A gold turntable spin cut short leaves its prize owed until the turntable opens again on its activity's map. Once
// that activity no longer runs, its map opens no more: the prize drops in a bubble on the map the player is on, and a
// tip says where it came from. Without a map it waits for the next list.
void OperationalActivities::LandTurntablePrizeOwedPastItsPhase() {
  Player* player = GameServer::GetInstance().player.Get();
  ActivityDialControl* dial = player ? player->activityDialControl.Get() : nullptr;
  const auto owed = dial ? dial->Pending() : std::nullopt;
  if (!owed || !GameServer::GetInstance().mapProxy) return;
  const Ptr<ActivityBundle> bundle = Bundle(owed->first);
  if (bundle && bundle->ActivityState == ActivityState::START) return;  // its turntable pays it
  dial->ClearPending();
  if (const auto prize = ActivityGoleTurntable().GetTableData(owed->first, owed->second)) {
    PointItem reward;
    reward.Type = prize->type;
    reward.TypeId = prize->awardID;
    reward.TypeNum = prize->num;
    reward.ToLocation = -1;
    DropReward(reward, Cell(0));
    UICommonTools::GetInstance().ShowCommonTips(Localize("黄金转盘结束后奖励送达"));
  }
  // The bubble waits in the open map's save, and the turntable's record no longer owes it: both reach the disk at once.
  SaveTablesNow({STORAGE_TABLE_PLAYER_ACTIVITYDIAL}, true);
}

bool OperationalActivities::IsPopupCurrency(int64_t type) {
  constexpr int64_t kCurrencies[] = {1002, 1012, 1013, 1014, 1015, 1024};
  return std::ranges::find(kCurrencies, type) != std::end(kCurrencies);
}

void OperationalActivities::OnHiddenRewardsCredited(int activityId, int first, int count) {
  const Ptr<ActivityData> record = data->activityDatas.GetOr(activityId);
  if (!record) return;
  std::erase_if(record->hiddenOwed, [&](int position) { return position >= first && position < first + count; });
  Save();
}

// The window that sends a running activity's reached stages waited in the queue when the game stopped: it opens again
// at the next start, with what the record owes, as the points opened it, whether or not the activity greets the player
// by itself. Its bubbles and the record that no longer owes them reach the disk together as it opens.
void OperationalActivities::OfferStagesOwed(const std::set<int>& greeted) {
  for (const auto& [id, bundle] : activityBundles) {
    if (!bundle->ActivityData || !bundle->ActivityInfo || !stagesOwedAtLoad.contains(id)) continue;
    stagesOwedAtLoad.erase(id);
    if (bundle->ActivityState != ActivityState::START || greeted.contains(id)) continue;
    const ActivityData& record = *bundle->ActivityData;
    const Ptr<UIActivityModel> model = Make<UIActivityModel>();
    model->activityBundle = bundle;
    model->toCache = true;
    if (bundle->ActivityInfo->ActivityType == ActivityType::CASUAL && !record.stagesOwed.empty()) {
      for (const int stage : record.stagesOwed) {
        const TableRow row("table_activity_points", stage);
        if (!row) continue;
        model->rewards.push_back(Make<PointItem>());
        model->rewards.back()->LoadCsv(row);
      }
      UIManager::GetInstance().Open(UIDefine::UIActivityCasualStartView, model);
    } else if (bundle->ActivityInfo->ActivityType == ActivityType::ORDER && !record.tiersOwed.empty()) {
      UIManager::GetInstance().Open(UIDefine::UIActivityOrderStartView, model);
    }
  }
}

// The popup lists consecutive tiers from its start index, so it is opened for the first run of consecutive positions
// owed; any others wait for the next start.
void OperationalActivities::OfferHiddenRewardsOwed() {
  for (const auto& [id, bundle] : activityBundles) {
    if (!bundle->ActivityData || !bundle->ActivityInfo || !hiddenOwedAtLoad.contains(id)) continue;
    hiddenOwedAtLoad.erase(id);
    ActivityData& record = *bundle->ActivityData;
    if (record.hiddenOwed.empty()) continue;
    const PointList* hidden = bundle->ActivityInfo->HidePointInfo.Get();
    std::vector<int> owed(record.hiddenOwed.begin(), record.hiddenOwed.end());
    std::ranges::sort(owed);
    const auto gone = std::ranges::unique(owed);
    owed.erase(gone.begin(), gone.end());
    // Positions that the list no longer has cannot be shown or paid.
    std::erase_if(owed, [&](int position) {
      return !hidden || position < 0 || position >= static_cast<int>(hidden->items.size());
    });
    record.hiddenOwed = StorageList<int>(owed);
    Save();
    if (owed.empty()) continue;
    const Ptr<UIPointRewardModel> model = Make<UIPointRewardModel>();
    model->activityId = id;
    model->startIndex = owed.front() + 1;
    for (size_t k = 0; k < owed.size() && owed[k] == owed.front() + static_cast<int>(k); ++k)
      model->rewards.push_back(hidden->items[owed[k]]);
    model->toCache = true;
    UIManager::GetInstance().Open(UIDefine::UIActivityCasualPointRewardView, model);
  }
}

void OperationalActivities::CreditHiddenRewardsOwed(const ActivityInfo& info, ActivityData& record) {
  const PointList* hidden = info.HidePointInfo.Get();
  for (const int position : record.hiddenOwed) {
    if (!hidden || position < 0 || position >= static_cast<int>(hidden->items.size())) continue;
    const PointItem& reward = *hidden->items[position];
    if (!IsPopupCurrency(static_cast<int64_t>(reward.Type))) continue;
    CoinHelper::OperationNumber(static_cast<int64_t>(reward.Type), reward.TypeNum, MonitorOperation::Plus,
                                BI::ObtainPath::活动奖励);
  }
  record.hiddenOwed.clear();
  // The wallet and the record that no longer owes, together.
  Save();
  SaveGrantNow();
}

void OperationalActivities::OnGetScore(int activityId, int score, Cell coordinate, Vec3 screen) {
  const Ptr<ActivityBundle> bundle = currentBundle;
  if (!bundle || !bundle->ActivityData || !bundle->ActivityInfo || bundle->ActivityInfo->Id != activityId) return;
  const ActivityInfo& info = *bundle->ActivityInfo;
  ActivityData& record = *bundle->ActivityData;
  switch (info.ActivityType) {
    case ActivityType::CASUAL: {
      // The map has just counted this item for the casual activity: it is not added twice, but the points bar of the
      // activity's main screen, which hears only this message, is still told.
      const std::optional<CasualItem> counted = std::exchange(lastCasualItem, std::nullopt);
      if (counted && counted->frame == platform::Clock::FrameCount() && counted->activityId == activityId &&
          counted->score == score && counted->cell == coordinate) {
        Notify(MSG_ACTIVITY_REACH_POINT, activityId, score, screen);
        return;
      }
      AddCasualScore(bundle, score, true, screen);
      return;
    }
    case ActivityType::LEVEL: {
      AddLevelScore(bundle, score, coordinate, screen);
      // The points, the stages' prizes in their mailbox and the map that gave the points (a heap reaped) reach the
      // disk together: written apart, a kill between could give the heap's points again, or keep them without the
      // prize.
      SaveGrantNow();
      break;
    }
    default: break;
  }
  SendScoreBI(record, info.ActivityType == ActivityType::LEVEL ? score : 0);
}

void OperationalActivities::AddLevelScore(const Ptr<ActivityBundle>& bundle, int score, Cell coordinate, Vec3 screen) {
  const ActivityInfo& info = *bundle->ActivityInfo;
  ActivityData& record = *bundle->ActivityData;
  std::vector<Ptr<PointItem>> reached;
  if (const PointList* points = info.PointInfo()) {
    for (const Ptr<PointItem>& item : points->items) {
      if (NewlyReached(item->Score, record.activityScore, score)) reached.push_back(item);
    }
  }
  record.activityScore += score;
  Save();
  Notify(MSG_ACTIVITY_REACH_POINT, info.Id, score, screen);
  Notify(MSG_ACTIVITY_REACH_POINT_NEW, info.Id, score, screen, true);
  if (!reached.empty()) {
    for (const Ptr<PointItem>& item : reached) DropReward(*item, coordinate);
    ShowTip("活动提示标题1003", "活动提示内容1003");
  }
}

// A pack's points arrive as the points of the map do, but write nothing of their own: the purchase's record, or the
// collect's count, goes to the disk in the same write as they do, so a kill between can neither repeat nor lose them.
bool OperationalActivities::AddPackScore(int activityId, int score) {
  const Ptr<ActivityBundle> bundle = Bundle(activityId);
  if (score <= 0 || !bundle || !bundle->ActivityData || !bundle->ActivityInfo) return false;
  if (bundle->ActivityInfo->ActivityType != ActivityType::LEVEL) return false;
  AddLevelScore(bundle, score, Cell(0), Vec3(0));
  SendScoreBI(*bundle->ActivityData, score);
  return true;
}

void OperationalActivities::OnGetCasualScore(int, int activityId, int score, Cell coordinate, Vec3 screen) {
  const Ptr<ActivityBundle> bundle = Bundle(activityId);
  if (!bundle || !bundle->ActivityData || !bundle->ActivityInfo) return;
  lastCasualItem = CasualItem{activityId, score, coordinate, platform::Clock::FrameCount()};
  AddCasualScore(bundle, score, false, screen);
}

void OperationalActivities::OnGetRankScore(int, int activityId, int score, Cell, Vec3 screen) {
  const Ptr<ActivityBundle> bundle = Bundle(activityId);
  if (!bundle || !bundle->ActivityData || !bundle->ActivityInfo) return;
  ActivityData& record = *bundle->ActivityData;
  record.activityScore += score;
  Save();
  if (const Ptr<Player>& player = GameServer::GetInstance().player; player && player->scoreRankStorageProxy)
    player->scoreRankStorageProxy->ActivityScoreChange(activityId, record.activityScore);
  Notify(MSG_ACTIVITY_REACH_POINT_NEW, activityId, score, screen, true);
  RequestRankScore(activityId);
  SendScoreBI(record, score);
}

void OperationalActivities::OnGetOrderScore(int activityId, int score, Cell, Vec3 screen) {
  const Ptr<ActivityBundle> bundle = Bundle(activityId);
  if (!bundle || !bundle->ActivityData || !bundle->ActivityInfo) return;
  const ActivityInfo& info = *bundle->ActivityInfo;
  ActivityData& record = *bundle->ActivityData;
  std::vector<Ptr<PointItem2>> reached;
  if (info.orderPointInnfo) {
    for (const Ptr<PointItem2>& item : info.orderPointInnfo->items) {
      if (NewlyReached(item->Score, record.activityScore, score)) reached.push_back(item);
    }
  }
  for (const Ptr<PointItem2>& item : reached) record.tiersOwed.push_back(item->DropId);
  record.activityScore += score;
  Save();
  Notify(MSG_ACTIVITY_REACH_POINT_NEW, activityId, score, screen, true);
  if (!reached.empty() && bundle->ActivityState == ActivityState::START && info.ActivityType == ActivityType::ORDER) {
    const Ptr<UIActivityModel> model = Make<UIActivityModel>();
    model->activityBundle = bundle;
    model->rewards2 = reached;
    model->toCache = true;
    UIManager::GetInstance().Open(UIDefine::UIActivityOrderStartView, model);
  }
  SendScoreBI(record, score);
}

void OperationalActivities::OnCompleteTask() {
  const Ptr<ActivityBundle> bundle = currentBundle;
  if (!bundle || !bundle->ActivityData || !bundle->ActivityInfo) return;
  ActivityData& record = *bundle->ActivityData;
  ++record.completeTaskCount;
  Save();
  Notify(MSG_ACTIVITY_REACH_REWARD, record.completeTaskCount);
  if (record.completeTaskCount < LEVEL_TASK_COUNT) return;
  if (const Ptr<MailPostController>& mail = GameServer::GetInstance().mailPost) {
    mail->SendMailByDrop(HeroicInstanceLevelID, bundle->ActivityInfo->TaskAwardDrop, MailPostData::GetMailBundleID(),
                         kTaskMailWrap);
  }
  ShowTip("活动提示标题1004", "活动提示内容1004");
}

void OperationalActivities::OnRepurchase(const Ptr<ActivityBundle>& bundle, int targetScore) {
  if (!bundle || !bundle->ActivityData) return;
  bundle->ActivityData->activityScore = targetScore;
  bundle->ActivityData->repurchase = true;
  Save();
}

void OperationalActivities::OnCloseReward(const Ptr<ActivityBundle>& bundle) {
  if (!bundle || !bundle->ActivityData) return;
  bundle->ActivityData->hateReward = true;
  bundle->ActivityState = ActivityState::CLOSE;
  Save();
}

void OperationalActivities::OnBettingDone(const Ptr<ActivityBundle>& bundle, const std::vector<int>& list) {
  if (!bundle || !bundle->ActivityData) return;
  ++bundle->ActivityData->bettingCount;
  bundle->ActivityData->doublleList = StorageList<int>(list);
  Save();
}

void OperationalActivities::OnBettingNoUse(const Ptr<ActivityBundle>& bundle) {
  if (!bundle || !bundle->ActivityData) return;
  bundle->ActivityData->doublleList = StorageList<int>();
  Save();
}

// A purchase that the store hands over before the activity is open here, as at a restart, is kept: the record takes
// the better track at once, and its reached rewards are paid when the activity's bundle is made.
void OperationalActivities::OnGetVip(int activityId) {
  const Ptr<ActivityBundle> bundle = Bundle(activityId);
  if (!bundle || !bundle->ActivityData || !bundle->ActivityInfo) {
    ActivityData& record = data->Get(activityId);
    if (record.isVip) return;
    record.isVip = true;
    if (std::ranges::find(data->vipToPay, activityId) == data->vipToPay.end()) data->vipToPay.push_back(activityId);
    Save();
    return;
  }
  if (bundle->ActivityData->isVip) return Save();
  bundle->ActivityData->isVip = true;
  ApplyVip(bundle);
}

void OperationalActivities::ApplyVip(const Ptr<ActivityBundle>& bundle) {
  const ActivityData& record = *bundle->ActivityData;
  if (const PointList* vip = bundle->ActivityInfo->VipPointInfo()) {
    for (const Ptr<PointItem>& item : vip->items) {
      if (item->Score <= record.activityScore) DropReward(*item, Cell(0));
    }
  }
  Save();
}

bool OperationalActivities::OnBuyGoldTicket(const Ptr<ActivityBundle>& bundle, Vec3 endPos, Vec3 startPos) {
  if (!bundle || !bundle->ActivityData) return false;
  ActivityData& record = *bundle->ActivityData;
  record.isVip = true;
  std::vector<Ptr<PointItem>> reached;
  if (bundle->ActivityInfo) {
    if (const PointList* vip = bundle->ActivityInfo->VipPointInfo()) {
      for (const Ptr<PointItem>& item : vip->items) {
        if (item->Score <= record.activityScore) reached.push_back(item);
      }
    }
  }
  for (const Ptr<PointItem>& item : reached) {
    Notify(MSG_SHOP_BUBBLE, UIShopBubbleType::SPRITE, item->TypeId, static_cast<int64_t>(item->Type), item->TypeNum,
           item->ToLocation, endPos, startPos);
  }
  Save();
  return !reached.empty();
}

}  // namespace fern
