#include "tests/support/island_player.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

#include "ai/characters/cs_sleep_function.h"
#include "ai/energy/messages.h"
#include "ai/energy/worker_physical_control.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/parse.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/score/score_system_control.h"
#include "hud/core/hud_base.h"
#include "hud/hud_manager.h"
#include "map/cell_proxy.h"
#include "map/global_grid.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "map/plots/group_hud.h"
#include "map/plots/group_logic.h"
#include "map/plots/views/hud_unlock_plot.h"
#include "merge/normal_article.h"
#include "merge/normal_article_table_data.h"
#include "newhome/orders/order_system.h"
#include "newhome/orders/order_system_data.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "platform/audio/mixer.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/input/hit_test.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "specials/bubbles/bubble_article.h"
#include "specials/flotage/flotage_article.h"
#include "specials/thunder/thunder_article.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/homestead_kinds.h"
#include "tests/support/map_queries.h"
#include "tests/support/screens.h"
#include "tests/support/views.h"
#include "tests/support/widgets_on_map.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace homestead;

// The new homeland's sources, which drop the first members of its chains when tapped.
constexpr int kFirstSource = 30101;
constexpr int kLastSource = 30901;
constexpr int kShores = 10;
constexpr int kRaft = 702;  // drifts by with a chest of super bubbles

// The chests on the meadow.
constexpr int kLockedChest = 91101;
constexpr int kWoodenChest = 91201;
constexpr int kBandit = 40201;
constexpr int kChoiceEgg = 91301;
constexpr int kTreasureBox = 91401;
constexpr char kChoose[] = "UIArticle3Choose1View";
constexpr char kBoxOpen[] = "UIPopUpNewTreasureOpenView";

bool IsSource(int tableId) { return tableId >= kFirstSource && tableId <= kLastSource && tableId % 100 == 1; }

int Helpers() { return static_cast<int>(GameServer::GetInstance().spriteProxy->GetAllCharacter().size()); }
int Bandits() {
  int bandits = 0;
  for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetAllSprites()) {
    bandits += sprite->TableID() == kBandit ? 1 : 0;
  }
  return bandits;
}
MapTransfer& TheMap() { return *GameServer::GetInstance().mapProxy; }
TreasureProxy& Ground() { return *GameServer::GetInstance().treasureProxy; }
GroupLogic& Plots() { return *TheMap().Logic().groupLogic; }

// Whether merging three of it makes something: it has a next member.
bool Merges(const NormalArticle& article) {
  if (!article.TableData().EnableMerge) return false;
  const auto next = TableDatas::GetData("table_merge", article.TableID(), "OutputStandardID");
  return next && TryParseInt(*next).value_or(-1) > 0;
}

bool Taps(const NormalArticle& article) {
  return (article.TableData().ArticleFunction & GameConstants::ARTICLE_FUNCTION_TOUCHDROP) != 0;
}

bool Touch(Cell a, Cell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

// Helpers asleep in the cottage.
int Sleepers() {
  int sleeping = 0;
  for (const Ptr<CharacterSprite>& helper : GameServer::GetInstance().spriteProxy->GetAllCharacter()) {
    const auto sleep = helper->GetFunction<CSSleepFunction>(GameConstants::CHARACTER_FUNCTION_SLEEP);
    sleeping += sleep && sleep->IsSleeping() ? 1 : 0;
  }
  return sleeping;
}

bool Showing(const NormalArticle& article, HUDType type) {
  const Ptr<HUDBase> widget = HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(article.SpriteID(), type);
  return widget && widget->IsShowing();
}

bool Alive(const NormalArticle& article) {
  return GameServer::GetInstance().spriteProxy->HasSprite(article.SpriteID());
}

// What lies under a widget of the interface cannot be reached by a finger: the player turns to something else.
bool Try(const std::function<void()>& gesture) {
  try {
    gesture();
    return true;
  } catch (const Error& error) {
    if (std::string_view(error.what()).find("out of sight or under the interface") == std::string_view::npos) throw;
    return false;
  }
}

// Open ground with an article of the player's own on it, in the order of their cells.
std::vector<Ptr<NormalArticle>> Articles() {
  std::vector<Ptr<NormalArticle>> articles;
  for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
    if (TheMap().IsState(article->Coordinate(), CellState::Normal)) articles.push_back(article);
  }
  return articles;
}

constexpr int kWellStone = 70203;
constexpr int kWellSite = 70301;
constexpr int kWishingWell = 70104;

int Count() { return static_cast<int>(GameServer::GetInstance().spriteProxy->GetAllNormalArticle().size()); }

// Helpers walk the lines between cells, the island's rim too, so one is at sea only when no ground, open or under a
// shore's clouds, lies a quarter of a cell from where it stands.
int HelpersAtSea() {
  int atSea = 0;
  for (const Ptr<CharacterSprite>& helper : GameServer::GetInstance().spriteProxy->GetAllCharacter()) {
    const Vec2 at = GlobalGrid::ConvertWorldToCellInterpolated(helper->Position());
    bool ashore = false;
    for (const Vec2 step : {Vec2(0.25f, 0.25f), Vec2(-0.25f, 0.25f), Vec2(0.25f, -0.25f), Vec2(-0.25f, -0.25f)}) {
      const CellProxy* cell = TheMap().Logic().GetCell(Cell(FloorToInt(at.x + step.x), FloorToInt(at.y + step.y)));
      ashore = ashore || (cell && cell->State() != CellState::Null);
    }
    atSea += ashore ? 0 : 1;
  }
  return atSea;
}

// The home level at which each shore may open.
const std::map<int, int> kShoreLevels = {{1, 2}, {2, 3}, {3, 3}, {4, 4}, {5, 4},
                                         {6, 5}, {7, 6}, {8, 7}, {9, 8}, {10, 9}};

}  // namespace

