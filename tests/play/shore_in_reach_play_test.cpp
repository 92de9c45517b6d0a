#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads_analytics/obtain_path.h"
#include "ai/energy/worker_physical_control.h"
#include "base/text.h"
#include "config/levels/level_config.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/bus/game_notifycation.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/score/score_system.h"
#include "core/score/score_system_control.h"
#include "core/states/game_control.h"
#include "hud/core/hud_base.h"
#include "hud/core/hud_kind.h"
#include "hud/core/hud_type.h"
#include "hud/hud_manager.h"
#include "hud/messages.h"
#include "hud/widgets/hud_dialogue_text.h"
#include "level/messages.h"
#include "map/asset/level_configuration.h"
#include "map/cell_proxy.h"
#include "map/global_grid.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "map/occupancy/treasure_proxy.h"
#include "map/plots/group_hud.h"
#include "map/plots/group_logic.h"
#include "map/plots/preview_logic.h"
#include "map/plots/views/hud_unlock_plot.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "newhome/tasks/new_homeland_task_control.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/coin_proxy.h"
#include "platform/app/files.h"
#include "platform/draw/camera.h"
#include "platform/draw/renderer.h"
#include "platform/draw/screen.h"
#include "platform/input/hit_test.h"
#include "platform/scene/node.h"
#include "platform/text/world_text.h"
#include "playtest/playtest.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"
#include "tasks/messages.h"
#include "tasks/task_model.h"
#include "tests/support/another_run.h"
#include "tests/support/console.h"
#include "tests/support/homestead_kinds.h"
#include "tests/support/island_player.h"
#include "tests/support/map_queries.h"
#include "tests/support/screens.h"
#include "tests/support/views.h"
#include "tests/support/widgets_on_map.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"

namespace fern {
namespace {

// The front shore opens with a tap at home level 2; the piggy bank's corner, far to the east, at home level 3 for 30
// water drops.
constexpr int kFrontShore = 1;
constexpr int kPiggyCorner = 2;
// The cottage's build site, on the front shore, which "Build the cottage" asks for.
constexpr int kCottageSite = 60101;

GroupLogic& Plots() { return *GameServer::GetInstance().mapProxy->Logic().groupLogic; }

Vec2 OnScreen(Vec3 world) { return Vec2(platform::Camera::Main()->WorldToScreenPoint(world)); }

// Whether the node is a widget over the map, or a part of one.
bool InAWidget(const platform::Node& node) {
  for (const platform::Node* at = &node; at; at = at->Parent().Get()) {
    if (at->Tag() == "HUD") return true;
  }
  return false;
}

// Round what a node draws, on the screen; for a sprite, but for the widgets over it, which are asked after on their
// own.
std::optional<Rect> ScreenArea(const platform::Node& node) {
  std::optional<Rect> area;
  const bool widget = InAWidget(node);
  for (const Ref<platform::Renderer>& renderer : node.GetComponentsInChildren<platform::Renderer>()) {
    if (!renderer->IsActiveAndEnabled() || (!widget && InAWidget(renderer->GetNode()))) continue;
    const Rect world = renderer->Bounds();
    const Vec2 low = OnScreen({world.Min(), 0});
    const Vec2 high = OnScreen({world.Max(), 0});
    const Rect part = Rect::FromCorners(glm::min(low, high), glm::max(low, high));
    area = area ? Rect::FromCorners(glm::min(area->Min(), part.Min()), glm::max(area->Max(), part.Max())) : part;
  }
  return area;
}

// Whether the whole of the node lies on the screen and a finger anywhere on it (its middle and near its corners)
// reaches it, not a button of the interface.
std::string Unreachable(const platform::Node& node) {
  const std::optional<Rect> area = ScreenArea(node);
  if (!area) return "nothing drawn";
  const Vec2 screen = platform::Screen::Size();
  if (area->x < 0 || area->y < 0 || area->Max().x > screen.x || area->Max().y > screen.y) {
    return "off the screen at " + std::to_string(area->x) + "," + std::to_string(area->y) + " .. " +
           std::to_string(area->Max().x) + "," + std::to_string(area->Max().y);
  }
  for (const Vec2 share : {Vec2(0.5f), Vec2(0.1f, 0.1f), Vec2(0.9f, 0.1f), Vec2(0.1f, 0.9f), Vec2(0.9f, 0.9f)}) {
    const Vec2 point = area->Min() + area->Size() * share;
    for (const platform::Hit& hit : platform::HitTestAll(point)) {
      if (hit.isWidget && hit.camera != platform::Camera::Main()) return "under " + hit.node->Path();
    }
  }
  return {};
}

// The part of a shore's sign that a tap on it opens the shore or pays for it.
Ref<platform::Node> SignButton(int shore) {
  const Ptr<HUDUnlockPlot> sign = Plots().hud->GetHud(shore);
  if (!sign || !sign->HudObject()) return nullptr;
  for (const Ref<platform::Node>& button : {Plots().hud->magic_btn_unlock(shore), sign->HudObject()->Find("UnlockPlot"),
                                            sign->HudObject()->Find("Money")}) {
    if (button && button->ActiveInHierarchy()) return button;
  }
  return nullptr;
}

// A point of open ground near the middle of the screen, with no widget over it, where a drag pans the map.
std::optional<Vec2> EmptyGround() {
  MapTransfer& map = *GameServer::GetInstance().mapProxy;
  const Vec2 middle = platform::Screen::Size() / 2.0f;
  for (int ring = 0; ring < 8; ++ring) {
    for (const Vec2 step : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1), Vec2(1, 1), Vec2(-1, -1)}) {
      const Vec2 point = middle + step * (50.0f * static_cast<float>(ring));
      const Cell cell = MapTransfer::ConvertScreenToCell(point);
      const bool open = !map.IsState(cell, CellState::Normal) ||
                        GameServer::GetInstance().treasureProxy->CanPlaceArticle(RectInt::At(cell, {1, 1}));
      if (open && platform::HitTestAll(point).empty()) return point;
    }
  }
  return std::nullopt;
}

// The player drags the view this way, a few times, and lets it settle.
void LookAway(Playtest& game, Vec2 direction) {
  for (int drag = 0; drag < 4; ++drag) {
    const std::optional<Vec2> from = EmptyGround();
    if (!from) break;
    game.DragAt(*from, *from + direction * 310.0f);
    game.Wait(0.2f);
  }
  game.Wait(2);
}

// The same, until the sign is out of reach: a sign that shows at all at the screen's edge is brought in whole, so on
// a wide screen the player drags a little further before it goes.
void LookAwayFrom(Playtest& game, Vec2 direction, const platform::Node& sign) {
  LookAway(game, direction);
  for (int more = 0; more < 4 && Unreachable(sign).empty(); ++more) LookAway(game, direction);
}

