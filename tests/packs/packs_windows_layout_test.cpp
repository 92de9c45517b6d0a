/*
 * Opens two pack windows in a running game and checks, by screen rectangles, that their parts do
 * not cover one another. BoxOf turns a widget into a Box by walking its nodes and projecting their
 * corners through the UI camera, and Box::Overlaps compares two results. Both tests follow the
 * same order: start the game, open the window, wait until it is open, let it settle, then measure.
 * The second test also changes the window size, which is static state, and sets it again before
 * closing the window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "core/game_constants.h"
#include "core/game_server.h"
#include "packs/system_shop_permanent_three_packs.h"
#include "packs/system_shop_proxy.h"
#include "packs/ui_system_shop_control.h"
#include "packs/views/ui_permanent_three_packs_view.h"
#include "packs/views/ui_three_days_value_pack_view.h"
#include "persistence/player.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

// Starts inside out, so the first point taken sets all four edges through min and max. A box that
// never receives a point stays inverted and overlaps nothing.
struct Box {
  float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;  // on the screen, y down

  // The comparisons are strict, so boxes that merely share an edge do not overlap: 0..10 beside
  // 10..20 fails on 10 < 10.
  bool Overlaps(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

// What a widget, and with `inside` everything drawn within it, cover on the screen.
Box BoxOf(const platform::Node& node, bool inside = true) {
  Box box;
  // A lambda cannot name itself, so it receives itself as `self` in order to recurse.
  const auto take = [&](const auto& self, const platform::Node& part) -> void {
    // An inactive node ends the walk here, so its children add nothing either.
    if (!part.ActiveInHierarchy()) return;
    if (const platform::RectLayout* rect = platform::RectLayout::Of(part)) {
      for (const Vec3 corner : rect->WorldCorners()) {
        const Vec3 point = UIManager::GetInstance().UICamera()->WorldToScreenPoint(corner);
        // The camera's y grows upward and Box has y down, so the height is flipped: a point at y 0
        // lands at kHeight, the bottom.
        const float y = static_cast<float>(platform::Screen::kHeight) - point.y;
        box.left = std::min(box.left, point.x);
        box.right = std::max(box.right, point.x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
      }
    }
    if (inside) {
      for (const Ptr<platform::Node>& child : part.Children()) self(self, *child);
    }
  };
  take(take, node);
  return box;
}

// The countdown of the three days' offer sits between the days and the price, touching neither.
TEST(PacksWindowsLayout, TheThreeDaysCountdownStandsClearOfThePriceAndOfTheDays) {
  MapGame game({.offline = false});
  const Ptr<UIThreeDaysValuePackModel> model = Make<UIThreeDaysValuePackModel>();
  model->levelIDOfPackLocated = HeroicInstanceLevelID;
  UIManager::GetInstance().Open(UIDefine::UIThreeDaysValuePackView, model);
  game.WaitUntil("the window", [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIThreeDaysValuePackView); });
  game.Wait(1);
  const Ref<platform::Node> timer = game.Find("UIThreeDaysValuePackView/Panel/img_TimerBg");
  // Must hold before measuring: an inactive timer would give an empty box, and every overlap check
  // below would pass without testing anything.
  ASSERT_TRUE(timer->ActiveInHierarchy());
  const Box clock = BoxOf(*timer);
  for (const char* part : {"btn_Buy", "Day_1", "Day_2", "Day_3"}) {
    EXPECT_FALSE(clock.Overlaps(BoxOf(*game.Find(std::string("UIThreeDaysValuePackView/Panel/") + part)))) << part;
  }
}

// A card's value badge stands clear of its goods and price, and a badge is either wholly in sight or wholly out of it,
// never cut to its last letters at the edge of the screen or of the row of cards; so at every shape, for each card in
// the middle, of the day's packs and of those that stand in after a stone pack.
TEST(PacksWindowsLayout, AValueBadgeIsNeverCutAtTheScreensEdgeNorLaidOverTheGoods) {
  MapGame game({.offline = false});
  game.WaitUntil("the player's layer", [] {
    return !UISystemShopControl::GetInstance()
                .UISystemShopUserLayerData()
                .CurrentUserLayer_PackIDs_TriggerPack()
                .empty();
  });
  SystemShop_PermanentThreePacks& packs =
      *GameServer::GetInstance().player->systemShopProxy->systemShop_PermanentThreePacks;
  bool notified = false;
  packs.SystemStart(notified);
  int badges = 0;
  for (const bool standIns : {false, true}) {
    // The purchase is made after the first pass has closed its window, so the second pass opens
    // with it already in place.
    if (standIns) packs.BuyPackOnceTime(105);  // the stone pack's purchase puts the gold pack up for a day
    const Ptr<UIpermanentThreePacksModel> model = Make<UIpermanentThreePacksModel>();
    model->levelID = HeroicInstanceLevelID;
    UIManager::GetInstance().Open(UIDefine::UIPermanentThreePacksView, model);
    game.WaitUntil("the window",
                   [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIPermanentThreePacksView); });
    game.Wait(1);
    const Ref<platform::Node> content = game.Find("UIPermanentThreePacksView/Panel/ScrollView/Viewport/Content");
    // Width to height runs from about 1.33 (1024x768) to 2.22 (2400x1080). Only the first entry
    // names the pair type, which the others take from it.
    for (const auto [windowWidth, windowHeight] : {std::pair{1024, 640}, {1280, 720}, {1024, 768}, {2400, 1080}}) {
      platform::Screen::SetWindowSize(windowWidth, windowHeight);
      const float width = static_cast<float>(platform::Screen::Width());
      // Only the scroll view's own rectangle is wanted, since the cards inside may reach past it.
      // Clipping it to 0..width leaves the part that is on the screen.
      Box sight = BoxOf(*game.Find("UIPermanentThreePacksView/Panel/ScrollView"), false);
      sight.left = std::max(sight.left, 0.f);
      sight.right = std::min(sight.right, width);
      for (int middle = 0; middle < 3; ++middle) {
        // Going left until the arrow disappears gives every round the same starting point, so
        // `middle` taps to the right reach the intended card whatever the last round left.
        while (game.Find("UIPermanentThreePacksView/Panel/Arrow_l")->ActiveInHierarchy()) {
          game.Tap("UIPermanentThreePacksView/Panel/Arrow_l");
          game.Wait(0.6f);
        }
        for (int step = 0; step < middle; ++step) {
          game.Tap("UIPermanentThreePacksView/Panel/Arrow_r");
          game.Wait(0.6f);
        }
        game.Wait(0.4f);
        for (const Ptr<platform::Node>& card : content->Children()) {
          const Ref<platform::Node> badge = card->FindDescendant("Offset");
          // The null test on the badge comes before its use, and cards that show no badge are
          // passed over uncounted.
          if (!card->ActiveInHierarchy() || !badge || !badge->ActiveInHierarchy()) continue;
          ++badges;
          const Box box = BoxOf(*badge);
          const std::string where = card->Name() + " with card " + std::to_string(middle) + " in the middle at " +
                                    std::to_string(windowWidth) + "x" + std::to_string(windowHeight) +
                                    (standIns ? ", the stand-ins on" : "");
          // With sight 0..1000, a badge at 950..1050 is neither in nor out and fails, while one at
          // 1000..1100 counts as out because touching the edge is allowed.
          const bool inSight = box.left >= sight.left && box.right <= sight.right;
          const bool outOfSight = box.right <= sight.left || box.left >= sight.right;
          EXPECT_TRUE(inSight || outOfSight)
              << where << ": " << box.left << ".." << box.right << " in " << sight.left << ".." << sight.right;
          EXPECT_FALSE(box.Overlaps(BoxOf(*card->FindDescendant("UIBuyButton")))) << where << ": over the price";
          for (const Ptr<platform::Node>& goods : card->FindDescendant("GoodsContent")->Children()) {
            if (!goods->ActiveInHierarchy()) continue;
            const Box item = BoxOf(*goods);
            EXPECT_FALSE(box.Overlaps(item))
                << where << ": " << box.left << ".." << box.right << " x " << box.top << ".." << box.bottom << " over "
                << item.left << ".." << item.right << " x " << item.top << ".." << item.bottom;
          }
        }
      }
    }
    platform::Screen::SetWindowSize(1920, platform::Screen::kHeight);
    UIManager::GetInstance().Close(UIDefine::UIPermanentThreePacksView);
    // Without this wait the next pass could find the old window still open and measure it instead
    // of the new one.
    game.WaitUntil("the window to shut",
                   [] { return !UIManager::GetInstance().PanelIsOpen(UIDefine::UIPermanentThreePacksView); });
  }
  // The checks above run only for visible badges, so a run that met none would otherwise pass with
  // nothing checked.
  EXPECT_GT(badges, 0) << "some pack shows its value";
}

}  // namespace
}  // namespace fern
