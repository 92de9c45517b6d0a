#include "tests/safety/kill_scenes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <tuple>

#include "activities/operational_activities.h"
#include "activities/views/ui_activity_model.h"
#include "activitylevel/new_activity_task_control.h"
#include "ai/energy/physical_proxy.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"
#include "checkin_mail/messages.h"
#include "cloudstore/database/sqlite_helper.h"
#include "config/table_row.h"
#include "core/bus/message.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/score/rewarded_score_system.h"
#include "core/score/score_system_control.h"
#include "core/states/game_control.h"
#include "illustration/illustration_runtime_controller.h"
#include "illustration/views/ui_illustration_model.h"
#include "level/level_persistent_controller.h"
#include "level/level_persistent_data.h"
#include "level/messages.h"
#include "map/cell_state.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "newhome/tasks/new_homeland_task_control.h"
#include "newhome/tasks/task_icon.h"
#include "packs/activity_shop_proxy.h"
#include "persistence/levels/level.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/coin_type.h"
#include "platform/app/files.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/toggle.h"
#include "playtest/playtest.h"
#include "progression/level_control.h"
#include "ranking/level_activity_control.h"
#include "ranking/level_rank_data.h"
#include "ranking/rank_reward_tools.h"
#include "ranking/views/level_rank_view.h"
#include "ranking/views/ui_level_activity_view.h"
#include "services/mail_stand_in.h"
#include "services/stand_ins.h"
#include "shop/messages.h"
#include "shop/shop_in_bubble_data.h"
#include "sprites/base_sprite.h"
#include "sprites/data/bubble_sprite_data.h"
#include "sprites/data/sprite_archive_data.h"
#include "sprites/sprite_proxy.h"
#include "tasks/daily/daily_task_control.h"
#include "tasks/task_model.h"
#include "tasks/views/ui_daily_task_view.h"
#include "tests/safety/random_play.h"
#include "tests/support/console.h"
#include "tests/support/daisy_dell.h"
#include "tests/support/map_queries.h"
#include "tests/support/views.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_model.h"
#include "ui/core/virtual_main_view.h"

