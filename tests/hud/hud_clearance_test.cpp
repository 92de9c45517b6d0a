#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/format.h"
#include "core/bus/message.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "hud/core/hud_base.h"
#include "hud/core/hud_type.h"
#include "hud/core/progress_args.h"
#include "hud/hud_clearance.h"
#include "hud/hud_manager.h"
#include "hud/messages.h"
#include "hud/widgets/hud_dialogue_text.h"
#include "level/bubble_item.h"
#include "level/messages.h"
#include "map/cell_proxy.h"
#include "map/global_grid.h"
#include "map/map_logic.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "map/plots/group_hud.h"
#include "map/plots/group_logic.h"
#include "map/plots/views/hud_unlock_plot.h"
#include "merge/normal_article.h"
#include "platform/app/files.h"
#include "platform/draw/affine.h"
#include "platform/draw/camera.h"
#include "platform/draw/renderer.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/rect_layout.h"
#include "playtest/playtest.h"
#include "specials/bubbles/bubble_landing.h"
#include "sprites/base_sprite.h"
#include "sprites/graphics/sprite_graphic.h"
#include "sprites/sprite_proxy.h"
#include "tasks/messages.h"
#include "tasks/task_model.h"
#include "tasks/views/ui_daily_task_view.h"
#include "tests/support/another_run.h"
#include "tests/support/map_game.h"
#include "tests/support/map_queries.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

constexpr Rect kScreen{0, 0, 1920, 1080};
constexpr float kMargin = HUDClearance::kMargin;
// Words as long as a speaker may ever say, wrapped over several lines in their bubble.
constexpr std::string_view kLongLine =
    "Time to work! Play an activity from its badge, top right, and I add a tenth to its score.";

struct ClearCase {
  std::string story;
  Rect popup;
  std::vector<Rect> buttons;
  Vec2 shift;
};

TEST(HUDClearance, APopupMovesInFromTheEdgesAndOutFromUnderTheButtonsByAsLittleAsItTakes) {
  const Rect mapButton{1740, 600, 170, 150};
  const Rect shopButton{1740, 436, 170, 150};
  const ClearCase cases[] = {
      {"clear of everything, it stays", {800, 400, 300, 150}, {mapButton}, {0, 0}},
      {"cut at the right edge, it comes in", {1700, 200, 300, 150}, {}, {1920 - kMargin - 2000, 0}},
      {"cut at the top, it comes down", {800, 1000, 300, 150}, {}, {0, 1080 - kMargin - 1150}},
      {"under the map button, it moves left of it", {1500, 650, 300, 100}, {mapButton}, {1740 - kMargin - 1800, 0}},
      {"under two buttons of a column, it moves left of both",
       {1500, 560, 300, 100},
       {mapButton, shopButton},
       {1740 - kMargin - 1800, 0}},
      {"cut at the right edge and under a button, it comes left of the button",
       {1750, 650, 300, 100},
       {mapButton},
       {1740 - kMargin - 2050, 0}},
      {"as wide as the screen, it is not moved sideways", {-40, 300, 2000, 100}, {}, {0, 0}},
      {"its middle past the right edge, it goes out of sight with what it stands over",
       {1800, 200, 300, 150},
       {},
       {0, 0}},
      {"its middle below the screen, under a button, it stays there", {1700, -100, 300, 150}, {mapButton}, {0, 0}},
  };
  for (const ClearCase& each : cases) {
    EXPECT_EQ(HUDClearance::ShiftClear(each.popup, kScreen, each.buttons, kMargin), each.shift) << each.story;
  }

  // Between a button at its left and one at its right too near for it, it goes over or under them, and stays on the
  // screen however it goes.
  const std::vector<Rect> pinched{{600, 400, 170, 150}, {1000, 400, 170, 150}};
  const Rect between{750, 420, 300, 100};
  const Vec2 shift = HUDClearance::ShiftClear(between, kScreen, pinched, kMargin);
  const Rect moved{between.x + shift.x, between.y + shift.y, between.width, between.height};
  for (const Rect& button : pinched) EXPECT_FALSE(button.Overlaps(moved));
  EXPECT_GE(moved.x, kMargin);
  EXPECT_LE(moved.Max().y, 1080 - kMargin);
}

// A plot's sign stands at the plot's edge: cut by the screen's edge it is over a plot in sight, so it is brought in
// whole, however little of it shows; only a sign wholly out of sight stays with its plot.
TEST(HUDClearance, APlotsSignThatShowsAtAllIsBroughtInWhole) {
  const Rect avatar{0, 900, 420, 180};
  const ClearCase cases[] = {
      {"clear of everything, it stays", {800, 400, 300, 100}, {avatar}, {0, 0}},
      {"its middle past the left edge, it comes in", {-200, 500, 300, 100}, {}, {kMargin + 200, 0}},
      {"all but its end past the right edge, it comes in", {1900, 500, 300, 100}, {}, {1920 - kMargin - 2200, 0}},
      {"cut at the top left behind the avatar, it comes in and below it",
       {-150, 1000, 300, 100},
       {avatar},
       {kMargin + 150, 900 - kMargin - 1100}},
      {"wholly past the right edge, it stays with its plot", {1930, 500, 300, 100}, {}, {0, 0}},
      {"wholly below the screen, it stays with its plot", {800, -120, 300, 100}, {}, {0, 0}},
  };
  for (const ClearCase& each : cases) {
    EXPECT_EQ(HUDClearance::ShiftClear(each.popup, kScreen, each.buttons, kMargin, HUDClearance::Reach::PartInView),
              each.shift)
        << each.story;
  }
}

// A timer under a tree above the screen's top shows below the screen's edge, where the avatar stands over it: it goes
// out of sight with its tree. Under none of the buttons, or with its tree in sight, it stays where it is.
TEST(HUDClearance, WhatStandsOverASpriteOutOfSightGoesWithItRatherThanPeekFromUnderTheScreen) {
  const Rect avatar{0, 900, 420, 180};
  const Rect timer{100, 1000, 200, 60};
  struct OutCase {
    std::string story;
    Rect widget;
    Vec2 sprite;
    Vec2 shift;
  };
  const OutCase cases[] = {
      {"its tree above the top, under the avatar, it goes up out of sight", timer, {200, 1200}, {0, 80}},
      {"its tree past the left edge, under the avatar, it goes left out of sight", timer, {-50, 1030}, {-300, 0}},
      {"its tree beyond the corner, it takes the shorter way out", timer, {-50, 1200}, {0, 80}},
      {"its tree in sight, it stays", timer, {200, 1040}, {0, 0}},
      {"its tree above the top, under nothing, it stays", {800, 1000, 200, 60}, {900, 1200}, {0, 0}},
      {"its net under the bottom, peeking up under nothing, it goes down out of sight",
       {800, -40, 200, 60},
       {900, -100},
       {0, -20}},
      {"its net past the right edge, peeking in under nothing, it goes right out of sight",
       {1880, 500, 200, 60},
       {2000, 520},
       {40, 0}},
      {"its net under the bottom, wholly off the screen, it stays", {800, -80, 200, 60}, {900, -100}, {0, 0}},
  };
  for (const OutCase& each : cases) {
    EXPECT_EQ(HUDClearance::ShiftOutOfSight(each.widget, each.sprite, kScreen, std::vector<Rect>{avatar}, kMargin),
              each.shift)
        << each.story;
  }
}

// The rect of the widget's pictures and words on the screen.
std::optional<Rect> OnScreen(const HUDBase& widget) {
  std::optional<Rect> bounds;
  for (const auto& renderer : widget.HudObject()->GetComponentsInChildren<platform::Renderer>()) {
    bounds = bounds ? platform::Union(*bounds, renderer->Bounds()) : renderer->Bounds();
  }
  const Ref<platform::Camera> camera = platform::Camera::Main();
  if (!bounds || !camera) return std::nullopt;
  const Vec2 low = camera->WorldToScreenPoint(Vec3(bounds->Min(), 0));
  const Vec2 high = camera->WorldToScreenPoint(Vec3(bounds->Max(), 0));
  return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
}

// Where each button, and each panel that takes the taps on it, of the screens over the map stands on the screen.
std::vector<Rect> PartRects() {
  std::vector<Rect> rects;
  const Ref<platform::Node>& main = UIManager::GetInstance().LayerNode(UIPanelLayer::Main);
  const Vec2 screen = platform::Screen::Size();
  const auto add = [&](const platform::Widget& part) {
    const platform::RectLayout* layout = platform::RectLayout::Of(part.GetNode());
    if (!part.IsActiveAndEnabled() || !layout) return;
    const Rect local = layout->LocalRect();
    const Vec2 low = layout->LocalToScreen(local.Min());
    const Vec2 high = layout->LocalToScreen(local.Max());
    const Rect rect = Rect::FromCorners(glm::min(low, high), glm::max(low, high));
    if (rect.width > 0.4f * screen.x && rect.height > 0.4f * screen.y) return;  // a backdrop, not a part
    if (rect.width > 0 && rect.height > 0) rects.push_back(rect);
  };
  for (const Ref<platform::Button>& button : main->GetComponentsInChildren<platform::Button>()) add(*button);
  for (const Ref<platform::Graphic>& graphic : main->GetComponentsInChildren<platform::Graphic>()) {
    if (graphic->CatchesHits()) add(*graphic);
  }
  return rects;
}

std::vector<std::string> ButtonsUnder(const Rect& popup) {
  std::vector<std::string> under;
  const Ref<platform::Node>& main = UIManager::GetInstance().LayerNode(UIPanelLayer::Main);
  for (const Ref<platform::Button>& button : main->GetComponentsInChildren<platform::Button>()) {
    const platform::RectLayout* layout = platform::RectLayout::Of(button->GetNode());
    const Rect local = layout->LocalRect();
    const Vec2 low = layout->LocalToScreen(local.Min());
    const Vec2 high = layout->LocalToScreen(local.Max());
    if (Rect::FromCorners(glm::min(low, high), glm::max(low, high)).Overlaps(popup)) {
      under.push_back(button->GetNode().Path());
    }
  }
  return under;
}

// The fishing net at the island's right-hand edge asks for its shears in a popup that would stand under the buttons
// down the screen's right: it stands left of them, whole on the screen, and follows the net as before when the camera
// brings the net back to the middle.
TEST(HUDClearance, TheNetsRequestForItsShearsStandsClearOfTheButtonsDownTheRight) {
  MapGame game;
  const Ptr<BaseSprite> net = game.Put(92301, {4, -4});
  game.Wait(1);
  const Ptr<HUDBase> request =
      HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(net->SpriteID(), HUDType::ArticleRescue);
  ASSERT_TRUE(request && request->IsShowing());
  const Vec3 mount = net->GetSpriteMount("top");
  const std::optional<Rect> shown = OnScreen(*request);
  ASSERT_TRUE(shown);
  EXPECT_EQ(ButtonsUnder(*shown), std::vector<std::string>{});
  EXPECT_GE(shown->x, 0);
  EXPECT_LE(shown->Max().x, platform::Screen::Size().x);
  EXPECT_NE(request->HudObject()->LocalPosition(), mount) << "at rest it would stand under a button";

  // The camera goes right until the net stands in the middle of the screen.
  platform::Node& camera = platform::Camera::Main()->GetNode();
  camera.SetPosition(Vec3(Vec2(net->TransformPos()), camera.Position().z));
  game.Frames(3);
  EXPECT_EQ(request->HudObject()->LocalPosition(), mount);

  // The camera goes far away from the net: the request goes out of sight with it rather than hanging at the edge.
  camera.SetPosition(Vec3(Vec2(net->TransformPos()) - Vec2(30, 0), camera.Position().z));
  game.Frames(3);
  EXPECT_EQ(request->HudObject()->LocalPosition(), mount);
  const std::optional<Rect> away = OnScreen(*request);
  ASSERT_TRUE(away);
  const Rect screen{0, 0, platform::Screen::Size().x, platform::Screen::Size().y};
  EXPECT_FALSE(away->Overlaps(screen));

  // The camera brings the net just under the bottom edge, so far that the request's middle is under it too (the
  // camera eases back a little towards the island): the
  // request goes down out of sight with the net rather than peek up from under the edge, clear of every button there.
  const platform::Camera& eye = *platform::Camera::Main();
  camera.SetPosition(Vec3(Vec2(net->TransformPos()), camera.Position().z));
  game.Frames(3);
  const Vec2 middle = eye.WorldToScreenPoint(net->TransformPos());
  const float above = OnScreen(*request)->Center().y - middle.y;
  ASSERT_GT(above, 0) << "the request stands over the net";
  // The camera goes up by as much as takes the net from where it stands to that far under the edge.
  const Vec3 down =
      eye.ScreenToWorldPoint(Vec3(middle.x, 2 * middle.y + above + 40, 0)) - eye.ScreenToWorldPoint(Vec3(middle, 0));
  camera.SetPosition(camera.Position() + Vec3(down.x, down.y, 0));
  game.Frames(3);
  const Vec2 under = eye.WorldToScreenPoint(net->TransformPos());
  ASSERT_LT(under.y, 0) << "the net is under the bottom edge";
  ASSERT_LT(under.y + above, 0) << "at rest the request's middle would be under the edge too";
  const Rect peeking = *OnScreen(*request);
  EXPECT_FALSE(peeking.Overlaps(screen)) << "the request peeks up to " << peeking.Max().y;
}