int HomeLevel() { return GameServer::GetInstance().player->scoreSystem->HeroicInstanceLevel(); }

bool ShoreOpen(int shore) { return Plots().IsUnlocked(shore); }

void IslandPlayer::Play(float seconds, int goal) {
  const float until = now + seconds;
  while (now < until && HomeLevel() < goal) Step();
}

void IslandPlayer::Step() {
  mostHelpers = std::max(mostHelpers, Helpers());
  banditsSeen = std::max(banditsSeen, Bandits());
  helpersSlept = std::max(helpersSlept, Sleepers());
  wellsBuilt = std::max(wellsBuilt, LivingCountOf(kWishingWell));
  helpersAtSea += HelpersAtSea();
  WatchSpecials();
  WatchPurse();
  ClosePopups();
  Listen();
  cuesBefore = Playtest::Sounds().size();
  const int levelBefore = HomeLevel();
  const auto moved = [&] {
    if (HomeLevel() > levelBefore) Heard("level up");
    if (!fruitlessTap) idleFrom = -1;
  };
  fruitlessTap = false;
  // A story covers the island and takes every tap and drag: it is read to its end before anything else is done.
  if (FollowGuide() || ReadStory() || OpenShore() || TapBalloon() || TapDrifter() || WatchSuperBubbles() ||
      (doesChores && (TapBubble() || Work() || OpenChest() || Specials())) || UseThunder() || SetStone() ||
      TapCustomer() || Shop() || Merge() || TapLoneThing() || TapSource()) {
    return moved();
  }
  Wait(5);
  Idled(5);
}

void IslandPlayer::WatchPurse() {
  if (purse.Empty()) {
    purse.Add(MSG_WORKERPHYSICAL_PHYSICALNOTENOUGH, {&purseWatcher, [this](int) { ++energyShortages; }});
  }
  const Ptr<Player>& player = GameServer::GetInstance().player;
  const int energy = player->workerPhysicalControl->_WorkerPhysical();
  const int coins = player->coin->CoinValue(GameConstants::GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT);
  if (energyBefore > energy) energySpent += energyBefore - energy;
  if (coinsBefore > coins) coinsSpent += coinsBefore - coins;
  energyBefore = energy;
  coinsBefore = coins;
}

// Waiting, or tapping sources that have nothing left to give, is time with nothing to do.
void IslandPlayer::Idled(float seconds) {
  if (idleFrom < 0) idleFrom = now - seconds;
  idleSeconds += seconds;
  longestIdle = std::max(longestIdle, now - idleFrom);
}

// Before a picture the player closes the popups, lets any camera move end, pinches right out with the wheel over the
// middle of the screen and drags the island's middle there.
void IslandPlayer::LookAround() {
  ClosePopups();
  Wait(3);
  for (int notch = 0; notch < 20; ++notch) {
    platform::Input::TurnWheel(platform::Screen::Size() / 2.0f, -1);
    Wait(0.3f);
  }
  PanTowardsMiddle(Vec3(0, -0.5f, 0));
}

// A point of open, empty ground well inside the screen, the nearest to this one, where a drag pans the map.
std::optional<Vec2> IslandPlayer::EmptyGround(Vec2 near) const {
  const Ref<platform::Camera> camera = platform::Camera::Main();
  const Rect inside = Rect::FromCorners(platform::Screen::Size() * 0.3f, platform::Screen::Size() * 0.7f);
  std::optional<Vec2> best;
  for (int x = -15; x <= 15; ++x) {
    for (int y = -15; y <= 15; ++y) {
      const Cell cell(x, y);
      if (!TheMap().IsState(cell, CellState::Normal) || !Ground().CanPlaceArticle(RectInt::At(cell, {1, 1}))) continue;
      const Vec2 point(camera->WorldToScreenPoint(GlobalGrid::ConvertCellToWorld(cell)));
      if (!inside.Contains(point)) continue;
      if (!best || glm::distance(point, near) < glm::distance(*best, near)) best = point;
    }
  }
  return best;
}

// Drags empty ground, a little at a time as the map glides on after each drag, until this point of the world is near
// the middle of the screen.
void IslandPlayer::PanTowardsMiddle(Vec3 world) {
  const Ref<platform::Camera> camera = platform::Camera::Main();
  const Vec2 middle = platform::Screen::Size() / 2.0f;
  for (int drag = 0; drag < 4; ++drag) {
    const Vec2 offset = middle - Vec2(camera->WorldToScreenPoint(world));
    const std::optional<Vec2> ground = EmptyGround(middle);
    if (glm::length(offset) < 120 || !ground) return;
    game.DragAt(*ground, *ground + offset * 0.5f);
    Wait(2);
  }
}

// Whether a point of the screen is clear of the interface round its edges.
bool IslandPlayer::Clear(Vec2 point) {
  return Rect::FromCorners(Vec2(200, 180), platform::Screen::Size() - Vec2(200, 180)).Contains(point);
}

void IslandPlayer::Wait(float seconds) {
  game.Wait(seconds);
  now += seconds;
}

// What a move sets going may sound a little later: a helper starts to knock once it reaches the plot.
void IslandPlayer::Heard(std::string_view move) {
  constexpr float kListenOn = 10;
  const std::vector<platform::Cue>& cues = Playtest::Sounds();
  std::set<std::string>& clips = heard[std::string(move)];
  for (size_t i = cuesBefore; i < cues.size(); ++i) clips.insert(cues[i].clip);
  listening.push_back({std::string(move), now + kListenOn});
}

void IslandPlayer::Listen() {
  const std::vector<platform::Cue>& cues = Playtest::Sounds();
  for (; cuesListened < cues.size(); ++cuesListened) {
    for (const auto& [move, until] : listening) heard[move].insert(cues[cuesListened].clip);
  }
  std::erase_if(listening, [this](const auto& move) { return move.second < now; });
}