namespace fern {
namespace {

using Json = nlohmann::json;
using platform::Files;
namespace fs = std::filesystem;
using namespace GameConstants;

constexpr int64_t kFirstMorning = 1'767'607'200;  // when a play test's clock begins
constexpr int kDay = 86400;
constexpr int kTide = 3101;  // the level activity on its own map
constexpr int kTidesMap = 9101;
constexpr int kFair = 3402;  // an activity on a map of its own, with the other activities' main screen
constexpr int kRace = 3501;  // the level race, on the new homeland
constexpr int kTulipTerrace = 202;
constexpr int kDiamondPack = 101;  // 80 diamonds, on the shop's first page
constexpr int kPackDiamonds = 80;
constexpr int kShopBubble = 10;
constexpr int kMailGold = 25;
constexpr int kMailDiamonds = 3;
constexpr int kPorridge = 118001;  // a served dish, which pays its customer's coins when tapped
constexpr int kDishCoins = 60;
constexpr int kSprout = 20201;             // merges of it count for no daily task but the one of any ten merges
constexpr char kAnyTenMerges[] = "20002";  // that daily task, which comes every day
constexpr int kTulipsScore = 20;           // the home level's score of the tulip that wins the terrace
constexpr int kTideBottle = 50103;         // the discount pack of the level activity drops two of each
constexpr int kStarfish = 50202;
constexpr int kDiscountPack = 3111;  // two a day, for 40 diamonds
constexpr int kDiscountPrice = 40;
constexpr char kLedger[] = "grants-ledger.json";
constexpr char kCards[] = "UIEntranceView/Panel/CardPanel/Scroll View/Viewport/Content/";
constexpr char kHomeWorldMap[] = "UIHeroInstanceView/Panel/Content_RB/btn_WorldMap";

int State() { return GameControl::GetCurrentStateId(); }

// Closes what has opened over the mode's main screen: the offers, tips and task popups that come up by themselves.
// An activity's map has one of two main screens, the level activity's or every other's: the views of both stay.
void ClosePopups(Playtest& game) {
  const auto inMainScreen = [](const std::string& view) {
    return std::ranges::any_of(std::array{false, true}, [&](bool levelActivity) {
      const VirtualMainView* main = VirtualMainView::Of(State(), levelActivity);
      return main && std::ranges::find(main->viewNames, view) != main->viewNames.end();
    });
  };
  for (const std::string& view : UIManager::GetInstance().OpenViewNames()) {
    if (!inMainScreen(view)) UIManager::GetInstance().Close(view);
  }
  game.Frames(2);
}

// A tap on a button of the main screen; a popup that came up over it is put away first, as a player would.
void TapThrough(Playtest& game, std::string_view path) {
  for (int tries = 0; tries < 3; ++tries) {
    try {
      return game.Tap(path);
    } catch (const Error& error) {
      if (std::string_view(error.what()).find("a tap would land on") == std::string_view::npos) throw;
    }
    ClosePopups(game);
    game.Wait(0.5f);
  }
  game.Tap(path);
}

std::string Card(std::string_view card) { return Format("{0}{1}/Bg/ButtonPanel/btn_Go", kCards, card); }

void WaitForState(Playtest& game, int state) {
  game.WaitUntil(Format("state {0}", state), [state] { return State() == state; }, 60);
  game.Wait(2);
}

// The map chooser, from a mode's world-map button, and one of its cards' go. The activities' cards follow the home
// maps' and come into sight by a swipe along the list.
void GoByChooser(Playtest& game, std::string_view worldMap, std::string_view card, bool scroll = false) {
  TapThrough(game, worldMap);
  WaitForView(game, UIDefine::UIEntranceView);
  game.Wait(1);
  // The list keeps where it was left: a swipe the other way brings the home maps' cards back.
  game.DragAt(scroll ? Vec2{1500, 540} : Vec2{300, 540}, scroll ? Vec2{300, 540} : Vec2{1500, 540});
  game.Wait(1);
  game.Tap(Card(card));
}

void BackHome(Playtest& game, std::string_view worldMap) {
  CleanScreen(game);
  GoByChooser(game, worldMap, "FirstHomeCard");
  WaitForState(game, GAME_STATE_HEROIC_INSTANCE);
  CleanScreen(game);
}

void RaiseHomeLevelTo(int level) {
  const ScoreSystem& home = *GameServer::GetInstance().player->scoreSystem->scoreSystem_HeroicInstance;
  const int needed = home.GetTargetLevelMinScore(level) - Coins(ToNumber(CoinTypeEnum::Score_Heroic));
  if (needed > 0) {
    CoinHelper::OperationNumber(CoinTypeEnum::Score_Heroic, needed, MonitorOperation::Plus, BI::ObtainPath{0});
  }
}

std::unique_ptr<SQLiteHelper> WebDatabase() {
  return std::make_unique<SQLiteHelper>(services::StandIns::Current().Folder() / "web.sqlite");
}

// The shop's bubbles that wait in the open map's save because the map holds as many bubbles as it may: each comes out
// as one goes.
int WaitingShopBubbles() {
  GameServer& server = GameServer::GetInstance();
  const int levelId = server.player ? server.player->GetCurrentLevelID().value_or(0) : 0;
  const Ptr<Persistence::Level> level =
      levelId && server.levelPersist ? server.levelPersist->GetLevel(levelId) : nullptr;
  if (!level || !level->dataController || !level->dataController->data) return 0;
  const SpriteArchiveData& sprites = *level->dataController->data->spriteArchiveData;
  return static_cast<int>(std::ranges::count_if(sprites.BubbleDataList, [](const Ptr<BubbleSpriteData>& bubble) {
    return bubble->ID == kShopBubble && !bubble->IsCreate;
  }));
}

// The goods still in the window of the shop's bubble, which gives them to the map as it closes.
int GoodsInTheWindow() {
  int pending = 0;
  Notify(MSG_SHOP_BUBBLE_DATA, Action<Ptr<ShopInBubbleData>>::Unowned([&](Ptr<ShopInBubbleData> data) {
           if (data) pending = static_cast<int>(data->_itemDataList.size());
         }));
  return pending;
}

int ShopBubbleGoods() { return GoodsInTheWindow() + CountOf(kShopBubble) + WaitingShopBubbles(); }

// The goods inside the shop's bubbles, wherever they are, where one bubble may hold several: in the window, in the
// bubbles on the map, and in those that wait in the map's save.
int GoodsInsideShopBubbles() {
  int goods = 0;
  Notify(MSG_SHOP_BUBBLE_DATA, Action<Ptr<ShopInBubbleData>>::Unowned([&](Ptr<ShopInBubbleData> data) {
           if (!data) return;
           for (const Ptr<ShopBubbleItemData>& bubble : data->_itemDataList) {
             goods += static_cast<int>(bubble->_itemList.size() + bubble->_idList.size());
           }
         }));
  if (const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy) {
    for (const Ptr<BaseSprite>& sprite : sprites->GetSprites(kShopBubble)) {
      if (const Ptr<BubbleSpriteData> bubble = sprite->Record().As<BubbleSpriteData>()) {
        goods += static_cast<int>(bubble->ItemDataList.size());
      }
    }
  }
  GameServer& server = GameServer::GetInstance();
  const int levelId = server.player ? server.player->GetCurrentLevelID().value_or(0) : 0;
  const Ptr<Persistence::Level> level =
      levelId && server.levelPersist ? server.levelPersist->GetLevel(levelId) : nullptr;
  if (level && level->dataController && level->dataController->data) {
    for (const Ptr<BubbleSpriteData>& bubble : level->dataController->data->spriteArchiveData->BubbleDataList) {
      if (bubble->ID == kShopBubble && !bubble->IsCreate) goods += static_cast<int>(bubble->ItemDataList.size());
    }
  }
  return goods;
}

// The pretend store's orders: every one that the scenes make is paid at once.
int PaidOrders() {
  const std::optional<std::string> text = Files::Read(Files::DataFolder() / "pretend_store.json");
  if (!text) return 0;
  const Json store = Json::parse(*text, nullptr, false);
  if (!store.is_object()) throw Error("the pretend store's file cannot be read");
  return store.value("next", 1) - 1;
}

// The web service's check-in cycle for the player, and the days of its free track that it has handed out. A new cycle
// begins with none: the service forgets the days of the one before.
struct Cycle {
  int64_t version = 0;
  int days = 0;
};

Cycle CheckInCycle(SQLiteHelper& database) {
  const auto rows = database.ExecuteQuery("SELECT version, received FROM checkin_players");
  if (rows.empty()) return {};
  const Json received = Json::parse(SQLiteHelper::TextOf(rows.front(), "received").value_or("[[],[]]"), nullptr, false);
  if (!received.is_array() || received.empty()) throw Error("the check-in's days cannot be read");
  const int64_t version = TryParseLong(SQLiteHelper::TextOf(rows.front(), "version").value_or("0")).value_or(0);
  return {version, static_cast<int>(received[0].size())};
}

int DaysCheckedIn() { return CheckInCycle(*WebDatabase()).days; }

// The currencies of the mails whose goods the web service has handed out: diamonds, then the island's gold.
std::vector<int> MailGoodsSent() {
  std::vector<int> sent{0, 0};
  for (const auto& row : WebDatabase()->ExecuteQuery("SELECT items FROM mails WHERE is_receive_items = 1")) {
    const Json items = Json::parse(SQLiteHelper::TextOf(row, "items").value_or("[]"), nullptr, false);
    for (const Json& item : items.is_array() ? items : Json::array()) {
      const int64_t type = item.value("type", int64_t{0});
      if (type == GAMEOBJECT_FIGURE_DIAMOND) sent[0] += item.value("num", 0);
      if (type == GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT) sent[1] += item.value("num", 0);
    }
  }
  return sent;
}

std::string_view Name(Grant grant) {
  switch (grant) {
    case Grant::Purchase: return "purchase";
    case Grant::CheckIn: return "check-in";
    case Grant::Mail: return "mail";
    case Grant::Dish: return "a served dish";
    case Grant::DailyTask: return "a daily task";
    case Grant::LevelWin: return "a level won";
    case Grant::BookPage: return "a book page";
    case Grant::DiscountPack: return "the discount pack";
    case Grant::RaceStages: return "the race's star prizes";
  }
  return "";
}

// Where the dish of the round lies: the customers' own orders bring dishes of the same kind onto the map by themselves.
std::optional<Cell> dishAt;

int HomeLevel() { return GameServer::GetInstance().player->scoreSystem->HeroicInstanceLevel(); }

int DailyTasksReceived() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return static_cast<int>(std::ranges::count_if(player->dailyTaskControl->GetDailyTasks(), [](const auto& task) {
    return task && task->taskStuta == TaskStuta::Received;
  }));
}

LevelActivityControl& Race() { return *GameServer::GetInstance().player->levelActivityControl; }
LevelRankEntityData& RaceEntry() { return Race().RunTimeData().levelRankData->GetEntity(kRace); }

int DiscountsBought() { return ActivityShopProxy::Current()->GetDiscountBuyTimes(kTide, kDiscountPack); }

// A task that a gesture completes may owe its award until its popup is tapped, or the game quits: what is owed is
// the player's already.
int OwedTaskAwards(int64_t figure) {
  const Player& player = *GameServer::GetInstance().player;
  int owed = 0;
  const auto add = [&](std::string_view table, int taskId) {
    for (int slot = 0; slot < 3; ++slot) {
      const TaskReward reward = TaskRewardOf(table, taskId, slot);
      if (reward.Given() && reward.type == figure) owed += reward.amount;
    }
  };
  for (const auto& [activity, chain] : player.newActivityTaskControl->Record().dic_Tasks) {
    if (chain) {
      for (const int id : chain->rewardOwedTaskIds) add(NewActivityTaskControl::kTable, id);
    }
  }
  if (const NewHomelandTaskData* home = player.newHomeTaskControl->Record()) {
    for (const int id : home->RewardOwedTaskIds) add("table_task_newhome", id);
  }
  return owed;
}

// What each of the game's own rewards changes, the mark that it was taken last.
std::vector<int> Held(Grant grant) {
  const int gold = Coins(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT) + OwedTaskAwards(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT);
  const int diamonds = Coins(GAMEOBJECT_FIGURE_DIAMOND) + OwedTaskAwards(GAMEOBJECT_FIGURE_DIAMOND);
  switch (grant) {
    case Grant::Dish: return {gold, dishAt && TableIdAt(*dishAt) == kPorridge ? 1 : 0};
    case Grant::DailyTask:
      return {gold, Coins(1014), Coins(1015), diamonds, Coins(1031), Coins(1002), DailyTasksReceived()};
    // Not the gold: a win completes the activities' tasks that count wins, whose awards come with it.
    case Grant::LevelWin:
      return {Coins(ToNumber(CoinTypeEnum::Score_Heroic)), HomeLevel(), diamonds,
              GameServer::GetInstance().player->levelControl->GetLevelPassCount(kTulipTerrace)};
    case Grant::BookPage: return {gold, diamonds, IllustrationRuntimeController::Get().GetTouchedCount()};
    case Grant::DiscountPack: return {diamonds, CountOf(kTideBottle), CountOf(kStarfish), DiscountsBought()};
    case Grant::RaceStages: return {RaceEntry().StageReceivedMax, GoodsInsideShopBubbles(), gold, diamonds};
    default: return {};
  }
}

bool Local(Grant grant) { return grant >= Grant::Dish; }

}  // namespace

