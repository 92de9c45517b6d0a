#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "illustration/views/ui_illustration_model.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

struct Span {
  float left = 1e9f, right = -1e9f;
};

// Where a node's rect lies across the screen.
Span SpanOf(const platform::Node& node) {
  Span span;
  for (const Vec3 corner : platform::RectLayout::Of(node)->WorldCorners()) {
    const float x = UIManager::GetInstance().UICamera()->WorldToScreenPoint(corner).x;
    span.left = std::min(span.left, x);
    span.right = std::max(span.right, x);
  }
  return span;
}

struct WideView {
  std::string_view view;
  Ptr<IUIModel> model;
  std::string shrinks;             // the node that is scaled
  std::vector<std::string> edges;  // what must be in sight
};

// The check-in and the mailbox are laid out for 16:9, wider than a 4:3 screen: there the window shrinks until it and
// its close button are in sight, and at 16:9 and wider it keeps its size. The book's tabs and lists stand beside its
// frame, so the whole of it shrinks.
TEST(WindowFit, AWindowWiderThanTheScreenShrinksToShowItsEdgesAndItsCloseButton) {
  MapGame game;
  const WideView views[] = {
      {UIDefine::UICheckInView, nullptr, "Panel/img_Bg", {"Panel/img_Bg", "Panel/img_Bg/btn_Close"}},
      {UIDefine::UIMailView, nullptr, "Panel/BG", {"Panel/BG", "Panel/BG/btn_Close"}},
      {UIDefine::UIIllustrationView,
       Make<UIIllustrationModel>(),
       "Panel",
       {"Panel/Frame", "Panel/Frame/btn_Close", "Panel/LeftScrollPanel", "Panel/text_Title"}},
  };
  UIManager& manager = UIManager::GetInstance();
  for (const int width : {1440, 1920, 2400}) {
    platform::Screen::SetWindowSize(width, platform::Screen::kHeight);
    for (const WideView& wide : views) {
      manager.Open(wide.view, wide.model);
      game.Wait(0.6f);
      const Ref<platform::Node> root = manager.GetPanelView(wide.view)->Root();
      for (const std::string& part : wide.edges) {
        const Span span = SpanOf(*root->Find(part));
        EXPECT_GE(span.left, 0) << wide.view << " " << part << " at " << width;
        EXPECT_LE(span.right, width) << wide.view << " " << part << " at " << width;
      }
      const float scale = root->Find(wide.shrinks)->LocalScale().x;
      if (width == 1440) {
        EXPECT_LT(scale, 1) << wide.view;
        EXPECT_GT(scale, 0.7f) << wide.view << " stays readable";
      } else {
        EXPECT_EQ(scale, 1) << wide.view << " at " << width;
      }
      manager.Close(wide.view, true);
      game.Wait(0.3f);
    }
  }
  platform::Screen::SetWindowSize(1920, platform::Screen::kHeight);
}

// Every offer pack and the monthly card at once make the new homeland's packs column taller than the screen leaves
// room for: it shrinks from its top until its last button ends above the bottom; with two packs it keeps its size.
TEST(WindowFit, ThePacksColumnShrinksToEndAboveTheScreensBottom) {
  MapGame game;
  UIManager& manager = UIManager::GetInstance();
  const Ptr<UIBaseView> screen = manager.GetPanelView(UIDefine::UIHeroInstanceView);
  ASSERT_TRUE(screen && manager.PanelIsOpen(UIDefine::UIHeroInstanceView));
  const Ref<platform::Camera> camera = manager.UICamera();
  const auto bottomOf = [&](std::string_view button) {
    float bottom = 1e9f;
    for (const Vec3 corner : platform::RectLayout::Of(*screen->Child(button))->WorldCorners())
      bottom = std::min(bottom, camera->WorldToScreenPoint(corner).y);
    return bottom;
  };
  const char* packs[] = {"btn_PermanentThreePacks", "btn_TriggerPack_0", "btn_TriggerPack_1",    "btn_TriggerPack_2",
                         "btn_ThreeDaysValuePack",  "btn_ThreeOnePack",  "btn_SpecialOfferPack", "btn_NewMonthCard"};
  const Ref<platform::Node> column = screen->Child("Panel/Content_RM");
  for (const char* pack : packs) screen->Show(pack, false);
  screen->Show(packs[0]);
  screen->Show(packs[1]);
  game.Wait(0.2f);
  EXPECT_EQ(column->LocalScale().y, 1) << "two packs fit";
  for (const char* pack : packs) screen->Show(pack);
  game.Wait(0.2f);
  EXPECT_LT(column->LocalScale().y, 1);
  EXPECT_GT(column->LocalScale().y, 0.6f) << "still a finger's size";
  EXPECT_GE(bottomOf("btn_NewMonthCard"), 0) << "the last button is on the screen";
  for (const char* pack : packs) screen->Show(pack, false);
  game.Wait(0.2f);
  EXPECT_EQ(column->LocalScale().y, 1) << "and it grows back";
}

}  // namespace
}  // namespace fern