// The check-in that opens by itself, a bottle's beach reward, a price or a shore's price that came up after the player
// had turned away, and the level-up popup are closed as a player would.
void IslandPlayer::ClosePopups() {
  // A guide that shows over a popup, or that a popup put away set going, is followed first; the popups wait for it.
  const auto guideOnTop = [] { return Tutorial::GetInstance().InTutorial() && IsOpen(UIDefine::UITutorialView); };
  if (guideOnTop()) return;
  // An article's tips stand above every window, and a tap beside them puts them away.
  for (int tries = 0; tries < 3 && IsOpen(UIDefine::UICommonShowMsgTipsView); ++tries) {
    Wait(0.5f);
    if (IsOpen(UIDefine::UICommonShowMsgTipsView)) game.TapAt({platform::Screen::Size().x / 2, 30});
    Wait(0.5f);
  }
  if (IsOpen(UIDefine::UICheckInView)) ++checkInsMet;
  for (int tries = 0; tries < 5 && IsOpen(UIDefine::UICheckInView); ++tries) {
    Wait(1);
    if (IsOpen(UIDefine::UICheckInView)) game.Tap("UICheckInView/btn_Close");
    Wait(1);
  }
  // A sealed bottle's beach reward asks for an advert, which this player does not watch.
  for (int tries = 0; tries < 3 && IsOpen(UIDefine::UIBeachRewardView); ++tries) {
    Wait(1);
    if (IsOpen(UIDefine::UIBeachRewardView)) game.Tap("UIBeachRewardView/Panel/img_Bg/btn_Close");
    Wait(1);
  }
  // The request for a rating, which comes when the shore of cloud group 10 opens, is answered "Not now".
  for (int tries = 0; tries < 3 && IsOpen(UIDefine::UIFiveStarView); ++tries) {
    Wait(1);
    if (IsOpen(UIDefine::UIFiveStarView)) game.Tap("UIFiveStarView/btn_Cancle");
    Wait(1);
  }
  // The settings, opened by a tap on the head or its gear, are closed again unless a guide is showing in them.
  for (int tries = 0; tries < 3 && IsOpen(UIDefine::UISettingView) && !Tutorial::GetInstance().InTutorial(); ++tries) {
    game.Tap("UISettingView/Panel/img_Bg/btn_Close");
    Wait(1);
  }
  // The workers' energy shop opens by itself once the player has run short of energy a few times; this player buys
  // none, and closes it by its button unless a guide is leading through it.
  for (int tries = 0; tries < 3 && IsOpen(UIDefine::UIWorkerPhysicalShopView) && !Tutorial::GetInstance().InTutorial();
       ++tries) {
    Wait(1);
    if (IsOpen(UIDefine::UIWorkerPhysicalShopView)) game.Close(UIDefine::UIWorkerPhysicalShopView);
    Wait(1);
  }
  for (int tries = 0; tries < 5 && IsOpen(UIDefine::UICommonPopUpView); ++tries) {
    game.Tap(std::string(UIDefine::UICommonPopUpView) + "/Panel/img_Bg_0/btn_Close");
    Wait(1);
  }
  for (int tries = 0; tries < 5 && IsOpen("UIPlacePopUpView"); ++tries) {
    game.Tap("UIPlacePopUpView/Panel/btn_Close");
    Wait(1);
  }
  for (int tries = 0; tries < 5 && IsOpen(UIDefine::UILevelUpView); ++tries) {
    Wait(1.5f);
    if (IsOpen(UIDefine::UILevelUpView)) game.Tap("UILevelUpView/Panel");
    Wait(1);
  }
  // A finished task's popup pays when tapped, and the new task's flies it into the column.
  for (const char* popup :
       {UIDefine::UINewHomeCompleteTaskView, UIDefine::UINewHomeCreateTaskView, UIDefine::UISystemOpenIconFlyView}) {
    for (int tries = 0; tries < 5 && IsOpen(popup) && !guideOnTop(); ++tries) {
      Wait(1.5f);
      if (IsOpen(popup) && !guideOnTop()) {
        game.Tap(std::string(popup) + "/BG");
        if (popup == std::string_view(UIDefine::UINewHomeCompleteTaskView)) ++tasksDone;
      }
      // The cards after a payout wait for its coins and stars to land, and come as they do.
      game.WaitUntil("the payout's icons land", [] { return !PopupHeld(); }, 5);
      Wait(1);
    }
  }
  // New recipes and an outfit on offer are looked at, and put away.
  for (int tries = 0; tries < 5 && IsOpen(UIDefine::UINewRecipeView); ++tries) {
    Wait(1.5f);
    if (IsOpen(UIDefine::UINewRecipeView)) game.Tap("UINewRecipeView/BG");
    Wait(1);
  }
  for (int tries = 0; tries < 5 && IsOpen(UIDefine::UINewClothView); ++tries) {
    Wait(1);
    if (IsOpen(UIDefine::UINewClothView)) game.Tap("UINewClothView/Panel/Content/Close");
    Wait(1);
  }
  // An offer pack is looked at and closed, and one offered only once is given up.
  for (int tries = 0; tries < 5 && IsOpen(UIDefine::UITriggerPackView); ++tries) {
    Wait(1);
    if (IsOpen(UIDefine::UITriggerPackView)) game.Tap("UITriggerPackView/Panel/btn_Close");
    Wait(1);
    if (IsOpen(UIDefine::UITriggerPackRefusePopUpView)) game.Tap("UITriggerPackRefusePopUpView/Panel/btn_OK");
    Wait(1);
  }
  for (const char* pack :
       {UIDefine::UIPiggyBankPackView, UIDefine::UIThreeDaysValuePackView, UIDefine::UIBuyThreeGetOneFreePackView,
        UIDefine::UIPermanentThreePacksView, UIDefine::UISpecialOfferView}) {
    for (int tries = 0; tries < 3 && IsOpen(pack); ++tries) {
      Wait(1);
      if (IsOpen(pack)) game.Tap(std::string(pack) + "/Panel/btn_Close");
      Wait(1);
    }
  }
  // Once the calendar of timed activities opens to the player, the race's window greets them and each activity
  // shows its start; and a tap on a thing that can be upgraded offers the upgrade for a price, which this player
  // passes by. Each is closed by its own button.
  for (const char* window :
       {UIDefine::UIUpGradePopUpView, UIDefine::UILevelActivityView, UIDefine::UIActivityStartView,
        UIDefine::UIActivityCasualStartView, UIDefine::UIActivityOrderStartView, UIDefine::UIActivityBuffStartView,
        UIDefine::UIActivityPreView, UIDefine::UINewActivityTaskGiftView, UIDefine::UIScoreRankView}) {
    for (int tries = 0; tries < 3 && IsOpen(window) && !guideOnTop(); ++tries) {
      Wait(1);
      if (IsOpen(window)) game.Close(window);
      Wait(1);
    }
  }
  ServeOrders();
  // The book, once looked at, is closed again: what waits in it is the book's own test.
  // A popup that came up over it meanwhile is put away first, on the next round.
  if (IsOpen(UIDefine::UIIllustrationView) && !Tutorial::GetInstance().InTutorial()) {
    Wait(1);
    try {
      game.Tap("UIIllustrationView/Panel/Frame/btn_Close");
      ++bookVisits;
    } catch (const Error& error) {
      if (std::string_view(error.what()).find("a tap would land on") == std::string_view::npos) throw;
    }
    Wait(1);
  }
  // A find for the book is admired, and tapped away.
  for (int tries = 0; tries < 5 && IsOpen(UIDefine::UIIllustrationPopUpNewOneView); ++tries) {
    Wait(1.5f);
    if (IsOpen(UIDefine::UIIllustrationPopUpNewOneView)) {
      game.Tap("UIIllustrationPopUpNewOneView/Panel");
      ++findsHailed;
    }
    Wait(1);
  }
}