// The task button's report ("Keep merging 4 / 10") slides out for a moment and back by itself. The net's request for
// its shears, which the camera has brought to where the report comes out, keeps its place under it: it does not jump
// aside and back while the player reaches for what stands there.
TEST(HUDClearance, ThePopupOverTheNetKeepsItsPlaceWhileTheTaskButtonsReportSlidesOutOverIt) {
  MapGame game;
  UIManager& views = UIManager::GetInstance();
  if (!views.PanelIsOpen(UIDefine::UIDailyTaskGateView)) views.Open(UIDefine::UIDailyTaskGateView);
  const auto gate = views.GetPanelView<UIDailyTaskGateView>(UIDefine::UIDailyTaskGateView);
  ASSERT_TRUE(gate);
  gate->Show("Panel/LeftUp");
  const Ptr<BaseSprite> net = game.Put(92301, {4, -4});
  game.Wait(1);
  const Ptr<HUDBase> request =
      HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(net->SpriteID(), HUDType::ArticleRescue);
  ASSERT_TRUE(request && request->IsShowing());
  const auto report = [&] {
    auto task = Make<TaskModel>();
    task->taskId = "30004";
    task->taskOwnedNum = 4;
    task->taskStuta = TaskStuta::OnGoning;
    Notify(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKTIPSSHOW, task);
  };
  const auto reportOnScreen = [&] {
    const platform::RectLayout& layout =
        *platform::RectLayout::Of(*gate->Child("Panel/LeftUp/btn_DailyTask/Mask/Content"));
    const Rect local = layout.LocalRect();
    const Vec2 low = layout.LocalToScreen(local.Min());
    const Vec2 high = layout.LocalToScreen(local.Max());
    return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
  };
  // Where the report stands once out, before it slides back.
  report();
  game.Wait(1);
  const Rect out = reportOnScreen();
  game.Wait(4);
  ASSERT_FALSE(reportOnScreen().Overlaps(out)) << "the report has not slid back";

  // The camera brings the net's request to stand where the report comes out, and it rests over its net there.
  platform::Camera& camera = *platform::Camera::Main();
  const Vec3 mount = net->GetSpriteMount("top");
  const Rect atRest = *OnScreen(*request);
  const Vec3 from = camera.ScreenToWorldPoint(Vec3(atRest.Center(), 0));
  const Vec3 to = camera.ScreenToWorldPoint(Vec3(out.Center(), 0));
  camera.GetNode().SetPosition(camera.GetNode().Position() + Vec3(from.x - to.x, from.y - to.y, 0));
  game.Frames(3);
  ASSERT_EQ(request->HudObject()->LocalPosition(), mount) << "at rest it stands under a button";
  ASSERT_TRUE(OnScreen(*request)->Overlaps(out));

  report();
  for (int frame = 0; frame < 60; ++frame) {
    game.Frames(1);
    ASSERT_EQ(request->HudObject()->LocalPosition(), mount) << "it moved aside for the report on frame " << frame;
  }
  EXPECT_TRUE(reportOnScreen().Overlaps(*OnScreen(*request))) << "the report came out over it";
}

// Where a sprite's pictures are drawn on the screen, if it shows.
std::optional<Rect> SpriteOnScreen(const BaseSprite& sprite) {
  const Ref<platform::Camera> camera = platform::Camera::Main();
  if (!sprite.Graphic() || !sprite.Graphic()->GetSceneObject() || !camera) return std::nullopt;
  std::optional<Rect> bounds;
  for (const auto& renderer : sprite.Graphic()->GetSceneObject()->GetComponentsInChildren<platform::Renderer>()) {
    bounds = bounds ? platform::Union(*bounds, renderer->Bounds()) : renderer->Bounds();
  }
  if (!bounds) return std::nullopt;
  const Vec2 low = camera->WorldToScreenPoint(Vec3(bounds->Min(), 0));
  const Vec2 high = camera->WorldToScreenPoint(Vec3(bounds->Max(), 0));
  return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
}

// The player chooses an article that the net's request stands over, or that the details bar pushes the request onto as
// it unfolds: the request stands clear of the chosen article, which the bar tells of, and over its net again once the
// choice is let go.
Rect Grown(const Rect& rect, float by) { return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by}; }

// The middle half of a sprite's picture on the screen: the part of it a player looks for and taps.
Rect MiddleOf(const Rect& drawn) {
  return {drawn.x + drawn.width / 4, drawn.y + drawn.height / 4, drawn.width / 2, drawn.height / 2};
}

// A fishing net, with the view on it and its request for shears come up.
std::pair<Ptr<BaseSprite>, Ptr<HUDBase>> PutANetInView(MapGame& game) {
  const Ptr<BaseSprite> net = game.Put(92301, {4, -4});
  game.Wait(1);
  platform::Node& camera = platform::Camera::Main()->GetNode();
  camera.SetPosition(Vec3(Vec2(net->TransformPos()), camera.Position().z));
  game.Frames(3);
  return {net, HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(net->SpriteID(), HUDType::ArticleRescue)};
}

// An article of the kind put on the first cell, row by row from the low corner to the high one, where it is drawn as
// the test asks; those put elsewhere are taken away again. None where no cell does.
Ptr<BaseSprite> PutFirstWhere(MapGame& game, int kind, Cell low, Cell high,
                              const std::function<bool(const Rect&)>& drawnAsAsked) {
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      const Ptr<BaseSprite> put = game.Put(kind, {x, y});
      if (!put) continue;
      game.Frames(1);
      if (const std::optional<Rect> drawn = SpriteOnScreen(*put); drawn && drawnAsAsked(*drawn)) return put;
      put->Destroy(false);
      game.Frames(1);
    }
  }
  return nullptr;
}

TEST(HUDClearance, TheNetsRequestStandsClearOfTheArticleThePlayerChose) {
  MapGame game;
  const auto [net, request] = PutANetInView(game);
  ASSERT_TRUE(request && request->IsShowing());
  const Vec3 mount = net->GetSpriteMount("top");
  ASSERT_EQ(request->HudObject()->LocalPosition(), mount);
  const Rect atRest = *OnScreen(*request);
  // A cottage on a cell that the request stands over at rest.
  constexpr int kCottage = 60102;
  const Ptr<BaseSprite> cottage =
      PutFirstWhere(game, kCottage, {1, -3}, {7, 2}, [&](const Rect& drawn) { return drawn.Overlaps(atRest); });
  ASSERT_TRUE(cottage) << "no cell under the request";
  game.Frames(3);
  Notify(MSG_GAME_CHOOSESPRITE_POSSESS, cottage);
  game.Frames(3);
  const Rect shown = *OnScreen(*request);
  const Rect chosen = *SpriteOnScreen(*cottage);
  EXPECT_FALSE(shown.Overlaps(chosen)) << "the request covers the chosen cottage";
  EXPECT_EQ(ButtonsUnder(shown), std::vector<std::string>{});

  Notify(MSG_GAME_CHOOSESPRITE_RELEASE);
  game.Frames(3);
  // Chosen or not, the cottage stands round the net: the request gives way to it as to any article there.
  EXPECT_FALSE(OnScreen(*request)->Overlaps(MiddleOf(*SpriteOnScreen(*cottage))));
  cottage->Destroy(false);
  game.Frames(3);
  EXPECT_EQ(request->HudObject()->LocalPosition(), mount) << "with nothing round it it stands over its net again";
}