// The level's popup, its new recipe, the icons that fly to the buttons it opens, the tasks it ends and begins, and the
// offer packs are put away by taps, as a player does.
void PutAway(Playtest& game, IslandPlayer& player) {
  const std::vector<std::pair<std::string, std::string>> taps = {
      {UIDefine::UILevelUpView, "Panel"},        {UIDefine::UINewRecipeView, "BG"},
      {UIDefine::UISystemOpenIconFlyView, "BG"}, {UIDefine::UINewHomeCompleteTaskView, "BG"},
      {UIDefine::UINewHomeCreateTaskView, "BG"},
  };
  const auto anyOpen = [&] {
    return std::ranges::any_of(taps, [](const auto& tap) { return UIManager::GetInstance().PanelIsOpen(tap.first); });
  };
  for (int round = 0; round < 12; ++round) {
    // A card held while a payout's coins and stars fly comes as they land.
    game.WaitUntil("the payout's icons land", [] { return !PopupHeld(); }, 5);
    if (!anyOpen()) {
      // The offer packs and the rest, once these are away.
      player.PutAwayPopups();
      if (!anyOpen()) return;
    }
    for (const auto& [view, part] : taps) {
      if (!UIManager::GetInstance().PanelIsOpen(view)) continue;
      game.Wait(1.5f);
      // Only the one on top takes the tap.
      if (UIManager::GetInstance().PanelIsOpen(view)) TapIfReached(game, view + "/" + part);
      game.Wait(1);
    }
  }
}

void RaiseHomeLevelTo(int level) {
  const ScoreSystem& home = *GameServer::GetInstance().player->scoreSystem->scoreSystem_HeroicInstance;
  const int now = GameServer::GetInstance().player->coin->CoinValue(CoinTypeEnum::Score_Heroic);
  CoinHelper::OperationNumber(CoinTypeEnum::Score_Heroic, home.GetTargetLevelMinScore(level) - now,
                              MonitorOperation::Plus, BI::ObtainPath::GM);
}

// A level-up that brings a shore within reach while the player looks elsewhere: once its popups are put away, the
// view pans by itself until the shore's sign stands on the screen clear of every button, and a tap on it there opens
// the shore. The front shore at level 2, then the far piggy bank's corner at level 3 with its water drops, at 4:3 and
// 16:9.
TEST(ShoreInReachInPlay, ALevelUpBringsTheSignOfTheShoreItOpensClearOfTheInterfaceWhereATapOpensIt) {
  for (const int width : {1440, 1920})
    InAnotherRun([width] {
      SCOPED_TRACE(width);
      Playtest game({.offline = true});
      platform::Screen::SetWindowSize(width, platform::Screen::kHeight);
      game.Start();
      game.Wait(2);
      IslandPlayer player(game);

      // The player has dragged the island away to the north-west, so that the front shore's sign is out of reach.
      const Ptr<HUDUnlockPlot> front = Plots().hud->GetHud(kFrontShore);
      LookAwayFrom(game, Vec2(-1, 1), *front->HudObject());
      ASSERT_NE(front->State(), UnlockPlotState::UNLOCK_BUTTON) << "open before its level";
      // On the wide screen the camera's bounds keep a corner of the front shore's sign on the screen, and a sign that
      // shows at all is brought in whole: there the level-up finds it in reach already.
      if (width == 1440) ASSERT_NE(Unreachable(*front->HudObject()), "") << "the drags left the front shore in sight";

      RaiseHomeLevelTo(2);
      game.Wait(1);
      PutAway(game, player);
      game.Wait(2);
      ASSERT_EQ(HomeLevel(), 2);
      Ref<platform::Node> button = SignButton(kFrontShore);
      ASSERT_TRUE(button);
      EXPECT_EQ(Unreachable(*button), "") << "the front shore's sign after the level-up";
      if (const std::optional<Rect> area = ScreenArea(*button)) game.TapAt(area->Center());
      game.Wait(3);
      EXPECT_TRUE(Plots().IsUnlocked(kFrontShore)) << "a tap on the sign where it was brought";

      // The water drops are there before the level: the level-up to 3 brings the shore that they pay for.
      CoinHelper::OperationNumber(CoinTypeEnum::Magic_Heroic, 40, MonitorOperation::Plus, BI::ObtainPath::GM);
      PutAway(game, player);
      LookAwayFrom(game, Vec2(1, -1), *Plots().hud->GetHud(kPiggyCorner)->HudObject());
      ASSERT_NE(Unreachable(*Plots().hud->GetHud(kPiggyCorner)->HudObject()), "") << "the piggy bank's corner in sight";
      RaiseHomeLevelTo(3);
      game.Wait(1);
      PutAway(game, player);
      game.Wait(2);
      ASSERT_EQ(HomeLevel(), 3);
      ASSERT_EQ(Plots().hud->GetHud(kPiggyCorner)->State(), UnlockPlotState::MAGIC_SATISFIED);
      button = SignButton(kPiggyCorner);
      ASSERT_TRUE(button);
      EXPECT_EQ(Unreachable(*button), "") << "the piggy bank's corner's sign after the level-up";
      if (const std::optional<Rect> area = ScreenArea(*button)) game.TapAt(area->Center());
      game.Wait(3);
      EXPECT_TRUE(Plots().IsUnlocked(kPiggyCorner)) << "a tap on the sign where it was brought";
      game.Quit();
    });
}

