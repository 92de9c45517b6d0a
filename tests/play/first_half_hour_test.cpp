#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "ai/characters/cs_sleep_function.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/geometry.h"
#include "base/numbers.h"
#include "base/parse.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/score/score_system_control.h"
#include "hud/core/hud_base.h"
#include "hud/core/hud_type.h"
#include "hud/hud_manager.h"
#include "map/global_grid.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "map/plots/group_hud.h"
#include "map/plots/group_logic.h"
#include "map/plots/views/hud_unlock_plot.h"
#include "merge/normal_article.h"
#include "merge/normal_article_table_data.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "playtest/playtest.h"
#include "specials/bubbles/bubble_article.h"
#include "specials/thunder/thunder_article.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/widgets_on_map.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

// The new homeland's sources, which drop the first members of its chains when tapped.
constexpr int kFirstSource = 30101;
constexpr int kLastSource = 30901;
constexpr int kShores = 10;
constexpr int kGoal = 10;
// Game time that the player may take to reach the goal: about half an hour, and some slack.
constexpr float kMostSeconds = 40 * 60;

// The homestead's work on the meadow, and the chests.
constexpr int kCottagePlot = 60101;
constexpr int kWheat = 60103;
constexpr int kPine = 60106;
constexpr int kLockedChest = 91101;
constexpr int kWoodenChest = 91201;
constexpr int kBandit = 40201;
constexpr int kChoiceEgg = 91301;
constexpr int kTreasureBox = 91401;
constexpr char kChoose[] = "UIArticle3Choose1View";
constexpr char kBoxOpen[] = "UIPopUpNewTreasureOpenView";

bool IsSource(int tableId) { return tableId >= kFirstSource && tableId <= kLastSource && tableId % 100 == 1; }
bool IsOpen(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

int Helpers() { return static_cast<int>(GameServer::GetInstance().spriteProxy->GetAllCharacter().size()); }
int Bandits() {
  int bandits = 0;
  for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetAllSprites()) {
    bandits += sprite->TableID() == kBandit ? 1 : 0;
  }
  return bandits;
}
int Level() { return GameServer::GetInstance().player->scoreSystem->HeroicInstanceLevel(); }
MapTransfer& Map() { return *GameServer::GetInstance().mapProxy; }
TreasureProxy& Ground() { return *GameServer::GetInstance().treasureProxy; }
GroupLogic& Plots() { return *Map().Logic().groupLogic; }

// Whether merging three of it makes something: it has a next member.
bool Merges(const NormalArticle& article) {
  if (!article.TableData().EnableMerge) return false;
  const auto next = TableDatas::GetData("table_merge", article.TableID(), "OutputStandardID");
  return next && TryParseInt(*next).value_or(-1) > 0;
}

bool Taps(const NormalArticle& article) {
  return (article.TableData().ArticleFunction & GameConstants::ARTICLE_FUNCTION_TOUCHDROP) != 0;
}

// A player who looks at the island and does the most useful thing there is: open a shore that the level allows, pop
// a bubble, get on with the homestead's work (build and hurry the cottage, reap the wheat, fell the pine), open a
// chest, merge three like things, tap a coin, a box or a hatchling that has no partners, or tap a source. When
// nothing is left to do they wait a little, as the sources fill up again.
class Player {
 public:
  explicit Player(Playtest& game) : game(game) {}

  void Play(float seconds) {
    const float until = now + seconds;
    while (now < until && Level() < kGoal) Step();
  }

  void Step() {
    mostHelpers = std::max(mostHelpers, Helpers());
    banditsSeen = std::max(banditsSeen, Bandits());
    helpersSlept = std::max(helpersSlept, Sleepers());
    ClosePopups();
    if (OpenShore() || TapBubble() || Work() || OpenChest() || UseThunder() || Merge() || TapLoneThing() || TapSource())
      return;
    Wait(5);
  }

  float Now() const { return now; }
  // Before a picture: the level-up popup is closed, as the player would, and the view pinched out over the meadow,
  // where the island opened round it shows best.
  void LookAround() {
    ClosePopups();
    // The widest a pinch goes, over the middle of the island.
    const Ref<platform::Camera> camera = platform::Camera::Main();
    camera->orthographicSize = TryParseFloat(TableDatas::GetDataBaseConfig("534", "Parameter2")).value_or(6);
    camera->GetNode().SetPosition(Vec3(0, -0.5f, camera->GetNode().Position().z));
    Wait(1);
  }
  int shoresOpened = 0;
  int merges = 0;
  int mostHelpers = 0;
  int bubblesPopped = 0;
  int builtFast = 0;
  int reaped = 0;
  int felled = 0;
  int chestsOpened = 0;
  int choicesMade = 0;
  int boxesOpened = 0;
  int thundersUsed = 0;
  int banditsSeen = 0;
  int helpersSlept = 0;