bool IslandPlayer::WaitOutCover(std::string_view path) {
  // Long enough for a popup to finish opening and be put away, and for an icon to fly to its button.
  constexpr float kLongestCover = 12;
  constexpr float kLook = 0.5f;
  for (float waited = 0; waited < kLongestCover; waited += kLook) {
    if (!CoveredBy(game, path)) return true;
    Wait(kLook);
    ClosePopups();
  }
  return !CoveredBy(game, path);
}

void IslandPlayer::TapButton(std::string_view path) {
  WaitOutCover(path);
  game.Tap(path);
}

bool IslandPlayer::BehindACustomer(Vec2 point) const {
  for (const Ptr<NormalArticle>& article : Articles()) {
    if ((article->TableData().ArticleFunction & GameConstants::ARTICLE_FUNCTION_SPINE_ORDER) == 0) continue;
    const Vec2 customer(platform::Camera::Main()->WorldToScreenPoint(article->Position()));
    if (std::abs(point.x - customer.x) < 140 && point.y > customer.y - 80 && point.y < customer.y + 320) return true;
  }
  return false;
}

bool IslandPlayer::TapCustomer() {
  const Ptr<OrderSystem>& orders = GameServer::GetInstance().orderSystem;
  if (!orders) return false;
  for (const Ptr<NormalArticle>& article : Articles()) {
    if ((article->TableData().ArticleFunction & GameConstants::ARTICLE_FUNCTION_SPINE_ORDER) == 0) continue;
    if (tapped[article->SpriteID()] > now) continue;
    bool ready = false;
    std::optional<int> cooked;
    for (const auto& [id, order] : orders->Data().orderItemDatas) {
      if (order->ActorId != article->TableID()) continue;
      // A tap on the flower customer serves a bouquet made, but opens nothing for one still to make: that is made on
      // the order screen's flower sheet, so the customer is not tapped for it again and again.
      ready = order->State == OrderState::COOKED ||
              (order->State == OrderState::WAITING && order->Kind() == OrderType::FOOD && orders->LackOrder(id) <= 0);
      if (order->State == OrderState::COOKED) cooked = id;
      break;
    }
    if (!ready) continue;
    tapped[article->SpriteID()] = now + 10;
    if (!Try([&] { game.Tap(article->Coordinate()); })) continue;
    Wait(1.5f);
    // A tap on a customer whose dish is ready serves it there, without the order screen.
    if (cooked && !orders->Data().ContainsOrder(*cooked)) ++ordersServed;
    ServeOrders();
    return true;
  }
  return false;
}