// A shore opened by its sign at the foot of the view, the piggy bank's corner for its water drops: the view pans until
// the middle of the shore that has opened stands on the screen clear of the interface.
TEST(ShoreInReachInPlay, AShoreOpenedByItsSignAtTheFootOfTheViewComesIntoTheClearView) {
  for (const int width : {1440, 1920})
    InAnotherRun([width] {
      SCOPED_TRACE(width);
      Playtest game({.offline = true});
      platform::Screen::SetWindowSize(width, platform::Screen::kHeight);
      game.Start();
      game.Wait(2);
      IslandPlayer player(game);
      CoinHelper::OperationNumber(CoinTypeEnum::Magic_Heroic, 40, MonitorOperation::Plus, BI::ObtainPath::GM);
      RaiseHomeLevelTo(3);
      game.Wait(1);
      PutAway(game, player);
      game.Wait(2);

      // The player pans until the sign's button stands near the foot of the view, still in reach, and taps it there.
      const Ref<platform::Camera> camera = platform::Camera::Main();
      const Vec2 centre(Plots().Config().group.GetGroupPosition(kPiggyCorner));
      const auto middle = [&] {
        const Vec2 low = OnScreen({centre - Vec2(1, 0.75f), 0});
        const Vec2 high = OnScreen({centre + Vec2(1, 0.75f), 0});
        return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
      };
      const auto wholly = [](const Rect& part) {
        return part.x >= 0 && part.y >= 0 && part.Max().x <= platform::Screen::Size().x &&
               part.Max().y <= platform::Screen::Size().y;
      };
      const Ref<platform::Node> button = SignButton(kPiggyCorner);
      ASSERT_TRUE(button);
      const Vec2 foot(platform::Screen::Size().x / 2, platform::Screen::Size().y * 0.2f);
      for (int drag = 0; drag < 12 && glm::distance(OnScreen(button->Position()), foot) > 40; ++drag) {
        const std::optional<Vec2> from = EmptyGround();
        if (!from) break;
        const Vec2 offset = foot - OnScreen(button->Position());
        game.DragAt(*from, *from + offset * std::min(1.0f, 250.0f / glm::length(offset)));
        game.Wait(2);
      }
      ASSERT_EQ(Unreachable(*button), "") << "the sign near the foot of the view";
      ASSERT_FALSE(wholly(middle())) << "the shore's middle already in sight";
      game.TapAt(ScreenArea(*button)->Center());
      game.Wait(0.2f);
      ASSERT_TRUE(Plots().IsUnlocked(kPiggyCorner));
      // The tasks that the shore brings are put away; the view was taken behind them.
      game.Wait(1);
      PutAway(game, player);
      game.Wait(2);
      const Rect after = middle();
      EXPECT_TRUE(wholly(after)) << "the shore's middle at " << after.x << "," << after.y << " .. " << after.Max().x
                                 << "," << after.Max().y;
      for (const Vec2 share : {Vec2(0.5f), Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        for (const platform::Hit& hit : platform::HitTestAll(after.Min() + after.Size() * share)) {
          EXPECT_FALSE(hit.isWidget && hit.camera != camera) << "the shore's middle is under " << hit.node->Path();
        }
      }
      game.Quit();
    });
}

// The level that a shore waits for lets it be seen through its clouds, and the camera goes to look at it then, while
// the level's popup still shows; once the player has looked away, the water drops that come to pay for a shore seen so
// bring the camera back to it.
TEST(ShoreInReachInPlay, TheCameraLooksAtAShoreWhenItsLevelLetsItBeSeenAndWhenItsWaterDropsCome) {
  Playtest game({.offline = true});
  game.Start();
  game.Wait(2);
  IslandPlayer player(game);
  const Ref<platform::Camera> camera = platform::Camera::Main();
  const auto lookingAt = [&](int shore) {
    const Vec2 centre(Plots().Config().group.GetGroupPosition(shore));
    // Within the camera's bounds, as near as they let it come.
    const Vec2 at(camera->GetNode().Position());
    return glm::distance(at, glm::clamp(centre, Vec2(-12, -6), Vec2(15, 6))) < 0.5f;
  };
  RaiseHomeLevelTo(2);
  PutAway(game, player);
  ASSERT_FALSE(GameServer::GetInstance().mapProxy->Logic().previewLogic->IsPreviewing(kPiggyCorner));
  RaiseHomeLevelTo(3);
  game.Wait(1.5f);
  EXPECT_TRUE(GameServer::GetInstance().mapProxy->Logic().previewLogic->IsPreviewing(kPiggyCorner));
  EXPECT_TRUE(UIManager::GetInstance().PanelIsOpen(UIDefine::UILevelUpView));
  EXPECT_TRUE(lookingAt(kPiggyCorner)) << "the camera at " << camera->GetNode().Position().x << ","
                                       << camera->GetNode().Position().y;
  PutAway(game, player);

  LookAway(game, Vec2(1, 0));
  ASSERT_FALSE(lookingAt(kPiggyCorner));
  CoinHelper::OperationNumber(CoinTypeEnum::Magic_Heroic, 40, MonitorOperation::Plus, BI::ObtainPath::GM);
  game.Wait(1);
  EXPECT_TRUE(lookingAt(kPiggyCorner)) << "the camera at " << camera->GetNode().Position().x << ","
                                       << camera->GetNode().Position().y;
}

// What a shore shows once it opens for the player to build: each build site on its cells that has its widgets up
// (the cottage's on the front shore, with its Build bubble), and those widgets.
std::vector<std::pair<std::string, Ref<platform::Node>>> BuildSitesOnShore(int shore) {
  std::vector<std::pair<std::string, Ref<platform::Node>>> shown;
  const std::vector<Cell>& cells = Plots().Config().group.GetCoordinate(shore);
  for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetAllSprites()) {
    if (std::ranges::find(cells, sprite->Coordinate()) == cells.end()) continue;
    std::vector<Ref<platform::Node>> widgets;
    bool building = false;
    for (const Ptr<HUDBase>& widget : HUDManager::GetInstance().GetHUDBaseBySpriteID(sprite->SpriteID())) {
      if (!widget || !widget->IsShowing() || !widget->HudObject() || !widget->HudObject()->ActiveInHierarchy())
        continue;
      widgets.push_back(widget->HudObject());
      building = building || widget->Kind() == HUDType::BuildingPanel_Heroic;
    }
    if (!building) continue;
    const std::string name = "build site " + std::to_string(sprite->TableID());
    shown.emplace_back(name, sprite->SpriteSceneObject());
    for (const Ref<platform::Node>& widget : widgets) shown.emplace_back(name + "'s " + widget->Path(), widget);
  }
  return shown;
}

// A new player reaches home level 2 in a run of its own, puts away what that brings and quits, so that the next start
// opens on the island as one who came back later.
void ReachHomeLevelTwoAndComeBackLater(const std::filesystem::path& folder) {
  InAnotherRun([&folder] {
    Playtest game({.dataFolder = folder, .offline = true});
    game.Start();
    game.Wait(2);
    IslandPlayer player(game);
    RaiseHomeLevelTo(2);
    game.Wait(1);
    PutAway(game, player);
    game.Wait(2);
    game.Quit();
  });
}

// The player who came back later starts at home level 2 in a window of the given size and puts away what the start
// brings; `play` goes on from there, with the front shore's sign in hand, and the game quits after it.
void OnTheIslandAtHomeLevelTwo(
    Vec2 window, const std::function<void(Playtest&, IslandPlayer&, const Ref<platform::Node>& sign)>& play) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  ReachHomeLevelTwoAndComeBackLater(folder);
  Playtest game({.dataFolder = folder, .offline = true});
  platform::Screen::SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
  game.Start();
  game.Wait(2);
  IslandPlayer player(game);
  PutAway(game, player);
  game.Wait(2);
  ASSERT_EQ(HomeLevel(), 2);
  const Ref<platform::Node> sign = SignButton(kFrontShore);
  ASSERT_TRUE(sign);
  play(game, player, sign);
  game.Quit();
}

// A tap on the front shore's sign opens it; the windows that the opening brings are put away.
void OpenTheFrontShoreFromItsSign(Playtest& game, IslandPlayer& player, const platform::Node& sign) {
  game.TapAt(ScreenArea(sign)->Center());
  game.Wait(0.5f);
  ASSERT_TRUE(Plots().IsUnlocked(kFrontShore));
  game.Wait(1);
  PutAway(game, player);
  game.Wait(3);
}

// The button of the interface, if any, that stands over the middle of what a node draws.
std::string ButtonOverItsMiddle(const platform::Node& node) {
  const std::optional<Rect> area = ScreenArea(node);
  if (!area) return "";
  for (const platform::Hit& hit : platform::HitTestAll(area->Center()))
    if (hit.isWidget && hit.camera != platform::Camera::Main()) return hit.node->Path();
  return "";
}