std::pair<std::vector<int>, std::vector<int>> Tally(Grant grant) {
  switch (grant) {
    case Grant::Purchase: return {{Coins(GAMEOBJECT_FIGURE_DIAMOND)}, {kPackDiamonds * PaidOrders()}};
    case Grant::CheckIn: return {{ShopBubbleGoods()}, {DaysCheckedIn()}};
    case Grant::Mail:
      return {{Coins(GAMEOBJECT_FIGURE_DIAMOND), Coins(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT)}, MailGoodsSent()};
    default: return {Held(grant), {}};
  }
}

namespace {

// At a save point, just before the gesture that grants.
// The web service's answer to the grant has reached the game and been handled.
void NoteAnswered() {
  const std::optional<std::string> text = Files::Read(Files::DataFolder() / kLedger);
  Json ledger = Json::parse(text.value_or("{}"), nullptr, false);
  if (!ledger.is_object()) return;
  ledger["answered"] = true;
  if (!Files::Write(Files::DataFolder() / kLedger, ledger.dump())) throw Error("cannot write the ledger");
}

void NoteBeforeGrant(Grant grant, const std::function<void()>& savePoint) {
  savePoint();
  const auto [held, sent] = Tally(grant);
  Json ledger{{"grant", static_cast<int>(grant)}, {"held", held}, {"sent", sent}};
  if (grant == Grant::CheckIn) ledger["cycle"] = CheckInCycle(*WebDatabase()).version;
  if (!Files::Write(Files::DataFolder() / kLedger, ledger.dump())) throw Error("cannot write the ledger");
}

// At a save point, just before the gesture that takes one of the game's own rewards: what the player holds, and what
// they must hold once it is taken. A restart must find one or the other. `otherwise` gives other forms of the reward
// taken whole: a currency that waits in a shop bubble counts as one good there until the bubble gives it out.
void NoteBeforeReward(Grant grant, const std::vector<int>& change, const std::function<void()>& savePoint,
                      const std::vector<std::vector<int>>& otherwise = {}) {
  savePoint();
  const std::vector<int> held = Held(grant);
  std::vector<std::vector<int>> forms{change};
  forms.insert(forms.end(), otherwise.begin(), otherwise.end());
  Json paid = Json::array();
  for (const std::vector<int>& form : forms) {
    std::vector<int> figures = held;
    for (size_t figure = 0; figure < figures.size() && figure < form.size(); ++figure) figures[figure] += form[figure];
    paid.push_back(figures);
  }
  Json ledger{{"grant", static_cast<int>(grant)}, {"held", held}, {"paid", paid}};
  if (grant == Grant::Dish && dishAt) ledger["cell"] = {dishAt->x, dishAt->y};
  if (!Files::Write(Files::DataFolder() / kLedger, ledger.dump())) throw Error("cannot write the ledger");
}

// Whether the figures are those of the reward taken whole, in any of its forms.
bool TakenWhole(const Json& ledger, const std::vector<int>& figures) {
  for (const Json& form : ledger.value("paid", Json::array())) {
    if (form.get<std::vector<int>>() == figures) return true;
  }
  return false;
}

// The reward taken in full, as the ledger says it must be, within a few seconds of the gesture.
void ExpectPaid(Playtest& game, Grant grant) {
  const Json ledger = Json::parse(Files::Read(Files::DataFolder() / kLedger).value_or("{}"), nullptr, false);
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (!TakenWhole(ledger, Held(grant)) && std::chrono::steady_clock::now() < giveUp) game.Frames(1);
  if (!TakenWhole(ledger, Held(grant))) {
    throw std::runtime_error(Format("{0} paid {1} where {2} was due", Name(grant), Json(Held(grant)).dump(),
                                    ledger.value("paid", Json::array()).dump()));
  }
}

// Rounds.

// Now and then the player closes the game a moment after a claim, while its answer is on its way; the run waits, quit,
// for its kill.
void QuitNowAndThen(Playtest& game, std::mt19937_64& random) {
  if (random() % 4 != 0) return;
  game.Frames(static_cast<int>(random() % 6));
  MarkAClaimOrAQuit();
  game.Quit();
  for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

void PlayTheNewHomeland(Playtest& game, std::mt19937_64& random, const std::function<void()>& savePoint) {
  RandomPlay(game, random, 1 + static_cast<int>(random() % 3));
  if (random() % 3 == 0) game.Wait(static_cast<float>(random() % 12));
  savePoint();
}

void PlayTheHomeland(Playtest& game, std::mt19937_64& random, const std::function<void()>& savePoint) {
  game.Monkey(10 + static_cast<int>(random() % 20));
  if (random() % 3 == 0) game.Wait(static_cast<float>(random() % 12));
  savePoint();
}

void OpenShop(Playtest& game) {
  game.WaitUntil("the shop's button", [&] { return game.Find("UIHeroInstanceView/btn_Shop")->ActiveInHierarchy(); });
  TapThrough(game, "UIHeroInstanceView/btn_Shop");
  constexpr char kTab[] = "UIShopView_new/Panel/Bg/TabBar/TabItem_1";
  const auto cardsIn = [&] { return game.Find(kTab)->GetComponent<platform::Toggle>()->Interactable(); };
  game.Wait(0.5f);
  game.WaitUntil("the first page's cards", cardsIn);
  game.Tap(kTab);
  game.Wait(0.1f);
  game.WaitUntil("the page's cards", cardsIn);
}

// Eighty diamonds for money, paid in the pretend store's sheet.
void BuyDiamonds(Playtest& game, std::mt19937_64&, const std::function<void()>& savePoint) {
  OpenShop(game);
  game.Tap(Format("UIShopView_new/Panel/Bg/Pages/TabScrollPanel_1/Content/{0}/Content/BuyButton", kDiamondPack));
  WaitForView(game, UIDefine::UIPretendStoreView);
  NoteBeforeGrant(Grant::Purchase, savePoint);
  MarkAClaimOrAQuit();
  game.Tap("UIPretendStoreView/Panel/BtnGroup/btn_Pay");
  game.WaitUntil("the sheet closes", [] { return !IsOpen(UIDefine::UIPretendStoreView); });
  game.Wait(3);
  CleanScreen(game);
  savePoint();
}

// Today's day of the check-in, once a run; later rounds wait and save.
void CheckInToday(Playtest& game, std::mt19937_64& random, const std::function<void()>& savePoint) {
  if (OpenCheckIn(game)) {
    NoteBeforeGrant(Grant::CheckIn, savePoint);
    // The game says so as it handles the service's word that the day is the player's.
    static bool accepted = false;
    static const bool listening = [] {
      AddEventListener(MSG_CHECKIN_REFRESHCHECKGATEREDPOINT, Action<>::Unowned([] { accepted = true; }));
      return true;
    }();
    (void)listening;
    accepted = false;
    const int held = ShopBubbleGoods();
    MarkAClaimOrAQuit();
    game.Tap("UICheckInView/btn_Receive");
    QuitNowAndThen(game, random);
    // Answered only once the game has handled the answer: on a busy machine it can take longer than any pause that the
    // round would make, and a kill before it is the loss that only the answer could have told of.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!accepted && std::chrono::steady_clock::now() < giveUp) game.Frames(1);
    if (accepted) {
      if (ShopBubbleGoods() <= held) throw std::runtime_error("the check-in's day was handed out, but no good came");
      NoteAnswered();
    }
    game.Wait(1);
    game.Tap("UICheckInView/btn_Close");
    game.Wait(3);
  } else {
    game.Wait(2);
  }
  CleanScreen(game);
  savePoint();
}

// Mail from the operator, with goods, taken from the mailbox.
void TakeMailGoods(Playtest& game, std::mt19937_64& random, const std::function<void()>& savePoint) {
  PostMailAndOpenTheMailbox(game);
  NoteBeforeGrant(Grant::Mail, savePoint);
  MarkAClaimOrAQuit();
  game.Tap("UIMailView/btn_TakeItAll");
  QuitNowAndThen(game, random);
  game.WaitUntil("the gifts", [] { return IsOpen(UIDefine::UIMailRewardView); });
  NoteAnswered();
  game.Wait(2);
  CleanScreen(game);
  savePoint();
}

void ToThePetsIslandAndBack(Playtest& game, std::mt19937_64& random, const std::function<void()>& savePoint) {
  GoByChooser(game, kHomeWorldMap, "SecondHomeCard");
  WaitForState(game, GAME_STATE_PETS_EDEN);
  game.Monkey(static_cast<int>(random() % 10));
  savePoint();
  BackHome(game, "UIPetsEdenView/Panel/Content_RB/btn_WorldMap");
  savePoint();
}

void ToTheDecorationAndBack(Playtest& game, std::mt19937_64& random, const std::function<void()>& savePoint) {
  GoByChooser(game, kHomeWorldMap, "HomeDecorationCard");
  WaitForState(game, GAME_STATE_RENOVATION);
  game.Monkey(static_cast<int>(random() % 10));
  savePoint();
  BackHome(game, "UIRenovationView/btn_WorldMap");
  savePoint();
}

void ToTheActivitysMapAndBack(Playtest& game, std::mt19937_64& random, const std::function<void()>& savePoint) {
  GoByChooser(game, kHomeWorldMap, Format("Activity{0}", kTide), true);
  WaitForState(game, GAME_STATE_ACTIVITYLEVEL);
  CleanScreen(game);
  game.Monkey(static_cast<int>(random() % 10));
  savePoint();
  BackHome(game, "UIActivityMainView/Panel/RightDown/btn_WorldMap");
  savePoint();
}

void ToTheFairsMapAndBack(Playtest& game, std::mt19937_64& random, const std::function<void()>& savePoint) {
  GoByChooser(game, kHomeWorldMap, Format("Activity{0}", kFair), true);
  WaitForState(game, GAME_STATE_ACTIVITYLEVEL);
  CleanScreen(game);
  game.Monkey(static_cast<int>(random() % 10));
  savePoint();
  BackHome(game, "UIActivityMainNewView/Content_RB/btn_WorldMap");
  savePoint();
}

void EnoughStamina() {
  if (GameServer::GetInstance().player->physical->Physical() < 10) {
    CoinHelper::OperationNumber(GAMEOBJECT_FIGURE_PHYSICAL_VALUE, 10, MonitorOperation::Plus, BI::ObtainPath{0});
  }
}

// In a level: a few gestures, and the way out that gives it up.
void PlayALevelAndGiveUp(Playtest& game, std::mt19937_64& random, const std::function<void()>& savePoint) {
  game.Wait(1);
  game.Monkey(static_cast<int>(random() % 10));
  savePoint();
  if (State() == GAME_STATE_LEVEL) {
    CleanScreen(game);
    TapThrough(game, "UILevelView/LeftUp/btn_Close");
    game.Wait(1);
    game.Tap("UIExitLevelView/btn_Exit");
  }
  WaitForState(game, GAME_STATE_HEROIC_INSTANCE);
  CleanScreen(game);
  savePoint();
}

void WaitForTheLevel(Playtest& game) {
  game.WaitUntil("the level", [] { return State() == GAME_STATE_LEVEL && IsOpen(UIDefine::UILevelView); }, 60);
}

// A level from its popup.
void ALevel(Playtest& game, std::mt19937_64& random, const std::function<void()>& savePoint) {
  EnoughStamina();
  UIManager::GetInstance().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(kTulipTerrace));
  game.Wait(1);
  game.Tap("UILevelMsgView/btn_Begin");
  WaitForTheLevel(game);
  PlayALevelAndGiveUp(game, random, savePoint);
}

// The race's level that the path stands on, from the race's button on the new homeland: the path brings its highest
// open level into sight, and the first levels, once won, scroll away below it.
void ARaceLevel(Playtest& game, std::mt19937_64& random, const std::function<void()>& savePoint) {
  EnoughStamina();
  TapThrough(game, "UIActivityGateView/ActivityGate_Race/Btn");
  WaitForView(game, UIDefine::UILevelActivityView);
  game.Wait(1);
  const std::vector<int>& levels = Race().GetAllLevelIds();
  int highest = 0;
  for (int at = 0; at < static_cast<int>(levels.size()); ++at) {
    if (Race().LevelActivityLevelIsUnlocked(levels[at])) highest = at;
  }
  game.Tap(Format(
      "UILevelActivityView/Panel/LevelActivitySelectionView/Scroll View/Viewport/Content/BtnsPanel/btn_{0}/LevelBtn/"
      "btn_Level",
      highest));
  WaitForView(game, UIDefine::UILevelMsgView);
  game.Wait(1);
  game.Tap("UILevelMsgView/btn_Begin");
  WaitForTheLevel(game);
  PlayALevelAndGiveUp(game, random, savePoint);
}

// Takes off the map, as the shovel does, what the rounds of a scene have put there and left.
void ClearAway(int firstTableId, int lastTableId) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (!sprites) return;
  for (int tableId = firstTableId; tableId <= lastTableId; ++tableId) {
    for (const Ptr<BaseSprite>& sprite : sprites->GetSprites(tableId)) Notify(MSG_SPRITE_DESTROY, sprite->SpriteID());
  }
}