void IslandPlayer::ServeOrders() {
  // The popups put away while the order screen is open are put away from here, not served again from inside.
  if (servingOrders) return;
  servingOrders = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{servingOrders};
  const auto shows = [&](std::string_view path) {
    const Ref<platform::Node> node =
        game.Find(std::string(UIDefine::UIOrderSystemView) + "/Panel/" + std::string(path));
    return node && node->ActiveInHierarchy();
  };
  // A popup that comes up over the order screen meanwhile, as a finished task's does, is put away first, and the
  // button tapped again only where the screen still shows it.
  const auto tap = [&](std::string_view path) {
    const std::string button = std::string(UIDefine::UIOrderSystemView) + "/Panel/" + std::string(path);
    try {
      game.Tap(button);
    } catch (const Error& error) {
      if (std::string_view(error.what()).find("a tap would land on") == std::string_view::npos) throw;
      ClosePopups();
      if (!IsOpen(UIDefine::UIOrderSystemView) || !shows(path)) return false;
      game.Tap(button);
    }
    Wait(1);
    return true;
  };
  // The order shown can be cooked when its icon in the list has the red point.
  const auto canCook = [&] {
    for (int i = 0; i < 6; ++i) {
      const std::string icon = Format("Content/OrderPanel/Valid/AllOrders/{0}/", i);
      if (shows(icon + "Arrow") && shows(icon + "WaitingFlag")) return true;
    }
    return false;
  };
  for (int tries = 0; tries < 5 && IsOpen(UIDefine::UIOrderSystemView); ++tries) {
    Wait(1);
    if (!IsOpen(UIDefine::UIOrderSystemView)) break;
    // A guide that comes up over the screen is followed first.
    if (Tutorial::GetInstance().InTutorial() && IsOpen(UIDefine::UITutorialView)) break;
    if (shows("SeasonChangedPanel")) {
      // Anywhere but on the ingredients, which explain themselves.
      game.TapAt(platform::Screen::Size() * Vec2(0.5f, 0.1f));
      Wait(1);
    } else if (shows("LackPanel")) {
      tap("LackPanel/Panel/Close");
    } else if (shows("Content/OrderPanel/Valid/ReceBtn")) {
      if (tap("Content/OrderPanel/Valid/ReceBtn")) ++ordersServed;
    } else if (shows("Content/OrderPanel/Valid/CookBtn") && canCook()) {
      if (tap("Content/OrderPanel/Valid/CookBtn")) ++ordersCooked;
      if (IsOpen(UIDefine::UIOrderSystemView)) tap("Content/Close");
    } else {
      tap(shows("Content2") ? "Content2/Close" : "Content/Close");
    }
  }
}

std::optional<Cell> IslandPlayer::FreeNeighbour(Cell cell) const {
  for (const Cell step : {Cell(1, 0), Cell(-1, 0), Cell(0, 1), Cell(0, -1)}) {
    const Cell next = cell + step;
    if (TheMap().IsState(next, CellState::Normal) && Ground().CanPlaceArticle(RectInt::At(next, {1, 1}))) return next;
  }
  return std::nullopt;
}

// The homestead's work, each step by a tap on what the player sees: a plot's panel sends a worker and a tap on the
// plot hurries the build for diamonds; the ripe wheat's mark reaps it; the pine's panel starts a felling step and
// its mark takes the timber.
bool IslandPlayer::Work() {
  for (const Ptr<NormalArticle>& article : Articles()) {
    const int id = article->TableID();
    const Cell cell = article->Coordinate();
    if (tapped[article->SpriteID()] > now) continue;
    if (id == kPlot && Build(*article)) return true;
    if ((id == kWheat || id == kPine) && TapWidget(*article, HUDType::IconMark_Heroic, "")) {
      // A mark that lies under the heads-up takes the tap there instead: the player tries it again a little later,
      // when the view may have moved, rather than tapping the heads-up for ever.
      tapped[article->SpriteID()] = now + 5;
      Wait(1);
      ++(id == kWheat ? reaped : felled);
      Heard(id == kWheat ? "reap" : "fell");
      return true;
    }
    if (id == kPine && !Showing(*article, HUDType::FellingCD_Heroic)) {
      tapped[article->SpriteID()] = now + 10;
      if (!Try([&] { game.Tap(cell); })) continue;
      Wait(0.5f);
      if (TapWidget(*article, HUDType::FellingPanel_Heroic, "btn_Harvest")) {
        Wait(1);
        Heard("fell");
        return true;
      }
    }
  }
  return false;
}

bool IslandPlayer::Build(const NormalArticle& plot) {
  // A tap on a waiting plot's mark, which stands over it, opens its panel; the panel's button sends a worker.
  if (!Showing(plot, HUDType::BuildingPanel_Heroic) && !Showing(plot, HUDType::BuildingCD_Heroic)) {
    tapped[plot.SpriteID()] = now + 20;
    if (!TapWidget(plot, HUDType::BuildingMark_Heroic, "") && !Try([&] { game.Tap(plot.Coordinate()); })) return false;
    Wait(0.5f);
  }
  if (TapWidget(plot, HUDType::BuildingPanel_Heroic, "part_1/btn_Send")) {
    Wait(1);
    Heard("build");
    return true;
  }
  if (!Showing(plot, HUDType::BuildingCD_Heroic)) return false;
  // A tap on the plot while it is being built offers to finish it at once, for diamonds; one that lies under the
  // interface is brought to the middle first.
  tapped[plot.SpriteID()] = now + 20;
  if (!Try([&] { game.Tap(plot.Coordinate()); })) {
    PanTowardsMiddle(plot.Position());
    if (!Try([&] { game.Tap(plot.Coordinate()); })) return false;
  }
  Wait(1);
  if (!IsOpen(UIDefine::UISpeedUpPopUpView)) return false;
  // A task that ended meanwhile shows its card over the offer; the player taps it away first.
  if (IsOpen(UIDefine::UINewHomeCompleteTaskView) || IsOpen(UIDefine::UINewHomeCreateTaskView)) {
    ClosePopups();
    Wait(1);
    if (!IsOpen(UIDefine::UISpeedUpPopUpView)) return false;
  }
  const int diamonds = Diamonds();
  game.Tap("UISpeedUpPopUpView/Panel/BtnGroup_0/UIBuyButton");
  Wait(2);
  if (IsOpen(UIDefine::UISpeedUpPopUpView)) game.Tap("UISpeedUpPopUpView/Panel/btn_Close");
  // The finished task's popup that the cottage may bring holds the island still until it is put away.
  if (Diamonds() < diamonds && Alive(plot)) {
    ClosePopups();
    Wait(1);
  }
  if (!Alive(plot)) ++builtFast;
  Heard("build");
  return true;
}

