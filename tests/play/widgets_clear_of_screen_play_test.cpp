#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/format.h"
#include "core/game_server.h"
#include "hud/core/hud_base.h"
#include "hud/core/hud_type.h"
#include "hud/hud_manager.h"
#include "hud/messages.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "platform/draw/affine.h"
#include "platform/draw/camera.h"
#include "platform/draw/renderer.h"
#include "platform/draw/screen.h"
#include "platform/input/hit_test.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/rect_layout.h"
#include "playtest/playtest.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/homestead_kinds.h"
#include "tests/support/widgets_on_map.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace homestead;

const Cell kPlotCell{0, 0};

Ptr<HUDBase> Widget(Cell cell, HUDType type) {
  const Ptr<NormalArticle> article = GameServer::GetInstance().treasureProxy->GetNormalArticle(cell);
  return article ? HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(article->SpriteID(), type) : nullptr;
}

Rect RectOf(const platform::Node& node) {
  const platform::RectLayout& layout = *platform::RectLayout::Of(node);
  const Rect local = layout.LocalRect();
  const Vec2 low = layout.LocalToScreen(local.Min());
  const Vec2 high = layout.LocalToScreen(local.Max());
  return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
}

// Moves the camera so that the world point now seen at `from` is seen at `to`.
void Pan(Vec2 from, Vec2 to) {
  platform::Camera& camera = *platform::Camera::Main();
  const Vec3 a = camera.ScreenToWorldPoint(Vec3(from, 0));
  const Vec3 b = camera.ScreenToWorldPoint(Vec3(to, 0));
  platform::Node& node = camera.GetNode();
  node.SetPosition(node.Position() + Vec3(a.x - b.x, a.y - b.y, 0));
}

Vec2 Seen(const NormalArticle& article) {
  return Vec2(platform::Camera::Main()->WorldToScreenPoint(article.SpriteSceneObject()->Position()));
}
Vec2 Seen(const Ptr<NormalArticle>& article) { return Seen(*article); }

// A cottage's build timer, with its button to finish at once, stays by its plot, but out from under the buttons down
// the right while the plot is in sight; with the plot out of sight above the screen, it does not peek out from under
// the avatar at the top left but goes out of sight with it.
TEST(WidgetsClearOfTheScreen, ABuildsTimerMovesOutFromUnderTheButtonsAndGoesWithItsPlotOutOfSight) {
  Playtest game;
  game.Start();
  const Ptr<NormalArticle> plot = game.Put(kPlot, kPlotCell).As<NormalArticle>();
  game.Wait(1);
  TapWidget(game, kPlotCell, HUDType::BuildingPanel_Heroic, "part_1/btn_Send");
  game.Wait(1);
  const Ptr<HUDBase> timer = Widget(kPlotCell, HUDType::BuildingCD_Heroic);
  ASSERT_TRUE(timer && timer->IsShowing());
  const Rect rest = *OnScreen(*timer);
  const Vec2 offset = rest.Center() - Seen(plot);  // from the plot to its timer, as it stands at rest

  // The plot just left of the Orders button, whose label the timer would stand under.
  const Rect orders = RectOf(*game.Find("UIHeroInstanceView/Panel/Content_RB/btn_Order"));
  Pan(rest.Center(), Vec2(orders.Center().x, orders.y + 10));
  game.Frames(3);
  ASSERT_TRUE((Rect{0, 0, platform::Screen::Size().x, platform::Screen::Size().y}).Contains(Seen(plot)));
  const Rect beside = *OnScreen(*timer);
  EXPECT_EQ(ScreenPartsOver(beside), std::vector<std::string>{});
  EXPECT_LT(glm::distance(beside.Center(), Seen(plot) + offset), orders.width + rest.width) << "it stays by its plot";

  // The plot just above the screen's top, over the avatar.
  const Rect avatar = RectOf(*game.Find("UIPlayerLevelHeroicView/Panel/LeftUp/HeadIconPart"));
  Pan(Seen(plot), Vec2(avatar.Center().x, platform::Screen::Size().y + 5));
  game.Frames(3);
  const Rect atRest{avatar.Center().x + offset.x - rest.width / 2,
                    platform::Screen::Size().y + 5 + offset.y - rest.height / 2, rest.width, rest.height};
  ASSERT_FALSE(ScreenPartsOver(atRest).empty()) << "at rest the timer would show under the avatar";
  const Rect out = *OnScreen(*timer);
  EXPECT_GE(out.y, platform::Screen::Size().y - 0.5f) << "the timer is out of sight with its plot";

  // Back in the middle, it stands where it belongs.
  Pan(Seen(plot), platform::Screen::Size() / 2.f);
  game.Frames(3);
  EXPECT_LT(glm::distance(OnScreen(*timer)->Center(), Seen(plot) + offset), 1);
}