// The net's request ("Shears 0/1") stands over its net, but gives way to the articles round the net that it would
// hide, as a healing strip does: one that lands under it after it came up, as a seedling merged or dropped there, moves
// it aside, by its net, while both stand; once that article goes, it stands over its net again.
TEST(HUDClearance, TheNetsRequestGivesWayToAnArticleThatLandsUnderIt) {
  MapGame game;
  platform::Screen::SetWindowSize(1024, 640);
  const auto [net, request] = PutANetInView(game);
  ASSERT_TRUE(request && request->IsShowing());
  const Vec3 mount = net->GetSpriteMount("top");
  ASSERT_EQ(request->HudObject()->LocalPosition(), mount);
  const Rect atRest = *OnScreen(*request);
  // A seedling on a cell whose middle the request covers at rest, put there after the request came up.
  constexpr int kSeedling = 20101;
  const Ptr<BaseSprite> seedling = PutFirstWhere(game, kSeedling, {2, -3}, {6, 0}, [&](const Rect& drawn) {
    return Grown(MiddleOf(drawn), kMargin).Overlaps(atRest);
  });
  ASSERT_TRUE(seedling) << "no cell under the request";
  for (int frame = 0; frame < 3; ++frame) {
    game.Frames(1);
    const Rect shown = *OnScreen(*request);
    EXPECT_FALSE(MiddleOf(*SpriteOnScreen(*seedling)).Overlaps(shown))
        << "frame " << frame << ": the request hides the seedling under it";
    EXPECT_EQ(ButtonsUnder(shown), std::vector<std::string>{});
    const Rect body = *SpriteOnScreen(*net);
    EXPECT_TRUE(Grown(body, 2 * std::max(shown.width, shown.height)).Overlaps(shown))
        << "frame " << frame << ": the request strays from its net";
  }

  seedling->Destroy(false);
  game.Frames(3);
  EXPECT_EQ(request->HudObject()->LocalPosition(), mount) << "with the seedling gone it stands over its net again";
}
// A gift's bubble that comes down under the net's request, as a gift popped beside the net leaves one: the request
// gives way to it as to an article there, by its net and under no button, for as long as the bubble floats there.
TEST(HUDClearance, TheNetsRequestGivesWayToABubbleThatComesDownUnderIt) {
  static constexpr int kGiftBubble = 10;
  MapGame game;
  platform::Screen::SetWindowSize(1024, 640);
  const auto [net, request] = PutANetInView(game);
  ASSERT_TRUE(request && request->IsShowing());
  const Rect atRest = *OnScreen(*request);
  const platform::Camera& camera = *platform::Camera::Main();
  const Cell under = GlobalGrid::ConvertWorldToCell(camera.ScreenToWorldPoint(Vec3(atRest.Center(), 0)));
  const BubbleItem gold{.tableId = 0, .count = 5, .itemType = GameConstants::GAMEOBJECT_FIGURE_GOLD};
  Notify(MSG_DROP_BUBBLE_ITEM, kGiftBubble, std::vector<BubbleItem>{gold}, GlobalGrid::ConvertCellToWorld(under));
  game.Wait(1);
  const auto bubbles = GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kGiftBubble);
  ASSERT_FALSE(bubbles.empty());
  const Ptr<BaseSprite> bubble = bubbles.back();
  ASSERT_TRUE(Grown(MiddleOf(*SpriteOnScreen(*bubble)), kMargin).Overlaps(atRest)) << "the bubble floats under it";
  for (int frame = 0; frame < 60; frame += 10) {
    game.Frames(10);
    const Rect shown = *OnScreen(*request);
    EXPECT_FALSE(MiddleOf(*SpriteOnScreen(*bubble)).Overlaps(shown))
        << "frame " << frame << ": the request hides the bubble under it";
    EXPECT_EQ(ButtonsUnder(shown), std::vector<std::string>{});
    const Rect body = *SpriteOnScreen(*net);
    EXPECT_TRUE(Grown(body, 2 * std::max(shown.width, shown.height)).Overlaps(shown))
        << "frame " << frame << ": the request strays from its net";
  }
  if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
    game.Shot(std::filesystem::path(shots) / "net_request_beside_bubble.png");
  }
}
// A toast that rises from the foot of the screen where a widget over the map stands, as the net's request for its
// shears, stands clear of it as of a button: the player reads both.
TEST(HUDClearance, AToastStandsClearOfAWidgetOverTheMap) {
  const auto rectOf = [](const platform::Node& node) {
    const platform::RectLayout* layout = platform::RectLayout::Of(node);
    const Rect local = layout->LocalRect();
    const Vec2 low = layout->LocalToScreen(local.Min());
    const Vec2 high = layout->LocalToScreen(local.Max());
    return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
  };
  MapGame game;
  const Ptr<BaseSprite> net = game.Put(92301, {0, 0});
  game.Wait(1);
  const Ptr<HUDBase> request =
      HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(net->SpriteID(), HUDType::ArticleRescue);
  ASSERT_TRUE(request && request->IsShowing());
  // The camera goes up until the request stands low in the middle of the screen, where toasts rise from.
  platform::Camera& camera = *platform::Camera::Main();
  const Vec2 screen = platform::Screen::Size();
  const Rect before = *OnScreen(*request);
  const float depth = camera.WorldToScreenPoint(net->TransformPos()).z;
  const Vec3 from = camera.ScreenToWorldPoint(Vec3(before.Center(), depth));
  const Vec3 to = camera.ScreenToWorldPoint(Vec3(screen.x / 2, 0.1f * screen.y, depth));
  camera.GetNode().SetPosition(camera.GetNode().Position() + Vec3(from.x - to.x, from.y - to.y, 0));
  game.Frames(3);
  const Rect widget = *OnScreen(*request);
  ASSERT_TRUE(widget.Overlaps({screen.x / 2 - 10, 0, 20, 0.2f * screen.y})) << widget.x << "," << widget.y;

  UICommonTools::GetInstance().ShowCommonTips("The map is locked in place: tap Lock again to move it");
  game.Wait(0.3f);
  std::vector<Rect> toasts;
  const Ptr<UIBaseView> bar = UIManager::GetInstance().GetPanelView(UIDefine::UITipsView);
  ASSERT_TRUE(bar && bar->IsOpen());
  for (const Ref<platform::Node>& toast : bar->Root()->ChildList()) {
    if (toast->ActiveInHierarchy() && toast->Name() == "Bg") toasts.push_back(rectOf(*toast));
  }
  // The newest, which the map's own start may have followed.
  ASSERT_FALSE(toasts.empty());
  const Rect toast = toasts.back();
  EXPECT_FALSE(toast.Overlaps(*OnScreen(*request)))
      << "the toast at " << toast.x << "," << toast.y << " " << toast.width << "x" << toast.height
      << ", the request at " << widget.x << "," << widget.y << " " << widget.width << "x" << widget.height;
}

// The last of the locked plots whose sign shows on the screen, or none.
Ptr<HUDUnlockPlot> ALockedPlotsSignOnTheScreen() {
  const GroupHud& plots = *GameServer::GetInstance().mapProxy->Logic().groupLogic->hud;
  Ptr<HUDUnlockPlot> sign;
  for (const int groupId : plots.Plots()) {
    const Ptr<HUDUnlockPlot> each = plots.GetHud(groupId);
    if (each && each->HudObject()->ActiveInHierarchy() && OnScreen(*each)) sign = each;
  }
  return sign;
}

// A completed task's ribbon plays, and where it shows on the screen, if it does.
std::optional<Rect> RibbonShown(Playtest& game) {
  auto task = Make<TaskModel>();
  task->taskId = "30002";
  task->taskOwnedNum = 3;
  task->taskStuta = TaskStuta::Completed;
  Notify(MSG_DAILYTASK_NOTIFY_DAILYTASK_REFRESHDAILYTASKTIPSSHOW, task);
  game.Wait(0.4f);
  const Ref<platform::Node> ribbon = game.Find("UIDailytaskCompleteTipsView/Item_0/MsgPanel/Bg");
  if (!ribbon || !ribbon->ActiveInHierarchy()) return std::nullopt;
  const platform::RectLayout* layout = platform::RectLayout::Of(*ribbon);
  const Rect local = layout->LocalRect();
  const Vec2 low = layout->LocalToScreen(local.Min());
  const Vec2 high = layout->LocalToScreen(local.Max());
  return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
}

// A task's ribbon that would play over a widget over the map, as the net's request for its shears, stands clear of it
// as of a button.
TEST(HUDClearance, ATasksRibbonStandsClearOfAWidgetOverTheMap) {
  MapGame game;
  const Ptr<BaseSprite> net = game.Put(92301, {0, 0});
  game.Wait(1);
  const Ptr<HUDBase> request =
      HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(net->SpriteID(), HUDType::ArticleRescue);
  ASSERT_TRUE(request && request->IsShowing());
  const std::optional<Rect> first = RibbonShown(game);
  ASSERT_TRUE(first);
  game.Wait(5);
  // The camera goes until the request stands where the ribbon played.
  platform::Camera& camera = *platform::Camera::Main();
  const float depth = camera.WorldToScreenPoint(net->TransformPos()).z;
  const Vec3 from = camera.ScreenToWorldPoint(Vec3(OnScreen(*request)->Center(), depth));
  const Vec3 to = camera.ScreenToWorldPoint(Vec3(first->Center(), depth));
  camera.GetNode().SetPosition(camera.GetNode().Position() + Vec3(from.x - to.x, from.y - to.y, 0));
  game.Frames(3);
  const Rect widget = *OnScreen(*request);
  ASSERT_TRUE(widget.Overlaps(*first)) << widget.x << "," << widget.y;

  const std::optional<Rect> second = RibbonShown(game);
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->Overlaps(*OnScreen(*request)))
      << "the ribbon at " << second->x << "," << second->y << " " << second->width << "x" << second->height
      << ", the request at " << widget.x << "," << widget.y << " " << widget.width << "x" << widget.height;
}

// A task's ribbon that would play over a locked plot's sign, as "Clear the clouds", stands clear of it as of a
// button, on a squat window, at 4:3 and at 16:9.
TEST(HUDClearance, ATasksRibbonStandsClearOfAPlotsSign) {
  Playtest game;
  game.Start();
  game.Wait(2);
  const Ptr<HUDUnlockPlot> sign = ALockedPlotsSignOnTheScreen();
  ASSERT_TRUE(sign) << "the island has a locked plot with its sign on the screen";
  const platform::Camera& camera = *platform::Camera::Main();
  platform::Node& go = *sign->HudObject();
  for (const auto& [width, height] : {std::pair{1024, 640}, std::pair{1024, 768}, std::pair{1280, 720}}) {
    SCOPED_TRACE(Format("{0}x{1}", width, height));
    platform::Screen::SetWindowSize(width, height);
    game.Wait(1);
    const std::optional<Rect> first = RibbonShown(game);
    ASSERT_TRUE(first);
    game.Wait(5);
    // The sign comes to where the ribbon played.
    const Vec3 from = camera.ScreenToWorldPoint(Vec3(OnScreen(*sign)->Center(), 0));
    const Vec3 to = camera.ScreenToWorldPoint(Vec3(first->Center(), 0));
    go.SetPosition(go.Position() + Vec3(to.x - from.x, to.y - from.y, 0));
    game.Frames(3);
    const Rect there = *OnScreen(*sign);
    ASSERT_TRUE(there.Overlaps(*first)) << there.x << "," << there.y;

    const std::optional<Rect> second = RibbonShown(game);
    ASSERT_TRUE(second);
    if (const char* shots = std::getenv("FERN_SHOTS")) {
      game.Shot(std::filesystem::path(shots) / Format("ribbon_sign_{0}x{1}.png", width, height));
    }
    EXPECT_FALSE(second->Overlaps(*OnScreen(*sign)))
        << "the ribbon at " << second->x << "," << second->y << " " << second->width << "x" << second->height
        << ", the sign at " << there.x << "," << there.y << " " << there.width << "x" << there.height;
    game.Wait(5);
  }
}

// A window that hides the screens over the map, as the residents' window, covers the map: a plot's sign that stood
// clear of the avatar stays where it stood, under the window, rather than go into the room the hidden avatar left
// and peek past the window's corner. Once the window closes it stands clear of the avatar as before.
TEST(HUDClearance, APlotsSignStaysWhereItStoodUnderAWindowThatHidesTheScreens) {
  Playtest game;
  game.Start();
  game.Wait(2);
  platform::Screen::SetWindowSize(1024, 640);
  game.Wait(1);
  const Ptr<HUDUnlockPlot> sign = ALockedPlotsSignOnTheScreen();
  ASSERT_TRUE(sign) << "the island has a locked plot with its sign on the screen";
  const platform::Camera& camera = *platform::Camera::Main();
  platform::Node& go = *sign->HudObject();
  // The sign is set down in the top left corner, where the avatar stands over it.
  const Vec2 corner{60, platform::Screen::Size().y - 40};
  const Vec3 from = camera.ScreenToWorldPoint(Vec3(OnScreen(*sign)->Center(), 0));
  const Vec3 to = camera.ScreenToWorldPoint(Vec3(corner, 0));
  go.SetPosition(go.Position() + Vec3(to.x - from.x, to.y - from.y, 0));
  game.Frames(3);
  const Rect clear = *OnScreen(*sign);
  ASSERT_FALSE(clear.Contains(corner)) << "it stands clear of the avatar";

  UIManager::GetInstance().Open(UIDefine::UIPopulationView);
  game.Wait(1);
  ASSERT_TRUE(UIManager::GetInstance().PanelIsOpen(UIDefine::UIPopulationView));
  if (const char* shots = std::getenv("FERN_SHOTS")) game.Shot(std::filesystem::path(shots) / "sign_under_window.png");
  const Rect under = *OnScreen(*sign);
  EXPECT_EQ(under.Min(), clear.Min()) << "the sign moved to " << under.x << "," << under.y << " from " << clear.x << ","
                                      << clear.y;

  UIManager::GetInstance().Close(UIDefine::UIPopulationView);
  game.Wait(1);
  EXPECT_FALSE(OnScreen(*sign)->Contains(corner)) << "it stands clear of the avatar again";
  platform::Screen::SetWindowSize(1920, platform::Screen::kHeight);
}