// A free chest opens at a tap; a locked one asks its price in diamonds first, which the player pays when they can.
// A choice egg offers three things, of which the player takes the first; a treasure box shows what it holds.
bool IslandPlayer::OpenChest() {
  for (const Ptr<NormalArticle>& article : Articles()) {
    const int id = article->TableID();
    if ((id != kWoodenChest && id != kLockedChest && id != kChoiceEgg && id != kTreasureBox) ||
        tapped[article->SpriteID()] > now)
      continue;
    tapped[article->SpriteID()] = now + 30;
    if (!Try([&] { game.Tap(article->Coordinate()); })) continue;
    Wait(1);
    if (IsOpen("UIUnlockTreasureBoxPopUpView")) {
      game.Tap("UIUnlockTreasureBoxPopUpView/Panel/Bg/UIBuyButton");
      Wait(1);
      if (IsOpen("UIUnlockTreasureBoxPopUpView")) {
        game.Tap("UIUnlockTreasureBoxPopUpView/Panel/Bg/btn_Close");
        Wait(1);
        continue;
      }
      Try([&] { game.Tap(article->Coordinate()); });
      Wait(1);
    }
    if (IsOpen(kChoose)) {
      game.Tap(std::string(kChoose) + "/Panel/Bg/ItemParent/Item_0/btn_Select");
      Wait(0.5f);
      game.Tap(std::string(kChoose) + "/Panel/Bg/ItemParent/Item_0/SelectGroup/btn_Confirm");
      Wait(1.5f);
    }
    if (IsOpen(kBoxOpen)) {
      game.Tap(std::string(kBoxOpen) + "/Panel/Bg/btn_Open");
      Wait(3);
    }
    if (!Alive(*article)) ++(id == kChoiceEgg ? choicesMade : id == kTreasureBox ? boxesOpened : chestsOpened);
    Heard("chest");
    return true;
  }
  return false;
}

// A thunder cloud, dragged onto something of which more stand about, clings to it and pulls the others to its side.
bool IslandPlayer::UseThunder() {
  const Ref<platform::Camera> camera = platform::Camera::Main();
  const auto onScreen = [](Vec2 point) {
    return Rect::FromCorners(Vec2(60), platform::Screen::Size() - Vec2(60)).Contains(point);
  };
  for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetAllSprites()) {
    auto* cloud = dynamic_cast<ThunderArticle*>(sprite.Get());
    if (!cloud || !cloud->CanDrag() || tapped[sprite->SpriteID()] > now) continue;
    tapped[sprite->SpriteID()] = now + 10;
    const Vec2 from(camera->WorldToScreenPoint(sprite->Position() + Vec3(0, 0.3f, 0)));
    if (!onScreen(from)) continue;
    std::map<int, int> counts;
    for (const Ptr<NormalArticle>& article : Articles()) counts[article->TableID()] += Merges(*article) ? 1 : 0;
    for (const Ptr<NormalArticle>& article : Articles()) {
      if (counts[article->TableID()] < 2) continue;
      const Vec2 to(camera->WorldToScreenPoint(GlobalGrid::ConvertCellToWorld(article->Coordinate())));
      if (!onScreen(to)) continue;
      game.DragAt(from, to);
      Wait(1);
      if (!cloud->CanDrag()) ++thundersUsed;
      return true;
    }
  }
  return false;
}

// Taps a part of a widget over the article, where the player sees it; false when it is not there to tap. A widget
// that the heads-up covers is dragged towards the middle first, as a player would, rather than tapped through the
// button in front of it (the settings button in the player's panel, say, whose window then covers the island).
bool IslandPlayer::TapWidget(const NormalArticle& article, HUDType type, std::string_view part) {
  const auto reachable = [&]() -> std::optional<Vec2> {
    const std::optional<Vec2> point = WidgetPoint(article, type, part);
    if (!point) return std::nullopt;
    const Ptr<HUDBase> widget = HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(article.SpriteID(), type);
    const Ref<platform::Node> hit = platform::HitTest(*point).node;
    return hit && widget && hit->IsChildOf(*widget->HudObject()) ? point : std::nullopt;
  };
  std::optional<Vec2> point = reachable();
  if (!point && WidgetPoint(article, type, part)) {
    PanTowardsMiddle(article.Position());
    point = reachable();
  }
  if (!point) return false;
  game.TapAt(*point);
  Wait(0.5f);
  return true;
}

// A point where the interface's screens lie over the map is not tapped: the tap would press their button instead.
bool IslandPlayer::TapSeen(Vec2 point) {
  const Ref<platform::Node> hit = platform::HitTest(point).node;
  const Ref<platform::Node>& screens = UIManager::GetInstance().UIRoot();
  if (hit && screens && hit->IsChildOf(*screens)) return false;
  game.TapAt(point);
  return true;
}

// Three of a kind: two that touch and a third dropped onto one of them; else one carried beside another.
bool IslandPlayer::Merge() {
  std::map<int, std::vector<Ptr<NormalArticle>>> kinds;
  for (const Ptr<NormalArticle>& article : Articles()) {
    if (Merges(*article) && article->TableData().SizeWidth == 1) kinds[article->TableID()].push_back(article);
  }
  for (auto& [id, same] : kinds) {
    if (same.size() < 3) continue;
    for (const Ptr<NormalArticle>& a : same) {
      for (const Ptr<NormalArticle>& b : same) {
        if (a == b || !Touch(a->Coordinate(), b->Coordinate())) continue;
        for (const Ptr<NormalArticle>& c : same) {
          if (c == a || c == b || Touch(c->Coordinate(), a->Coordinate())) continue;
          if (Tried(*c, a->Coordinate()) || !Try([&] { game.Drag(c->Coordinate(), a->Coordinate()); })) continue;
          Wait(1.5f);
          if (Alive(*c)) continue;
          ++merges;
          Heard("merge");
          return true;
        }
      }
    }
    for (const Ptr<NormalArticle>& a : same) {
      const std::optional<Cell> beside = FreeNeighbour(a->Coordinate());
      if (!beside) continue;
      const Ptr<NormalArticle>& b = a == same[0] ? same[1] : same[0];
      if (Tried(*b, *beside) || !Try([&] { game.Drag(b->Coordinate(), *beside); })) continue;
      Wait(0.5f);
      return true;
    }
  }
  return false;
}