// The lucky warehouse's named timer stays over its chest, but out from under the buttons down the right (and what hangs
// below them, as a pack's countdown) while the chest is in sight, so that it reads whole on the island's right-hand
// column.
TEST(WidgetsClearOfTheScreen, TheLuckyWarehousesTimerMovesOutFromUnderTheButtons) {
  constexpr int kLuckyWarehouse = 91701;
  Playtest game;
  game.Start();
  const Ptr<NormalArticle> chest = game.Put(kLuckyWarehouse, kPlotCell).As<NormalArticle>();
  ASSERT_TRUE(chest);
  game.Wait(2);
  const Ptr<HUDBase> timer = Widget(kPlotCell, HUDType::CountDown2);
  ASSERT_TRUE(timer && timer->IsShowing());
  const Rect rest = *OnScreen(*timer);
  const Vec2 offset = rest.Center() - Seen(chest);

  const Rect orders = RectOf(*game.Find("UIHeroInstanceView/Panel/Content_RB/btn_Order"));
  Pan(rest.Center(), Vec2(orders.Center().x, orders.y + 10));
  game.Frames(3);
  ASSERT_TRUE((Rect{0, 0, platform::Screen::Size().x, platform::Screen::Size().y}).Contains(Seen(chest)));
  const Rect beside = *OnScreen(*timer);
  EXPECT_EQ(ScreenPartsOver(beside), std::vector<std::string>{});
  EXPECT_LT(glm::distance(beside.Center(), Seen(chest) + offset), orders.width + rest.width) << "it stays by its chest";

  Pan(Seen(chest), platform::Screen::Size() / 2.f);
  game.Frames(3);
  EXPECT_LT(glm::distance(OnScreen(*timer)->Center(), Seen(chest) + offset), 1);
}

// A new plot's panel and the shears' request of a net beside it would stand over each other: the later stands clear of
// the earlier, and both can be read and tapped.
TEST(WidgetsClearOfTheScreen, ThePanelsOfNeighboursStandClearOfEachOther) {
  constexpr int kNet = 92301;  // a fishing net, which asks for its shears
  const Cell netCell{kPlotCell.x + 1, kPlotCell.y};
  Playtest game;
  game.Start();
  game.Put(kPlot, kPlotCell);
  game.Put(kNet, netCell);
  game.Wait(1);
  const Ptr<HUDBase> panel = Widget(kPlotCell, HUDType::BuildingPanel_Heroic);
  const Ptr<HUDBase> request = Widget(netCell, HUDType::ArticleRescue);
  ASSERT_TRUE(panel && panel->IsShowing() && request && request->IsShowing());
  EXPECT_FALSE(OnScreen(*panel)->Overlaps(*OnScreen(*request)));
  TapWidget(game, kPlotCell, HUDType::BuildingPanel_Heroic, "part_1/btn_Send");
  game.Wait(1);
  EXPECT_TRUE(WidgetShowing(kPlotCell, HUDType::BuildingCD_Heroic));
}