// The screens over the map change under a popup after it first stood clear of them: a button is moved under it, is
// hidden and shown again, a copy of it is set down there, and the window grows narrower. Each time the popup stands
// clear of the buttons as they stand then, within a frame or two, and back where it stood once they have gone; and
// what it keeps clear of is what a clearance that had never seen the screens before would find.
TEST(HUDClearance, APopupStandsClearOfTheButtonsAsTheyChangeAfterItFirstStoodClear) {
  MapGame game;
  const Ptr<BaseSprite> net = game.Put(92301, {4, -4});
  game.Wait(1);
  const Ptr<HUDBase> request =
      HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(net->SpriteID(), HUDType::ArticleRescue);
  ASSERT_TRUE(request && request->IsShowing());
  const Rect clear = *OnScreen(*request);
  ASSERT_EQ(ButtonsUnder(clear), std::vector<std::string>{});
  const Vec3 placed = request->HudObject()->LocalPosition();

  // A small button of the main screens that stands away from the popup.
  const platform::Camera& ui = *UIManager::GetInstance().UICamera();
  const Ref<platform::Node>& main = UIManager::GetInstance().LayerNode(UIPanelLayer::Main);
  const auto rectOf = [](const platform::Node& node) {
    const platform::RectLayout* layout = platform::RectLayout::Of(node);
    const Rect local = layout->LocalRect();
    const Vec2 low = layout->LocalToScreen(local.Min());
    const Vec2 high = layout->LocalToScreen(local.Max());
    return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
  };
  Ref<platform::Node> button;
  for (const Ref<platform::Button>& each : main->GetComponentsInChildren<platform::Button>()) {
    if (!each->IsActiveAndEnabled() || !platform::RectLayout::Of(each->GetNode())) continue;
    // One that a row or column places would be put back by it.
    const Ref<platform::Node> above = each->GetNode().Parent();
    if (above && above->PeekComponent<platform::LayoutGroup>()) continue;
    const Rect rect = rectOf(each->GetNode());
    if (rect.width > 40 && rect.width < 300 && rect.height < 300 && !rect.Overlaps(clear)) {
      button = &each->GetNode();
      break;
    }
  }
  ASSERT_TRUE(button);
  // Moves a node of the interface so that its middle stands over `screen`.
  const auto moveOver = [&](platform::Node& node, Vec2 screen) {
    const Vec3 from = ui.ScreenToWorldPoint(Vec3(rectOf(node).Center(), 0));
    const Vec3 to = ui.ScreenToWorldPoint(Vec3(screen, 0));
    node.SetPosition(node.Position() + Vec3(to.x - from.x, to.y - from.y, 0));
  };
  const auto keptClearOfWhatIsThere = [&](const char* story) {
    SCOPED_TRACE(story);
    EXPECT_EQ(HUDManager::GetInstance().ScreenParts(), Make<HUDClearance>()->ScreenParts());
  };
  const auto standsClear = [&](const char* story) {
    SCOPED_TRACE(story);
    keptClearOfWhatIsThere(story);
    const std::optional<Rect> shown = OnScreen(*request);
    ASSERT_TRUE(shown);
    EXPECT_EQ(ButtonsUnder(*shown), std::vector<std::string>{});
    EXPECT_GE(shown->x, 0);
    EXPECT_LE(shown->Max().x, platform::Screen::Size().x);
  };
  const auto standsWhereItStood = [&](const char* story) {
    keptClearOfWhatIsThere(story);
    EXPECT_EQ(request->HudObject()->LocalPosition(), placed) << story;
  };

  const Vec3 home = button->Position();
  moveOver(*button, clear.Center());
  game.Frames(2);
  standsClear("a button moved under it");
  EXPECT_NE(request->HudObject()->LocalPosition(), placed);

  button->SetActive(false);
  game.Frames(2);
  standsWhereItStood("with the button hidden");

  button->SetActive(true);
  game.Frames(2);
  standsClear("the button shown again");

  button->SetPosition(home);
  game.Frames(2);
  standsWhereItStood("with the button gone home");

  const Ref<platform::Node> copy = button->Clone(button->Parent());
  moveOver(*copy, clear.Center());
  game.Frames(2);
  standsClear("a copy of the button set down under it");
  copy->Destroy();
  game.Frames(2);
  standsWhereItStood("with the copy gone");

  // Narrower, the buttons down the right come in from the edge, and the net goes out of sight past it.
  platform::Screen::SetWindowSize(1440, platform::Screen::kHeight);
  game.Frames(2);
  keptClearOfWhatIsThere("the window narrower");
  platform::Screen::SetWindowSize(1920, platform::Screen::kHeight);
  game.Frames(2);
  keptClearOfWhatIsThere("the window as wide as before");
}

// On the island, a locked plot's sign stands with its middle past the screen's left edge, as when the camera has gone
// right: the sign shows whole, clear of the buttons; further out, where none of it would show, it stays with its plot.
TEST(HUDClearance, AnIslandsPlotSignAtTheScreensEdgeShowsWholeUntilItsPlotGoesOutOfSight) {
  Playtest game;
  game.Start();
  game.Wait(2);
  const GroupHud& plots = *GameServer::GetInstance().mapProxy->Logic().groupLogic->hud;
  const Vec2 screen = platform::Screen::Size();
  Ptr<HUDUnlockPlot> sign;
  for (const int groupId : plots.Plots()) {
    const Ptr<HUDUnlockPlot> each = plots.GetHud(groupId);
    if (!each || !each->HudObject()->ActiveInHierarchy()) continue;
    const std::optional<Rect> at = OnScreen(*each);
    if (at && at->y > 0.2f * screen.y && at->Max().y < 0.6f * screen.y) sign = each;
  }
  ASSERT_TRUE(sign) << "the island has a locked plot with its sign low on the screen, clear of the top bar";
  const platform::Camera& camera = *platform::Camera::Main();
  platform::Node& go = *sign->HudObject();
  // Puts the sign where, at rest, its middle stands at `x` on the screen, and answers that rest.
  const auto restMiddleAt = [&](float x) {
    const Rect at = *OnScreen(*sign);
    const Vec3 from = camera.ScreenToWorldPoint(Vec3(at.Center(), 0));
    const Vec3 to = camera.ScreenToWorldPoint(Vec3(x, at.Center().y, 0));
    go.SetPosition(go.Position() + Vec3(to.x - from.x, to.y - from.y, 0));
    EXPECT_NEAR(OnScreen(*sign)->Center().x, x, 1);
    const Vec3 rest = go.LocalPosition();
    game.Frames(3);
    return rest;
  };

  const float width = OnScreen(*sign)->width;
  const Vec3 cut = restMiddleAt(-0.2f * width);
  const Rect shown = *OnScreen(*sign);
  EXPECT_GE(shown.x, 0) << "the sign is cut at the left edge";
  EXPECT_NEAR(shown.width, width, 1);
  EXPECT_EQ(ButtonsUnder(shown), std::vector<std::string>{});
  EXPECT_NE(go.LocalPosition(), cut);

  const Vec3 away = restMiddleAt(-width);
  EXPECT_EQ(go.LocalPosition(), away) << "a sign wholly out of sight stays with its plot";

  const Vec3 middle = restMiddleAt(screen.x / 2);
  EXPECT_EQ(go.LocalPosition(), middle) << "in the middle of the screen it stands over its plot";
}

// A window that pauses the map, as the new task's card that a plot's opening brings, does not stop the signs from
// standing whole and clear of the buttons: the view that moves behind it, as to the plot just opened, brings a sign at
// the screen's edge in at once, and so it does a sign made there, rather than leave them cut by the edge until the
// window has gone.
TEST(HUDClearance, APlotsSignShowsWholeWhileAWindowPausesTheMap) {
  Playtest game;
  game.Start();
  game.Wait(2);
  GroupHud& plots = *GameServer::GetInstance().mapProxy->Logic().groupLogic->hud;
  const Vec2 screen = platform::Screen::Size();
  int groupId = 0;
  for (const int each : plots.Plots()) {
    const Ptr<HUDUnlockPlot> sign = plots.GetHud(each);
    if (!sign || !sign->HudObject()->ActiveInHierarchy()) continue;
    const std::optional<Rect> at = OnScreen(*sign);
    if (at && at->y > 0.2f * screen.y && at->Max().y < 0.6f * screen.y) groupId = each;
  }
  ASSERT_NE(groupId, 0) << "the island has a locked plot with its sign low on the screen, clear of the top bar";
  const float width = OnScreen(*plots.GetHud(groupId))->width;
  const auto showsWhole = [&](const std::string& when) {
    SCOPED_TRACE(when);
    const Ptr<HUDUnlockPlot> sign = plots.GetHud(groupId);
    ASSERT_TRUE(sign);
    const std::optional<Rect> shown = OnScreen(*sign);
    ASSERT_TRUE(shown);
    EXPECT_GE(shown->x, 0) << "the sign is cut at the left edge";
    EXPECT_NEAR(shown->width, width, 1);
    EXPECT_EQ(ButtonsUnder(*shown), std::vector<std::string>{});
  };

  Notify(MSG_GAME_TRIGGER_PAUSE, true, std::string("a window"));
  game.Frames(2);
  // The view goes right behind the window, so that the sign's middle would stand past the left edge.
  platform::Camera& camera = *platform::Camera::Main();
  const Rect before = *OnScreen(*plots.GetHud(groupId));
  const Vec3 from = camera.ScreenToWorldPoint(Vec3(before.Center(), 0));
  const Vec3 to = camera.ScreenToWorldPoint(Vec3(-0.2f * width, before.Center().y, 0));
  platform::Node& view = camera.GetNode();
  view.SetPosition(view.Position() - Vec3(to.x - from.x, to.y - from.y, 0));
  game.Frames(3);
  showsWhole("the view moved behind the window");

  // The signs made anew there.
  plots.Release();
  for (const int each : GameServer::GetInstance().mapProxy->Logic().groupLogic->LockGroups()) plots.CreateHud(each);
  game.Frames(3);
  if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
    game.Shot(std::filesystem::path(shots) / "sign_while_paused.png");
  }
  showsWhole("the sign made behind the window");
  Notify(MSG_GAME_TRIGGER_PAUSE, false, std::string("a window"));
}

// A plot beyond the screen's top edge shows its sign brought in from above. The player's card and the counters along
// the top make one bar: the sign comes down below it, never into a gap between two of its parts, on a small laptop's
// window as on a wide phone.
void SignFromAboveTheScreen(Vec2 size) {
  {
    platform::Screen::SetWindowSize(int(size.x), int(size.y));
    Playtest game;
    game.Start();
    game.Wait(2);
    const Vec2 screen = platform::Screen::Size();
    const GroupHud& plots = *GameServer::GetInstance().mapProxy->Logic().groupLogic->hud;
    Ptr<HUDUnlockPlot> sign;
    for (const int groupId : plots.Plots()) {
      const Ptr<HUDUnlockPlot> each = plots.GetHud(groupId);
      if (each && each->HudObject()->ActiveInHierarchy() && OnScreen(*each)) sign = each;
    }
    ASSERT_TRUE(sign);
    const Rect size0 = *OnScreen(*sign);
    // The parts that reach the screen's top edge, and the widest gap between two of them.
    std::vector<Rect> bar;
    const std::vector<Rect> parts = PartRects();
    for (const Rect& part : parts) {
      if (part.Max().y >= screen.y - 0.03f * screen.y) bar.push_back(part);
    }
    std::ranges::sort(bar, {}, &Rect::x);
    std::optional<std::pair<float, float>> gap;
    float reach = 0;
    for (size_t index = 0; index < bar.size(); ++index) {
      if (index > 0 && bar[index].x - reach > (gap ? gap->second - gap->first : 0)) gap = {{reach, bar[index].x}};
      reach = std::max(reach, bar[index].Max().x);
    }
    ASSERT_TRUE(gap) << "the top bar is made of parts side by side";
    // Too narrow for the sign on a wide screen, the gap still leads the sign's way in.

    // The sign's rest, a third of it showing below the screen's top, in the middle of that gap.
    const platform::Camera& camera = *platform::Camera::Main();
    platform::Node& go = *sign->HudObject();
    const Vec3 from = camera.ScreenToWorldPoint(Vec3(size0.Center(), 0));
    const Vec3 to = camera.ScreenToWorldPoint(Vec3((gap->first + gap->second) / 2, screen.y + size0.height / 6, 0));
    go.SetPosition(go.Position() + Vec3(to.x - from.x, to.y - from.y, 0));
    game.Frames(3);
    if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
      game.Shot(std::filesystem::path(shots) / ("sign_below_top_bar_" + std::to_string(int(size.x)) + ".png"));
    }
    const Rect shown = *OnScreen(*sign);
    EXPECT_FALSE(std::ranges::any_of(parts, [&](const Rect& part) { return part.Overlaps(shown); }))
        << "the sign stands over a button or panel";
    EXPECT_GE(shown.y, 0);
    const auto level = [&](const Rect& part) { return part.y < shown.Max().y && shown.y < part.Max().y; };
    const bool partLeft =
        std::ranges::any_of(bar, [&](const Rect& part) { return level(part) && part.Max().x <= shown.x + 1; });
    const bool partRight =
        std::ranges::any_of(bar, [&](const Rect& part) { return level(part) && part.x >= shown.Max().x - 1; });
    EXPECT_FALSE(partLeft && partRight) << "the sign stands in the top bar, between two of its parts, at " << shown.x
                                        << "," << shown.y;
  }
  platform::Screen::SetWindowSize(1920, platform::Screen::kHeight);
}