// "Clear the clouds" opens the front shore, as a new player who reached home level 2 and came back later does: the
// view opens at the island's middle and the player taps the sign where it stands. Once the windows that the opening
// brings are put away, the camera has moved until the new cottage's build site and its Build bubble stand clear of the
// buttons at the screen's edges (Orders and Lock on the right), where a finger reaches them. At 1024 x 640 and
// 1280 x 720 the whole shore stands in the clear with it, and the home is left under no button. At 1024 x 768 the
// shore is wider than the room between the task column and the buttons down the right: the view brings as much of it
// into the clear beside the build site as stands clear together, not only what fits in one clear block.
TEST(ShoreInReachInPlay, AShoreThatOpensBringsItsBuildSiteAndItsBubbleClearOfTheButtons) {
  struct Case {
    Vec2 window;
    bool wholeShore;
  };
  for (const Case& each : {Case{Vec2(1024, 768), false}, Case{Vec2(1024, 640), true}, Case{Vec2(1280, 720), true}}) {
    const Vec2 window = each.window;
    const bool wholeShore = each.wholeShore;
    InAnotherRun([window, wholeShore] {
      SCOPED_TRACE(std::to_string(static_cast<int>(window.x)) + "x" + std::to_string(static_cast<int>(window.y)));
      OnTheIslandAtHomeLevelTwo(window, [&](Playtest& game, IslandPlayer& player, const Ref<platform::Node>& button) {
        ASSERT_EQ(Unreachable(*button), "") << "the front shore's sign as the view opens";
        // The home as the player sees it in the clear: the bear, the basket and the helpers about them.
        std::vector<Ptr<BaseSprite>> home;
        for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetAllSprites()) {
          if (sprite->SpriteSceneObject() && Unreachable(*sprite->SpriteSceneObject()).empty()) home.push_back(sprite);
        }
        ASSERT_GE(home.size(), 4U) << "too little of the home in the clear";
        OpenTheFrontShoreFromItsSign(game, player, *button);
        if (testing::Test::HasFatalFailure()) return;
        if (const char* shots = std::getenv("FERN_SHOTS"))
          game.Shot(std::filesystem::path(shots) / ("front_shore_opened_" + std::to_string(static_cast<int>(window.x)) +
                                                    "x" + std::to_string(static_cast<int>(window.y)) + ".png"));
        // The pan that shows the new shore may take some of the home out of sight, but leaves none of it under a
        // button.
        for (const Ptr<BaseSprite>& sprite : home) {
          if (!wholeShore || !sprite->SpriteSceneObject()) continue;
          EXPECT_EQ(ButtonOverItsMiddle(*sprite->SpriteSceneObject()), "") << "the home's " << sprite->TableID();
        }
        const auto shown = BuildSitesOnShore(kFrontShore);
        ASSERT_FALSE(shown.empty()) << "no build site on the front shore has its widgets up";
        for (const auto& [what, node] : shown) EXPECT_EQ(Unreachable(*node), "") << what;
        // And the rest of the new land with it: every article and creature that stands on the shore, or, where the
        // window is too narrow for it all, two in three of them.
        const std::vector<Cell>& cells = Plots().Config().group.GetCoordinate(kFrontShore);
        int onShore = 0;
        int inTheClear = 0;
        for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetAllSprites()) {
          if (std::ranges::find(cells, sprite->Coordinate()) == cells.end() || !sprite->SpriteSceneObject()) continue;
          if (!ScreenArea(*sprite->SpriteSceneObject())) continue;  // draws nothing
          ++onShore;
          const std::string unreachable = Unreachable(*sprite->SpriteSceneObject());
          if (unreachable.empty()) ++inTheClear;
          if (wholeShore)
            EXPECT_EQ(unreachable, "") << sprite->TableID() << " at " << sprite->Coordinate().x << ","
                                       << sprite->Coordinate().y;
        }
        EXPECT_GE(onShore, 3) << "too little stands on the front shore to show where it lies";
        EXPECT_GE(3 * inTheClear, 2 * onShore)
            << "only " << inTheClear << " of the " << onShore << " things on the front shore in the clear";

        // The player looks away to the far side of the island, then taps Go on "Build the cottage", whose row points
        // at the cottage's site: the camera brings the site and its bubble back clear of the buttons.
        LookAway(game, Vec2(1, -1));
        ASSERT_NE(Unreachable(*shown.front().second), "") << "the drags left the build site in sight";
        Notify(MSG_FOCUS_GUIDE, 1, int64_t{kCottageSite}, std::string(), Action<bool>());
        game.Wait(3);
        for (const auto& [what, node] : BuildSitesOnShore(kFrontShore))
          EXPECT_EQ(Unreachable(*node), "") << what << " after the task's Go";
      });
    });
    if (testing::Test::HasFailure()) break;
  }
}

// The player opens the front shore, and the view brings its build site clear of the buttons; then the window changes
// its shape, from 4:3 to 1024 x 640 or from 21:9 to 4:3, and the buttons round the screen stand elsewhere over the
// map. The view moves again, so that the build site and its bubble are not left under a button or off the screen.
TEST(ShoreInReachInPlay, AfterTheWindowChangesShapeTheBuildSiteOfTheShoreJustOpenedStaysClearOfTheButtons) {
  for (const auto& [from, to] :
       {std::pair{Vec2(1024, 768), Vec2(1024, 640)}, std::pair{Vec2(1680, 720), Vec2(1024, 768)}}) {
    InAnotherRun([from, to] {
      SCOPED_TRACE(from.x);
      OnTheIslandAtHomeLevelTwo(from, [&](Playtest& game, IslandPlayer& player, const Ref<platform::Node>& button) {
        OpenTheFrontShoreFromItsSign(game, player, *button);
        if (testing::Test::HasFatalFailure()) return;
        ASSERT_FALSE(BuildSitesOnShore(kFrontShore).empty()) << "no build site on the front shore has its widgets up";
        for (const auto& [what, node] : BuildSitesOnShore(kFrontShore)) ASSERT_EQ(Unreachable(*node), "") << what;
        platform::Screen::SetWindowSize(static_cast<int>(to.x), static_cast<int>(to.y));
        game.Wait(3);
        if (const char* shots = std::getenv("FERN_SHOTS"))
          game.Shot(std::filesystem::path(shots) /
                    ("front_shore_after_resize_" + std::to_string(static_cast<int>(from.x)) + ".png"));
        const auto shown = BuildSitesOnShore(kFrontShore);
        ASSERT_FALSE(shown.empty()) << "the build site's widgets went after the resize";
        for (const auto& [what, node] : shown) EXPECT_EQ(Unreachable(*node), "") << what << " after the resize";
        // And what stands beside a build site on the new land, such as the cottage's frame by the crane.
        const std::vector<Cell>& cells = Plots().Config().group.GetCoordinate(kFrontShore);
        std::vector<Cell> sites;
        for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetAllSprites()) {
          for (const auto& [what, node] : shown)
            if (node == sprite->SpriteSceneObject()) sites.push_back(sprite->Coordinate());
        }
        int beside = 0;
        for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetAllSprites()) {
          if (std::ranges::find(cells, sprite->Coordinate()) == cells.end() || !sprite->SpriteSceneObject()) continue;
          if (!ScreenArea(*sprite->SpriteSceneObject())) continue;  // draws nothing
          const Cell at = sprite->Coordinate();
          if (std::ranges::none_of(
                  sites, [at](Cell site) { return std::max(std::abs(site.x - at.x), std::abs(site.y - at.y)) <= 1; }))
            continue;
          ++beside;
          EXPECT_EQ(Unreachable(*sprite->SpriteSceneObject()), "")
              << sprite->TableID() << " at " << at.x << "," << at.y << " after the resize";
        }
        EXPECT_GE(beside, 2) << "the build site and what stands beside it";
      });
    });
    if (testing::Test::HasFailure()) break;
  }
}