// Cells where nothing put was born, which the rounds leave alone from then on.
std::vector<Cell> barren;

// A free cell of healthy ground, nearest the middle, where something put has not failed to be born.
std::optional<Cell> AnyFreeCell() {
  const Ptr<TreasureProxy>& occupancy = GameServer::GetInstance().treasureProxy;
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  if (!occupancy || !map) return std::nullopt;
  std::vector<Cell> ground = map->GetCellsInState(CellState::Normal);
  std::ranges::sort(ground, {},
                    [](Cell cell) { return std::tuple(cell.x * cell.x + cell.y * cell.y, cell.y, cell.x); });
  for (const Cell cell : ground) {
    if (std::ranges::find(barren, cell) != barren.end()) continue;
    if (occupancy->CanPlaceArticle(RectInt::At(cell, {1, 1}))) return cell;
  }
  return std::nullopt;
}

// Puts an article on a free cell, and says where; none when no cell would have it.
std::optional<Cell> PutSomewhere(Playtest& game, int tableId) {
  for (int tries = 0; tries < 3; ++tries) {
    const std::optional<Cell> at = AnyFreeCell();
    if (!at) return std::nullopt;
    try {
      game.Put(tableId, *at);
      return at;
    } catch (const Error&) {
      barren.push_back(*at);
    }
  }
  return std::nullopt;
}