TEST(HUDClearance, APlotsSignFromAboveTheScreenStandsBelowTheTopBarOnASmallLaptop) {
  SignFromAboveTheScreen({1024, 640});
}
TEST(HUDClearance, APlotsSignFromAboveTheScreenStandsBelowTheTopBarAt4x3) {
  SignFromAboveTheScreen({1440, platform::Screen::kHeight});
}
TEST(HUDClearance, APlotsSignFromAboveTheScreenStandsBelowTheTopBarOnAWidePhone) {
  SignFromAboveTheScreen({2400, platform::Screen::kHeight});
}

// A plot at the clouds' edge just under the top bar rests its sign under a counter that hangs less far down than the
// others, as the builders' beside the energy bar and its timer: the sign stands below the bar as a whole, its words
// clear of the timer, rather than tucked in among the counters.
void SignUnderTheTopBar(Vec2 size) {
  {
    platform::Screen::SetWindowSize(int(size.x), int(size.y));
    Playtest game;
    game.Start();
    game.Wait(2);
    const Vec2 screen = platform::Screen::Size();
    const Ptr<HUDUnlockPlot> sign = ALockedPlotsSignOnTheScreen();
    ASSERT_TRUE(sign);
    const Rect size0 = *OnScreen(*sign);
    std::vector<Rect> bar;
    const std::vector<Rect> parts = PartRects();
    for (const Rect& part : parts) {
      if (part.Max().y >= screen.y - 0.03f * screen.y) bar.push_back(part);
    }
    ASSERT_GE(bar.size(), 2u);
    // The part that hangs least far down, of those wide enough to rest the sign under, and the bar's lowest edge.
    const auto shallowest = std::ranges::max_element(bar, {}, [](const Rect& part) { return part.y; });
    const float lowest = std::ranges::min(bar, {}, [](const Rect& part) { return part.y; }).y;
    ASSERT_GT(shallowest->y - lowest, size0.height / 4) << "the bar's parts hang down alike";
    float left = screen.x;
    float right = 0;
    for (const Rect& part : bar) {
      left = std::min(left, part.x);
      right = std::max(right, part.Max().x);
    }
    const platform::Camera& camera = *platform::Camera::Main();
    platform::Node& go = *sign->HudObject();
    const Vec3 from = camera.ScreenToWorldPoint(Vec3(size0.Center(), 0));
    const Vec3 to = camera.ScreenToWorldPoint(
        Vec3(shallowest->Center().x, shallowest->y - HUDClearance::kMargin - 2 - size0.height / 2, 0));
    go.SetPosition(go.Position() + Vec3(to.x - from.x, to.y - from.y, 0));
    game.Frames(3);
    if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
      game.Shot(std::filesystem::path(shots) /
                ("sign_under_top_bar_" + std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)) + ".png"));
    }
    const Rect shown = *OnScreen(*sign);
    EXPECT_FALSE(std::ranges::any_of(parts, [&](const Rect& part) { return part.Overlaps(shown); }))
        << "the sign stands over a button or panel";
    const bool underTheBar = shown.x < right && left < shown.Max().x;
    EXPECT_TRUE(!underTheBar || shown.Max().y <= lowest - HUDClearance::kMargin + 0.5f)
        << "the sign at " << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height
        << " stands among the top bar's parts, whose lowest edge is at " << lowest;
    EXPECT_LT(glm::distance(shown.Center(), Vec2(camera.WorldToScreenPoint(to))), 2 * shown.height + lowest)
        << "it stays near its plot";
  }
  platform::Screen::SetWindowSize(1920, platform::Screen::kHeight);
}

TEST(HUDClearance, APlotsSignUnderTheTopBarStandsBelowItAsAWholeOnASmallLaptop) { SignUnderTheTopBar({1024, 640}); }
TEST(HUDClearance, APlotsSignUnderTheTopBarStandsBelowItAsAWholeAt4x3) { SignUnderTheTopBar({1024, 768}); }

// What waits on the island for the player's tap, a customer, a bubble or a source: a plot's sign whose rest stands over
// it stands beside it instead, whole and clear of the buttons, and over its plot again once it has gone.
void SignStandsClearOf(const std::function<Ptr<BaseSprite>(Playtest&, Cell)>& put, const std::string& shotName) {
  Playtest game;
  game.Start();
  game.Wait(2);
  const Ptr<HUDUnlockPlot> sign = ALockedPlotsSignOnTheScreen();
  ASSERT_TRUE(sign);
  const Ptr<BaseSprite> waiting = put(game, FreeRowStart(1));
  ASSERT_TRUE(waiting);
  game.Wait(2.5f);
  const platform::Camera& camera = *platform::Camera::Main();
  const auto drawn = [&] {
    std::optional<Rect> bounds;
    for (const auto& renderer : waiting->Graphic()->GetSceneObject()->GetComponentsInChildren<platform::Renderer>()) {
      // A creature is where its pose stands, not the room its skeleton keeps to move in.
      const auto* skeleton = dynamic_cast<const platform::SkeletonRenderer*>(renderer.Get());
      const Rect at =
          skeleton ? platform::Affine::FromMatrix(skeleton->GetNode().LocalToWorld()).Apply(skeleton->SetupBounds())
                   : renderer->Bounds();
      bounds = bounds ? platform::Union(*bounds, at) : at;
    }
    const Vec2 low = camera.WorldToScreenPoint(Vec3(bounds->Min(), 0));
    const Vec2 high = camera.WorldToScreenPoint(Vec3(bounds->Max(), 0));
    return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
  };
  const Rect under = drawn();
  // The sign's rest, put where its middle stands over the middle of what waits.
  platform::Node& go = *sign->HudObject();
  const Rect at = *OnScreen(*sign);
  const Vec3 from = camera.ScreenToWorldPoint(Vec3(at.Center(), 0));
  const Vec3 to = camera.ScreenToWorldPoint(Vec3(under.Center(), 0));
  go.SetPosition(go.Position() + Vec3(to.x - from.x, to.y - from.y, 0));
  const Vec3 rest = go.LocalPosition();
  game.Frames(3);
  if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
    game.Shot(std::filesystem::path(shots) / shotName);
  }
  const Rect shown = *OnScreen(*sign);
  EXPECT_FALSE(shown.Overlaps(under)) << "the sign covers what waits for the tap";
  EXPECT_EQ(ButtonsUnder(shown), std::vector<std::string>{});
  EXPECT_LT(glm::distance(shown.Center(), under.Center()), shown.width + under.width) << "it stays near";

  waiting->Destroy(false);
  game.Frames(3);
  EXPECT_EQ(go.LocalPosition(), rest) << "with it gone the sign stands at rest again";
}

TEST(HUDClearance, APlotsSignStandsClearOfACustomerWaitingUnderIt) {
  constexpr int kBear = 116002;
  SignStandsClearOf([](Playtest& game, Cell cell) { return game.Put(kBear, cell); }, "sign_beside_customer.png");
}

// The Crystal Rock by the clouds' edge on Old Homeland, under a "Clear the clouds" sign: only a sliver of the rock
// above the sign took a tap.
TEST(HUDClearance, APlotsSignStandsClearOfASourceStandingUnderIt) {
  constexpr int kCrystalRock = 30701;
  SignStandsClearOf([](Playtest& game, Cell cell) { return game.Put(kCrystalRock, cell); }, "sign_beside_source.png");
}

// A gift's bubble that floats under the "Clear the clouds" sign at the clouds' edge: a tap on it went to the sign.
TEST(HUDClearance, APlotsSignStandsClearOfABubbleFloatingUnderIt) {
  static constexpr int kGiftBubble = 10;
  SignStandsClearOf(
      [](Playtest& game, Cell cell) -> Ptr<BaseSprite> {
        const BubbleItem gold{.tableId = 0, .count = 5, .itemType = GameConstants::GAMEOBJECT_FIGURE_GOLD};
        Notify(MSG_DROP_BUBBLE_ITEM, kGiftBubble, std::vector<BubbleItem>{gold}, GlobalGrid::ConvertCellToWorld(cell));
        game.Wait(1);
        const auto bubbles = GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kGiftBubble);
        return bubbles.empty() ? nullptr : bubbles.back();
      },
      "sign_beside_bubble.png");
}

// A bubble drifting a little under a plot's sign: the sign keeps to the side of it that it took, rather than jump to
// the other side each time the bubble's middle passes the sign's, and stays as near its rest as it can be clear.
TEST(HUDClearance, APlotsSignKeepsToItsSideOfABubbleDriftingUnderIt) {
  static constexpr int kGiftBubble = 10;
  platform::Screen::SetWindowSize(1024, 640);
  {
    Playtest game;
    game.Start();
    game.Wait(2);
    const GroupHud& plots = *GameServer::GetInstance().mapProxy->Logic().groupLogic->hud;
    Ptr<HUDUnlockPlot> sign;
    for (const int groupId : plots.Plots()) {
      const Ptr<HUDUnlockPlot> each = plots.GetHud(groupId);
      if (each && each->HudObject()->ActiveInHierarchy() && OnScreen(*each)) sign = each;
    }
    ASSERT_TRUE(sign);
    const BubbleItem gold{.tableId = 0, .count = 5, .itemType = GameConstants::GAMEOBJECT_FIGURE_GOLD};
    Notify(MSG_DROP_BUBBLE_ITEM, kGiftBubble, std::vector<BubbleItem>{gold},
           GlobalGrid::ConvertCellToWorld(FreeRowStart(1)));
    game.Wait(2.5f);
    const auto bubbles = GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kGiftBubble);
    ASSERT_FALSE(bubbles.empty());
    const Ptr<BaseSprite> bubble = bubbles.back();
    // The camera brings the bubble to the middle of the screen, clear of every button.
    platform::Node& eye = platform::Camera::Main()->GetNode();
    eye.SetPosition(Vec3(Vec2(bubble->TransformPos()), eye.Position().z));
    game.Frames(2);
    const platform::Camera& camera = *platform::Camera::Main();
    const auto drawn = [&] {
      std::optional<Rect> bounds;
      for (const auto& renderer : bubble->Graphic()->GetSceneObject()->GetComponentsInChildren<platform::Renderer>()) {
        bounds = bounds ? platform::Union(*bounds, renderer->Bounds()) : renderer->Bounds();
      }
      const Vec2 low = camera.WorldToScreenPoint(Vec3(bounds->Min(), 0));
      const Vec2 high = camera.WorldToScreenPoint(Vec3(bounds->Max(), 0));
      return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
    };
    const Rect under = drawn();
    // The sign's rest, its middle a little left of the bubble's.
    platform::Node& go = *sign->HudObject();
    const Rect at = *OnScreen(*sign);
    const float drift = 0.3f * under.width;
    const Vec3 from = camera.ScreenToWorldPoint(Vec3(at.Center(), 0));
    const Vec3 to = camera.ScreenToWorldPoint(Vec3(under.Center() - Vec2(drift / 2, 0), 0));
    go.SetPosition(go.Position() + Vec3(to.x - from.x, to.y - from.y, 0));
    const Rect rest = *OnScreen(*sign);
    game.Frames(3);
    const Rect first = *OnScreen(*sign);
    if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
      game.Shot(std::filesystem::path(shots) / "sign_beside_drifting_bubble.png");
    }
    ASSERT_LE(first.Max().x, drawn().x) << "the sign first stands left of the bubble, the nearer way clear: " << first.x
                                        << "," << first.y << " beside " << under.x << "," << under.y << " "
                                        << under.width << "x" << under.height;
    // The bubble drifts left, its middle past the rest's, a few pixels a frame: right of it is now the nearer way.
    platform::Node& floats = *bubble->Graphic()->GetSceneObject();
    const Vec3 start = floats.Position();
    const Vec3 step = camera.ScreenToWorldPoint(Vec3(drift / 10, 0, 0)) - camera.ScreenToWorldPoint(Vec3(0));
    for (int frame = 1; frame <= 10; ++frame) {
      floats.SetPosition(start - float(frame) * Vec3(step.x, step.y, 0));
      game.Frames(1);
      const Rect now = *OnScreen(*sign);
      const Rect bubbleNow = drawn();
      EXPECT_FALSE(now.Overlaps(bubbleNow)) << "frame " << frame << ": the sign covers the bubble";
      EXPECT_LE(now.Max().x, bubbleNow.x)
          << "frame " << frame << ": the sign jumped to the bubble's other side, from " << first.x << " to " << now.x;
      EXPECT_LT(rest.x - now.x, rest.width + bubbleNow.width) << "frame " << frame << ": it strays from its rest";
      EXPECT_EQ(ButtonsUnder(now), std::vector<std::string>{});
    }
    EXPECT_NEAR(under.Center().x - drawn().Center().x, drift, 2) << "the bubble drifted as far as asked";
  }
  platform::Screen::SetWindowSize(1920, platform::Screen::kHeight);
}