// A new player plays the island until the front shore is open and the cottage built on it, and starts the game again
// later, at one window size and another: each start opens on the island's own view, the same whatever the helpers and
// the customers were doing, and the front shore's goods, its cottage among them, stand in the clear or beyond the
// screen's edge for a pan to bring in, never under the buttons down the right. At 1024 x 640, 4:3 and 1280 x 720; on
// a screen as wide as 21:9 the view is the island's own too.
TEST(ShoreInReachInPlay, EveryStartOpensOnTheIslandsOwnViewWithTheFrontShoresGoodsClearOfTheButtons) {
  const Cell site{0, -8};
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .offline = true});
    game.Start();
    game.Wait(2);
    IslandPlayer player(game);
    while (TableIdAt(site) != homestead::kCottage && player.Now() < 30 * 60) player.Step();
    ASSERT_EQ(TableIdAt(site), homestead::kCottage);
    PutAway(game, player);
    game.Wait(2);
    game.Quit();
  });
  // Each window comes back to the same island, so that what stands where is the same in each.
  for (const Vec2 window : {Vec2(1024, 640), Vec2(1024, 768), Vec2(1280, 720), Vec2(1680, 720)}) {
    const std::filesystem::path again = platform::Files::MakeTemporaryFolder();
    std::filesystem::copy(folder, again, std::filesystem::copy_options::recursive);
    InAnotherRun([&] {
      SCOPED_TRACE(window.x);
      SCOPED_TRACE(window.y);
      platform::Screen::SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
      Playtest game({.dataFolder = again, .offline = true});
      game.Start();
      game.Wait(2);
      IslandPlayer player(game);
      PutAway(game, player);
      game.Wait(3);
      if (const char* shots = std::getenv("FERN_SHOTS"))
        game.Shot(std::filesystem::path(shots) /
                  ("opening_after_the_cottage_" + std::to_string(static_cast<int>(window.x)) + "x" +
                   std::to_string(static_cast<int>(window.y)) + ".png"));
      const Vec2 opening = GameServer::GetInstance().mapProxy->Logic().levelConfig->levelAsset->level.cameraPosition;
      const Vec2 at(platform::Camera::Main()->GetNode().Position());
      EXPECT_NEAR(at.x, opening.x, 1e-3f) << "the view has moved from the island's own";
      EXPECT_NEAR(at.y, opening.y, 1e-3f) << "the view has moved from the island's own";
      if (window.x / window.y > 16.0f / 9 + 0.01f) return game.Quit();
      const std::vector<Cell>& shore = Plots().Config().group.GetCoordinate(kFrontShore);
      int goods = 0;
      for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetAllSprites()) {
        const Ref<platform::Node>& node = sprite->SpriteSceneObject();
        if (std::ranges::find(shore, sprite->Coordinate()) == shore.end()) continue;
        if (!node || !node->ActiveInHierarchy() || !ScreenArea(*node)) continue;
        ++goods;
        const std::string where = Unreachable(*node);
        EXPECT_TRUE(where.empty() || where.starts_with("off the screen"))
            << sprite->TableID() << " at " << sprite->Coordinate().x << "," << sprite->Coordinate().y << " " << where;
        for (const Ptr<HUDBase>& widget : HUDManager::GetInstance().GetHUDBaseBySpriteID(sprite->SpriteID())) {
          if (!widget || !widget->IsShowing() || !widget->HudObject() || !widget->HudObject()->ActiveInHierarchy())
            continue;
          if (const std::optional<Rect> drawn = OnScreen(*widget)) {
            EXPECT_EQ(ScreenPartsOver(*drawn), std::vector<std::string>())
                << "the widget " << static_cast<int>(widget->Kind()) << " over " << sprite->TableID();
          }
        }
      }
      EXPECT_GE(goods, 5) << "the front shore's goods, the cottage among them";
      game.Quit();
    });
  }
}

// "Clear the clouds" opens the front shore at 1024 x 640, and its new tasks' cards come up over the map. The player
// taps them away and at once reaches for the new cottage site's Build: the view that shows the new shore was taken
// behind the cards, so nothing moves once the last of them is gone, and a tap on Build where it stands then builds the
// cottage with the helper's energy, rather than landing on whatever a slide brought under the finger.
TEST(ShoreInReachInPlay, TheViewOfANewShoreStandsStillOnceItsCardsArePutAwaySoATapOnBuildBuilds) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  ReachHomeLevelTwoAndComeBackLater(folder);
  Playtest game({.dataFolder = folder, .offline = true});
  platform::Screen::SetWindowSize(1024, 640);
  game.Start();
  game.Wait(2);
  IslandPlayer player(game);
  PutAway(game, player);
  game.Wait(2);
  const Ref<platform::Node> sign = SignButton(kFrontShore);
  ASSERT_TRUE(sign);
  ASSERT_EQ(Unreachable(*sign), "") << "the front shore's sign as the view opens";
  game.TapAt(ScreenArea(*sign)->Center());
  game.Wait(0.2f);
  ASSERT_TRUE(Plots().IsUnlocked(kFrontShore));

  // The cards come one after another; each is read for a moment and tapped away.
  // A card held while a payout lands, such as the shore task's, is still to come.
  const auto cardsGone = [] {
    if (PopupHeld()) return false;
    for (const std::string& view : {UIDefine::UINewHomeCreateTaskView, UIDefine::UINewHomeCompleteTaskView}) {
      const Ref<platform::Node>& root = UIManager::GetInstance().GetPanelView(view)->m_uiPanelObject;
      if (UIManager::GetInstance().PanelIsOpen(view) || (root && root->ActiveInHierarchy())) return false;
    }
    return true;
  };
  game.WaitUntil("the first card", [&] { return !cardsGone(); }, 5);
  int cards = 0;
  for (; cards < 10 && !cardsGone(); ++cards) {
    game.Wait(1.5f);
    const bool created = UIManager::GetInstance().PanelIsOpen(UIDefine::UINewHomeCreateTaskView);
    const std::string card = created ? UIDefine::UINewHomeCreateTaskView : UIDefine::UINewHomeCompleteTaskView;
    if (UIManager::GetInstance().PanelIsOpen(card)) game.Tap(card + "/BG");
    // The next card may follow at once: the shore task's is done by the tap that opened the shore, and the cottage's
    // comes after it.
    game.WaitUntil("the card put away", [&] { return cardsGone() || !UIManager::GetInstance().PanelIsOpen(card); }, 3);
  }
  ASSERT_GT(cards, 0);
  ASSERT_TRUE(cardsGone());

  // The player looks for a moment: the view stays as it was when the last card went.
  platform::Node& camera = platform::Camera::Main()->GetNode();
  const Vec3 settled = camera.Position();
  std::optional<float> moved;
  for (int step = 1; step <= 30; ++step) {
    game.Wait(0.1f);
    if (!moved && glm::distance(camera.Position(), settled) > 1e-3f) moved = 0.1f * static_cast<float>(step);
  }
  EXPECT_EQ(moved, std::nullopt) << "the view moved by itself so many seconds after the last card went";

  const Ptr<BaseSprite> cottage = [] {
    for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetAllSprites())
      if (sprite->TableID() == kCottageSite) return sprite;
    return Ptr<BaseSprite>();
  }();
  ASSERT_TRUE(cottage);
  const Cell site = cottage->Coordinate();
  ASSERT_TRUE(WidgetShowing(site, HUDType::BuildingPanel_Heroic)) << "the cottage site shows its Build";
  const std::optional<Vec2> build = WidgetPoint(site, HUDType::BuildingPanel_Heroic, "part_1/btn_Send");
  ASSERT_TRUE(build);
  WorkerPhysicalControl& energy = *GameServer::GetInstance().player->workerPhysicalControl;
  const int before = energy._WorkerPhysical();
  const int water = GameServer::GetInstance().player->coin->CoinValue(CoinTypeEnum::Magic_Heroic);
  game.TapAt(*build);
  game.Wait(0.5f);
  const Ptr<NormalArticle> article = GameServer::GetInstance().treasureProxy->GetNormalArticle(site);
  ASSERT_TRUE(article);
  EXPECT_EQ(article->ArticleData().buildNoBindStatus, 2) << "the helper builds on the cottage site";
  EXPECT_EQ(energy._WorkerPhysical(), before - 10);
  EXPECT_EQ(GameServer::GetInstance().player->coin->CoinValue(CoinTypeEnum::Magic_Heroic), water)
      << "the tap paid for something else";
  game.Quit();
}