// A served dish on the new homeland, tapped: it pays its customer's coins and leaves the map.
void ServeADish(Playtest& game, std::mt19937_64& random, const std::function<void()>& savePoint) {
  CleanScreen(game);
  // A dish that a kill left untaken stays on the map: the island would fill up with them, round after round.
  ClearAway(kPorridge, kPorridge);
  game.Wait(0.5f);
  const std::optional<Cell> at = PutSomewhere(game, kPorridge);
  if (!at) {
    // The island is full: the next round tries again.
    game.Wait(2);
    savePoint();
    return;
  }
  game.Wait(1);
  dishAt = at;
  NoteBeforeReward(Grant::Dish, {kDishCoins, -1}, savePoint);
  MarkAClaimOrAQuit();
  game.Tap(*at);
  QuitNowAndThen(game, random);
  ExpectPaid(game, Grant::Dish);
  game.Wait(1);
  savePoint();
  // Taken, checked and saved: what the play pays from here on is no part of it.
  ForgetGrants();
}

// The daily task of any ten merges, done with sprouts, and claimed in the daily window; each run starts on a new day,
// whose tasks are new.
void ClaimADailyTask(Playtest& game, std::mt19937_64& random, const std::function<void()>& savePoint) {
  CleanScreen(game);
  DailyTaskControl& daily = *GameServer::GetInstance().player->dailyTaskControl;
  // The window's rows in its order, without the all-clear: the first is the one that its first button claims.
  const auto firstRow = [&]() -> Ptr<TaskModel> {
    std::vector<Ptr<TaskModel>> rows;
    for (const Ptr<TaskModel>& task : daily.GetDailyTasks()) {
      if (task && task->HasTask() && task->taskAimType != TaskAimType::AllClearDailyTask) rows.push_back(task);
    }
    std::ranges::sort(rows, [](const auto& a, const auto& b) { return DailyTaskModelComparer::Before(*a, *b); });
    return rows.empty() ? nullptr : rows.front();
  };
  // The day's task of any ten merges already claimed, and nothing else to claim: the player comes back the next day,
  // whose tasks are new, before the round's save point, so that a restart finds the claim on the day that it was made.
  const bool tenMergesToDo = std::ranges::any_of(daily.GetDailyTasks(), [](const Ptr<TaskModel>& task) {
    return task && task->taskId == kAnyTenMerges && task->taskStuta != TaskStuta::Received;
  });
  const Ptr<TaskModel> claimable = firstRow();
  if (!tenMergesToDo && !(claimable && claimable->taskStuta == TaskStuta::Completed)) {
    game.Away(kDay);
    game.Wait(2);
    CleanScreen(game);
    savePoint();
    return;
  }
  // One sprout grows merge by merge: each time another of its kind is put beside it and dragged onto it.
  ClearAway(kSprout, kSprout + 12);
  game.Wait(0.5f);
  std::optional<Cell> at;
  int grown = 0;
  for (int merge = 0; merge < 12 && !(firstRow() && firstRow()->taskStuta == TaskStuta::Completed); ++merge) {
    if (!at || grown == 0 || TableIdAt(*at) != grown) {
      at = PutSomewhere(game, kSprout);
      if (!at) break;
      grown = kSprout;
    }
    const std::optional<Cell> second = PutSomewhere(game, grown);
    if (!second) break;
    game.Wait(0.3f);
    game.Drag(*second, *at);
    game.Wait(1);
    ClosePopups(game);
    grown = TableIdAt(*at) > grown ? TableIdAt(*at) : 0;
  }
  Ptr<TaskModel> task = firstRow();
  if (!task || task->taskStuta != TaskStuta::Completed) {
    game.Wait(2);
    savePoint();
    return;
  }
  // Its two awards, by the currency, in the order that Held counts them.
  std::vector<int> change(7, 0);
  const TableRow row("table_task_everyday", task->taskId);
  for (const auto& [type, num] : {std::pair{"TaskAwardType1", "Num1"}, std::pair{"TaskAwardType2", "Num2"}}) {
    const int figure = row.Int(type, -1);
    const int amount = row.Int(num, 0);
    constexpr int kFigures[] = {1013, 1014, 1015, 1002, 1031, 1002};
    for (int at = 0; at < 5; ++at) {
      if (kFigures[at] == figure) change[at] += amount;
    }
  }
  change[5] = change[3];
  change[6] = 1;
  TapThrough(game, "UIDailyTaskGateView/Panel/LeftUp/btn_DailyTask");
  WaitForView(game, UIDefine::UIDailyTaskView);
  game.Wait(1);
  NoteBeforeReward(Grant::DailyTask, change, savePoint);
  MarkAClaimOrAQuit();
  game.Tap(
      "UIDailyTaskView/Panel/Img_Bg/DailytaskPanel/DailyTasks/Scroll "
      "View/Viewport/Content/Item0/Bg/BtnsPanel/btn_Received");
  QuitNowAndThen(game, random);
  ExpectPaid(game, Grant::DailyTask);
  game.Wait(1);
  CleanScreen(game);
  savePoint();
  // Taken, checked and saved: what the play pays from here on is no part of it.
  ForgetGrants();
}