// Two customers side by side each show the board of what they want: on a small window the boards, wider than a cell,
// would lie across each other. The later stands clear of the earlier, still near its customer, and the words over a
// third sprite stand clear of both boards.
TEST(HUDClearance, TheBoardsOverNeighboursStandClearOfEachOtherAndWordsOfThem) {
  constexpr int kFlour = 117001;
  constexpr int kBerries = 117003;
  constexpr int kBear = 116002;
  platform::Screen::SetWindowSize(1024, 640);
  MapGame game;
  const Cell cell = FreeRowStart(3);
  const Ptr<BaseSprite> left = game.Put(kFlour, cell);
  const Ptr<BaseSprite> right = game.Put(kBerries, {cell.x + 1, cell.y});
  const Ptr<BaseSprite> bear = game.Put(kBear, {cell.x + 2, cell.y});
  game.Wait(1);
  // The camera brings them to the middle of the screen, clear of every button.
  platform::Node& camera = platform::Camera::Main()->GetNode();
  camera.SetPosition(Vec3(Vec2(right->TransformPos()), camera.Position().z));
  const std::vector<std::pair<int, int>> wants = {{117101, 3}, {117003, 2}, {117001, 1}};
  Notify(MSG_HUD_SHOW_MULTI_ICONMARK, kFlour, MultiIconMark_Type::NewOrderMan, wants, Action<int>());
  Notify(MSG_HUD_SHOW_MULTI_ICONMARK, kBerries, MultiIconMark_Type::NewOrderMan, wants, Action<int>());
  Notify(MSG_TIPS, bear->SpriteID(), true, std::string("小刺猬出生"), 30.0f);
  game.Frames(3);
  HUDManager& huds = HUDManager::GetInstance();
  // The words at their full size, once typed: the bubble grows round them as they come.
  if (const Ptr<HUDBase> typing = huds.GetHUDBaseBySpriteID_HUDType(bear->SpriteID(), HUDType::PureText)) {
    game.Wait(typing->HudObject()->GetComponent<HUD_DialogueText>()->duration + 0.1f);
  }
  const Ptr<HUDBase> first = huds.GetHUDBaseBySpriteID_HUDType(left->SpriteID(), HUDType::MultiIconMark_Heroic);
  const Ptr<HUDBase> second = huds.GetHUDBaseBySpriteID_HUDType(right->SpriteID(), HUDType::MultiIconMark_Heroic);
  const Ptr<HUDBase> words = huds.GetHUDBaseBySpriteID_HUDType(bear->SpriteID(), HUDType::PureText);
  ASSERT_TRUE(first && first->IsShowing() && second && second->IsShowing() && words && words->IsShowing());
  if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
    game.Shot(std::filesystem::path(shots) / "boards_side_by_side.png");
  }
  const Rect a = *OnScreen(*first);
  const Rect b = *OnScreen(*second);
  const Rect c = *OnScreen(*words);
  const auto said = [](const Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
  };
  EXPECT_FALSE(a.Overlaps(b)) << said(a) << " and " << said(b);
  EXPECT_FALSE(c.Overlaps(a)) << said(c) << " over " << said(a);
  EXPECT_FALSE(c.Overlaps(b)) << said(c) << " over " << said(b);
  EXPECT_EQ(ButtonsUnder(a), std::vector<std::string>{});
  EXPECT_EQ(ButtonsUnder(b), std::vector<std::string>{});
  const Vec2 seen = platform::Camera::Main()->WorldToScreenPoint(right->TransformPos());
  EXPECT_LT(glm::distance(b.Center(), seen), 2 * (b.width + b.height)) << "it stays near its customer";
}

// A creature just under the player's card and the counters along the top says a long line: its words stand whole on
// the screen and below the bar as a whole, never between two of its parts at the screen's top edge, where the bar's
// pictures cut into them and the player read them as part of the bar.
void WordsUnderTheTopBar(float down, bool fromTheBar) {
  constexpr int kBear = 116002;
  platform::Screen::SetWindowSize(1024, 768);
  {
    MapGame game;
    const Ptr<BaseSprite> bear = game.Put(kBear, FreeRowStart(3));
    ASSERT_TRUE(bear);
    game.Wait(1);
    const Vec2 screen = platform::Screen::Size();
    std::vector<Rect> bar;
    const std::vector<Rect> parts = PartRects();
    for (const Rect& part : parts) {
      if (part.Max().y >= screen.y - 0.03f * screen.y) bar.push_back(part);
    }
    std::ranges::sort(bar, {}, &Rect::x);
    std::optional<std::pair<float, float>> gap;
    float reach = 0;
    for (size_t index = 0; index < bar.size(); ++index) {
      if (index > 0 && bar[index].x - reach > (gap ? gap->second - gap->first : 0)) gap = {{reach, bar[index].x}};
      reach = std::max(reach, bar[index].Max().x);
    }
    ASSERT_TRUE(gap) << "the top bar is made of parts side by side";
    const float lowest = std::ranges::min(bar, {}, [](const Rect& part) { return part.y; }).y;
    // The camera brings the bear just below the bar, in the middle of its widest gap.
    platform::Camera& camera = *platform::Camera::Main();
    const float height = (fromTheBar ? lowest : screen.y) - down;
    const Vec3 target = camera.ScreenToWorldPoint(Vec3((gap->first + gap->second) / 2, height, 0));
    platform::Node& eye = camera.GetNode();
    eye.SetPosition(eye.Position() + Vec3(bear->TransformPos().x - target.x, bear->TransformPos().y - target.y, 0));
    game.Frames(2);
    Notify(MSG_TIPS, bear->SpriteID(), true, std::string(kLongLine), 30.0f);
    game.Frames(3);
    HUDManager& huds = HUDManager::GetInstance();
    // Past the top edge, it speaks as the tester saw it, while the words are typed and narrow.
    if (const Ptr<HUDBase> typing = huds.GetHUDBaseBySpriteID_HUDType(bear->SpriteID(), HUDType::PureText);
        typing && down < 0) {
      game.Wait(0.15f);
    } else if (typing) {
      game.Wait(typing->HudObject()->GetComponent<HUD_DialogueText>()->duration + 0.1f);
    }
    const Ptr<HUDBase> words = huds.GetHUDBaseBySpriteID_HUDType(bear->SpriteID(), HUDType::PureText);
    ASSERT_TRUE(words && words->IsShowing());
    if (down < 0) {
      // It walks on while it speaks, out of sight past the top edge.
      const Vec3 now = camera.ScreenToWorldPoint(Vec3((gap->first + gap->second) / 2, height, 0));
      platform::Node& body = *bear->SpriteSceneObject();
      body.SetPosition(Vec3(now.x, now.y, body.Position().z));
      game.Frames(1);
      // Its words, brought down while it stood in sight, still stand a little below their rest: their middle on the
      // screen, in the gap, their top past the edge.
      const Rect was = *OnScreen(*words);
      platform::Node& go = *words->HudObject();
      const Vec3 from = camera.ScreenToWorldPoint(Vec3(was.Center(), 0));
      const Vec3 to = camera.ScreenToWorldPoint(Vec3((gap->first + gap->second) / 2, screen.y - was.height / 4, 0));
      go.SetPosition(go.Position() + Vec3(to.x - from.x, to.y - from.y, 0));
      game.Frames(3);
    }
    if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
      game.Shot(std::filesystem::path(shots) /
                ("words_under_top_bar_" + std::to_string(int(down)) + (fromTheBar ? "_bar" : "") + ".png"));
    }
    const Rect shown = *OnScreen(*words);
    if (down < 0) {
      // The bear stands just past the top edge, out of sight, where its words would be cut by the edge: they come
      // down whole, yet stay near it.
      const Vec2 seen(camera.WorldToScreenPoint(bear->TransformPos()));
      EXPECT_GT(seen.y, screen.y) << "the bear is out of sight";
      EXPECT_LT(glm::distance(shown.Center(), seen), 2 * (shown.width + shown.height)) << "the words left the bear";
    }
    EXPECT_GE(shown.y, 0);
    EXPECT_LE(shown.Max().y, screen.y) << "the words are cut by the screen's top edge";
    EXPECT_FALSE(std::ranges::any_of(parts, [&](const Rect& part) { return part.Overlaps(shown); }))
        << "the words stand over a button or panel";
    const auto level = [&](const Rect& part) { return part.y < shown.Max().y && shown.y < part.Max().y; };
    const bool partLeft =
        std::ranges::any_of(bar, [&](const Rect& part) { return level(part) && part.Max().x <= shown.x + 1; });
    const bool partRight =
        std::ranges::any_of(bar, [&](const Rect& part) { return level(part) && part.x >= shown.Max().x - 1; });
    EXPECT_FALSE(partLeft && partRight) << "the words stand in the top bar, between two of its parts, at " << shown.x
                                        << "," << shown.y << " " << shown.width << "x" << shown.height;
  }
  platform::Screen::SetWindowSize(1920, platform::Screen::kHeight);
}

// Just below the bar's lowest edge, and among its parts a little below the screen's top edge.
TEST(HUDClearance, WordsOverACreatureJustBelowTheTopBarStandBelowTheBarAsAWhole) { WordsUnderTheTopBar(40, true); }
TEST(HUDClearance, WordsOverACreatureAmongTheTopBarsPartsStandBelowTheBarAsAWhole) { WordsUnderTheTopBar(10, false); }
// Just past the top edge, out of sight, its words half on the screen between two of the bar's parts.
TEST(HUDClearance, WordsOverACreatureJustAboveTheTopEdgeComeDownBelowTheBarAsAWhole) {
  WordsUnderTheTopBar(-30, false);
}