// A Go in the daily tasks' window: the window shuts as the camera moves.
void GoFromTheDailyTasks(Playtest& game, int request, int64_t id) {
  UIManager::GetInstance().Open(UIDefine::UIDailyTaskView);
  game.Wait(1);
  Notify(MSG_FOCUS_GUIDE, request, id, std::string(),
         Action<bool>::Unowned([](bool) { UIManager::GetInstance().Close(UIDefine::UIDailyTaskView); }));
}

// A Go from the daily tasks, as the window shuts, brings what it points at clear of every button, with what stands
// over it, on a 1024x640 window, at 4:3 and on a 21:9 phone, from whichever side the player had dragged the view away:
// a locked shore's sign that a tap opens, near its plot's middle or at the clouds' edge far from it, where the Go sends
// the camera; and an article with the widget over it.
TEST(ShoreInReachInPlay, ATasksGoBringsItsTargetAndWhatStandsOverItClearOfTheButtons) {
  for (const Vec2 window : {Vec2(1024, 640), Vec2(1024, 768), Vec2(2400, 1080)}) {
    InAnotherRun([window] {
      SCOPED_TRACE(window.x + window.y);
      Playtest game({.offline = true});
      platform::Screen::SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
      game.Start();
      game.Wait(2);
      IslandPlayer player(game);
      PutAway(game, player);

      // The front shore while it waits for its level, then, once it is open, the piggy bank's corner, whose sign stands
      // at the clouds' edge far from the plot's middle, where the Go sends the camera.
      for (const int shore : {kFrontShore, kPiggyCorner}) {
        SCOPED_TRACE(shore);
        if (shore == kPiggyCorner) {
          Notify(MSG_MAP_GROUP_UNLOCK, kFrontShore);
          game.Wait(2);
          PutAway(game, player);
        }
        const Ptr<HUDUnlockPlot> sign = Plots().hud->GetHud(shore);
        ASSERT_TRUE(sign && sign->HudObject());
        // The camera's bounds keep the sign in reach from some sides: the Go is tried from those that take it away.
        int lookedAway = 0;
        for (const Vec2 away : {Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, -1)}) {
          LookAwayFrom(game, away, *sign->HudObject());
          if (Unreachable(*sign->HudObject()).empty()) continue;
          ++lookedAway;
          GoFromTheDailyTasks(game, 4, -1);
          game.Wait(3);
          EXPECT_EQ(Unreachable(*sign->HudObject()), "")
              << "the locked shore's sign after the Go, from " << away.x << "," << away.y;
        }
        ASSERT_GE(lookedAway, 2) << "the drags left the shore's sign in sight from every side";
      }

      // An article, alone of its kind on the island, with a widget over it that shows.
      const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
      Ptr<BaseSprite> target;
      for (const Ptr<BaseSprite>& sprite : sprites->GetAllSprites()) {
        if (!sprite->IsType(GameConstants::GAMEOBJECT_SPRITE_ARTICLE) || !sprite->SpriteSceneObject()) continue;
        const auto alike = std::ranges::count_if(sprites->GetAllSprites(), [&](const Ptr<BaseSprite>& other) {
          return other->TableID() == sprite->TableID();
        });
        if (alike != 1) continue;
        for (const Ptr<HUDBase>& widget : HUDManager::GetInstance().GetHUDBaseBySpriteID(sprite->SpriteID())) {
          if (widget && widget->IsShowing() && widget->HudObject() && ScreenArea(*widget->HudObject())) target = sprite;
        }
        if (target) break;
      }
      ASSERT_TRUE(target) << "no article on the new island has a widget over it";
      for (const Vec2 away : {Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1)}) {
        if (!Unreachable(*target->SpriteSceneObject()).empty()) break;
        LookAwayFrom(game, away, *target->SpriteSceneObject());
      }
      ASSERT_NE(Unreachable(*target->SpriteSceneObject()), "")
          << "the drags left article " << target->TableID() << " in sight";
      GoFromTheDailyTasks(game, 1, target->TableID());
      game.Wait(3);
      EXPECT_EQ(Unreachable(*target->SpriteSceneObject()), "") << "article " << target->TableID() << " after the Go";
      for (const Ptr<HUDBase>& widget : HUDManager::GetInstance().GetHUDBaseBySpriteID(target->SpriteID())) {
        if (!widget || !widget->IsShowing() || !widget->HudObject() || !ScreenArea(*widget->HudObject())) continue;
        if (widget->Kind() == HUDType::GuidanceArrow) continue;
        EXPECT_EQ(Unreachable(*widget->HudObject()), "")
            << "the widget " << static_cast<int>(widget->Kind()) << " over article " << target->TableID();
      }
      game.Quit();
    });
    if (testing::Test::HasFailure()) break;
  }
}

// The old homeland's front shore, which opens at home level 2.
constexpr int kHomelandFrontShore = 21;

// Starts the game on the old homeland of a wide window, with the view dragged away from its front shore.
void OnTheHomelandLookingAwayFromItsFrontShore(Playtest& game) {
  platform::Screen::SetWindowSize(1440, platform::Screen::kHeight);
  game.Start();
  game.Wait(1);
  EnterByConsole(game, "9999");
  game.WaitUntil("the homeland",
                 [] { return GameControl::GetCurrentStateId() == GameConstants::GAME_STATE_LEVEL_HOMELAND; });
  game.Wait(2);
  LookAway(game, Vec2(-1, 1));
  const Ptr<HUDUnlockPlot> sign = Plots().hud->GetHud(kHomelandFrontShore);
  ASSERT_TRUE(sign);
  ASSERT_NE(Unreachable(*sign->HudObject()), "") << "the drags left the front shore in sight";
}

// On the old homeland too: its front shore, which opens at home level 2, is brought clear of the interface by the
// level-up while the player looks elsewhere, and a tap on its sign there opens it.
TEST(ShoreInReachInPlay, OnTheOldHomelandALevelUpBringsItsFrontShoreClearWhereATapOpensIt) {
  Playtest game({.offline = true, .console = true});
  ASSERT_NO_FATAL_FAILURE(OnTheHomelandLookingAwayFromItsFrontShore(game));
  IslandPlayer player(game);

  RaiseHomeLevelTo(2);
  game.Wait(1);
  PutAway(game, player);
  game.Wait(2);
  const Ref<platform::Node> button = SignButton(kHomelandFrontShore);
  ASSERT_TRUE(button);
  EXPECT_EQ(Unreachable(*button), "") << "the front shore's sign after the level-up";
  if (const std::optional<Rect> area = ScreenArea(*button)) game.TapAt(area->Center());
  game.Wait(3);
  EXPECT_TRUE(Plots().IsUnlocked(kHomelandFrontShore)) << "a tap on the sign where it was brought";
}