// A coin, a gem, a box or a hatchling that has no two of its kind to merge with is worth a tap.
bool IslandPlayer::TapLoneThing() {
  std::map<int, int> counts;
  const std::vector<Ptr<NormalArticle>> articles = Articles();
  for (const Ptr<NormalArticle>& article : articles) ++counts[article->TableID()];
  for (const Ptr<NormalArticle>& article : articles) {
    const int id = article->TableID();
    if (IsSource(id) || !Taps(*article) || (Merges(*article) && counts[id] >= 3)) continue;
    if (tapped[article->SpriteID()] > now) continue;
    tapped[article->SpriteID()] = now + 15;
    if (!Try([&] { game.Tap(article->Coordinate()); })) continue;
    Wait(1.5f);
    return true;
  }
  return false;
}

namespace {

// The bubbles on the map that a tap opens: all but the super bubbles, which pop by themselves.
size_t Bubbles() {
  return std::ranges::count_if(GameServer::GetInstance().spriteProxy->GetAllSprites(),
                               [](const Ptr<BaseSprite>& sprite) {
                                 const auto* bubble = dynamic_cast<BubbleArticle*>(sprite.Get());
                                 return bubble && bubble->Kind() != BubbleType::Super;
                               });
}

// A point of the screen where the sprite is drawn on top, its middle first: what a finger aimed at it would touch.
std::optional<Vec2> WhereItShows(const BaseSprite& sprite) {
  const platform::Camera& camera = *platform::Camera::Main();
  const Rect screen = Rect::FromCorners(Vec2(0), platform::Screen::Size());
  for (const float up : {0.f, 0.3f, -0.2f, 0.55f}) {
    for (const float across : {0.f, 0.3f, -0.3f}) {
      const Vec2 point(camera.WorldToScreenPoint(sprite.Position() + Vec3(across, up, 0)));
      if (!screen.Contains(point)) continue;
      const platform::Hit hit = platform::HitTest(point);
      const Ptr<BaseSprite> under =
          hit.isWidget || !hit.node ? nullptr : GameServer::GetInstance().spriteProxy->GetSprite(hit.node);
      if (under && under->SpriteID() == sprite.SpriteID()) return point;
    }
  }
  return std::nullopt;
}

}  // namespace

// A bubble holds a level-up's gift, or what found no room: a tap lets it out.
bool IslandPlayer::TapBubble() {
  for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetAllSprites()) {
    // A super bubble pops by itself; the player watches it rather (island_player_sky.cpp).
    const auto* bubble = dynamic_cast<BubbleArticle*>(sprite.Get());
    if (!bubble || bubble->Kind() == BubbleType::Super || tapped[sprite->SpriteID()] > now) continue;
    tapped[sprite->SpriteID()] = now + 15;
    // A bubble shows over the clouds too, and takes the tap there. The finger goes where the bubble shows: it floats
    // a little off its cell's middle, and a balloon or a gift beside it may be drawn over part of it.
    const std::optional<Vec2> point = WhereItShows(*sprite);
    if (!point) continue;
    const size_t before = Bubbles();
    if (!TapSeen(*point)) continue;
    Wait(1.5f);
    if (!GameServer::GetInstance().spriteProxy->HasSprite(sprite->SpriteID())) {
      ++bubblesPopped;
    } else if (Bubbles() < before) {
      // Another one that stood over it took the tap; this one comes next.
      ++bubblesPopped;
      tapped[sprite->SpriteID()] = now;
    } else {
      // One that says it finds no room for what it holds is left for a good while.
      tapped[sprite->SpriteID()] = now + 90;
    }
    Heard("bubble");
    return true;
  }
  return false;
}

// A well stone on open ground is tapped while the well site waits for it, and flies into its slot.
bool IslandPlayer::SetStone() {
  const std::vector<Ptr<NormalArticle>> articles = Articles();
  const bool siteWaits = std::ranges::any_of(articles, [](const Ptr<NormalArticle>& article) {
    return article->TableID() == kWellSite && !article->MonitorDead();
  });
  if (!siteWaits) return false;
  // A full site offers its build, by itself or, while another plot's panel is up, at a tap on its mark; starting it
  // shows how the well is raised, which the player reads and closes.
  for (const Ptr<NormalArticle>& site : articles) {
    if (site->TableID() != kWellSite || tapped[site->SpriteID()] > now) continue;
    if (!Showing(*site, HUDType::BuildingPanel_Heroic) && TapWidget(*site, HUDType::BuildingMark_Heroic, "")) {
      Wait(0.5f);
    }
    if (!TapWidget(*site, HUDType::BuildingPanel_Heroic, "part_1/btn_Send")) continue;
    tapped[site->SpriteID()] = now + 15;
    ++wellBuildsStarted;
    Wait(1);
    if (IsOpen(UIDefine::UIMiracleUpInfoSpecificationView))
      game.Tap(std::string(UIDefine::UIMiracleUpInfoSpecificationView) + "/Panel/BG/CloseBtn");
    Wait(1);
    return true;
  }
  for (const Ptr<NormalArticle>& article : articles) {
    if (article->TableID() != kWellStone || article->MonitorDead() || tapped[article->SpriteID()] > now) continue;
    tapped[article->SpriteID()] = now + 15;
    if (!Try([&] { game.Tap(article->Coordinate()); })) continue;
    Wait(1.5f);
    if (!Alive(*article) || article->MonitorDead()) ++stonesSet;
    return true;
  }
  return false;
}