// A creature that speaks while it stands just under a button along the top, as the owl under Monthly Cards: its words
// move off the button and out of the top bar, but never onto the one who says them, whose face they covered, on the
// small laptop window.
TEST(HUDClearance, WordsMovedOffAButtonLeaveTheirSpeakerInSight) {
  constexpr int kBear = 116002;
  platform::Screen::SetWindowSize(1024, 640);
  {
    MapGame game;
    const Ptr<BaseSprite> bear = game.Put(kBear, FreeRowStart(3));
    ASSERT_TRUE(bear);
    game.Wait(1);
    platform::Camera& camera = *platform::Camera::Main();
    // The middle of the bear's figure, where the player looks for it.
    const auto face = [&] {
      std::optional<Rect> bounds;
      for (const auto& renderer : bear->Graphic()->GetSceneObject()->GetComponentsInChildren<platform::Renderer>()) {
        const auto* skeleton = dynamic_cast<const platform::SkeletonRenderer*>(renderer.Get());
        const Rect at =
            skeleton ? platform::Affine::FromMatrix(skeleton->GetNode().LocalToWorld()).Apply(skeleton->SetupBounds())
                     : renderer->Bounds();
        bounds = bounds ? platform::Union(*bounds, at) : at;
      }
      const Vec2 low = camera.WorldToScreenPoint(Vec3(bounds->Min(), 0));
      const Vec2 high = camera.WorldToScreenPoint(Vec3(bounds->Max(), 0));
      const Rect drawn = Rect::FromCorners(glm::min(low, high), glm::max(low, high));
      return Rect{drawn.x + drawn.width / 4, drawn.y + drawn.height / 4, drawn.width / 2, drawn.height / 2};
    };
    const Vec2 screen = platform::Screen::Size();
    std::vector<Rect> top;
    for (const Rect& part : PartRects()) {
      if (part.Center().x > 0.5f * screen.x && part.Center().y > 0.7f * screen.y) top.push_back(part);
    }
    ASSERT_GE(top.size(), 4U) << "the counters, gates and buttons along the top right";
    for (const Rect& button : top) {
      // The camera brings the bear's face just under the button, so that its words rest over the button and the bar.
      const Vec3 target = camera.ScreenToWorldPoint(Vec3(button.Center().x, button.y - face().height, 0));
      const Vec3 at = camera.ScreenToWorldPoint(Vec3(face().Center(), 0));
      platform::Node& eye = camera.GetNode();
      eye.SetPosition(eye.Position() + Vec3(at.x - target.x, at.y - target.y, 0));
      game.Frames(1);
      Notify(MSG_TIPS, bear->SpriteID(), true, std::string(kLongLine), 30.0f);
      game.Wait(2.5f);
      const Ptr<HUDBase> words =
          HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(bear->SpriteID(), HUDType::PureText);
      ASSERT_TRUE(words && words->IsShowing());
      const Rect shown = *OnScreen(*words);
      const std::string where = Format("under the button at {0},{1}", button.x, button.y);
      EXPECT_FALSE(shown.Overlaps(face())) << "the words cover the bear " << where;
      EXPECT_FALSE(std::ranges::any_of(PartRects(), [&](const Rect& part) { return part.Overlaps(shown); }))
          << "the words stand over a button " << where;
      EXPECT_LT(glm::distance(shown.Center(), face().Center()), shown.width + shown.height)
          << "the words left the bear " << where;
    }
  }
  platform::Screen::SetWindowSize(1920, platform::Screen::kHeight);
}

// A hungry pet shows its apple over it, and a creature beside it speaks: the words stand clear of the pet under its
// mark, and the apple stays over its own pet, rather than the words hiding the pet and the apple moving off over
// whatever stands beside it.
TEST(HUDClearance, AHungryPetsAppleStaysOverItAndWordsBesideItLeaveItInSight) {
  constexpr int kChick = 47101;
  constexpr int kBear = 116002;
  platform::Screen::SetWindowSize(1024, 768);
  {
    MapGame game;
    const Cell cell = FreeRowStart(3);
    const Ptr<BaseSprite> chick = game.Put(kChick, cell);
    const Ptr<BaseSprite> bear = game.Put(kBear, {cell.x - 1, cell.y - 1});
    ASSERT_TRUE(chick && bear);
    game.Wait(1);
    platform::Node& eye = platform::Camera::Main()->GetNode();
    eye.SetPosition(Vec3(Vec2(chick->TransformPos()), eye.Position().z));
    game.Frames(2);
    Notify(MSG_HUD_NOTIFYHUD_FEED_HUD, chick->SpriteID(), std::string("sc_obj_pingguo_lv99"), Action<>());
    Notify(MSG_TIPS, bear->SpriteID(), true, std::string(kLongLine), 30.0f);
    game.Frames(3);
    HUDManager& huds = HUDManager::GetInstance();
    if (const Ptr<HUDBase> typing = huds.GetHUDBaseBySpriteID_HUDType(bear->SpriteID(), HUDType::PureText)) {
      game.Wait(typing->HudObject()->GetComponent<HUD_DialogueText>()->duration + 0.1f);
    }
    const Ptr<HUDBase> apple = huds.GetHUDBaseBySpriteID_HUDType(chick->SpriteID(), HUDType::IconWithName);
    const Ptr<HUDBase> words = huds.GetHUDBaseBySpriteID_HUDType(bear->SpriteID(), HUDType::PureText);
    ASSERT_TRUE(apple && apple->IsShowing() && words && words->IsShowing());
    if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
      game.Shot(std::filesystem::path(shots) / "hungry_pet_and_words.png");
    }
    const Rect pet = *SpriteOnScreen(*chick);
    const Rect mark = *OnScreen(*apple);
    const Rect said = *OnScreen(*words);
    EXPECT_FALSE(said.Contains(pet.Center())) << "the words hide the hungry pet";
    EXPECT_FALSE(said.Overlaps(mark)) << "the words hide its apple";
    EXPECT_LT(std::abs(mark.Center().x - pet.Center().x), mark.width / 2 + 1) << "the apple stands over its pet";
    EXPECT_GE(mark.y, pet.y) << "above it";
  }
  platform::Screen::SetWindowSize(1920, platform::Screen::kHeight);
}

// Something at work beside the net shows its "Collecting" tag where the net's request for its shears stands, and
// beside a customer's wish: the tag stands clear of both, and of the buttons, so that the request stays whole where the
// player taps it. The tag is shown the way a worker's progress report shows it, over the sprite it names.
TEST(HUDClearance, ACollectingTagStandsClearOfTheNetsRequestAndACustomersWish) {
  constexpr int kBear = 116002;
  platform::Screen::SetWindowSize(1024, 640);
  MapGame game;
  const Cell cell = FreeRowStart(3) + Cell(1, 0);
  const Ptr<BaseSprite> net = game.Put(92301, cell);
  const Ptr<BaseSprite> bear = game.Put(kBear, cell + Cell(1, 0));
  game.Wait(1);
  platform::Node& camera = platform::Camera::Main()->GetNode();
  camera.SetPosition(Vec3(Vec2(net->TransformPos()), camera.Position().z));
  game.Frames(3);
  for (const Ptr<BaseSprite>& worker : {net, bear}) {
    Notify(MSG_HUD_NOTIFYHUD_REFRESH, worker->SpriteID(), GameConstants::ARTICLE_FUNCTION_COLLECT, worker->SpriteID(),
           GameConstants::CHARACTER_FUNCTION_COLLECT, ProgressArgs(0.4f, 0), Action<std::string>());
  }
  game.Frames(5);
  HUDManager& huds = HUDManager::GetInstance();
  const Ptr<HUDBase> request = huds.GetHUDBaseBySpriteID_HUDType(net->SpriteID(), HUDType::ArticleRescue);
  const Ptr<HUDBase> wish = huds.GetHUDBaseBySpriteID_HUDType(bear->SpriteID(), HUDType::IconMark_Heroic);
  ASSERT_TRUE(request && request->IsShowing());
  if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
    game.Shot(std::filesystem::path(shots) / "collecting_beside_the_net.png");
  }
  const auto said = [](const Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
  };
  for (const Ptr<BaseSprite>& worker : {net, bear}) {
    const Ptr<HUDBase> tag = huds.GetHUDBaseBySpriteID_HUDType(worker->SpriteID(), HUDType::Collecting);
    ASSERT_TRUE(tag && tag->IsShowing());
    const Rect shown = *OnScreen(*tag);
    for (const Ptr<HUDBase>& other : {request, wish}) {
      if (!other || !other->IsShowing()) continue;
      const Rect under = *OnScreen(*other);
      EXPECT_FALSE(shown.Overlaps(under))
          << "the tag over " << worker->TableID() << " at " << said(shown) << " over the widget "
          << static_cast<int>(other->Kind()) << " at " << said(under);
    }
    EXPECT_EQ(ButtonsUnder(shown), std::vector<std::string>{});
  }
}

// A miner's "Have / wanted" board goes with its miner as the player pans the map: near it while the miner is in sight,
// out of sight once the miner is well off the screen, never left standing over the clouds far from it. On each window
// the miner is panned off every edge, a little and far, and brought back.
void BoardPannedAway(int width, int height) {
  constexpr int kMiner = 117001;
  {
    platform::Screen::SetWindowSize(width, height);
    MapGame game;
    const Ptr<BaseSprite> miner = game.Put(kMiner, FreeRowStart(3));
    game.Wait(1);
    platform::Node& eye = platform::Camera::Main()->GetNode();
    const Vec2 home = Vec2(miner->TransformPos());
    eye.SetPosition(Vec3(home, eye.Position().z));
    const std::vector<std::pair<int, int>> wants = {{117101, 3}, {117003, 2}, {117001, 1}};
    Notify(MSG_HUD_SHOW_MULTI_ICONMARK, kMiner, MultiIconMark_Type::NewOrderMan, wants, Action<int>());
    game.Frames(3);
    const Ptr<HUDBase> board =
        HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(miner->SpriteID(), HUDType::MultiIconMark_Heroic);
    ASSERT_TRUE(board && board->IsShowing());
    const platform::Camera& camera = *platform::Camera::Main();
    const Rect screen{0, 0, platform::Screen::Size().x, platform::Screen::Size().y};
    // The map's units across the screen, each way.
    const Vec2 across = Vec2(camera.ScreenToWorldPoint(Vec3(screen.Size(), 0)) - camera.ScreenToWorldPoint(Vec3(0)));
    const Rect first = *OnScreen(*board);
    const float reach = 2 * (first.width + first.height);
    for (const Vec2 way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1), Vec2(1, 1)}) {
      for (const float screens : {0.45f, 0.6f, 1.f, 3.f}) {
        eye.SetPosition(Vec3(home + way * screens * glm::abs(across), eye.Position().z));
        game.Frames(3);
        const Vec2 seen = camera.WorldToScreenPoint(miner->TransformPos());
        const Rect at = *OnScreen(*board);
        const std::string story = "panned " + std::to_string(screens) + " screens to (" + std::to_string(way.x) + "," +
                                  std::to_string(way.y) + "): the miner at " + std::to_string(seen.x) + "," +
                                  std::to_string(seen.y) + ", its board at " + std::to_string(at.x) + "," +
                                  std::to_string(at.y) + " " + std::to_string(at.width) + "x" +
                                  std::to_string(at.height);
        if (Rect{-reach, -reach, screen.width + 2 * reach, screen.height + 2 * reach}.Contains(seen)) {
          EXPECT_LT(glm::distance(at.Center(), seen), reach) << story;
        } else {
          EXPECT_FALSE(at.Overlaps(screen)) << story;
        }
        if (screens == 3.f && std::getenv("FERN_SHOTS") && *std::getenv("FERN_SHOTS")) {
          game.Shot(std::filesystem::path(std::getenv("FERN_SHOTS")) /
                    ("miners_board_panned_" + std::to_string(width) + "x" + std::to_string(height) + ".png"));
        }
      }
      eye.SetPosition(Vec3(home, eye.Position().z));
      game.Frames(3);
      const Vec2 seen = camera.WorldToScreenPoint(miner->TransformPos());
      EXPECT_LT(glm::distance(OnScreen(*board)->Center(), seen), reach) << "back by its miner";
    }
  }
  platform::Screen::SetWindowSize(1920, platform::Screen::kHeight);
}