// The tulip terrace won by its last merge, with a score that raises the home level, whose awards follow a second after
// its popup.
void WinALevel(Playtest& game, std::mt19937_64& random, const std::function<void()>& savePoint) {
  CleanScreen(game);
  EnoughStamina();
  UIManager::GetInstance().Open(UIDefine::UILevelMsgView, Make<UILevelModel>(kTulipTerrace));
  game.Wait(1);
  game.Tap("UILevelMsgView/btn_Begin");
  WaitForTheLevel(game);
  game.Wait(1);
  // The board's merges up to the tulip's are played first, or what a kill left of them; the kill falls about the last,
  // whose score is to raise the home level.
  WinLevel(game, kTulipTerrace, LevelDrags::WhatIsLeftButTheLast);
  game.Wait(1);
  const ScoreSystem& home = *GameServer::GetInstance().player->scoreSystem->scoreSystem_HeroicInstance;
  const Ptr<ScoreSystem_TableData> next = home.GetTableDataByLevel(HomeLevel() + 1);
  std::vector<int> change{kTulipsScore, 0, 0, 1};
  if (next) {
    const int short10 = home.GetTargetLevelMinScore(HomeLevel() + 1) - Coins(ToNumber(CoinTypeEnum::Score_Heroic)) - 10;
    if (short10 > 0) {
      CoinHelper::OperationNumber(CoinTypeEnum::Score_Heroic, short10, MonitorOperation::Plus, BI::ObtainPath{0});
    }
    change[1] = 1;
    for (const ScoreSystem_TableData::Award& award : next->awardList) {
      if (award.type == GAMEOBJECT_FIGURE_DIAMOND) change[2] += award.count;
    }
  }
  NoteBeforeReward(Grant::LevelWin, change, savePoint);
  MarkAClaimOrAQuit();
  const auto [from, onto] = LastDrag(kTulipTerrace);
  game.Drag(from, onto);
  QuitNowAndThen(game, random);
  game.WaitUntil("the win", [] { return IsOpen(UIDefine::UILevelCompleteView); }, 20);
  game.Wait(2);
  // The level-up's popup and a new find's come over the win's screen; each is put away with a tap, as a player does,
  // and the win's screen leads home.
  const std::pair<const char*, const char*> popups[] = {
      {UIDefine::UIIllustrationPopUpNewOneView, "UIIllustrationPopUpNewOneView/Panel"},
      {UIDefine::UILevelUpView, "UILevelUpView/Panel"},
      {UIDefine::UILevelCompleteView, "UILevelCompleteView/Panel"}};
  for (int tries = 0; tries < 20 && State() != GAME_STATE_HEROIC_INSTANCE; ++tries) {
    game.Wait(1.5f);
    for (const auto& [view, away] : popups) {
      if (!IsOpen(view)) continue;
      game.Tap(away);
      break;
    }
  }
  WaitForState(game, GAME_STATE_HEROIC_INSTANCE);
  for (int tries = 0; tries < 5 && IsOpen(UIDefine::UILevelUpView); ++tries) {
    game.Tap("UILevelUpView/Panel");
    game.Wait(1.5f);
  }
  ExpectPaid(game, Grant::LevelWin);
  CleanScreen(game);
  savePoint();
  // Taken, checked and saved: what the play pays from here on is no part of it.
  ForgetGrants();
}

// A tap on the card of the book's page that waits: the first find of a new-homeland chain's member, put on the map.
void OpenABookPage(Playtest& game, std::mt19937_64& random, const std::function<void()>& savePoint) {
  CleanScreen(game);
  IllustrationRuntimeController& book = IllustrationRuntimeController::Get();
  for (int chain = 201; chain < 240 && book.GetAllCanUnlockCount() == 0; ++chain) {
    try {
      const auto& entries = book.GetIllustractionsInChain(chain);
      const auto unowned =
          std::ranges::find_if(entries, [](const IllustrationDetail& entry) { return !entry.HasOwned; });
      if (unowned == entries.end() || book.IsChainLocked(chain)) continue;
      if (!PutSomewhere(game, unowned->TableID)) break;
      game.Wait(1.5f);
      // Once found, the article may go: the book keeps the find.
      ClosePopups(game);
      ClearAway(unowned->TableID, unowned->TableID);
    } catch (const std::exception&) {
      continue;
    }
  }
  ClosePopups(game);
  // One page waits, so that the card tapped is the one counted; the others are opened unpaid.
  std::optional<int> reward;
  for (int chain = 201; chain < 240; ++chain) {
    try {
      const auto& entries = book.GetIllustractionsInChain(chain);
      for (int index = 0; index < static_cast<int>(entries.size()); ++index) {
        if (!entries[index].CanUnlock()) continue;
        if (reward) {
          book.TryUnlockIllustration(chain, index);
        } else {
          reward = entries[index].TableID;
        }
      }
    } catch (const std::exception&) {
    }
  }
  if (!reward) {
    game.Wait(2);
    savePoint();
    return;
  }
  const TableRow merge("table_merge", *reward);
  const int type = merge.Int("RewardCoinType", 0);
  const int amount = merge.Int("RewardCoinNumber", 0);
  const std::vector<int> change{type == GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT ? amount : 0,
                                type == GAMEOBJECT_FIGURE_DIAMOND ? amount : 0, 1};
  UIManager::GetInstance().Open(UIDefine::UIIllustrationView, Make<UIIllustrationModel>());
  game.Wait(1.5f);
  const std::function<const platform::Node*(const platform::Node&)> waiting =
      [&](const platform::Node& under) -> const platform::Node* {
    for (const Ref<platform::Node>& child : under.ChildList()) {
      if (!child->ActiveInHierarchy()) continue;
      if (child->Name() == "LockProps") return child.Get();
      if (const platform::Node* found = waiting(*child)) return found;
    }
    return nullptr;
  };
  const platform::Node* mark = waiting(*game.Find("UIIllustrationView/Panel/ChainScrollPanel"));
  if (!mark) throw Error("no page waits in sight");
  const platform::RectLayout* card = platform::RectLayout::Of(*mark->Parent());
  const Vec2 at(UIManager::GetInstance().UICamera()->WorldToScreenPoint(Vec3(card->WorldBounds().Center(), 0)));
  NoteBeforeReward(Grant::BookPage, change, savePoint);
  MarkAClaimOrAQuit();
  game.TapAt(at);
  QuitNowAndThen(game, random);
  ExpectPaid(game, Grant::BookPage);
  game.Wait(1);
  CleanScreen(game);
  savePoint();
  // Taken, checked and saved: what the play pays from here on is no part of it.
  ForgetGrants();
}

