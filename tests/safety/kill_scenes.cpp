#include "tests/safety/kill_scenes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "ai/energy/physical_proxy.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"
#include "checkin_mail/messages.h"
#include "cloudstore/database/sqlite_helper.h"
#include "core/bus/message.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/score/rewarded_score_system.h"
#include "core/score/score_system_control.h"
#include "core/states/game_control.h"
#include "level/level_persistent_controller.h"
#include "level/level_persistent_data.h"
#include "persistence/levels/level.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/coin_type.h"
#include "platform/app/files.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/widgets/toggle.h"
#include "playtest/playtest.h"
#include "services/mail_stand_in.h"
#include "services/stand_ins.h"
#include "shop/messages.h"
#include "shop/shop_in_bubble_data.h"
#include "sprites/data/bubble_sprite_data.h"
#include "sprites/data/sprite_archive_data.h"
#include "tests/safety/random_play.h"
#include "tests/support/console.h"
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
constexpr int kFair = 3402;  // an activity on a map of its own, with the other activities' main screen
constexpr int kRace = 3501;  // the level race, on the new homeland
constexpr int kTulipTerrace = 202;
constexpr int kDiamondPack = 101;  // 80 diamonds, on the shop's first page
constexpr int kPackDiamonds = 80;
constexpr int kShopBubble = 10;
constexpr int kMailGold = 25;
constexpr int kMailDiamonds = 3;
constexpr char kLedger[] = "grants-ledger.json";
constexpr char kCards[] = "UIEntranceView/Panel/CardPanel/Scroll View/Viewport/Content/";
constexpr char kHomeWorldMap[] = "UIHeroInstanceView/Panel/Content_RB/btn_WorldMap";

int State() { return GameControl::GetCurrentStateId(); }

// Closes what has opened over the mode's main screen: the offers, tips and task popups that come up by themselves.
void ClosePopups(Playtest& game) {
  const VirtualMainView* main = VirtualMainView::Of(State(), false);
  for (const std::string& view : UIManager::GetInstance().OpenViewNames()) {
    if (main && std::ranges::find(main->viewNames, view) != main->viewNames.end()) continue;
    UIManager::GetInstance().Close(view);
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
  }
  return "";
}

}  // namespace

std::pair<std::vector<int>, std::vector<int>> Tally(Grant grant) {
  switch (grant) {
    case Grant::Purchase: return {{Coins(GAMEOBJECT_FIGURE_DIAMOND)}, {kPackDiamonds * PaidOrders()}};
    case Grant::CheckIn: return {{ShopBubbleGoods()}, {DaysCheckedIn()}};
    case Grant::Mail:
      return {{Coins(GAMEOBJECT_FIGURE_DIAMOND), Coins(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT)}, MailGoodsSent()};
  }
  return {};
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

// The race's first level, from the race's button on the new homeland and its path of levels.
void ARaceLevel(Playtest& game, std::mt19937_64& random, const std::function<void()>& savePoint) {
  EnoughStamina();
  TapThrough(game, "UIActivityGateView/ActivityGate_Race/Btn");
  WaitForView(game, UIDefine::UILevelActivityView);
  game.Wait(1);
  game.Tap(
      "UILevelActivityView/Panel/LevelActivitySelectionView/Scroll View/Viewport/Content/BtnsPanel/btn_0/LevelBtn/"
      "btn_Level");
  WaitForView(game, UIDefine::UILevelMsgView);
  game.Wait(1);
  game.Tap("UILevelMsgView/btn_Begin");
  WaitForTheLevel(game);
  PlayALevelAndGiveUp(game, random, savePoint);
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
      Json::array({LongActivity(kTide, 1, 9101), LongActivity(kFair, 4, 9102), LongActivity(kRace, 5, 9998)});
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

std::string CheckGrants() {
  const std::optional<std::string> text = Files::Read(Files::DataFolder() / kLedger);
  if (!text) return {};
  const Json ledger = Json::parse(*text, nullptr, false);
  if (!ledger.is_object()) return "the ledger cannot be read";
  const auto grant = static_cast<Grant>(ledger.value("grant", 0));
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