// A miner's board gives way to what the player reaches for: a Garden Basket that stands where the board would rest,
// and a seedling that a guide's arrow points at, as a task's Go shows it. The board stays by its miner, and the basket,
// the seedling and the arrow show clear of it.
void BoardGivesWay(int width, int height) {
  constexpr int kMiner = 117001;
  constexpr int kBasket = 30101;
  constexpr int kSeedling = 20101;
  {
    platform::Screen::SetWindowSize(width, height);
    MapGame game;
    const Cell at = FreeRowStart(3);
    const Ptr<BaseSprite> miner = game.Put(kMiner, at);
    game.Wait(1);
    platform::Node& eye = platform::Camera::Main()->GetNode();
    eye.SetPosition(Vec3(Vec2(miner->TransformPos()), eye.Position().z));
    const std::vector<std::pair<int, int>> wants = {{117101, 3}, {117003, 2}, {117001, 1}};
    Notify(MSG_HUD_SHOW_MULTI_ICONMARK, kMiner, MultiIconMark_Type::NewOrderMan, wants, Action<int>());
    game.Frames(3);
    HUDManager& huds = HUDManager::GetInstance();
    const Ptr<HUDBase> board = huds.GetHUDBaseBySpriteID_HUDType(miner->SpriteID(), HUDType::MultiIconMark_Heroic);
    ASSERT_TRUE(board && board->IsShowing());
    const platform::Camera& camera = *platform::Camera::Main();
    const auto middleOf = [&](const BaseSprite& sprite) {
      std::optional<Rect> bounds;
      for (const auto& renderer : sprite.Graphic()->GetSceneObject()->GetComponentsInChildren<platform::Renderer>()) {
        bounds = bounds ? platform::Union(*bounds, renderer->Bounds()) : renderer->Bounds();
      }
      const Vec2 low = camera.WorldToScreenPoint(Vec3(bounds->Min(), 0));
      const Vec2 high = camera.WorldToScreenPoint(Vec3(bounds->Max(), 0));
      const Rect drawn = Rect::FromCorners(glm::min(low, high), glm::max(low, high));
      return Rect{drawn.x + drawn.width / 4, drawn.y + drawn.height / 4, drawn.width / 2, drawn.height / 2};
    };
    // A free cell on open ground whose middle lies under the board where it stands now.
    const auto cellUnder = [&](const Rect& shown) -> std::optional<Cell> {
      for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
          const Cell cell = at + Cell(dx, dy);
          if (TableIdAt(cell) != 0 || cell == at) continue;
          const CellProxy* ground = GameServer::GetInstance().treasureProxy->GetModel(cell);
          if (!ground || ground->State() == CellState::Null || ground->State() == CellState::Locked) continue;
          if (shown.Contains(Vec2(camera.WorldToScreenPoint(GlobalGrid::ConvertCellToWorld(cell))))) return cell;
        }
      }
      return std::nullopt;
    };
    const Vec2 seen = camera.WorldToScreenPoint(miner->TransformPos());
    const Rect rest = *OnScreen(*board);
    const float reach = 2 * (rest.width + rest.height);
    const std::optional<Cell> basketCell = cellUnder(rest);
    ASSERT_TRUE(basketCell) << "no free cell under the board";
    const Ptr<BaseSprite> basket = game.Put(kBasket, *basketCell);
    game.Frames(3);
    const Rect clearOfBasket = *OnScreen(*board);
    EXPECT_FALSE(clearOfBasket.Overlaps(middleOf(*basket))) << "the board covers the basket";
    EXPECT_LT(glm::distance(clearOfBasket.Center(), seen), reach) << "it stays by its miner";

    const std::optional<Cell> seedlingCell = cellUnder(clearOfBasket);
    ASSERT_TRUE(seedlingCell) << "no free cell under the board";
    const Ptr<BaseSprite> seedling = game.Put(kSeedling, *seedlingCell);
    Notify(MSG_HUD_NOTIFYHUD_SHOW_ARROW, seedling->SpriteID(), true, -1.0f, 0.0f, 0.0f, std::string());
    game.Frames(3);
    const Ptr<HUDBase> arrow = huds.GetHUDBaseBySpriteID_HUDType(seedling->SpriteID(), HUDType::GuidanceArrow);
    ASSERT_TRUE(arrow && arrow->IsShowing());
    if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
      game.Shot(std::filesystem::path(shots) /
                ("board_gives_way_" + std::to_string(width) + "x" + std::to_string(height) + ".png"));
    }
    const Rect shown = *OnScreen(*board);
    EXPECT_FALSE(shown.Overlaps(middleOf(*seedling))) << "the board covers the seedling the arrow points at";
    EXPECT_FALSE(shown.Overlaps(*OnScreen(*arrow))) << "the board crosses the arrow";
    EXPECT_FALSE(shown.Overlaps(middleOf(*basket))) << "the board covers the basket";
    EXPECT_EQ(ButtonsUnder(shown), std::vector<std::string>{});
    EXPECT_LT(glm::distance(shown.Center(), seen), reach) << "it stays by its miner";
  }
  platform::Screen::SetWindowSize(1920, platform::Screen::kHeight);
}

// A miner's board that finds no place by its miner clear of the bubbles round it stands over those that were waiting
// there when the island opened; a bubble that comes down since, as the purse the shop owed the player, it gives way
// to: the player has just been shown it arriving.
TEST(HUDClearance, AMinersBoardAmongWaitingBubblesGivesWayToOneThatHasJustLanded) {
  static constexpr int kMiner = 117001;
  static constexpr int kGiftBubble = 10;
  const MapSetup setup{.rows = {{"table_baseconfig", "id,Parameter1\n515,400"}},
                       .dataFolder = platform::Files::MakeTemporaryFolder()};
  const auto showBoard = [](const BaseSprite& miner) {
    platform::Node& eye = platform::Camera::Main()->GetNode();
    eye.SetPosition(Vec3(Vec2(miner.TransformPos()), eye.Position().z));
    const std::vector<std::pair<int, int>> wants = {{117101, 3}, {117003, 2}, {117001, 1}};
    Notify(MSG_HUD_SHOW_MULTI_ICONMARK, kMiner, MultiIconMark_Type::NewOrderMan, wants, Action<int>());
  };
  const auto boardOf = [](const BaseSprite& miner) {
    return HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(miner.SpriteID(), HUDType::MultiIconMark_Heroic);
  };
  const auto drop = [](Vec3 at) {
    const BubbleItem gold{.tableId = 0, .count = 5, .itemType = GameConstants::GAMEOBJECT_FIGURE_GOLD};
    const auto before = GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kGiftBubble);
    Notify(MSG_DROP_BUBBLE_ITEM, kGiftBubble, std::vector<BubbleItem>{gold}, at);
    for (const Ptr<BaseSprite>& bubble : GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kGiftBubble)) {
      if (std::ranges::find(before, bubble) == before.end()) return bubble;
    }
    return Ptr<BaseSprite>();
  };
  const auto drawnOnScreen = [](const BaseSprite& bubble) {
    const platform::Camera& camera = *platform::Camera::Main();
    const Rect drawn = BubbleLanding::Drawn(kGiftBubble, bubble.Position());
    const Vec2 low = camera.WorldToScreenPoint(Vec3(drawn.Min(), 0));
    const Vec2 high = camera.WorldToScreenPoint(Vec3(drawn.Max(), 0));
    return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
  };
  // The island as the player left it: the miner, and bubbles packed all round where its board rests.
  InAnotherRun([&] {
    platform::Screen::SetWindowSize(1280, 720);
    MapGame game(setup);
    const Ptr<BaseSprite> miner = game.Put(kMiner, FreeRowStart(3));
    game.Wait(1);
    showBoard(*miner);
    game.Frames(3);
    const Ptr<HUDBase> board = boardOf(*miner);
    ASSERT_TRUE(board && board->IsShowing());
    const Rect rest = *OnScreen(*board);
    const platform::Camera& camera = *platform::Camera::Main();
    const Rect one = BubbleLanding::Drawn(kGiftBubble, Vec3(0));
    const Vec2 step =
        glm::abs(Vec2(camera.WorldToScreenPoint(Vec3(one.Size(), 0)) - camera.WorldToScreenPoint(Vec3(0)))) * 0.9f;
    const Rect around = {rest.x - 2 * rest.width, rest.y - 2 * rest.height, 5 * rest.width, 5 * rest.height};
    for (float y = around.y; y < around.Max().y; y += step.y) {
      for (float x = around.x; x < around.Max().x; x += step.x) {
        const Vec3 at = camera.ScreenToWorldPoint(Vec3(x, y, 0));
        if (const Ptr<BaseSprite> bubble = drop(Vec3(at.x, at.y, 0))) {
          bubble->LogicPosition().position.SetData(Vec3(at.x, at.y, 0));
        }
      }
    }
    game.Wait(1);
  });
  platform::Screen::SetWindowSize(1280, 720);
  {
    MapGame game(setup);
    game.Wait(2);
    const auto miners = GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kMiner);
    ASSERT_EQ(miners.size(), 1u);
    const Ptr<BaseSprite> miner = miners.front();
    showBoard(*miner);
    game.Frames(3);
    const Ptr<HUDBase> board = boardOf(*miner);
    ASSERT_TRUE(board && board->IsShowing());
    const Rect among = *OnScreen(*board);
    const auto waiting = GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kGiftBubble);
    ASSERT_TRUE(std::ranges::any_of(waiting, [&](const Ptr<BaseSprite>& b) {
      return drawnOnScreen(*b).Overlaps(among);
    })) << "the board stands over the bubbles that waited";
    // The purse comes down and floats under the board.
    const platform::Camera& camera = *platform::Camera::Main();
    const Vec3 under = camera.ScreenToWorldPoint(Vec3(among.Center(), 0));
    const Ptr<BaseSprite> purse = drop(Vec3(under.x, under.y, 0));
    ASSERT_TRUE(purse);
    purse->LogicPosition().position.SetData(Vec3(under.x, under.y, 0));
    game.Frames(3);
    const Rect shown = *OnScreen(*board);
    if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
      game.Shot(std::filesystem::path(shots) / "board_gives_way_to_a_landed_purse.png");
    }
    EXPECT_FALSE(shown.Overlaps(drawnOnScreen(*purse))) << "the board covers the purse that has just landed";
    EXPECT_EQ(ButtonsUnder(shown), std::vector<std::string>{});
    const Vec2 seen = camera.WorldToScreenPoint(miner->TransformPos());
    EXPECT_LT(glm::distance(shown.Center(), seen), 2 * (shown.width + shown.height)) << "it stays by its miner";
  }
  platform::Screen::SetWindowSize(1920, platform::Screen::kHeight);
}

TEST(HUDClearance, AMinersBoardGivesWayToWhatThePlayerReachesForOnASmallLaptop) { BoardGivesWay(1024, 640); }
TEST(HUDClearance, AMinersBoardGivesWayToWhatThePlayerReachesForAt4x3) { BoardGivesWay(1024, 768); }
TEST(HUDClearance, AMinersBoardGivesWayToWhatThePlayerReachesForOnAWidePhone) { BoardGivesWay(1280, 720); }

TEST(HUDClearance, AMinersBoardGoesWithItsMinerAsTheMapIsPannedOnASmallLaptop) { BoardPannedAway(1024, 640); }
TEST(HUDClearance, AMinersBoardGoesWithItsMinerAsTheMapIsPannedAt4x3) { BoardPannedAway(1024, 768); }
TEST(HUDClearance, AMinersBoardGoesWithItsMinerAsTheMapIsPannedOnAWidePhone) { BoardPannedAway(1280, 720); }

}  // namespace
}  // namespace fern