 private:
  void Wait(float seconds) {
    game.Wait(seconds);
    now += seconds;
  }

  void ClosePopups() {
    for (int tries = 0; tries < 5 && IsOpen(UIDefine::UILevelUpView); ++tries) {
      Wait(1.5f);
      if (IsOpen(UIDefine::UILevelUpView)) game.Tap("UILevelUpView/Panel");
      Wait(1);
    }
  }

  // Open ground with an article of the player's own on it, in the order of their cells.
  std::vector<Ptr<NormalArticle>> Articles() const {
    std::vector<Ptr<NormalArticle>> articles;
    for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
      if (Map().IsState(article->Coordinate(), CellState::Normal)) articles.push_back(article);
    }
    return articles;
  }

  std::optional<Cell> FreeNeighbour(Cell cell) const {
    for (const Cell step : {Cell(1, 0), Cell(-1, 0), Cell(0, 1), Cell(0, -1)}) {
      const Cell next = cell + step;
      if (Map().IsState(next, CellState::Normal) && Ground().CanPlaceArticle(RectInt::At(next, {1, 1}))) return next;
    }
    return std::nullopt;
  }

  static bool Touch(Cell a, Cell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

  // The homestead's work, each step by a tap on what the player sees: a plot's panel sends a worker and a tap on the
  // plot hurries the build for diamonds; the ripe wheat's mark reaps it; the pine's panel starts a felling step and
  // its mark takes the timber.
  bool Work() {
    for (const Ptr<NormalArticle>& article : Articles()) {
      const int id = article->TableID();
      const Cell cell = article->Coordinate();
      if (tapped[article->SpriteID()] > now) continue;
      if (id == kCottagePlot && Build(*article)) return true;
      if ((id == kWheat || id == kPine) && TapWidget(*article, HUDType::IconMark_Heroic, "")) {
        Wait(1);
        ++(id == kWheat ? reaped : felled);
        return true;
      }
      if (id == kPine && !Showing(*article, HUDType::FellingCD_Heroic)) {
        tapped[article->SpriteID()] = now + 10;
        if (!Try([&] { game.Tap(cell); })) continue;
        Wait(0.5f);
        if (TapWidget(*article, HUDType::FellingPanel_Heroic, "btn_Harvest")) return true;
      }
    }
    return false;
  }

  bool Build(const NormalArticle& plot) {
    // A tap on a waiting plot's mark, which stands over it, opens its panel; the panel's button sends a worker.
    if (!Showing(plot, HUDType::BuildingPanel_Heroic) && !Showing(plot, HUDType::BuildingCD_Heroic)) {
      tapped[plot.SpriteID()] = now + 20;
      if (!TapWidget(plot, HUDType::BuildingMark_Heroic, "") && !Try([&] { game.Tap(plot.Coordinate()); }))
        return false;
      Wait(0.5f);
    }
    if (TapWidget(plot, HUDType::BuildingPanel_Heroic, "part_1/btn_Send")) {
      Wait(1);
      return true;
    }
    if (!Showing(plot, HUDType::BuildingCD_Heroic)) return false;
    // A tap on the plot while it is being built offers to finish it at once, for diamonds.
    tapped[plot.SpriteID()] = now + 20;
    if (!Try([&] { game.Tap(plot.Coordinate()); })) return false;
    Wait(1);
    if (!IsOpen(UIDefine::UISpeedUpPopUpView)) return false;
    game.Tap("UISpeedUpPopUpView/Panel/BtnGroup_0/UIBuyButton");
    Wait(2);
    if (IsOpen(UIDefine::UISpeedUpPopUpView)) game.Tap("UISpeedUpPopUpView/Panel/btn_Close");
    if (!Alive(plot)) ++builtFast;
    return true;
  }

  // A free chest opens at a tap; a locked one asks its price in diamonds first, which the player pays when they can.
  // A choice egg offers three things, of which the player takes the first; a treasure box shows what it holds.
  bool OpenChest() {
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
      return true;
    }
    return false;
  }

  // A thunder cloud, dragged onto something of which more stand about, clings to it and pulls the others to its side.
  bool UseThunder() {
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

  // Helpers asleep in the cottage.
  static int Sleepers() {
    int sleeping = 0;
    for (const Ptr<CharacterSprite>& helper : GameServer::GetInstance().spriteProxy->GetAllCharacter()) {
      const auto sleep = helper->GetFunction<CSSleepFunction>(GameConstants::CHARACTER_FUNCTION_SLEEP);
      sleeping += sleep && sleep->IsSleeping() ? 1 : 0;
    }
    return sleeping;
  }

  static bool Showing(const NormalArticle& article, HUDType type) {
    const Ptr<HUDBase> widget = HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(article.SpriteID(), type);
    return widget && widget->IsShowing();
  }

  // Taps a part of a widget over the article, where the player sees it; false when it is not there to tap.
  bool TapWidget(const NormalArticle& article, HUDType type, std::string_view part) {
    const std::optional<Vec2> point = WidgetPoint(article, type, part);
    if (!point) return false;
    const bool tapped = Try([&] { game.TapAt(*point); });
    if (tapped) Wait(0.5f);
    return tapped;
  }

  // Three of a kind: two that touch and a third dropped onto one of them; else one carried beside another.
  bool Merge() {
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
  bool TapLoneThing() {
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

  // A bubble holds a level-up's gift, or what found no room: a tap lets it out.
  bool TapBubble() {
    for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetAllSprites()) {
      if (!dynamic_cast<BubbleArticle*>(sprite.Get()) || tapped[sprite->SpriteID()] > now) continue;
      tapped[sprite->SpriteID()] = now + 15;
      const Cell cell = GlobalGrid::ConvertWorldToCell(sprite->Position());
      if (!Map().IsState(cell, CellState::Normal) || !Try([&] { game.Tap(cell); })) continue;
      Wait(1.5f);
      if (!GameServer::GetInstance().spriteProxy->HasSprite(sprite->SpriteID())) ++bubblesPopped;
      return true;
    }
    return false;
  }

  // Taps the source that has waited longest; one that gave nothing rests for a while.
  bool TapSource() {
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
      if (Count() <= before) restUntil[id] = now + 20;
      return true;
    }
    return false;
  }

  int Count() const { return static_cast<int>(GameServer::GetInstance().spriteProxy->GetAllNormalArticle().size()); }

  // The first shut shore whose widget offers to open it: a tap, and the price paid where it asks one.
  bool OpenShore() {
    for (int shore = 1; shore <= kShores; ++shore) {
      if (Plots().IsUnlocked(shore) || Level() < needs.at(shore)) continue;
      const Ptr<HUDBase> hud = Plots().hud->GetHud(shore);
      if (!hud || !hud->HudObject() || !hud->HudObject()->ActiveInHierarchy()) continue;
      // The sign's button: the unlock button of a free shore, the magic price's or the diamonds'.
      Ref<platform::Node> button = Plots().hud->magic_btn_unlock(shore);
      if (!button || !button->ActiveInHierarchy()) button = hud->HudObject()->Find("UnlockPlot");
      if (!button || !button->ActiveInHierarchy()) button = hud->HudObject()->Find("Money");
      if (!button || !button->ActiveInHierarchy()) continue;
      const auto tap = [&] { game.TapAt(Vec2(platform::Camera::Main()->WorldToScreenPoint(button->Position()))); };
      if (!Try(tap)) {
        LookAtClouds(GlobalGrid::ConvertWorldToCell(hud->HudObject()->Position()));
        Wait(1);
        if (!Try(tap)) continue;
      }
      Wait(1);
      if (IsOpen("UIPlacePopUpView")) {
        game.Tap("UIPlacePopUpView/Panel/UIBuyButton");
        Wait(1);
        if (IsOpen("UIPlacePopUpView")) game.Tap("UIPlacePopUpView/Panel/btn_Close");
      }
      Wait(3);
      if (Plots().IsUnlocked(shore)) ++shoresOpened;
      return Plots().IsUnlocked(shore);
    }
    return false;
  }

  // Whether this move was made before: one that changed nothing is not made again.
  bool Tried(const NormalArticle& article, Cell to) {
    return !moves.insert({article.SpriteID(), article.Coordinate().x, article.Coordinate().y, to.x, to.y}).second;
  }

  static bool Alive(const NormalArticle& article) {
    return GameServer::GetInstance().spriteProxy->HasSprite(article.SpriteID());
  }

  // What lies under a widget of the interface cannot be reached by a finger: the player turns to something else.
  static bool Try(const std::function<void()>& gesture) {
    try {
      gesture();
      return true;
    } catch (const Error& error) {
      if (std::string_view(error.what()).find("out of sight or under the interface") == std::string_view::npos) throw;
      return false;
    }
  }

  // A shore out of sight: a tap on its clouds beside the sign brings it into view.
  void LookAtClouds(Cell middle) {
    for (const Cell step : {Cell(2, 0), Cell(0, 2), Cell(-2, 0), Cell(0, -2), Cell(3, 3), Cell(-3, -3)}) {
      if (!Map().IsState(middle + step, CellState::Locked)) continue;
      if (Try([&] { game.Tap(middle + step); })) return;
    }
  }

  Playtest& game;
  float now = 0;
  std::map<int, float> tapped;  // when a thing may be tapped again, should the last tap have found it busy
  std::set<std::array<int, 5>> moves;
  std::map<int, float> restUntil;
  const std::map<int, int> needs = {{1, 2}, {2, 3}, {3, 3}, {4, 4}, {5, 4}, {6, 5}, {7, 6}, {8, 7}, {9, 8}, {10, 9}};
};