// The race's star track, after three of its levels played well: a tap on its first prize takes every stage that the
// stars reached and no earlier tap took, each good in a bubble to the map. Each round the track begins again, as a new
// race's does.
void TakeTheRacesStarPrizes(Playtest& game, std::mt19937_64& random, const std::function<void()>& savePoint) {
  CleanScreen(game);
  const Ptr<ActivityBundle> race = GameServer::GetInstance().operationalActivities->Bundle(kRace);
  if (!race) {
    game.Wait(2);
    savePoint();
    return;
  }
  if (Race().TotalStar() < 8) {
    for (const int level : {301, 302, 303}) {
      Race().SetOnGoingLevel(true, level);
      Race().SetLevelCurrUseTime(level, 100);
      Race().OnLevelComplete(level, level == 303 ? 2 : 3);
    }
  }
  LevelRankEntityData& entry = RaceEntry();
  entry.StageReceivedMax = -1;
  entry.GroupIds = Format("71010:{0}", kRace * 100);
  const std::optional<std::string> key = RankRewardTableData::GetKey(LevelRankController::GroupId(kRace));
  const std::vector<int> stages = key ? ActivityNumberRewardTool::GetStageArr(*key) : std::vector<int>{};
  const int reached =
      static_cast<int>(std::ranges::count_if(stages, [](int stars) { return Race().TotalStar() >= stars; }));
  if (reached == 0) throw Error("the race's stars reach no stage");
  const Ptr<UIActivityModel> model = Make<UIActivityModel>();
  model->activityBundle = race;
  UIManager::GetInstance().Open(UIDefine::UILevelActivityView, model);
  game.Wait(0.5f);
  const Ptr<UILevelActivityView> window =
      UIManager::GetInstance().GetPanelView(UIDefine::UILevelActivityView).Cast<UILevelActivityView>();
  if (!window) throw Error("the race's window did not open");
  LevelRankServerData reply{.result = LevelRankServerEntityData{.rankingList = std::vector<LevelRank>{}}};
  window->RankView().Controller().AddServerData(kRace, reply);
  window->RankView().StateMachine()->ChangeState(RankState::Join);
  game.Wait(1);
  // Each stage's good goes into the shop's bubble, which waits on the map for a tap.
  NoteBeforeReward(Grant::RaceStages, {reached, reached, 0, 0}, savePoint);
  MarkAClaimOrAQuit();
  game.Tap("UILevelActivityView/Panel/LevelRankView/Join/RewardParent/ItemLayout/Item0");
  QuitNowAndThen(game, random);
  ExpectPaid(game, Grant::RaceStages);
  game.Wait(1);
  CleanScreen(game);
  game.Wait(2);
  ExpectPaid(game, Grant::RaceStages);
  savePoint();
  // Taken, checked and saved: what the play pays from here on is no part of it.
  ForgetGrants();
}

void ToTheTidesMap(Playtest& game) {
  const int map = GameServer::GetInstance().player->GetCurrentLevelID().value_or(0);
  if (State() == GAME_STATE_ACTIVITYLEVEL && map == kTidesMap) return;
  CleanScreen(game);
  // A run may begin on the fair's map, whose world-map button stands elsewhere.
  GoByChooser(game,
              State() == GAME_STATE_ACTIVITYLEVEL ? "UIActivityMainNewView/Content_RB/btn_WorldMap" : kHomeWorldMap,
              Format("Activity{0}", kTide), true);
  WaitForState(game, GAME_STATE_ACTIVITYLEVEL);
  CleanScreen(game);
}

// The level activity's discount pack of the day, for diamonds, confirmed in its popup: its goods drop on the
// activity's map. Two a day; each run starts on a new day.
void BuyTheDiscountPack(Playtest& game, std::mt19937_64& random, const std::function<void()>& savePoint) {
  ToTheTidesMap(game);
  // Two a day: once both are bought, the player comes back the next day. The day turns before the round's save
  // point, so that a restart finds the day's count beside the pack.
  if (DiscountsBought() >= 2) {
    game.Away(kDay);
    game.Wait(2);
    CleanScreen(game);
  }
  if (DiscountsBought() >= 2) {
    game.Wait(2);
    savePoint();
    return;
  }
  if (Coins(GAMEOBJECT_FIGURE_DIAMOND) < kDiscountPrice) {
    CoinHelper::OperationNumber(GAMEOBJECT_FIGURE_DIAMOND, 100, MonitorOperation::Plus, BI::ObtainPath{0});
  }
  TapThrough(game, "UIActivityMainView/Panel/RightDown/btn_DiscountShop");
  WaitForView(game, UIDefine::UIDiscountShopView);
  game.Wait(1);
  game.Tap("UIDiscountShopView/Panel/UIBuyButton");
  WaitForView(game, UIDefine::UIPureTextPopUpView);
  game.Wait(0.5f);
  NoteBeforeReward(Grant::DiscountPack, {-kDiscountPrice, 2, 2, 1}, savePoint);
  MarkAClaimOrAQuit();
  game.Tap("UIPureTextPopUpView/Panel/BtnGroup/UIBuyButton");
  QuitNowAndThen(game, random);
  ExpectPaid(game, Grant::DiscountPack);
  game.Wait(1);
  CleanScreen(game);
  savePoint();
  // Taken, checked and saved: what the play pays from here on is no part of it.
  ForgetGrants();
}

}  // namespace

const std::vector<KillScene>& KillScenes() {
  static const std::vector<KillScene> scenes{
      {.name = "the new homeland", .enter = CleanScreen, .round = PlayTheNewHomeland},
      {.name = "the homeland", .console = true, .enter = EnterTheHomelandByConsole, .round = PlayTheHomeland},
      {.name = "a purchase", .claims = true, .enter = CleanScreen, .round = BuyDiamonds},
      {.name = "the check-in",
       .checkIn = true,
       .newDay = true,
       .claims = true,
       .enter = [](Playtest&) {},
       .round = CheckInToday},
      {.name = "a mail's goods", .claims = true, .enter = CleanScreen, .round = TakeMailGoods},
      {.name = "the pets' island", .enter = CleanScreen, .round = ToThePetsIslandAndBack},
      {.name = "the decoration mode", .enter = CleanScreen, .round = ToTheDecorationAndBack},
      {.name = "an activity's map", .enter = CleanScreen, .round = ToTheActivitysMapAndBack},
      {.name = "the fair's map", .enter = CleanScreen, .round = ToTheFairsMapAndBack},
      {.name = "a level", .enter = CleanScreen, .round = ALevel},
      {.name = "the race", .enter = CleanScreen, .round = ARaceLevel},
      {.name = "a served dish", .claims = true, .enter = CleanScreen, .round = ServeADish},
      {.name = "a daily task", .claims = true, .enter = CleanScreen, .round = ClaimADailyTask},
      {.name = "a level won", .claims = true, .enter = CleanScreen, .round = WinALevel},
      {.name = "a book page", .claims = true, .enter = CleanScreen, .round = OpenABookPage},
      {.name = "the race's star prizes", .claims = true, .enter = CleanScreen, .round = TakeTheRacesStarPrizes},
      {.name = "the discount pack", .claims = true, .enter = ToTheTidesMap, .round = BuyTheDiscountPack},
  };
  return scenes;
}

namespace {

// An activity that runs for as long as any run of the test lasts.
Json LongActivity(int actId, int type, int map) {
  return {{"act_id", actId},
          {"type", type},
          {"line_id", actId * 100},
          {"level_id", map},
          {"anchor", kFirstMorning - 10},
          {"period", 400 * kDay},
          {"preview", 0},
          {"start", 0},
          {"reward", 399 * kDay},
          {"close", 400 * kDay}};
}

}  // namespace

void PrepareForEveryMode(const std::filesystem::path& folder) {
  // The level activity and the fair, each on a map of its own, and the race.
  const Json activities =
      Json::array({LongActivity(kTide, 1, kTidesMap), LongActivity(kFair, 4, 9102), LongActivity(kRace, 5, 9998)});
  Files::Write(folder / "services" / "activities.json", Json{{"activities", activities}}.dump());
  // Every day of the check-in gives one thing, so that each is one more good in the shop's bubble.
  Json days = Json::array();
  for (int day = 0; day < 28; ++day) {
    days.push_back({{"items",
                     {{{"id_type", 2},
                       {"type", GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT},
                       {"drop_id", GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT},
                       {"num", 50},
                       {"send_location", 9998}}}},
                    {"pick", 1}});
  }
  Files::Write(folder / "services" / "checkin.json", Json{{"paid_price", 60},
                                                          {"paid_money_type", GAMEOBJECT_FIGURE_DIAMOND},
                                                          {"missing_price", 5},
                                                          {"missing_money_type", GAMEOBJECT_FIGURE_DIAMOND},
                                                          {"free", days},
                                                          {"paid", days}}
                                                         .dump());
}