// Something drifting by is tapped once it is well inside the screen, away from the interface at its edges, or
// nearer the edges where a tap there would find it rather than the interface.
bool IslandPlayer::TapDrifter() {
  SpriteProxy& sprites = *GameServer::GetInstance().spriteProxy;
  for (const Ptr<BaseSprite>& drifter : sprites.GetAllSprites()) {
    if (!dynamic_cast<FlotageArticle*>(drifter.Get())) continue;
    if (seenDrifters.insert(drifter->SpriteID()).second) ++driftersSeen;
    if (tapped[drifter->SpriteID()] > now) continue;
    // Its picture stands on its foot: the finger aims a little above it, at the middle of what drifts.
    const Vec2 point(platform::Camera::Main()->WorldToScreenPoint(drifter->Position() + Vec3(0, 0.35f, 0)));
    const Vec2 screen = platform::Screen::Size();
    const bool wellInside = point.x >= screen.x * 0.2f && point.x <= screen.x * 0.8f && point.y >= screen.y * 0.25f &&
                            point.y <= screen.y * 0.75f;
    const auto findsIt = [&] {
      if (!Rect::FromCorners(Vec2(60), screen - Vec2(60)).Contains(point)) return false;
      const platform::Hit hit = platform::HitTest(point);
      const Ptr<BaseSprite> under = hit.isWidget || !hit.node ? nullptr : sprites.GetSprite(hit.node);
      return under && under->SpriteID() == drifter->SpriteID();
    };
    if (!wellInside && !findsIt()) {
      // The raft with its chest is worth following: the view is moved to it while it drifts along the shore.
      if (drifter->TableID() != kRaft || lookedFor[drifter->SpriteID()] > now) continue;
      lookedFor[drifter->SpriteID()] = now + 4;
      PanTowardsMiddle(drifter->Position());
      return true;
    }
    // A drifter behind a customer or its order's mark waits until it comes out, as a player would.
    if (BehindACustomer(point)) continue;
    tapped[drifter->SpriteID()] = now + 3;
    if (!TapSeen(point)) continue;
    Wait(1.5f);
    if (!GameServer::GetInstance().spriteProxy->HasSprite(drifter->SpriteID())) ++driftersTapped;
    // A sealed bottle whose gift only an advert opens is left to drift on: this player watches no adverts.
    if (IsOpen(UIDefine::UIBeachRewardView)) tapped[drifter->SpriteID()] = std::numeric_limits<float>::infinity();
    return true;
  }
  return false;
}

// Taps the source that has waited longest; one that gave nothing rests for a while.
bool IslandPlayer::TapSource() {
  const int before = Count();
  for (const Ptr<NormalArticle>& article : Articles()) {
    if (!IsSource(article->TableID())) continue;
    const int id = article->SpriteID();
    if (restUntil[id] > now) continue;
    if (!Try([&] { game.Tap(article->Coordinate()); })) {
      restUntil[id] = now + 20;
      continue;
    }
    Wait(1);
    if (Count() > before) return true;
    restUntil[id] = now + 20;
    fruitlessTap = true;
    Idled(1);
    return true;
  }
  return false;
}

// The first shut shore whose widget offers to open it: a tap, and the price paid where it asks one.
bool IslandPlayer::OpenShore() {
  for (int shore = 1; shore <= kShores; ++shore) {
    if (Plots().IsUnlocked(shore) || HomeLevel() < kShoreLevels.at(shore)) continue;
    const Ptr<HUDBase> hud = Plots().hud->GetHud(shore);
    if (!hud || !hud->HudObject() || !hud->HudObject()->ActiveInHierarchy()) continue;
    // The sign's button: the unlock button of a free shore, the magic price's or the diamonds'.
    Ref<platform::Node> button = Plots().hud->magic_btn_unlock(shore);
    if (!button || !button->ActiveInHierarchy()) button = hud->HudObject()->Find("UnlockPlot");
    if (!button || !button->ActiveInHierarchy()) button = hud->HudObject()->Find("Money");
    if (!button || !button->ActiveInHierarchy()) continue;
    const auto where = [&] { return Vec2(platform::Camera::Main()->WorldToScreenPoint(button->Position())); };
    // A sign under the currency bar or by the buttons at the edges is dragged towards the middle first.
    if (!Clear(where())) PanTowardsMiddle(button->Position());
    if (!Clear(where()) || !TapSeen(where())) {
      // A tap on the clouds may offer the shore's price at once.
      LookAtClouds(GlobalGrid::ConvertWorldToCell(hud->HudObject()->Position()));
      Wait(1);
      if (!IsOpen("UIPlacePopUpView") && !TapSeen(where())) continue;
    }
    Wait(1);
    if (IsOpen("UIPlacePopUpView")) {
      game.Tap("UIPlacePopUpView/Panel/UIBuyButton");
      Wait(1);
      if (IsOpen("UIPlacePopUpView")) game.Tap("UIPlacePopUpView/Panel/btn_Close");
    }
    Wait(3);
    if (!Plots().IsUnlocked(shore)) return false;
    ++shoresOpened;
    Heard("shore");
    return true;
  }
  return false;
}

// Whether this move was made before: one that changed nothing is not made again.
bool IslandPlayer::Tried(const NormalArticle& article, Cell to) {
  return !moves.insert({article.SpriteID(), article.Coordinate().x, article.Coordinate().y, to.x, to.y}).second;
}

// A shore out of sight: a tap on its clouds beside the sign brings it into view.
void IslandPlayer::LookAtClouds(Cell middle) {
  for (const Cell step : {Cell(2, 0), Cell(0, 2), Cell(-2, 0), Cell(0, -2), Cell(3, 3), Cell(-3, -3)}) {
    if (!TheMap().IsState(middle + step, CellState::Locked)) continue;
    if (Try([&] { game.Tap(middle + step); })) return;
  }
}

}  // namespace fern
