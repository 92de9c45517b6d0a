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

}  // namespace
}  // namespace fern