// Where the pictures for the store page go: the folder in FERN_SHOTS, or none.
std::optional<std::filesystem::path> ShotFolder() {
  const char* folder = std::getenv("FERN_SHOTS");
  if (!folder || !*folder) return std::nullopt;
  return std::filesystem::path(folder);
}

// A new player's first half hour, by gestures alone and with no gifts: from home level 1 to 10, opening the shores as
// they go and meeting on the way the homestead's work, the chests, a bubble, the helpers that levels bring and a
// raccoon bandit, with nothing logged as an error. The chests include a choice egg, a treasure box and a locked chest
// that holds a thunder cloud, and tired helpers sleep in the cottage once it stands.
TEST(FirstHalfHour, ANewPlayerReachesHomeLevelTenByGesturesAlone) {
  Playtest game;
  game.Start();
  game.Wait(2);
  ASSERT_EQ(Level(), 1);
  const std::optional<std::filesystem::path> shots = ShotFolder();
  if (shots) {
    // The first screen, on a phone of each shape.
    game.Shot(*shots / "level1.png");
    platform::Screen::SetWindowSize(2400, platform::Screen::kHeight);
    game.Wait(0.5f);
    game.Shot(*shots / "level1-20x9.png");
    platform::Screen::SetWindowSize(1920, platform::Screen::kHeight);
    game.Wait(0.5f);
  }

  Player player(game);
  int shotAt5 = 0;
  while (player.Now() < kMostSeconds && Level() < kGoal) {
    player.Play(30);
    if (!shots) continue;
    std::cerr << Format("{0} s: home level {1}, {2} merges, {3} shores, {4} helpers\n", player.Now(), Level(),
                        player.merges, player.shoresOpened, Helpers());
    if (Level() >= 5 && !shotAt5++) {
      player.LookAround();
      game.Shot(*shots / "level5.png");
    }
  }
  if (shots) {
    player.LookAround();
    game.Shot(*shots / "level10.png");
  }

  EXPECT_GE(Level(), kGoal) << Format("after {0} s of play and {1} merges", player.Now(), player.merges);
  EXPECT_LE(player.Now(), kMostSeconds);
  EXPECT_GE(player.shoresOpened, 8) << "the shores open as the levels come";
  EXPECT_GE(player.mostHelpers, 3) << "hatchlings and levels bring helpers";
  EXPECT_GE(player.bubblesPopped, 1);
  EXPECT_GE(player.builtFast, 1) << "a cottage hurried for diamonds";
  EXPECT_GE(player.reaped, 1);
  EXPECT_GE(player.felled, 1);
  EXPECT_GE(player.chestsOpened, 2) << "the wooden chest and the locked one";
  EXPECT_GE(player.choicesMade, 1) << "a choice egg";
  EXPECT_GE(player.boxesOpened, 1) << "a treasure box";
  EXPECT_GE(player.thundersUsed, 1) << "the locked chest's thunder cloud";
  EXPECT_GE(player.helpersSlept, 1) << "a tired helper sleeps in the cottage";
  EXPECT_GE(player.banditsSeen, 1) << "a raccoon bandit came by";
}

}  // namespace
}  // namespace fern
