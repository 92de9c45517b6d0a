#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "base/format.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "merge/normal_article.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "platform/app/clock.h"
#include "platform/app/files.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "playtest/playtest.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/another_run.h"
#include "tests/support/daisy_dell.h"
#include "tests/support/island_player.h"
#include "tests/support/screens.h"
#include "tests/support/views.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_proxy.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"

namespace fern {
namespace {

using namespace GameConstants;

// A second phase of play for what no player can reach within the hour, and how long it may go on.
constexpr float kLongestSecondPhase = 45 * 60;
// The home levels at which the shipped content opens each feature to a player.
constexpr int kDecorationLevel = 6;
constexpr int kPassLevel = 7;
constexpr int kPetsIslandLevel = 9;
constexpr int kDailyTasksLevel = 4;
// The stand-in's calendar of timed activities, the race and the fair's among them, opens at this home level.
constexpr int kCalendarLevel = 12;
constexpr int kPerch = 61101;  // the owl's, on the orchard's shore
constexpr int kSecondPerch = 61102;

constexpr char kCards[] = "UIEntranceView/Panel/CardPanel/Scroll View/Viewport/Content/";
constexpr char kShopPages[] = "UIShopView_new/Panel/Bg/Pages/";
constexpr char kRaceMap[] =
    "UILevelActivityView/Panel/LevelActivitySelectionView/Scroll View/Viewport/Content/BtnsPanel";

// The screens that a player opens, each by a way in of its own on a main screen or on the map, and that way: the
// play must open each of them at least once.
struct Opener {
  std::string_view view;
  std::string_view way;
};
constexpr Opener kOpeners[] = {
    {UIDefine::UISettingView, "the gear on the player's panel"},
    {UIDefine::UIMailView, "the mail button"},
    {UIDefine::UICheckInView, "the check-in's button, and the island's first load"},
    {UIDefine::UIShopView_new, "the shop button"},
    {UIDefine::UIPretendStoreView, "a diamond pack's price in the shop"},
    {UIDefine::UIPretendAdvertView, "a crate's advert button in the shop"},
    {UIDefine::UIWorkerPhysicalShopView, "the energy's plus on the currency bar"},
    {UIDefine::UIBuyWorkerView, "the workers' plus on the currency bar"},
    {UIDefine::UIOrderSystemView, "the orders button, and a customer"},
    {UIDefine::UIEntranceView, "the world-map button"},
    {UIDefine::UIIllustrationView, "the book's button"},
    {UIDefine::UINewHomeTaskItemMsgView, "a task in the task column"},
    {UIDefine::UIDailyTaskView, "the daily tasks' button"},
    {UIDefine::UINewMonthlyCardView, "the cards' button"},
    {UIDefine::UIPassStartView, "the pass's button"},
    {UIDefine::UIPiggyBankPackView, "the piggy bank's button"},
    {UIDefine::UIHeroView, "the owl's perch"},
    {UIDefine::UIPetsEdenView, "the pets' island's card in the chooser"},
    {UIDefine::UIPetsBackPackView, "the backpack's button on the pets' island"},
    {UIDefine::UIRenovationView, "the decoration's card in the chooser"},
    {UIDefine::UIRenovationTaskMsgView, "a task in the decoration's column"},
    {UIDefine::UIActivityMainNewView, "a running activity's card in the chooser"},
    {UIDefine::UILevelActivityView, "the race's button"},
    {UIDefine::UILevelMsgView, "a level on the race's map"},
    {UIDefine::UILevelView, "the level's begin"},
    {UIDefine::UIScoreRankView, "the score ranking's button"},
};

// The new homeland's main screen's buttons, each with the screen it opens (the lock opens none, but locks the map),
// and the trigger packs', whose names end in their index. Every button that shows at the end of the hour is one of
// these, and the play opened its screen.
struct MainButton {
  std::string_view name;
  std::string_view opens;
};
constexpr MainButton kMainButtons[] = {
    {"btn_Shop", UIDefine::UIShopView_new},
    {"btn_Order", UIDefine::UIOrderSystemView},
    {"btn_WorldMap", UIDefine::UIEntranceView},
    {"btn_Prop", UIDefine::UIIllustrationView},
    {"btn_NewMonthCard", UIDefine::UINewMonthlyCardView},
    {"btn_PiggyBankPack", UIDefine::UIPiggyBankPackView},
    {"btn_ThreeDaysValuePack", UIDefine::UIThreeDaysValuePackView},
    {"btn_ThreeOnePack", UIDefine::UIBuyThreeGetOneFreePackView},
    {"btn_SpecialOfferPack", UIDefine::UISpecialOfferView},
    {"btn_PermanentThreePacks", UIDefine::UIPermanentThreePacksView},
    {"btn_TriggerPack_", UIDefine::UITriggerPackView},
    {"btn_Lock", ""},
};

// The buttons that show on the main screen, by name.
std::vector<std::string> MainScreenButtons() {
  std::vector<std::string> names;
  const Ptr<UIBaseView> view = UIManager::GetInstance().GetPanelView(UIDefine::UIHeroInstanceView);
  std::vector<const platform::Node*> queue = {view->m_uiPanelObject.Get()};
  for (size_t next = 0; next < queue.size(); ++next) {
    for (const Ptr<platform::Node>& child : queue[next]->Children()) {
      if (!child->ActiveSelf()) continue;
      if (child->Name().starts_with("btn_")) {
        names.push_back(child->Name());
      } else {
        queue.push_back(child.Get());
      }
    }
  }
  return names;
}

std::string Describe(const Rect& rect) {
  return Format("{0},{1} to {2},{3}", rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
}

// Where each shown button of the main screen and each shown activity gate stands, by name.
std::vector<std::pair<std::string, Rect>> MainScreenPlaces() {
  UIManager& views = UIManager::GetInstance();
  std::vector<std::pair<std::string, Rect>> places;
  const auto place = [&](const std::string& name, const platform::Node& node) {
    if (const Ref<platform::RectLayout> rect = node.GetComponent<platform::RectLayout>())
      places.emplace_back(name, rect->WorldBounds());
  };
  const Ref<platform::Node> screen = views.GetPanelView(UIDefine::UIHeroInstanceView)->m_uiPanelObject;
  for (const std::string& button : MainScreenButtons()) place(button, *screen->FindDescendant(button));
  if (!views.PanelIsOpen(UIDefine::UIActivityGateView)) return places;
  const Ref<platform::Node> gates = views.GetPanelView(UIDefine::UIActivityGateView)->m_uiPanelObject;
  for (const Ptr<platform::Node>& slot : gates->FindDescendant("Content")->Children()) {
    if (!slot->ActiveSelf()) continue;
    for (const Ptr<platform::Node>& gate : slot->Children()) {
      if (gate->ActiveSelf()) place(Format("the gate {0} of slot {1}", gate->Name(), slot->Name()), *gate);
    }
  }
  return places;
}

std::string Card(std::string_view card, std::string_view part) { return Format("{0}{1}/Bg/{2}", kCards, card, part); }

int State() { return GameControl::GetCurrentStateId(); }

bool Shown(Playtest& game, std::string_view path) {
  try {
    const Ref<platform::Node> node = game.Find(path);
    return node && node->ActiveInHierarchy();
  } catch (const Error&) {
    return false;  // the view is not open, or its part not made yet
  }
}

int Diamonds() { return GameServer::GetInstance().player->coin->CoinValue(GAMEOBJECT_FIGURE_DIAMOND); }

std::optional<std::filesystem::path> ShotFolder() {
  const char* folder = std::getenv("FERN_SHOTS");
  if (!folder || !*folder) return std::nullopt;
  return std::filesystem::path(folder);
}

// The first hour: the island player's moves, and between them the ways into every other part of the game, each taken
// once its feature has opened, by taps and drags on what the player sees.
class FirstHour {
 public:
  FirstHour(Playtest& game, IslandPlayer& player) : game(game), player(player) {
    subscriptions.Add(MSG_UI_VIEW_OPEN, {&listener, [this](std::string view) { opened.insert(view); }});
  }

  float Minutes() const { return static_cast<float>(platform::Clock::UnixSeconds() - began) / 60; }

  // Each way in, taken once when it is open; true once all are taken.
  bool Visit() {
    for (const Way& way : Ways()) {
      if (takenAt.contains(way.name) || !OnTheIsland() || !way.open(game)) continue;
      player.PutAwayPopups();
      if (!OnTheIsland()) continue;
      const float at = Minutes();
      if ((this->*way.take)()) {
        takenAt[way.name] = at;
        std::cerr << Format("{0} min, home level {1}: {2}\n", at, HomeLevel(), way.name);
      }
      BackToTheIsland();
    }
    return takenAt.size() == Ways().size();
  }

  // The minute of play at which each way in was taken.
  std::map<std::string, float, std::less<>> takenAt;

  std::vector<std::string> NotTaken() const {
    std::vector<std::string> left;
    for (const Way& way : Ways()) {
      if (!takenAt.contains(way.name)) left.push_back(way.name);
    }
    return left;
  }

  void Shot(const std::string& name) {
    if (!shots || !pictured.insert(name).second) return;
    game.Shot(*shots / (name + ".png"));
  }

  std::set<std::string> opened;
  std::optional<std::filesystem::path> shots;
  int diamondsBought = 0;
  int advertsWatched = 0;
  int mailsTaken = 0;
  int checkInsTaken = 0;
  int raceLevelsWon = 0;

 private:
  struct Way {
    const char* name;
    bool (*open)(Playtest& game);
    bool (FirstHour::*take)();
  };
  static bool Always(Playtest&) { return true; }
  template <int level>
  static bool AtLevel(Playtest&) {
    return HomeLevel() >= level;
  }
  // In the order in which a player meets them.
  static const std::vector<Way>& Ways() {
    static const std::vector<Way> ways = {
        {"the mail", &Always, &FirstHour::ReadMail},
        {"the check-in", &Always, &FirstHour::CheckIn},
        {"the settings", &Always, &FirstHour::LookAtSettings},
        {"the currency bar", &Always, &FirstHour::LookAtCurrencyBar},
        {"a pretend purchase", &Always, &FirstHour::BuyDiamonds},
        {"an advert", &Always, &FirstHour::WatchAdvert},
        {"the task column", &Always, &FirstHour::LookAtTasks},
        {"the orders", &Always, &FirstHour::LookAtOrders},
        {"the cards", &Always, &FirstHour::LookAtCards},
        {"the book", [](Playtest& game) { return Shown(game, "UIHeroInstanceView/btn_Prop"); }, &FirstHour::ReadBook},
        {"the daily tasks", &AtLevel<kDailyTasksLevel>, &FirstHour::LookAtDailyTasks},
        {"the decoration", &AtLevel<kDecorationLevel>, &FirstHour::Decorate},
        {"the pass", &AtLevel<kPassLevel>, &FirstHour::LookAtPass},
        {"the pets' island", &AtLevel<kPetsIslandLevel>, &FirstHour::VisitPetsIsland},
        {"the piggy bank", [](Playtest& game) { return Shown(game, "UIHeroInstanceView/btn_PiggyBankPack"); },
         &FirstHour::LookAtPiggyBank},
        {"a hero", [](Playtest&) { return Perch() != nullptr; }, &FirstHour::MeetHero},
        {"a running activity", &AtLevel<kCalendarLevel>, &FirstHour::PlayActivity},
        {"a race level", &AtLevel<kCalendarLevel>, &FirstHour::RaceLevel},
        {"the score ranking", &AtLevel<kCalendarLevel>, &FirstHour::LookAtScoreRanking},
    };
    return ways;
  }

  void Wait(float seconds) { player.Pass(seconds); }

  // A tap where a finger reaches the node, once a popup or a flying icon that came up over it has gone.
  bool Reach(std::string_view path) {
    player.WaitOutCover(path);
    return TapIfReached(game, path);
  }

  bool WaitFor(std::string_view view, float seconds = 5) {
    for (float waited = 0; waited < seconds && !IsOpen(view); waited += 0.5f) Wait(0.5f);
    if (!IsOpen(view)) return false;
    Wait(1);
    return true;
  }

  bool WaitForState(int state, float seconds = 30) {
    for (float waited = 0; waited < seconds && State() != state; waited += 0.5f) Wait(0.5f);
    Wait(2);
    return State() == state;
  }

  static bool OnTheIsland() { return State() == GAME_STATE_HEROIC_INSTANCE && IsOpen(UIDefine::UIHeroInstanceView); }

  static Ptr<NormalArticle> Perch() {
    for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
      if ((article->TableID() == kPerch || article->TableID() == kSecondPerch) && !article->MonitorDead())
        return article;
    }
    return nullptr;
  }

  // A view opened by a tap, looked at, and closed by its own button.
  bool LookAt(std::string_view button, std::string_view view) {
    if (!Reach(button) || !WaitFor(view)) return false;
    Wait(1);
    for (int tries = 0; tries < 3 && IsOpen(view); ++tries) {
      CloseByItsButton(game, view);
      Wait(1);
    }
    return !IsOpen(view);
  }

  // Whatever a visit leaves open is closed by its own buttons, and a mode left elsewhere goes home by the chooser.
  void BackToTheIsland() {
    for (int round = 0; round < 4 && !OnTheIsland(); ++round) {
      for (const std::string& view : UIManager::GetInstance().OpenViewNames()) {
        if (view == UIDefine::UIEntranceView) continue;
        CloseByItsButton(game, view);
      }
      Wait(1);
    }
    if (State() != GAME_STATE_HEROIC_INSTANCE) GoBy("FirstHomeCard", GAME_STATE_HEROIC_INSTANCE);
    player.PutAwayPopups();
  }

  // The world-map button of whichever main screen shows, and the card's go in the chooser; the activities' cards
  // come into sight by a swipe along the list.
  bool GoBy(std::string_view card, int state) {
    bool tapped = false;
    for (const char* main : {UIDefine::UIHeroInstanceView, UIDefine::UIPetsEdenView, UIDefine::UIRenovationView,
                             UIDefine::UIActivityMainView, UIDefine::UIActivityMainNewView}) {
      if (!tapped && IsOpen(main)) tapped = Reach(std::string(main) + "/btn_WorldMap");
    }
    if (!tapped || !WaitFor(UIDefine::UIEntranceView)) return false;
    const std::string go = Card(card, "ButtonPanel/btn_Go");
    for (int swipe = 0; swipe < 3 && !Reach(go); ++swipe) {
      const bool forth = card.starts_with("Activity");
      game.DragAt(forth ? Vec2{1500, 540} : Vec2{300, 540}, forth ? Vec2{300, 540} : Vec2{1500, 540});
      Wait(1);
      if (swipe == 2) return false;
    }
    return WaitForState(state);
  }

  bool ReadMail() {
    if (!Shown(game, "UIPlayerLevelHeroicView/btn_Mail/RedPoint")) return false;
    if (!Reach("UIPlayerLevelHeroicView/btn_Mail") || !WaitFor(UIDefine::UIMailView)) return false;
    for (int tries = 0; tries < 5 && !Shown(game, "UIMailView/Item"); ++tries) Wait(1);
    Reach("UIMailView/Item");
    Wait(1);
    const int diamonds = Diamonds();
    Reach("UIMailView/btn_TakeItAll");
    // The gifts received close at a tap anywhere.
    if (WaitFor(UIDefine::UIMailRewardView)) {
      Shot("02-mail-gifts");
      game.TapAt({100, 100});
      Wait(1.5f);
    }
    if (Diamonds() > diamonds) ++mailsTaken;
    CloseByItsButton(game, UIDefine::UIMailView);
    Wait(1);
    return mailsTaken > 0;
  }

  bool CheckIn() {
    if (!Reach("UIPlayerLevelHeroicView/btn_CheckInGate") || !WaitFor(UIDefine::UICheckInView)) return false;
    for (int tries = 0; tries < 5 && !Shown(game, "UICheckInView/btn_Receive"); ++tries) Wait(1);
    if (Reach("UICheckInView/btn_Receive")) ++checkInsTaken;
    Wait(2);
    CloseByItsButton(game, UIDefine::UICheckInView);
    Wait(2);
    return checkInsTaken > 0;
  }

  bool LookAtSettings() { return LookAt("UIPlayerLevelHeroicView/btn_Setting", UIDefine::UISettingView); }

  bool LookAtCurrencyBar() {
    const bool energy = LookAt("UIHeroCoinBarView/WorkPhy/Button", UIDefine::UIWorkerPhysicalShopView);
    const bool workers = LookAt("UIHeroCoinBarView/Work/Button", UIDefine::UIBuyWorkerView);
    return energy && workers;
  }

  bool OpenShopAt(int page) {
    if (!Reach("UIHeroInstanceView/btn_Shop") || !WaitFor(UIDefine::UIShopView_new)) return false;
    Wait(1);
    Reach("UIShopView_new/Panel/Bg/TabBar/TabItem_" + std::to_string(page));
    Wait(2);
    return true;
  }

  std::string ShopButton(int page, int goods, std::string_view button) const {
    return Format("{0}TabScrollPanel_{1}/Content/{2}/Content/{3}", kShopPages, page, goods, button);
  }

  // The smallest diamond pack, paid for in the pretend store's sheet.
  bool BuyDiamonds() {
    if (!OpenShopAt(1)) return false;
    const int diamonds = Diamonds();
    if (Reach(ShopButton(1, 101, "BuyButton")) && WaitFor(UIDefine::UIPretendStoreView)) {
      Shot("03-pretend-store");
      Reach("UIPretendStoreView/Panel/BtnGroup/btn_Pay");
      Wait(1);
      diamondsBought += Diamonds() - diamonds;
      Reach("UIPureTextPopUpView/btn_OK");
      Wait(2);
    }
    CloseByItsButton(game, UIDefine::UIShopView_new);
    Wait(3);
    return diamondsBought > 0;
  }

  // A crate on the sundries page, paid for with a pretend advert watched to its end.
  bool WatchAdvert() {
    if (!OpenShopAt(10)) return false;
    const std::string button = ShopButton(10, 515, "VideoButton");
    if (Reach(button) && WaitFor(UIDefine::UIPretendAdvertView, 10)) {
      if (Reach("UIPretendAdvertView/Panel/Buttons/btn_Finish")) ++advertsWatched;
      Wait(2);
    }
    CloseByItsButton(game, UIDefine::UIShopView_new);
    Wait(3);
    return advertsWatched > 0;
  }

  bool LookAtTasks() {
    const std::optional<std::string> task = ShownNamed(UIDefine::UINewHomeTaskItemGateView, "TaskItem");
    return task && LookAt(*task + "/MsgPanel/Bg", UIDefine::UINewHomeTaskItemMsgView);
  }

  bool LookAtOrders() { return LookAt("UIHeroInstanceView/btn_Order", UIDefine::UIOrderSystemView); }

  bool LookAtPiggyBank() { return LookAt("UIHeroInstanceView/btn_PiggyBankPack", UIDefine::UIPiggyBankPackView); }

  bool LookAtScoreRanking() { return LookAt("UIActivityGateView/ActivityGate_Rank/Btn", UIDefine::UIScoreRankView); }

  bool LookAtCards() { return LookAt("UIHeroInstanceView/btn_NewMonthCard", UIDefine::UINewMonthlyCardView); }

  bool ReadBook() {
    if (!Reach("UIHeroInstanceView/btn_Prop") || !WaitFor(UIDefine::UIIllustrationView)) return false;
    Wait(1);
    CloseByItsButton(game, UIDefine::UIIllustrationView);
    Wait(1);
    return !IsOpen(UIDefine::UIIllustrationView);
  }

  bool LookAtDailyTasks() {
    return LookAt("UIDailyTaskGateView/Panel/LeftUp/btn_DailyTask", UIDefine::UIDailyTaskView);
  }

  bool LookAtPass() {
    if (!Reach("UIPassGateView/Icon") || !WaitFor(UIDefine::UIPassStartView)) return false;
    Shot("06-pass");
    Wait(1);
    CloseByItsButton(game, UIDefine::UIPassStartView);
    Wait(1.5f);
    return !IsOpen(UIDefine::UIPassStartView);
  }

  // The decoration's first story, skipped, hands out its first tasks; its clover is looked at, and home again.
  bool Decorate() {
    if (!GoBy("HomeDecorationCard", GAME_STATE_RENOVATION)) return false;
    Wait(1);
    Reach("UIBlackBarView/Panel/img_up/text_btn_Jump");
    Wait(7);
    Shot("05-decoration");
    const std::optional<std::string> task = ShownNamed(UIDefine::UIRenovationTaskGateView, "TaskItem");
    if (task) LookAt(*task + "/MsgPanel/Bg", UIDefine::UIRenovationTaskMsgView);
    return GoBy("FirstHomeCard", GAME_STATE_HEROIC_INSTANCE);
  }

  bool VisitPetsIsland() {
    if (!GoBy("SecondHomeCard", GAME_STATE_PETS_EDEN)) return false;
    for (int tries = 0; tries < 5; ++tries) {
      player.PutAwayPopups();
      Wait(1);
    }
    Shot("07-pets-island");
    const bool backpack = LookAt("UIPetsBackPackEntryView/Panel/Anchor/BackpackBtn", UIDefine::UIPetsBackPackView);
    Wait(1);
    return IsOpen(UIDefine::UIPetsEdenView) && GoBy("FirstHomeCard", GAME_STATE_HEROIC_INSTANCE) && backpack;
  }

  bool MeetHero() {
    const Ptr<NormalArticle> perch = Perch();
    try {
      game.Tap(perch->Coordinate());
    } catch (const Error&) {
      return false;  // under the interface: another time
    }
    if (!WaitFor(UIDefine::UIHeroView)) return false;
    Shot("04-hero");
    CloseByItsButton(game, UIDefine::UIHeroView);
    Wait(1);
    return !IsOpen(UIDefine::UIHeroView);
  }

  // The fair, which the calendar runs on a map of its own: its card in the chooser, a look, and home.
  bool PlayActivity() {
    if (!GoBy("Activity3402", GAME_STATE_ACTIVITYLEVEL)) return false;
    for (int tries = 0; tries < 6; ++tries) {
      // The fair's map tells once how to merge there, on a page of Hazel's over the map: it is read first.
      for (int pages = 0; pages < 3 && player.FollowGuide(); ++pages) {
      }
      for (const char* popup : {UIDefine::UINewActivityTaskGiftView, UIDefine::UIActivityStartView,
                                UIDefine::UINewHomeCompleteTaskView, UIDefine::UINewHomeCreateTaskView}) {
        if (IsOpen(popup) && !CloseByItsButton(game, popup)) TapIfReached(game, std::string(popup) + "/BG");
      }
      Wait(1);
    }
    Shot("09-fair");
    const bool there = IsOpen(UIDefine::UIActivityMainNewView) || IsOpen(UIDefine::UIActivityMainView);
    return GoBy("FirstHomeCard", GAME_STATE_HEROIC_INSTANCE) && there;
  }

  // The race's button, its map's first level, won by the merge it asks for, and its stars taken home.
  bool RaceLevel() {
    if (!Reach("UIActivityGateView/ActivityGate_Race/Btn") || !WaitFor(UIDefine::UILevelActivityView)) return false;
    const std::string first = Format("{0}/btn_0/LevelBtn/btn_Level", kRaceMap);
    if (!Reach(first) || !WaitFor(UIDefine::UILevelMsgView)) return false;
    if (!Reach("UILevelMsgView/btn_Begin")) return false;
    if (!WaitForState(GAME_STATE_LEVEL) || !WaitFor(UIDefine::UILevelView)) return false;
    Shot("10-race-level");
    // The first level: two daisies from its sprigs and seedlings.
    WinLevel(game, 301);
    if (WaitFor(UIDefine::UILevelCompleteView, 10)) {
      ++raceLevelsWon;
      Wait(2);
      Reach("UILevelCompleteView/Panel");
    }
    WaitForState(GAME_STATE_HEROIC_INSTANCE);
    Wait(2);
    return raceLevelsWon > 0;
  }

  Playtest& game;
  IslandPlayer& player;
  const int64_t began = platform::Clock::UnixSeconds();
  std::set<std::string> pictured;
  Object listener;
  Subscriptions subscriptions;
};

// A new player's first hour, by gestures alone with the stand-in services on: the island player's guides, tasks,
// orders and shop, and between its moves every other way into the game once its feature has opened: the mail, the
// check-in, a pretend purchase and an advert, the book, a hero, the pets' island, the decoration, a running activity
// and its map, a race level and the pass. Every screen with a way in is opened, nothing is logged as an error, and
// the stores are saved: a second run on the same data carries on where the first left off.
TEST(SixtyMinutes, ANewPlayersFirstHourReachesEveryModeByGesturesAlone) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  const std::filesystem::path kept = folder / "kept.txt";
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .guides = true, .checkIn = true});
    game.Start();
    game.Wait(2);
    // The chosen article's and the pets' island's guides have their own stories; this hour's seeded play stays the
    // one it was written on.
    for (const char* id : {"105", "120", "121", "122"}) {
      GameServer::GetInstance().player->tutorialProxy->SetCompletionCount(id);
    }
    IslandPlayer player(game);
    FirstHour hour(game, player);
    hour.shots = ShotFolder();
    hour.Shot("01-first-screen");
    // The first hour, and then, for what opens only later, more play.
    bool all = false;
    int lookedAround = 0;
    while (hour.Minutes() < 60 || (!all && hour.Minutes() < 60 + kLongestSecondPhase / 60)) {
      player.Play(30, 99);
      all = hour.Visit();
      // The island as the first half hour leaves it, pinched out.
      if (HomeLevel() >= 10 && hour.shots && !lookedAround++) {
        player.LookAround();
        hour.Shot("08-home-level-10");
      }
    }
    std::cerr << Format("{0} min: home level {1}, {2} merges, {3} shores, {4} orders cooked, {5} served, {6} tasks\n",
                        hour.Minutes(), HomeLevel(), player.merges, player.shoresOpened, player.ordersCooked,
                        player.ordersServed, player.tasksDone);
    for (const std::string& left : hour.NotTaken()) ADD_FAILURE() << "the play never reached " << left;
    // All but the timed activities are met within the hour. Their calendar opens at home level 12, which the first
    // ten levels' half hour and the 1900 points after them bring only half an hour or more after the hour: the race,
    // the fair and the score ranking are played in the second phase.
    for (const auto& [way, at] : hour.takenAt) {
      if (way != "a running activity" && way != "a race level" && way != "the score ranking")
        EXPECT_LE(at, 60) << way << " came only after the hour";
    }

    // Every screen with a way in was opened.
    const std::vector<std::string> registered = UIManager::GetInstance().RegisteredViewNames();
    std::cerr << Format("{0} of the {1} registered views were opened:", hour.opened.size(), registered.size());
    for (const std::string& view : hour.opened) std::cerr << " " << view;
    std::cerr << "\n";
    for (const Opener& opener : kOpeners) {
      EXPECT_TRUE(std::ranges::find(registered, opener.view) != registered.end()) << opener.view;
      EXPECT_TRUE(hour.opened.contains(std::string(opener.view)))
          << opener.view << " was never opened, by " << opener.way;
    }
    // Hazel's guides, to their ends: the first merge, the task column and the first customer's order.
    const TutorialProxy& guides = *GameServer::GetInstance().player->tutorialProxy;
    for (const char* guide : {"101", "102", "104", "367"}) {
      EXPECT_EQ(guides.GetCompletionCount(guide), 1) << "guide " << guide << " followed to its end";
    }
    // And so was each screen that a button of the main screen opens; a button that the play does not know is named.
    for (const std::string& button : MainScreenButtons()) {
      const auto known = std::ranges::find_if(kMainButtons, [&](const MainButton& known) {
        return known.name.back() == '_' ? button.starts_with(known.name) : button == known.name;
      });
      if (known == std::end(kMainButtons)) {
        ADD_FAILURE() << "the main screen's " << button << " is not known to the play";
      } else if (!known->opens.empty()) {
        EXPECT_TRUE(hour.opened.contains(std::string(known->opens)))
            << known->opens << ", by the main screen's " << button;
      }
    }
    // Once the calendar has opened, every gate and every button has a place of its own, at every shape of screen.
    for (const int width : {1440, 2400, 1920}) {
      platform::Screen::SetWindowSize(width, platform::Screen::kHeight);
      game.Wait(0.2f);
      const std::vector<std::pair<std::string, Rect>> places = MainScreenPlaces();
      EXPECT_TRUE(std::ranges::any_of(places, [](const auto& place) { return place.first.starts_with("the gate"); }))
          << "no activity gate shows at the end of the hour";
      for (size_t i = 0; i < places.size(); ++i) {
        for (size_t j = i + 1; j < places.size(); ++j) {
          EXPECT_FALSE(places[i].second.Overlaps(places[j].second))
              << places[i].first << " and " << places[j].first << " overlap on the main screen at " << width << ": "
              << Describe(places[i].second) << " and " << Describe(places[j].second);
        }
      }
    }
    EXPECT_GE(player.tasksDone, 3) << "the new homeland's first tasks, paid";
    EXPECT_GE(player.ordersCooked, 1) << "a customer's order cooked";
    EXPECT_GE(player.ordersServed, 1) << "and served";
    EXPECT_GE(player.shopPurchases, 1) << "logs for the island's gold";
    EXPECT_EQ(hour.diamondsBought, 80) << "the smallest pack, once";
    EXPECT_EQ(hour.advertsWatched, 1);
    EXPECT_EQ(hour.mailsTaken, 1) << "the welcome mail";
    EXPECT_EQ(hour.checkInsTaken, 1);
    EXPECT_EQ(hour.raceLevelsWon, 1);
    EXPECT_TRUE(game.ExpectedErrors().empty()) << "nothing was let pass";
    platform::Files::Write(kept, Format("{0} {1}", HomeLevel(), Diamonds()));
  });
  // The stores were saved as the game closed: the next run finds the level and the diamonds as they were.
  const std::optional<std::string> text = platform::Files::Read(kept);
  ASSERT_TRUE(text) << "the first run did not end";
  Playtest again({.dataFolder = folder, .guides = true});
  again.Start();
  again.Wait(2);
  EXPECT_EQ(Format("{0} {1}", HomeLevel(), Diamonds()), *text);
}

}  // namespace
}  // namespace fern