// On the old homeland, whose front shore has no look of the camera of its own when its level comes: a level-up that
// comes while the player has a window up, the daily tasks here, brings that shore within reach behind it. Once the
// player has put the level's popups and the window away, the view stays where the player left it: the moment to show
// the shore was while they were in the window. The same level-up on the open map brings the sign clear, as above.
TEST(ShoreInReachInPlay, AShoreThatComesWithinReachBehindAWindowLeavesTheViewWhereThePlayerLeftIt) {
  Playtest game({.offline = true, .console = true});
  ASSERT_NO_FATAL_FAILURE(OnTheHomelandLookingAwayFromItsFrontShore(game));
  IslandPlayer player(game);
  const Ptr<HUDUnlockPlot> sign = Plots().hud->GetHud(kHomelandFrontShore);
  const Ref<platform::Camera> camera = platform::Camera::Main();
  const auto at = [&] { return Vec2(camera->GetNode().Position()); };
  const Vec2 left = at();

  UIManager::GetInstance().Open(UIDefine::UIDailyTaskView);
  game.Wait(1);
  RaiseHomeLevelTo(2);
  game.Wait(1);
  PutAway(game, player);
  if (UIManager::GetInstance().PanelIsOpen(UIDefine::UIDailyTaskView))
    game.Tap("UIDailyTaskView/Panel/Img_Bg/btn_Close");
  game.Wait(3);
  ASSERT_FALSE(UIManager::GetInstance().PanelIsOpen(UIDefine::UIDailyTaskView));
  ASSERT_EQ(HomeLevel(), 2);
  ASSERT_EQ(sign->State(), UnlockPlotState::UNLOCK_BUTTON) << "the level left the shore out of reach";
  EXPECT_LT(glm::distance(at(), left), 1e-3f)
      << "the view moved from " << left.x << "," << left.y << " to " << at().x << "," << at().y;
  EXPECT_NE(Unreachable(*sign->HudObject()), "") << "the sign was brought after the window closed";
  game.Quit();
}

// The first shore task comes with home level 2, the level that lets the front shore open, however far the chain has
// gone: a player who reaches the level on the meadow's first task finds it up as the level's cards go, and the tap on
// the front shore's sign that follows is the one that it counts. Before, it waited behind the pine's felling, and a
// player who had opened the shore by then was sent on to home level 3 by its Go.
TEST(ShoreInReachInPlay, TheFirstShoreTaskComesWithTheLevelThatOpensTheFrontShoreAndCountsItsTap) {
  Playtest game({.offline = true});
  game.Start();
  game.Wait(2);
  IslandPlayer player(game);
  NewHomelandTaskControl& chain = *GameServer::GetInstance().player->newHomeTaskControl;
  const auto up = [&chain](std::string_view id) {
    return std::ranges::any_of(chain.GetNewHomelandTasks(),
                               [id](const Ptr<TaskModel>& task) { return task->taskId == id; });
  };
  ASSERT_TRUE(up("1001")) << "the meadow's first task";
  ASSERT_FALSE(chain.TaskIsArise(1005));
  RaiseHomeLevelTo(2);
  game.Wait(1);
  ASSERT_TRUE(up("1005")) << "the shore task comes with the level";
  PutAway(game, player);
  game.Wait(2);
  ASSERT_TRUE(up("1005"));
  const Ref<platform::Node> button = SignButton(kFrontShore);
  ASSERT_TRUE(button);
  ASSERT_EQ(Unreachable(*button), "") << "the front shore's sign";
  game.TapAt(ScreenArea(*button)->Center());
  game.Wait(3);
  ASSERT_TRUE(Plots().IsUnlocked(kFrontShore));
  game.WaitUntil(
      "the task's popup", [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UINewHomeCompleteTaskView); }, 10);
  PutAway(game, player);
  EXPECT_TRUE(chain.CheckTaskIsFinished(1005));

  // The chain goes on from it to the cottage on the shore just opened, while the meadow's first task is still up.
  EXPECT_TRUE(up("1006")) << "the cottage after the shore";
  EXPECT_TRUE(up("1001"));
  game.Quit();
}

// The second shore task comes at home level 2, while no other shore may open yet: its words say from which level one
// does and what to tap there, and its Go leads to it. A new player walks it by taps, from the task's arrival: the task
// in the column, its Go, which frames the piggy bank's corner and says from which level it opens; then, at home level
// 3 and with the player looking elsewhere, the Go again, and a tap on the sign where the Go has brought it opens the
// shore and ends the task.
TEST(ShoreInReachInPlay, TheSecondShoreTasksGoLeadsToTheShoreThatOpensNext) {
  Playtest game({.offline = true});
  platform::Screen::SetWindowSize(1440, platform::Screen::kHeight);
  game.Start();
  game.Wait(2);
  IslandPlayer player(game);
  NewHomelandTaskControl& chain = *GameServer::GetInstance().player->newHomeTaskControl;
  const auto up = [&chain](std::string_view id) {
    return std::ranges::any_of(chain.GetNewHomelandTasks(),
                               [id](const Ptr<TaskModel>& task) { return task->taskId == id; });
  };
  RaiseHomeLevelTo(2);
  game.Wait(1);
  PutAway(game, player);
  // The tasks before it, done one after another, the first shore opened as its task asks.
  for (int step = 0; step < 30 && !up("1011"); ++step) {
    if (chain.GetNewHomelandTasks().empty()) break;
    const std::string oldest = chain.GetNewHomelandTasks().back()->taskId;
    if (TableRow("table_task_newhome", oldest).Int("TaskAim", 0) == 24) {
      Notify(MSG_MAP_GROUP_UNLOCK, kFrontShore);
    } else {
      Notify(MSG_TASK_NOTIFY_COMPLETETASK, 9998, std::stoi(oldest));
    }
    game.Wait(1);
    PutAway(game, player);
  }
  ASSERT_TRUE(up("1011")) << "the second shore task";
  ASSERT_EQ(HomeLevel(), 2);
  ASSERT_FALSE(Plots().IsUnlocked(kPiggyCorner));
  game.Wait(2);

  Object listener;
  std::vector<std::string> toasts;
  Subscriptions subscriptions;
  subscriptions.Add(MSG_UI_TIPSBAR_SHOW, {&listener, [&toasts](std::string text) { toasts.push_back(text); }});
  const std::string item =
      std::string(UIDefine::UINewHomeTaskItemGateView) + "/Panel/Left/Scroll View/Viewport/Content/TaskItem1011";
  const std::string go = std::string(UIDefine::UINewHomeTaskItemMsgView) + "/Panel/TaskMsg/btn_Find";
  const auto tapGo = [&] {
    ASSERT_TRUE(TapIfReached(game, item + "/MsgPanel/Bg")) << "the task in the column";
    game.Wait(1.5f);
    ASSERT_TRUE(UIManager::GetInstance().PanelIsOpen(UIDefine::UINewHomeTaskItemMsgView));
    ASSERT_TRUE(game.Find(go)->ActiveInHierarchy()) << "the task has a Go";
    ASSERT_TRUE(TapIfReached(game, go));
    game.Wait(3);
    EXPECT_FALSE(UIManager::GetInstance().PanelIsOpen(UIDefine::UINewHomeTaskItemMsgView));
  };

  // Before its level, the Go frames the clouds where the sign will stand and says from which level it opens.
  LookAway(game, Vec2(-1, 1));
  tapGo();
  EXPECT_EQ(toasts, std::vector<std::string>{Localize("任务前往海岸未到等级飘字", 3)});
  EXPECT_EQ(Unreachable(*Plots().hud->GetHud(kPiggyCorner)->HudObject()), "") << "the piggy bank's corner's sign";

  // Home level 3, with the water drops that the shore asks: the player has looked elsewhere, and the Go brings the
  // sign.
  const int drops = GameServer::GetInstance().player->coin->CoinValue(CoinTypeEnum::Magic_Heroic);
  if (drops < 30) {
    CoinHelper::OperationNumber(CoinTypeEnum::Magic_Heroic, 30 - drops, MonitorOperation::Plus, BI::ObtainPath::GM);
  }
  RaiseHomeLevelTo(3);
  game.Wait(1);
  PutAway(game, player);
  game.Wait(2);
  ASSERT_EQ(HomeLevel(), 3);
  ASSERT_TRUE(up("1011"));
  LookAwayFrom(game, Vec2(-1, 1), *Plots().hud->GetHud(kPiggyCorner)->HudObject());
  toasts.clear();
  tapGo();
  EXPECT_TRUE(toasts.empty()) << "the sign stands there now";
  const Ref<platform::Node> button = SignButton(kPiggyCorner);
  ASSERT_TRUE(button);
  ASSERT_EQ(Unreachable(*button), "") << "the sign where the Go brought it";
  game.TapAt(ScreenArea(*button)->Center());
  game.Wait(3);
  EXPECT_TRUE(Plots().IsUnlocked(kPiggyCorner));
  game.WaitUntil(
      "the task's popup", [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UINewHomeCompleteTaskView); }, 10);
  PutAway(game, player);
  EXPECT_TRUE(chain.CheckTaskIsFinished(1011));
  EXPECT_FALSE(up("1011"));
  game.Quit();
}

