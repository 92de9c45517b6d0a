#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/format.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

struct Box {
  std::string name;
  float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;  // on the screen, y down

  bool Overlaps(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

// What a widget covers on the screen.
Box BoxOf(const platform::Node& node) {
  Box box{.name = node.Name()};
  const auto take = [&](const platform::Node& part) {
    const platform::RectLayout* rect = platform::RectLayout::Of(part);
    if (!rect) return;
    for (const Vec3 corner : rect->WorldCorners()) {
      const Vec3 point = UIManager::GetInstance().UICamera()->WorldToScreenPoint(corner);
      const float y = static_cast<float>(platform::Screen::kHeight) - point.y;
      box.left = std::min(box.left, point.x);
      box.right = std::max(box.right, point.x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  };
  take(node);
  return box;
}

// With every button down the right-hand side showing at once, the offer packs and the monthly card among them, none
// covers another or the currency bar, at every shape from 4:3 to 21:9; the buttons and the first five packs stay on
// the screen.
TEST(MainScreenLayout, TheButtonsDownTheRightStandClearOfEachOtherAndOfTheCurrencyBarAtEveryShape) {
  MapGame game;
  game.WaitUntil("the main screen", [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIHeroInstanceView); });
  const std::vector<std::string> columns = {"Content_RB", "Content_RM", "Content_RM0"};
  std::vector<Ref<platform::Node>> buttons;
  for (const std::string& column : columns) {
    for (const Ptr<platform::Node>& child : game.Find("UIHeroInstanceView/Panel/" + column)->Children()) {
      if (!child->Name().starts_with("btn_")) continue;
      child->SetActive(true);
      buttons.push_back(child);
    }
  }
  ASSERT_GE(buttons.size(), 12u);
  for (const int width : {1440, 1920, 2400, 2520}) {
    platform::Screen::SetWindowSize(width, platform::Screen::kHeight);
    game.Wait(0.2f);
    std::vector<Box> boxes;
    for (const Ref<platform::Node>& button : buttons) boxes.push_back(BoxOf(*button));
    for (size_t a = 0; a < boxes.size(); ++a) {
      for (size_t b = a + 1; b < boxes.size(); ++b) {
        EXPECT_FALSE(boxes[a].Overlaps(boxes[b]))
            << boxes[a].name << " and " << boxes[b].name << " at " << width << ": " << boxes[a].left << ".."
            << boxes[a].right << " x " << boxes[a].top << ".." << boxes[a].bottom << " and " << boxes[b].left << ".."
            << boxes[b].right << " x " << boxes[b].top << ".." << boxes[b].bottom;
      }
    }
    for (const Ptr<platform::Node>& widget : game.Find("UIHeroCoinBarView/Panel/Content")->Children()) {
      if (!widget->ActiveSelf()) continue;
      const Box bar = BoxOf(*widget);
      for (const Box& box : boxes)
        EXPECT_FALSE(box.Overlaps(bar)) << box.name << " and " << bar.name << " at " << width;
    }
    int packsOnScreen = 0;
    for (const Box& box : boxes) {
      const bool onScreen = box.top >= 0 && box.bottom <= platform::Screen::kHeight && box.right <= width;
      if (box.name.starts_with("btn_TriggerPack") || box.name.find("Pack") != std::string::npos ||
          box.name == "btn_NewMonthCard") {
        packsOnScreen += onScreen ? 1 : 0;
      } else {
        EXPECT_TRUE(onScreen) << box.name << " at " << width;
      }
    }
    EXPECT_GE(packsOnScreen, 5) << width;
  }
}

}  // namespace
}  // namespace fern