// Wherever the player's view puts a sprite, a popup over it that the player is to read or tap shows whole and on none
// of the buttons and panels over the map, as long as the sprite is in sight: the pine's felling popup beside the task
// column, a new plot's Build panel under the currency bar, its build timer beside the buttons down the right. At 4:3
// and on the narrowest and the widest screens.
TEST(WidgetsClearOfTheScreen, APopupOverASpriteInSightShowsWholeAndClearOfTheScreenWhereverTheViewPutsIt) {
  Playtest game;
  game.Start();
  game.Wait(2);
  Ptr<NormalArticle> pine;
  for (const Ptr<NormalArticle>& each : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
    if (each->TableID() == kPine) pine = each;
  }
  ASSERT_TRUE(pine);
  game.Tap(pine->Coordinate());
  game.Wait(1);
  const Ptr<NormalArticle> plot = game.Put(kPlot, kPlotCell).As<NormalArticle>();
  game.Wait(1);
  platform::Camera& camera = *platform::Camera::Main();
  // Looks at the widget with the sprite at each point of a grid round the middle of the view, a cell or so apart.
  const auto look = [&](const NormalArticle& sprite, HUDType type, std::string_view what) {
    const Vec3 home = camera.GetNode().Position();
    const Vec2 size = platform::Screen::Size();
    const Rect screen{0, 0, size.x, size.y};
    int looks = 0;
    std::vector<std::string> faults;
    for (float x = -9; x <= 9; x += 1) {
      for (float y = -5; y <= 5; y += 1) {
        camera.GetNode().SetPosition(Vec3(Vec2(sprite.SpriteSceneObject()->Position()) + Vec2(x, y), home.z));
        game.Frames(2);
        if (!screen.Contains(Seen(sprite))) continue;
        const Ptr<HUDBase> widget = HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(sprite.SpriteID(), type);
        ASSERT_TRUE(widget && widget->IsShowing()) << what;
        const Rect shown = *OnScreen(*widget);
        ++looks;
        const bool whole = shown.x >= 0 && shown.y >= 0 && shown.Max().x <= size.x && shown.Max().y <= size.y;
        const std::vector<std::string> over = ScreenPartsOver(shown);
        if (whole && over.empty()) continue;
        faults.push_back(Format("{0} at {1}x{2}, the sprite at {3}: {4}", what, size.x, size.y, Seen(sprite),
                                whole ? "under " + over.front() : std::string("cut by the screen's edge")));
      }
    }
    camera.GetNode().SetPosition(home);
    game.Frames(2);
    EXPECT_GT(looks, 50) << what;
    faults.resize(std::min<std::size_t>(faults.size(), 3));
    EXPECT_EQ(faults, std::vector<std::string>{}) << "at the first three of the looks, of " << looks;
  };
  for (const auto& [width, height] : {std::pair{1024, 640}, std::pair{1024, 768}, std::pair{2520, 1080}}) {
    platform::Screen::SetWindowSize(width, height);
    game.Wait(0.3f);
    look(*pine, HUDType::FellingPanel_Heroic, "the felling popup");
    look(*plot, HUDType::BuildingPanel_Heroic, "the Build panel");
  }
  TapWidget(game, kPlotCell, HUDType::BuildingPanel_Heroic, "part_1/btn_Send");
  game.Wait(1);
  for (const auto& [width, height] : {std::pair{1024, 640}, std::pair{1024, 768}, std::pair{2520, 1080}}) {
    platform::Screen::SetWindowSize(width, height);
    game.Wait(0.3f);
    look(*plot, HUDType::BuildingCD_Heroic, "the build timer");
  }
}

// A button's name, timer and counter hang below it, as the Orders gate's name does: a customer's words that would rest
// on them stand clear of them as of the button, at 4:3 and on the narrowest screen.
TEST(WidgetsClearOfTheScreen, WordsOverASpriteStandClearOfWhatHangsBelowAButton) {
  Playtest game;
  game.Start();
  const Ptr<NormalArticle> bale = game.Put(kStrawBale, kPlotCell).As<NormalArticle>();
  game.Wait(1);
  Notify(MSG_TIPS, bale->SpriteID(), true, std::string("Thank you! Now tap the dish."), 60.f);
  game.Wait(2);  // typed out, so that the bubble stands at its full size
  const Ptr<HUDBase> words =
      HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(bale->SpriteID(), HUDType::PureText);
  ASSERT_TRUE(words && words->IsShowing());
  for (const auto& [width, height] : {std::pair{1024, 640}, std::pair{1024, 768}}) {
    platform::Screen::SetWindowSize(width, height);
    game.Wait(0.3f);
    const Ref<platform::Node> name = game.Find("UIHeroInstanceView/Panel/Content_RB/btn_Order/Text");
    ASSERT_TRUE(name);
    const Rect label = RectOf(*name);
    const Rect button = RectOf(*game.Find("UIHeroInstanceView/Panel/Content_RB/btn_Order"));
    ASSERT_LT(label.y, button.y) << "the name hangs below its button";  // the screen's y runs up
    // The words' rest on the name, below the button.
    Pan(OnScreen(*words)->Center(), Vec2(label.Center().x, label.y));
    game.Frames(3);
    const Rect shown = *OnScreen(*words);
    EXPECT_FALSE(shown.Overlaps(label)) << width << "x" << height << ": the words " << shown.x << "," << shown.y << " "
                                        << shown.width << "x" << shown.height << " on the name";
    EXPECT_FALSE(shown.Overlaps(button)) << width << "x" << height;
  }
}

// Whatever the main screen draws over the map is part of the screen: a tap on it lands on the screen, never on the map
// behind, where it would open a cloud's message or pick what stands there.
TEST(WidgetsClearOfTheScreen, ATapOnAnythingTheMainScreenDrawsStaysOffTheMap) {
  Playtest game;
  game.Start();
  game.Wait(2);
  EXPECT_EQ(PartsThatLetTapsThrough(), std::vector<std::string>{});
}

}  // namespace
}  // namespace fern