// A new player walks the chain at home level 2 with the front shore open, as one who opened it when its task came:
// the tasks come one after another, and the Go of each merge task leads only to what the player can tap now, clear of
// the clouds of a shore that waits for a later level, whose edge spills over the cells beside them.
TEST(ShoreInReachInPlay, EveryGoAtHomeLevelTwoLeadsToWhatThePlayerCanTapNow) {
  Playtest game({.offline = true});
  game.Start();
  game.Wait(2);
  IslandPlayer player(game);
  NewHomelandTaskControl& chain = *GameServer::GetInstance().player->newHomeTaskControl;
  RaiseHomeLevelTo(2);
  game.Wait(1);
  PutAway(game, player);
  const auto byTheClouds = [](const BaseSprite& sprite) {
    const Cell cell = GlobalGrid::ConvertWorldToCell(sprite.TransformPos());
    return std::ranges::any_of(Plots().LockGroups(), [&](int group) {
      return std::ranges::any_of(Plots().Config().group.GetCoordinate(group), [&](Cell cloud) {
        return std::abs(cloud.x - cell.x) <= 1 && std::abs(cloud.y - cell.y) <= 1;
      });
    });
  };
  Object listener;
  std::vector<int> pointedAt;
  Subscriptions subscriptions;
  subscriptions.Add(MSG_HUD_NOTIFYHUD_SHOW_ARROW, {&listener, [&](int sprite, bool, float, float, float, std::string) {
                                                     pointedAt.push_back(sprite);
                                                   }});
  int looked = 0;
  for (int step = 0; step < 30; ++step) {
    if (chain.GetNewHomelandTasks().empty()) break;
    const std::string oldest = chain.GetNewHomelandTasks().back()->taskId;
    const TableRow row("table_task_newhome", oldest);
    if (row.Int("TaskAim", 0) == 24) {
      if (Plots().IsUnlocked(kFrontShore)) break;  // the second shore task: its Go has a test of its own
      Notify(MSG_MAP_GROUP_UNLOCK, kFrontShore);
      game.Wait(1);
      PutAway(game, player);
      continue;
    }
    if (row.Int("TaskAim", 0) == 9 && row.Int("Focus", -1) != -1) {
      pointedAt.clear();
      for (int k = 0; k < 40; ++k) {
        Notify(MSG_FOCUS_GUIDE, row.Int("Focus", -1), row.Long("FocusName", -1), row.Text("TaskAimPara6"),
               Action<bool>());
      }
      game.Frames(1);
      EXPECT_FALSE(pointedAt.empty()) << "task " << oldest << "'s Go finds nothing";
      for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetAllSprites()) {
        if (Contains(pointedAt, sprite->SpriteID())) {
          EXPECT_FALSE(byTheClouds(*sprite))
              << "task " << oldest << "'s Go leads into the clouds' edge, to " << sprite->TableID();
        }
      }
      ++looked;
    }
    Notify(MSG_TASK_NOTIFY_COMPLETETASK, 9998, std::stoi(oldest));
    game.Wait(1);
    PutAway(game, player);
  }
  EXPECT_GE(looked, 4) << "the merge tasks of the first shores";
  game.Quit();
}

// The rain owl comes out with the piggy bank's corner, and once the new task's card is put away it says its birth line:
// the bubble types it to its last letter and holds it whole a while before it closes, though the island goes on
// around it and the player taps the card away.
TEST(ShoreInReachInPlay, TheOwlOfTheOpenedCornerSaysItsLineWholeAndHoldsIt) {
  constexpr int kOwl = 46101;
  Playtest game({.offline = true});
  game.Start();
  game.Wait(2);
  IslandPlayer player(game);
  RaiseHomeLevelTo(2);
  game.Wait(1);
  PutAway(game, player);
  game.Wait(2);
  Ref<platform::Node> button = SignButton(kFrontShore);
  ASSERT_TRUE(button);
  if (const std::optional<Rect> area = ScreenArea(*button)) game.TapAt(area->Center());
  game.Wait(3);
  PutAway(game, player);
  CoinHelper::OperationNumber(CoinTypeEnum::Magic_Heroic, 40, MonitorOperation::Plus, BI::ObtainPath::GM);
  RaiseHomeLevelTo(3);
  game.Wait(1);
  PutAway(game, player);
  game.Wait(2);
  button = SignButton(kPiggyCorner);
  ASSERT_TRUE(button);
  if (const std::optional<Rect> area = ScreenArea(*button)) game.TapAt(area->Center());
  game.Wait(3);
  ASSERT_TRUE(Plots().IsUnlocked(kPiggyCorner));

  const std::string line = Localization::GetInstance().Format("雨鸮出生");
  float shown = 0;
  float whole = -1;
  std::string last;
  const auto watch = [&](float seconds) {
    for (float time = 0; time < seconds; time += 1.0f / 30) {
      game.Wait(1.0f / 30);
      Ptr<BaseSprite> owl;
      for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetAllSprites()) {
        if (sprite->TableID() == kOwl) owl = sprite;
      }
      const Ptr<HUDBase> words =
          owl ? HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(owl->SpriteID(), HUDType::PureText) : nullptr;
      const Ref<platform::Node> bubble = words ? words->HudObject() : nullptr;
      const Ref<HUD_DialogueText> text = bubble ? bubble->GetComponent<HUD_DialogueText>() : nullptr;
      if (!text || !text->BgParent || !text->BgParent->ActiveInHierarchy() || !bubble->ActiveInHierarchy()) {
        if (shown > 0) return;
        continue;
      }
      shown += 1.0f / 30;
      const std::string& said = text->TextComponent->GetText();
      const int visible = text->TextComponent->maxVisibleCharacters;
      last = visible < 0 ? said : said.substr(0, std::min<size_t>(said.size(), static_cast<size_t>(visible)));
      if (whole < 0 && said == line && (visible < 0 || visible >= static_cast<int>(Utf16Length(said)))) whole = shown;
    }
  };
  // The card of the new task is up as the corner opens; the owl speaks as it goes.
  PutAway(game, player);
  watch(12);
  ASSERT_GT(shown, 0) << "the owl said nothing";
  ASSERT_GE(whole, 0) << "the line was cut at \"" << last << "\"";
  // Held whole for the bubble's two seconds, and closing after.
  EXPECT_GE(shown - whole, 2.0f) << "held only " << shown - whole << " s";
}

}  // namespace
}  // namespace fern
