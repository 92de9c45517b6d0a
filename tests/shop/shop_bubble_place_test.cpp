/*
 * Opens the shop at five window sizes, announces a purchase by message, and compares where the
 * bubble and its note come to rest with the shop's own parts and the counters. BoxOf turns a
 * node's corners into a rectangle on the screen, ActiveChildren does so for the active children of
 * a node, and Box::Overlaps compares two such rectangles. Each round shuts the shop and waits for
 * the bubble to go before the next size, because the open views and the screen size outlast a
 * round.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "shop/messages.h"
#include "shop/shop_bubble_data.h"
#include "shop/views/ui_shop_model_new.h"
#include "shop/views/ui_shop_view_new.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

struct Box {
  std::string name;
  // The edges start inside out, so that the first corner replaces all four through min and max. A
  // box that never gets a corner stays so and overlaps nothing on the screen: its left of 1e9 is
  // not below a real right edge.
  float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;  // on the screen, y down

  bool Overlaps(const Box& other) const {
    // The comparisons are strict, so boxes may touch: one that ends at 100 and one that starts at
    // 100 do not overlap.
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

std::ostream& operator<<(std::ostream& out, const Box& box) {
  return out << box.name << " " << box.left << ".." << box.right << " x " << box.top << ".." << box.bottom;
}

// What a piece of the interface covers on the screen.
Box BoxOf(const platform::Node& node) {
  Box box{.name = node.Name()};
  const platform::RectLayout* rect = platform::RectLayout::Of(node);
  if (!rect) return box;
  for (const Vec3 corner : rect->WorldCorners()) {
    const Vec3 point = UIManager::GetInstance().UICamera()->WorldToScreenPoint(corner);
    // The camera's y grows upwards and Box's downwards, so it is turned over: a point at kHeight
    // becomes 0, the top edge.
    const float y = static_cast<float>(platform::Screen::kHeight) - point.y;
    box.left = std::min(box.left, point.x);
    box.right = std::max(box.right, point.x);
    box.top = std::min(box.top, y);
    box.bottom = std::max(box.bottom, y);
  }
  return box;
}

std::vector<Box> ActiveChildren(const Ref<platform::Node>& parent) {
  std::vector<Box> boxes;
  // A missing parent gives an empty list, over which a caller's loop would check nothing; the test
  // therefore asks for at least two tabs before it compares them.
  if (!parent) return boxes;
  for (const Ptr<platform::Node>& child : parent->Children()) {
    if (child->ActiveInHierarchy()) boxes.push_back(BoxOf(*child));
  }
  return boxes;
}

// Goods just bought gather in their bubble inside the shop's window, where it covers neither the window's close
// cross, its tabs, the goods' cards nor the counters behind the window, on small laptop windows and on phones.
TEST(ShopBubblePlace, TheBoughtGoodsBubbleCoversNeitherTheCloseTheTabsTheCardsNorTheCounters) {
  MapGame game;
  game.WaitUntil("the main screen", [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIHeroInstanceView); });
  UIManager& views = UIManager::GetInstance();
  for (const auto [windowWidth, windowHeight] :
       {std::pair{1024, 640}, {1024, 768}, {1280, 720}, {1920, 1080}, {2520, 1080}}) {
    platform::Screen::SetWindowSize(windowWidth, windowHeight);
    const std::string size = std::to_string(windowWidth) + "x" + std::to_string(windowHeight);
    game.Wait(0.2f);
    auto model = Make<UIShopModel_new>();
    model->ShopTab_FirstShow = ShopTabType::HeroicSpecialGoodsTab;
    views.Open(UIDefine::UIShopView_new, model);
    game.WaitUntil("the shop", [&] { return views.PanelIsOpen(UIDefine::UIShopView_new); });
    game.Wait(2.5f);
    const auto shop = views.GetPanelView(UIDefine::UIShopView_new).As<UIShopView_new>();
    ASSERT_TRUE(shop);
    // Both positions come from the open shop view, so the message can be sent only once that view
    // exists and has its layout for this size.
    Notify(MSG_SHOP_BUBBLE_WITH_DATA, ShopBubbleData{.uIShopBubbleType = UIShopBubbleType::SPRITE,
                                                     .id = 20703,
                                                     .itemType = 1,
                                                     .count = 1,
                                                     .toLevelId = -1,
                                                     .bubbleUIPos = shop->GetBubblePosition(),
                                                     .itemUIPos = shop->GetViewCenterPosition()});
    game.Wait(2);
    const Ref<platform::Node> icon = game.Find("UIShopBubbleView/Panel/Bubble/Icon");
    ASSERT_TRUE(icon) << size;
    // Measured at rest, this box is also what the wait after the shop shuts compares with to tell
    // that the bubble has moved.
    const Box bubble = BoxOf(*icon);

    const Box close = BoxOf(*game.Find("UIShopView_new/Panel/Bg/btn_Close"));
    EXPECT_FALSE(bubble.Overlaps(close)) << bubble << " on " << close << " at " << size;
    const std::vector<Box> tabs = ActiveChildren(game.Find("UIShopView_new/Panel/Bg/TabBar"));
    EXPECT_GE(tabs.size(), 2u) << size;
    for (const Box& tab : tabs) EXPECT_FALSE(bubble.Overlaps(tab)) << bubble << " on " << tab << " at " << size;
    const Box pages = BoxOf(*game.Find("UIShopView_new/Panel/Bg/Pages"));
    // With y growing downwards, a bottom no greater than the cards' top puts the bubble wholly
    // above them.
    EXPECT_LE(bubble.bottom, pages.top) << bubble << " reaches down to the cards at " << size;
    const Box window = BoxOf(*game.Find("UIShopView_new/Panel/Bg"));
    // The limit above is the screen's edge, not the window's: the bubble may stand higher than the
    // window's top but may not be cut off.
    EXPECT_GE(bubble.top, 0) << bubble << " at " << size;
    EXPECT_LE(bubble.right, window.right) << bubble << " at " << size;
    for (const Box& counter : ActiveChildren(game.Find("UIHeroCoinBarView/Panel/Content")))
      EXPECT_FALSE(bubble.Overlaps(counter)) << bubble << " on " << counter << " at " << size;
    // Under it, the note that it waits for the shop to close, as clear of the close, the tabs and the cards.
    const Ref<platform::Node> noteNode = game.Find("UIShopBubbleView/Panel/Bubble/Note");
    ASSERT_TRUE(noteNode && noteNode->ActiveInHierarchy()) << size;
    EXPECT_EQ(game.Find("UIShopBubbleView/Panel/Bubble/Note/text_Note")->GetComponent<platform::Text>()->GetText(),
              "Lands when you close this");
    const Box note = BoxOf(*noteNode);
    EXPECT_FALSE(note.Overlaps(close)) << note << " on " << close << " at " << size;
    for (const Box& tab : tabs) EXPECT_FALSE(note.Overlaps(tab)) << note << " on " << tab << " at " << size;
    EXPECT_LE(note.bottom, pages.top) << note << " reaches down to the cards at " << size;
    EXPECT_LE(note.right, window.right) << note << " at " << size;

    // The shop shut, the bubble sets off for the map, and its note goes with the waiting.
    views.Close(UIDefine::UIShopView_new);
    game.WaitUntil("the shop shut", [&] { return !views.PanelIsOpen(UIDefine::UIShopView_new); });
    game.WaitUntil("the bubble sets off", [&] {
      const Ref<platform::Node> moving = game.Find("UIShopBubbleView/Panel/Bubble/Icon");
      // Any change of the top edge counts as setting off. A missing icon ends the wait too, as
      // there is then nothing left to watch.
      return !moving || BoxOf(*moving).top != bubble.top;
    });
    // The note may be gone along with its bubble by now, which is as good as hidden.
    if (const Ref<platform::Node> leaving = game.Find("UIShopBubbleView/Panel/Bubble/Note"))
      EXPECT_FALSE(leaving->ActiveInHierarchy()) << "the note goes on with the bubble that left at " << size;
    // Waiting until the view has closed keeps this round's bubble out of the next round's
    // measurements.
    game.WaitUntil("the bubble landed", [&] { return !views.PanelIsOpen(UIDefine::UIShopBubbleView); });
    game.Wait(0.5f);
  }
  // The size is set through a static call and would stay at the last pair, 2520 wide, for tests
  // that run later in the same process.
  platform::Screen::SetWindowSize(1920, platform::Screen::kHeight);
}

}  // namespace
}  // namespace fern