void ScheduleEveryActivity(const std::filesystem::path& folder) {
  constexpr std::pair<int, int> kActivities[] = {{3301, 3}, {3401, 4},  {kTide, 1}, {3601, 6},
                                                 {3201, 2}, {kRace, 5}, {kFair, 4}, {3701, 3}};
  constexpr int kMaps[] = {9998, 9998, 9101, 9998, 9998, 9998, 9102, 9999};
  Json activities = Json::array();
  for (size_t at = 0; at < std::size(kActivities); ++at) {
    activities.push_back(LongActivity(kActivities[at].first, kActivities[at].second, kMaps[at]));
  }
  Files::Write(folder / "services" / "activities.json", Json{{"activities", activities}}.dump());
}

void OpenEveryMode() { RaiseHomeLevelTo(12); }

namespace {
std::function<void()> marked;
}  // namespace

void WhenMarked(std::function<void()> tell) { marked = std::move(tell); }
void MarkAClaimOrAQuit() {
  if (marked) marked();
}

std::string CheckGrants(Playtest& game) {
  const std::optional<std::string> text = Files::Read(Files::DataFolder() / kLedger);
  if (!text) return {};
  const Json ledger = Json::parse(*text, nullptr, false);
  if (!ledger.is_object()) return "the ledger cannot be read";
  const auto grant = static_cast<Grant>(ledger.value("grant", 0));
  if (Local(grant)) {
    if (ledger.contains("cell")) dishAt = Cell(ledger["cell"][0].get<int>(), ledger["cell"][1].get<int>());
    // The pack's goods are on the activity's map; a home level-up owed comes back with its popup.
    if (grant == Grant::DiscountPack) ToTheTidesMap(game);
    for (int tries = 0; tries < 4 && IsOpen(UIDefine::UILevelUpView); ++tries) {
      game.Wait(1.5f);
      if (IsOpen(UIDefine::UILevelUpView)) game.Tap("UILevelUpView/Panel");
    }
    game.Wait(1);
    const std::vector<int> held = ledger.value("held", std::vector<int>{});
    const std::vector<int> now = Held(grant);
    if (now == held || TakenWhole(ledger, now)) return {};
    if (grant == Grant::Dish && dishAt) {
      return Format(
          "after {0}, the player holds {1}, where {2} (not taken) or {3} (taken once) was due; {4} dishes on "
          "the map, {5} at {6}",
          Name(grant), Json(now).dump(), Json(held).dump(), ledger.value("paid", Json::array()).dump(),
          CountOf(kPorridge), TableIdAt(*dishAt), *dishAt);
    }
    return Format("after {0}, the player holds {1}, where {2} (not taken) or {3} (taken once) was due", Name(grant),
                  Json(now).dump(), Json(held).dump(), ledger.value("paid", Json::array()).dump());
  }
  const std::vector<int> held = ledger.value("held", std::vector<int>{});
  const std::vector<int> sent = ledger.value("sent", std::vector<int>{});
  auto [heldNow, sentNow] = Tally(grant);
  if (held.size() != heldNow.size() || sent.size() != sentNow.size()) return "the ledger is of another kind";
  if (grant == Grant::CheckIn && ledger.contains("cycle") && CheckInCycle(*WebDatabase()).version != ledger["cycle"]) {
    // The start began a new cycle: what the old one had handed out was noted before.
    const Json before = ledger.value("beforeTheStart", Json::object());
    if (before.value("cycle", int64_t{-1}) != ledger["cycle"]) return "the check-in's cycle changed unnoted";
    sentNow[0] = before.value("days", 0);
  }
  for (size_t figure = 0; figure < held.size(); ++figure) {
    if (heldNow[figure] - held[figure] != sentNow[figure] - sent[figure]) {
      const std::string where =
          grant == Grant::CheckIn
              ? Format(" (the shop's bubbles: {0} on the map, {1} waiting for room, {2} in its window)",
                       CountOf(kShopBubble), WaitingShopBubbles(), GoodsInTheWindow())
              : "";
      return Format("after {0}, the player holds {1} more of figure {2}, but {3} more was paid or sent{4}", Name(grant),
                    heldNow[figure] - held[figure], figure, sentNow[figure] - sent[figure], where);
    }
  }
  return {};
}

void NoteBeforeStart(const std::filesystem::path& folder) {
  const std::optional<std::string> text = Files::Read(folder / kLedger);
  Json ledger = Json::parse(text.value_or("{}"), nullptr, false);
  const fs::path web = folder / "services" / "web.sqlite";
  if (!ledger.is_object() || !ledger.contains("cycle") || !fs::exists(web)) return;
  SQLiteHelper database(web);
  const Cycle cycle = CheckInCycle(database);
  ledger["beforeTheStart"] = {{"cycle", cycle.version}, {"days", cycle.days}};
  if (!Files::Write(folder / kLedger, ledger.dump())) throw Error("cannot write the ledger");
}

void ForgetGrants() { Files::Delete(Files::DataFolder() / kLedger); }

bool IsTheGamesOwnReward() {
  const Json ledger = Json::parse(Files::Read(Files::DataFolder() / kLedger).value_or("{}"), nullptr, false);
  return ledger.is_object() && ledger.contains("paid");
}

bool OpenCheckIn(Playtest& game) {
  const auto receive = [&] {
    const Ref<platform::Node> button = game.Find("UICheckInView/btn_Receive");
    return button && button->ActiveInHierarchy();
  };
  for (int tries = 0; tries < 5 && !IsOpen(UIDefine::UICheckInView); ++tries) {
    game.Wait(1.5f);
    if (IsOpen(UIDefine::UISystemOpenIconFlyView)) {
      game.TapAt(platform::Screen::Size() / 2.0f);
    } else if (!IsOpen(UIDefine::UICheckInView)) {
      TapThrough(game, "UIPlayerLevelHeroicView/btn_CheckInGate");
    }
  }
  game.Wait(1);
  return receive();
}

void PostMailAndOpenTheMailbox(Playtest& game) {
  services::MailStandIn::Post(services::StandIns::Current().Folder(),
                              {{"to", "*"},
                               {"title", "A parcel from the harbour"},
                               {"items",
                                {{{"type", GAMEOBJECT_FIGURE_DIAMOND}, {"num", kMailDiamonds}},
                                 {{"type", GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT}, {"num", kMailGold}}}}});
  TapThrough(game, "UIPlayerLevelHeroicView/btn_Mail");
  game.WaitUntil("the mail list", [&] {
    const Ref<platform::Node> entry = game.Find("UIMailView/Item");
    return entry && entry->ActiveInHierarchy();
  });
  game.Wait(0.5f);
}

void CleanScreen(Playtest& game) {
  UIManager::GetInstance().CloseAll();
  UIManager::GetInstance().VirtualMainViewEnter();
  game.Wait(1);
}

}  // namespace fern
