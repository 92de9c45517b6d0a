#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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

struct WideWindow {
  std::string_view view;
  std::string window;
  std::string close;
};

// The check-in and the mailbox are laid out for 16:9, wider than a 4:3 screen: there the window shrinks until it and
// its close button are in sight, and at 16:9 and wider it keeps its size.
TEST(WindowFit, AWindowWiderThanTheScreenShrinksToShowItsEdgesAndItsCloseButton) {
  const WideWindow windows[] = {
      {UIDefine::UICheckInView, "Panel/img_Bg", "Panel/img_Bg/btn_Close"},
      {UIDefine::UIMailView, "Panel/BG", "Panel/BG/btn_Close"},
  };
  MapGame game;
  UIManager& views = UIManager::GetInstance();
  for (const int width : {1440, 1920, 2400}) {
    platform::Screen::SetWindowSize(width, platform::Screen::kHeight);
    for (const WideWindow& wide : windows) {
      views.Open(wide.view);
      game.Wait(0.6f);
      const Ref<platform::Node> root = views.GetPanelView(wide.view)->Root();
      const Ref<platform::Node> window = root->Find(wide.window);
      for (const std::string& part : {wide.window, wide.close}) {
        const Span span = SpanOf(*root->Find(part));
        EXPECT_GE(span.left, 0) << wide.view << " " << part << " at " << width;
        EXPECT_LE(span.right, width) << wide.view << " " << part << " at " << width;
      }
      if (width == 1440) {
        EXPECT_LT(window->LocalScale().x, 1) << wide.view;
        EXPECT_GT(window->LocalScale().x, 0.7f) << wide.view << " stays readable";
      } else {
        EXPECT_EQ(window->LocalScale(), Vec3(1)) << wide.view << " at " << width;
      }
      views.Close(wide.view, true);
      game.Wait(0.3f);
    }
  }
  platform::Screen::SetWindowSize(1920, platform::Screen::kHeight);
}

}  // namespace
}  // namespace fern
