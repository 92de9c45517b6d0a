#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "ads_analytics/obtain_path.h"
#include "ai/energy/worker_control.h"
#include "ai/energy/worker_physical_control.h"
#include "base/format.h"
#include "config/localization.h"
#include "core/bus/game_notifycation.h"
#include "core/game_server.h"
#include "hud/core/hud_base.h"
#include "hud/core/hud_type.h"
#include "hud/hud_manager.h"
#include "hud/messages.h"
#include "illustration/messages.h"
#include "map/global_grid.h"
#include "merge/normal_article.h"
#include "persistence/player.h"
#include "persistence/player/player_data_helper.h"
#include "platform/draw/camera.h"
#include "platform/draw/renderer.h"
#include "platform/draw/screen.h"
#include "platform/draw/sortable.h"
#include "platform/scene/node.h"
#include "platform/text/world_text.h"
#include "playtest/playtest.h"
#include "sprites/graphics/sprite_graphic.h"
#include "tests/support/another_run.h"
#include "tests/support/homestead_kinds.h"
#include "tests/support/map_queries.h"
#include "tests/support/widgets_on_map.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/overlays/clear_of_views.h"
#include "ui/overlays/ui_fly_animation_view.h"

namespace fern {
namespace {

using namespace homestead;

constexpr int kSeedling = 20102;  // three make a daisy, which the player has not found yet
constexpr int kDaisy = 20103;
const Cell kPlotCell{0, 0};

// The world rectangle that a node's drawings cover.
std::optional<Rect> DrawnArea(const platform::Node& node) {
  std::optional<Rect> area;
  for (const auto& renderer : node.GetComponentsInChildren<platform::Renderer>()) {
    const Rect bounds = renderer->Bounds();
    area =
        area ? Rect::FromCorners(Vec2(std::min(area->x, bounds.x), std::min(area->y, bounds.y)),
                                 Vec2(std::max(area->Max().x, bounds.Max().x), std::max(area->Max().y, bounds.Max().y)))
             : bounds;
  }
  return area;
}

int SortingOrderOf(const platform::Node& hud) {
  const platform::SortingGroup* group = hud.PeekComponent<platform::SortingGroup>();
  return group ? group->sortingOrder : 0;
}

// A first daisy, merged right beside a waiting plot, hails itself with "New find!" where it would come down on the
// plot's Build panel. The sign stands clear of the panel, so both read whole, and a tap on the button still sends a
// worker.
TEST(NewFindSign, ItStandsClearOfAPlotsBuildPanelWhichStaysTappable) {
  Playtest game;
  game.Start();
  game.Put(kPlot, kPlotCell);
  game.Wait(1);
  ASSERT_TRUE(WidgetShowing(kPlotCell, HUDType::BuildingPanel_Heroic));
  const Ptr<HUDBase> panel = HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(ArticleAt(kPlotCell)->SpriteID(),
                                                                                    HUDType::BuildingPanel_Heroic);
  const Ref<platform::Node> button = panel->HudObject()->Find("part_1/btn_Send");
  ASSERT_TRUE(button && button->ActiveInHierarchy());

  // The sign stands a unit to the left of the find and a little over it: the daisy is merged where its sign
  // comes down on the button.
  const Cell target = GlobalGrid::ConvertWorldToCell(button->Position() + Vec3(1, -1.2f, 0));
  ASSERT_EQ(CountOf(kDaisy), 0) << "the daisy is already found";
  for (const Cell cell : {target, target + Cell(0, 1), target + Cell(0, 2)}) {
    ASSERT_EQ(TableIdAt(cell), 0) << cell.x << "," << cell.y;
    game.Put(kSeedling, cell);
  }
  game.Wait(3);  // the seedlings' own signs, if any, have gone
  game.Drag(target + Cell(0, 2), target);
  game.Wait(1);
  ASSERT_EQ(CountOf(kDaisy), 1);

  const std::string newFind = Localization::GetInstance().Format("主界面道具图标飘字1");
  Ptr<HUDBase> sign;
  for (const Ptr<HUDBase>& hud : HUDManager::GetInstance().AnchorPointHUDs()) {
    if (hud->Kind() != HUDType::TextSign || !hud->IsShowing()) continue;
    const auto* text = hud->HudObject()->Find("Bg/Text")->PeekComponent<platform::WorldText>();
    if (text && text->GetText() == newFind) sign = hud;
  }
  ASSERT_TRUE(sign) << "no \"" << newFind << "\" shows";
  if (const char* shot = std::getenv("FERN_SHOTS")) game.Shot(std::filesystem::path(shot) / "new_find_over_build.png");
  const std::optional<Rect> signArea = DrawnArea(*sign->HudObject());
  const std::optional<Rect> panelArea = DrawnArea(*panel->HudObject());
  ASSERT_TRUE(signArea && panelArea);
  EXPECT_FALSE(signArea->Overlaps(*panelArea)) << "the sign stands on the panel";
  EXPECT_LT(SortingOrderOf(*sign->HudObject()), SortingOrderOf(*panel->HudObject())) << "the sign hides the button";

  const int workers = GameServer::GetInstance().player->workerControl->CurWorkerCount();
  game.TapAt(Vec2(platform::Camera::Main()->WorldToScreenPoint(button->Position())));
  game.Wait(0.5f);
  EXPECT_TRUE(sign->IsShowing()) << "tapped while the sign showed";
  EXPECT_EQ(GameServer::GetInstance().player->workerControl->CurWorkerCount(), workers - 1) << "no worker was sent";
}

// The picture of a first find that flies off to the book's button reads as going into the book, not as a second
// find standing on another tile: it shrinks on its way, to under half its size before it lands.
TEST(NewFindSign, AFindsPictureShrinksAsItFliesIntoTheBook) {
  Playtest game;
  game.Start();
  game.Wait(2);
  const Ptr<UIFlyAnimationView> fly =
      UIManager::GetInstance().GetPanelView<UIFlyAnimationView>(UIDefine::UIFlyAnimationView);
  ASSERT_TRUE(fly);
  // The book's button, which the second home level brings, is shown: only then does a find's picture fly to it.
  const Ref<platform::Node> book = game.Find("UIHeroInstanceView/Panel/Content_RB/btn_Prop");
  ASSERT_TRUE(book);
  book->SetActive(true);
  game.Frames(1);
  Notify(MSG_ILLUSTRACTION_FLY_ANIMATION, kDaisy, GlobalGrid::ConvertCellToWorld(Cell(-2, 1)));
  ASSERT_EQ(fly->Flights().size(), 1u) << "no picture flies to the book";
  const Ref<platform::Node> carrier = fly->Flights()[0].Go;
  ASSERT_TRUE(carrier && carrier->ChildCount() > 0);
  const Ref<platform::Node> look = carrier->Child(carrier->ChildCount() - 1);
  float first = -1;
  float last = -1;
  for (int frame = 0; frame < 200 && !fly->Flights().empty() && fly->Flights()[0].Go; ++frame) {
    game.Frames(1);
    if (fly->Flights().empty() || !fly->Flights()[0].Go) break;
    last = look->LocalScale().x;
    if (first < 0) first = last;
  }
  ASSERT_GT(first, 0) << "the flight ended at once";
  EXPECT_LT(last, first) << "the picture lands at the size it left with";
  EXPECT_LT(last, 0.5f) << "the picture lands at over half its size";
}

// Where the drawings of a sprite on the map show on the screen.
Rect ShownAt(const NormalArticle& article) {
  const Rect world = DrawnArea(*article.Graphic()->GetSceneObject()).value_or(Rect{});
  const Ref<platform::Camera> camera = platform::Camera::Main();
  const Vec2 low(camera->WorldToScreenPoint(Vec3(world.Min(), 0)));
  const Vec2 high(camera->WorldToScreenPoint(Vec3(world.Max(), 0)));
  return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
}

// A first daisy, merged on the map, sends a copy of its picture to the book's button. Once the copy has left the
// daisy, it never shows as large as the daisy on the map: at that size, over the ground, it reads as a second daisy
// standing on another tile, which then vanishes.
TEST(NewFindSign, AFindsPictureOffTheFindIsSmallerThanTheFind) {
  Playtest game;
  game.Start();
  game.Wait(2);
  const Ref<platform::Node> book = game.Find("UIHeroInstanceView/Panel/Content_RB/btn_Prop");
  ASSERT_TRUE(book);
  book->SetActive(true);
  const Cell row = FreeRowStart(3);
  ASSERT_EQ(CountOf(kDaisy), 0) << "the daisy is already found";
  for (int i = 0; i < 3; ++i) game.Put(kSeedling, row + Cell(i, 0));
  game.Wait(3);
  const Ptr<UIFlyAnimationView> fly =
      UIManager::GetInstance().GetPanelView<UIFlyAnimationView>(UIDefine::UIFlyAnimationView);
  ASSERT_TRUE(fly);
  game.Drag(row + Cell(2, 0), row + Cell(1, 0));
  // The flight whose item is the find's picture, among the stars' and the coins'.
  Ref<platform::Node> carrier;
  Ref<platform::Node> look;
  for (int frame = 0; frame < 120 && !look; ++frame) {
    game.Frames(1);
    for (const auto& flight : fly->Flights()) {
      if (!flight.Go) continue;
      for (int child = 0; child < flight.Go->ChildCount(); ++child) {
        if (const Ref<platform::Node> picture = flight.Go->Child(child)->Find("ImageIcon/ImageIcon")) {
          carrier = flight.Go;
          look = picture;
        }
      }
    }
  }
  ASSERT_TRUE(look) << "no picture flies to the book";
  ASSERT_EQ(CountOf(kDaisy), 1);
  const Ptr<NormalArticle> daisy = ArticleAt(row + Cell(1, 0));
  ASSERT_TRUE(daisy && daisy->TableID() == kDaisy);
  int away = 0;
  const auto flying = [&] {
    return std::ranges::any_of(fly->Flights(), [&](const auto& flight) { return flight.Go == carrier; });
  };
  for (int frame = 0; frame < 200 && flying(); ++frame) {
    const Rect find = ShownAt(*daisy);
    const Rect copy = ClearOfViews::OnScreen(*look);
    const float apart = glm::length(copy.Center() - find.Center());
    if (const char* shot = std::getenv("FERN_SHOTS"); shot && frame % 6 == 0) {
      game.Shot(std::filesystem::path(shot) / ("find_flies_" + std::to_string(frame) + ".png"));
    }
    if (apart > 1.5f * find.width) {
      ++away;
      EXPECT_LT(copy.width, 0.7f * find.width)
          << "frame " << frame << ": the copy, " << apart << " px from the find, is " << copy.width
          << " px wide where the find is " << find.width;
    }
    game.Frames(1);
  }
  EXPECT_GT(away, 0) << "the copy never left the find";
}

// The "New find!" signs that show now, by where they are drawn on the screen.
std::vector<Rect> NewFindSigns() {
  const std::string newFind = Localization::GetInstance().Format("主界面道具图标飘字1");
  std::vector<Rect> signs;
  for (const Ptr<HUDBase>& hud : HUDManager::GetInstance().AnchorPointHUDs()) {
    if (!hud || hud->Kind() != HUDType::TextSign || !hud->IsShowing()) continue;
    const auto* text = hud->HudObject()->Find("Bg/Text")->PeekComponent<platform::WorldText>();
    if (!text || text->GetText() != newFind) continue;
    if (const std::optional<Rect> drawn = OnScreen(*hud)) signs.push_back(*drawn);
  }
  return signs;
}

// A gift that holds three things the player has never had hails them with one "New find!" from the one place it
// opened, rather than a pile of the same words over what came out, and so do gifts side by side, whose signs would
// stand on one another; finds at places apart each have their own sign, clear of the others. All go after their two
// seconds, on a squat window as on a wide one.
TEST(NewFindSign, FindsFromOnePlaceShareOneSign) {
  Playtest game({.offline = true});
  game.Start();
  game.Wait(2);
  const Cell pine{-3, 0};
  const Cell apart{2, 3};
  for (const auto& [width, height] : {std::pair{1024, 640}, std::pair{1024, 768}, std::pair{2520, 1080}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    platform::Screen::SetWindowSize(width, height);
    game.Frames(2);
    const Vec3 at = GlobalGrid::ConvertCellToWorld(pine);
    for (int find = 0; find < 7; ++find) {
      Notify(MSG_HUD_NOTIFYHUD_TEXT_SIGN, std::string("主界面道具图标飘字1"), at + Vec3(-1, 0.8f, 0));
    }
    game.Frames(2);
    EXPECT_EQ(NewFindSigns().size(), 1u) << "the finds of one gift pile their signs";
    // Two gifts side by side, as two cases out of one chest, would draw their signs over each other: they share one.
    Notify(MSG_HUD_NOTIFYHUD_TEXT_SIGN, std::string("主界面道具图标飘字1"),
           GlobalGrid::ConvertCellToWorld(pine + Cell(1, 0)) + Vec3(-1, 0.8f, 0));
    Notify(MSG_HUD_NOTIFYHUD_TEXT_SIGN, std::string("主界面道具图标飘字1"),
           GlobalGrid::ConvertCellToWorld(pine + Cell(0, -1)) + Vec3(-1, 0.8f, 0));
    game.Frames(2);
    EXPECT_EQ(NewFindSigns().size(), 1u) << "the signs of gifts side by side stand on each other";
    Notify(MSG_HUD_NOTIFYHUD_TEXT_SIGN, std::string("主界面道具图标飘字1"),
           GlobalGrid::ConvertCellToWorld(apart) + Vec3(-1, 0.8f, 0));
    game.Frames(2);
    const std::vector<Rect> signs = NewFindSigns();
    ASSERT_EQ(signs.size(), 2u) << "a find elsewhere has no sign of its own";
    EXPECT_FALSE(signs[0].Overlaps(signs[1])) << "the two signs stand on each other";
    if (const char* shot = std::getenv("FERN_SHOTS")) {
      game.Shot(std::filesystem::path(shot) /
                ("new_finds_" + std::to_string(width) + "x" + std::to_string(height) + ".png"));
    }
    game.Wait(2.5f);
    EXPECT_TRUE(NewFindSigns().empty()) << "a sign stayed past its two seconds";
    // Once the sign has gone, a new find at the same place hails itself again.
    Notify(MSG_HUD_NOTIFYHUD_TEXT_SIGN, std::string("主界面道具图标飘字1"), at + Vec3(-1, 0.8f, 0));
    game.Frames(2);
    EXPECT_EQ(NewFindSigns().size(), 1u) << "a later find at the same place has no sign";
    game.Wait(2.5f);
  }
  game.Quit();
}

// A find that comes down just under the energy bar while the energy refills hails itself clear of the clock that
// counts to the next energy, on a squat window as on a taller one: the sign never stands over the clock.
TEST(NewFindSign, ItStandsClearOfTheEnergyClock) {
  for (const auto& [width, height] : {std::pair{1024, 640}, std::pair{1024, 768}}) {
    InAnotherRun([width, height] {
      SCOPED_TRACE(testing::Message() << width << "x" << height);
      Playtest game({.offline = true});
      platform::Screen::SetWindowSize(width, height);
      game.Start();
      game.Wait(2);
      const Ref<platform::Node> clock = game.Find("UIHeroCoinBarView/Panel/Content/WorkPhy/Time");
      ASSERT_TRUE(clock);
      GameServer::GetInstance().player->workerPhysicalControl->WorkerPhysicalOperation(10, MonitorOperation::Minus,
                                                                                       BI::ObtainPath::GM);
      game.Wait(1);
      ASSERT_TRUE(clock->ActiveInHierarchy()) << "the energy clock does not count while the energy refills";
      const Rect shown = ClearOfViews::OnScreen(*clock);
      // The sign stands 0.4 over where the find came down: it is sent so that it would come down on the clock.
      const Ref<platform::Camera> camera = platform::Camera::Main();
      const Vec3 over = camera->ScreenToWorldPoint(Vec3(shown.Center(), 0));
      Notify(MSG_HUD_NOTIFYHUD_TEXT_SIGN, std::string("主界面道具图标飘字1"), Vec3(over.x, over.y - 0.4f, 0));
      game.Frames(3);
      const std::vector<Rect> signs = NewFindSigns();
      ASSERT_EQ(signs.size(), 1u);
      if (const char* shot = std::getenv("FERN_SHOTS")) {
        game.Shot(std::filesystem::path(shot) /
                  ("new_find_by_clock_" + std::to_string(width) + "x" + std::to_string(height) + ".png"));
      }
      EXPECT_FALSE(signs[0].Overlaps(shown)) << "the sign stands on the energy clock";
      game.Quit();
    });
    if (testing::Test::HasFailure()) break;
  }
}

// A first daisy merged on open ground hails itself with "New find!", and the merge's score and stars rise from where
// it came down: each reads on its own, none of them over another, on a squat window as on a taller one.
TEST(NewFindSign, AMergesFindScoreAndStarsEachReadClearOfTheOthers) {
  for (const auto& [width, height] : {std::pair{1024, 640}, std::pair{1024, 768}}) {
    InAnotherRun([width, height] {
      SCOPED_TRACE(testing::Message() << width << "x" << height);
      Playtest game({.offline = true});
      platform::Screen::SetWindowSize(width, height);
      game.Start();
      game.Wait(2);
      const Cell target{2, 3};
      for (const Cell cell : {target, target + Cell(0, 1), target + Cell(0, 2)}) {
        ASSERT_EQ(TableIdAt(cell), 0) << cell.x << "," << cell.y;
        game.Put(kSeedling, cell);
      }
      game.Wait(3);  // the seedlings' own signs, if any, have gone
      ASSERT_EQ(CountOf(kDaisy), 0) << "the daisy is already found";
      game.Drag(target + Cell(0, 2), target);
      // The labels rise and fade over a second or so: they are looked at on every frame of it.
      std::vector<HUDType> seen;
      std::string overlap;
      for (int frame = 0; frame < 75; ++frame) {
        game.Frames(1);
        std::vector<std::pair<HUDType, Rect>> shown;
        for (const Ptr<HUDBase>& hud : HUDManager::GetInstance().AnchorPointHUDs()) {
          if (!hud || !hud->IsShowing()) continue;
          const HUDType kind = hud->Kind();
          if (kind != HUDType::TextSign && kind != HUDType::IncreasePoints && kind != HUDType::IncreaseOtherValue)
            continue;
          if (std::ranges::find(seen, kind) == seen.end()) seen.push_back(kind);
          if (const std::optional<Rect> drawn = OnScreen(*hud)) shown.emplace_back(kind, *drawn);
        }
        for (size_t a = 0; a < shown.size() && overlap.empty(); ++a) {
          for (size_t b = a + 1; b < shown.size() && overlap.empty(); ++b) {
            if (shown[a].second.Overlaps(shown[b].second)) {
              overlap =
                  Format("on frame {0} kind {1} stands on kind {2}", frame, int(shown[a].first), int(shown[b].first));
            }
          }
        }
        if (const char* shot = std::getenv("FERN_SHOTS"); shot && frame == 35) {
          game.Shot(std::filesystem::path(shot) /
                    ("merge_labels_" + std::to_string(width) + "x" + std::to_string(height) + ".png"));
        }
      }
      ASSERT_EQ(CountOf(kDaisy), 1);
      EXPECT_EQ(seen.size(), 3u) << "the find's sign, its score and its stars do not all show";
      EXPECT_EQ(overlap, "");
      game.Quit();
    });
    if (testing::Test::HasFailure()) break;
  }
}

}  // namespace
}  // namespace fern
