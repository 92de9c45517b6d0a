/*
 * Stages the score ranking and the level race in set positions and registers the windows that show
 * them with the gallery. Running and Racing pass a made-up activity list, timed around the present
 * clock, through the game's own activity check, then overwrite state and time left on the
 * resulting bundle. Listed and StarList make the replies a ranking server would give. The samples
 * write to the shared player and server data, so set-up comes before opening a window, and changes
 * to an open window come last.
 */
#include "account/user.h"
#include "activities/messages.h"
#include "activities/operational_activities.h"
#include "activities/views/ui_activity_model.h"
#include "core/game_server.h"
#include "gallery/gallery.h"
#include "merge/drops/drop_entity_data.h"
#include "persistence/player.h"
#include "platform/app/clock.h"
#include "platform/scene/node.h"
#include "platform/widgets/scroll_view.h"
#include "ranking/level_activity_control.h"
#include "ranking/score_rank_storage_proxy.h"
#include "ranking/views/level_rank_view.h"
#include "ranking/views/ui_level_activity_view.h"
#include "ranking/views/ui_score_rank_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/popups/ui_replacement_reward_model.h"

namespace fern {
namespace {

// Times a hundred, this is the line_id of its activity and the tail of its group ids: 3201 gives
// 320100, as in "72002:320100". Change them together.
constexpr int kRanking = 3201;
constexpr int kRace = 3501;
constexpr int kHour = 3600;
// Rows pick a name by i % 10, so this must keep at least ten entries. Row 1 takes the second name
// and row 10 the first.
constexpr const char* kNames[] = {"Bramblebrook", "Tansydale",  "Willowfield", "Hazelford",  "Mossglen",
                                  "Rowanhill",    "Cloverholt", "Fennelmarsh", "Sorrelmere", "Junipershaw"};

ScoreRankStorageProxy& Store() { return *GameServer::GetInstance().player->scoreRankStorageProxy; }

// The ranking activity running, with this score.
Ptr<UIActivityModel> Running(int score, ActivityState state = ActivityState::START) {
  OperationalActivities& activities = *GameServer::GetInstance().operationalActivities;
  // Read once, so that every time in the list is offset from the same second.
  const int now = static_cast<int>(platform::Clock::UnixSeconds());
  ServerActivityDatas list{.server_timestamp = now};
  // The schedule puts the activity an hour past its start with 36 hours to its rewards, whichever
  // state the caller asks for.
  list.open.push_back({.act_id = kRanking,
                       .line_id = kRanking * 100,
                       .play_number = 3,
                       .preview_time = now - 2 * kHour,
                       .start_time = now - kHour,
                       .reward_time = now + 36 * kHour,
                       .close_time = now + 60 * kHour});
  // This has to come before Bundle, whose result is used below without a null check.
  activities.CheckActivity(list);
  const Ptr<ActivityBundle> bundle = activities.Bundle(kRanking);
  // Written after the check, so a sample can show REWARD although the list puts reward_time 36
  // hours ahead.
  bundle->ActivityState = state;
  // One second short of the full hours: 129,599 seconds, or 35:59:59.
  bundle->LeftTime = 36 * kHour - 1;
  bundle->ActivityData->activityScore = score;
  const Ptr<UIActivityModel> model = Make<UIActivityModel>();
  model->activityBundle = bundle;
  return model;
}

// A group of fifty with the player fifth.
void Listed(int place) {
  // The place must lie from 1 to 50; with any other, no row carries the player's own id.
  ScoreRankServerData reply{.code = 200};
  ScoreRankServerEntityData result{.info = ScoreRankCountInfo{.ttl = 540}, .rankingList = std::vector<ScoreRank>{}};
  for (int i = 1; i <= 50; ++i) {
    const bool self = i == place;
    // Scores fall by 30 a row, from 1570 in row 1 to 100 in row 50. A sample that shows the list
    // should give Running the score of the player's row, so that both agree.
    result.rankingList->push_back({.user_id = self ? std::string(User::GetUID()) : Format("r{0}", i),
                                   .nick_name = self ? std::string("Fernhollow") : std::string(kNames[i % 10]),
                                   .head_icon_id = 1 + i % 6,
                                   .ranking = i,
                                   .rank = 1 + i % 3,
                                   .score = 1600 - i * 30,
                                   .group_id = "72002:320100"});
  }
  reply.result = result;
  ScoreRankStorageProxy& store = Store();
  // The reply built above sets neither the grade nor the joined flag, so both are set by hand.
  store.SetGrading(2);
  store.GetEntity(kRanking).Join = true;
  store.AddServerData(kRanking, reply);
}

// The level race running, its first levels won with these stars.
Ptr<UIActivityModel> Racing(const std::vector<int>& stars, ActivityState state = ActivityState::START) {
  OperationalActivities& activities = *GameServer::GetInstance().operationalActivities;
  // Each sample starts a race of its own, owing nothing.
  LevelActivityControl& race = *GameServer::GetInstance().player->levelActivityControl;
  // Cleared before the delete message, so that whatever handles it finds a race not joined.
  race.RunTimeData().levelRankData->GetEntity(kRace).Join = false;
  Notify(MSG_ACTIVITY_DELETE_DATA, kRace, -1);
  const int now = static_cast<int>(platform::Clock::UnixSeconds());
  ServerActivityDatas list{.server_timestamp = now};
  list.open.push_back({.act_id = kRace,
                       .line_id = kRace * 100,
                       .play_number = 3,
                       .preview_time = now - 2 * kHour,
                       .start_time = now - kHour,
                       .reward_time = now + 50 * kHour,
                       .close_time = now + 60 * kHour});
  activities.CheckActivity(list);
  const Ptr<ActivityBundle> bundle = activities.Bundle(kRace);
  // START is sent even if the caller wants another state, since the levels below are won first and
  // the wanted state is written after them.
  Notify(MSG_ACTIVITY_CHANGE_STATE, kRace, ActivityState::START);  // sets the race's levels up again
  // Stars beyond the number of race levels are ignored, and an empty list wins nothing.
  for (size_t i = 0; i < stars.size() && i < race.GetAllLevelIds().size(); ++i) {
    const int level = race.GetAllLevelIds()[i];
    // A level that already has stars keeps them, and its entry in the list is passed over.
    if (race.GetLevelTotalStarNum(level) > 0) continue;
    race.SetOnGoingLevel(true, level);
    // The run's time is set before the level is completed: 40 seconds for the first level, then 57
    // and 74.
    race.SetLevelCurrUseTime(level, 40.0f + 17.0f * static_cast<float>(i));
    race.OnLevelComplete(level, stars[i]);
  }
  race.GetNewUnlockLevelId();
  bundle->ActivityState = state;
  bundle->LeftTime = 50 * kHour - 1;
  const Ptr<UIActivityModel> model = Make<UIActivityModel>();
  model->activityBundle = bundle;
  return model;
}

// A star ranking of fifty with the player at this place.
LevelRankServerData StarList(int place, int stars) {
  // Unlike Listed, this stores nothing; the caller hands the reply to the window's own controller.
  LevelRankServerData reply{.code = 200};
  LevelRankServerEntityData result{.info = LevelRankCountInfo{.ttl = 480}, .rankingList = std::vector<LevelRank>{}};
  for (int i = 1; i <= 50; ++i) {
    const bool self = i == place;
    // The other rows lose a star every third place, by whole division: 18 in rows 1 and 2, 17 in
    // row 3, 2 in row 50. The floor of one would first matter at row 51. The player's row takes
    // the stars passed in.
    result.rankingList->push_back({.user_id = self ? std::string(User::GetUID()) : Format("r{0}", i),
                                   .nick_name = self ? std::string("Fernhollow") : std::string(kNames[i % 10]),
                                   .head_icon_id = 1 + i % 6,
                                   .ranking = i,
                                   .star_num = self ? stars : std::max(1, 18 - i / 3),
                                   .play_time_long = 120 + i * 37,
                                   .group_id = "71010:350100"});
  }
  reply.result = result;
  return reply;
}

// Null if the panel is of another type, so callers test it. The raw pointer does not keep the
// window alive.
UILevelActivityView* RaceWindow() {
  return dynamic_cast<UILevelActivityView*>(UIManager::GetInstance().GetPanelView(UIDefine::UILevelActivityView).Get());
}

}  // namespace

void AddRankingSamples(Gallery& gallery) {
  // Below the joining score.
  gallery.Add(UIDefine::UIScoreRankView, [] { return Running(12); });
  // Over, below the joining score: it says why it leaves the island.
  gallery.Add("UIScoreRankView.ended", [] { return Running(12, ActivityState::REWARD); });
  // Joined, and the group's list shown at the player's own row.
  gallery.Add("UIScoreRankView.list", [] {
    // Row 5 scores 1600 - 5 * 30 = 1450, the same as the activity's score.
    const Ptr<UIActivityModel> model = Running(1450);
    Listed(5);
    UIManager::GetInstance().Open(UIDefine::UIScoreRankView, model);
    const Ptr<UIScoreRankView> view =
        UIManager::GetInstance().GetPanelView(UIDefine::UIScoreRankView).As<UIScoreRankView>();
    // The state machine is reached through the view, so the window must be open by now.
    if (view && view->StateMachine()) view->StateMachine()->ChangeState(RankState::Join);
  });
  // Scrolled to the top of the list, the player's row far below: their row pinned under the list.
  gallery.Add("UIScoreRankView.pinned", [] {
    // Again the score of the player's row: 1600 - 34 * 30 = 580.
    const Ptr<UIActivityModel> model = Running(580);
    Listed(34);
    UIManager::GetInstance().Open(UIDefine::UIScoreRankView, model);
    const Ptr<UIScoreRankView> view =
        UIManager::GetInstance().GetPanelView(UIDefine::UIScoreRankView).As<UIScoreRankView>();
    if (!view || !view->StateMachine()) return;
    view->StateMachine()->ChangeState(RankState::Join);
    // Scrolled only after the change to Join, which would otherwise bring the list to the player's
    // own row.
    if (const Ref<platform::Node> list = view->m_uiPanelObject->Find("Panel/BG/Join/ScrollView"))
      list->GetComponent<platform::ScrollView>()->SetNormalizedPosition(Vec2(0, 1));
  });
  gallery.Add(UIDefine::UIScoreRankRewardView, [] {
    const Ptr<UIActivityModel> model = Running(1450, ActivityState::REWARD);
    Listed(2);
    Store().ActivityId = kRanking;
    // Repeats the place given to Listed; keep the two equal.
    Store().GetEntity(kRanking).Rank = 2;
    Store().GetEntity(kRanking).RewardReceive = false;
    return model;
  });
  gallery.Add(UIDefine::UIScoreRankGradingChangeView, [] {
    // The model is dropped, as this window is opened without one; the call is made for the
    // activity it sets up.
    Running(1450, ActivityState::REWARD);
    Listed(4);
    Store().ActivityId = kRanking;
    Store().GetEntity(kRanking).Rank = 4;
    UIManager::GetInstance().Open(UIDefine::UIScoreRankGradingChangeView);
  });
  gallery.Add(UIDefine::UIScoreRankGradingView, [] {
    const Ptr<UIActivityModel> model = Running(40);
    // Listed, which would set grade 2, is not called here, so the grade is set directly.
    Store().SetGrading(3);
    return model;
  });
  // The level race's key shop, two of its first offer bought.
  gallery.Add(UIDefine::UINewLevelActivityShopView, [] {
    LevelActivityControl& race = *GameServer::GetInstance().player->levelActivityControl;
    // With two already bought nothing more is purchased, so running the sample again does not
    // raise the count.
    if (race.GetLevelActivityShopBuyTimes(1) < 2) {
      race.BuyLevelActivityShopOnceTime(1);
      race.BuyLevelActivityShopOnceTime(1);
    }
    UIManager::GetInstance().Open(UIDefine::UINewLevelActivityShopView);
  });
  // The level race below the stars that join its ranking.
  gallery.Add(UIDefine::UILevelActivityView, [] { return Racing({2}); });
  // The race over, for a player whose stars did not join its ranking.
  gallery.Add("UILevelActivityView.ended", [] { return Racing({}, ActivityState::REWARD); });
  // Joined: the group's star list, and the star track with its first stages reached.
  gallery.Add("UILevelActivityView.list", [] {
    // The stars add up to 3 + 3 + 2 = 8, the number given to StarList for the player's row.
    const Ptr<UIActivityModel> model = Racing({3, 3, 2});
    UIManager::GetInstance().Open(UIDefine::UILevelActivityView, model);
    if (UILevelActivityView* window = RaceWindow()) {
      LevelRankController& ranking = window->RankView().Controller();
      // The list goes in before the change to Join, so that it is there when that state is
      // entered.
      ranking.AddServerData(kRace, StarList(7, 8));
      window->RankView().StateMachine()->ChangeState(RankState::Join);
    }
  });
  gallery.Add(UIDefine::UINewLevelActivityProfileView);
  // The race's prize for second place.
  gallery.Add(UIDefine::UILevelRankRewardView, [] {
    const Ptr<UIActivityModel> race = Racing({3, 3, 3}, ActivityState::REWARD);
    // Fetched after Racing, which sends the message that deletes the race's old data.
    LevelRankEntityData& entry =
        GameServer::GetInstance().player->levelActivityControl->RunTimeData().levelRankData->GetEntity(kRace);
    entry.GroupIds = "71010:350100";
    entry.Rank = 2;
    entry.RewardReceive = false;
    const Ptr<UILevelRankModel> model = Make<UILevelRankModel>();
    model->activityBundle = race->activityBundle;
    // The part of GroupIds before the colon, as a number.
    model->groupId = 71010;
    // Points into the player's own race data rather than to a copy, so that entry must outlive the
    // model's use of it.
    model->entityData = &entry;
    return model;
  });
  // What a ranking paid for the player when its rewards were never taken.
  gallery.Add(UIDefine::UIPopReplacementRewardView, [] {
    const Ptr<UIReplacementRewardModel> model = Make<UIReplacementRewardModel>();
    model->infoKey = "排行榜界面文字key15";
    DropEntityData diamonds;
    diamonds.DropItem(1002, 1002, 20);
    DropEntityData crate;
    crate.DropItem(1, 20904, 1);
    DropEntityData gold;
    gold.DropItem(1013, 1013, 40);
    // Three separate entities of one drop each, not one entity with three drops.
    model->dataList = {diamonds, crate, gold};
    return model;
  });
}

}  // namespace fern
