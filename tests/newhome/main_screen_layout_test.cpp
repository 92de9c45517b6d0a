#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/format.h"
#include "core/game_constants.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/fit_small_screen.h"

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
// covers another or the currency bar, nor does a pack's countdown run into another button, at every shape from 4:3 to
// 21:9; the buttons and the first five packs stay on the screen.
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
  // Phone screens, and the small laptop windows of 16:10 and 4:3, by their pixels.
  for (const auto [windowWidth, windowHeight] :
       {std::pair{1440, 1080}, {1920, 1080}, {2400, 1080}, {2520, 1080}, {1024, 640}, {1024, 768}}) {
    platform::Screen::SetWindowSize(windowWidth, windowHeight);
    const int width = platform::Screen::Width();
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
    // A pack's countdown hangs below its button; it must not run into the button or the countdown below.
    for (size_t owner = 0; owner < buttons.size(); ++owner) {
      const Ref<platform::Node> timer = buttons[owner]->Find("img_TimerBg");
      if (!timer) continue;
      const Box countdown = BoxOf(*timer);
      for (size_t other = 0; other < buttons.size(); ++other) {
        if (other == owner) continue;
        EXPECT_FALSE(countdown.Overlaps(boxes[other]))
            << boxes[owner].name << "'s countdown and " << boxes[other].name << " at " << width << ": " << countdown.top
            << ".." << countdown.bottom << " and " << boxes[other].top << ".." << boxes[other].bottom;
        const Ref<platform::Node> otherTimer = buttons[other]->Find("img_TimerBg");
        if (other > owner && otherTimer) {
          EXPECT_FALSE(countdown.Overlaps(BoxOf(*otherTimer)))
              << boxes[owner].name << "'s countdown and " << boxes[other].name << "'s at " << width;
        }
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
  platform::Screen::SetWindowSize(1920, platform::Screen::kHeight);
}

// Down the left of the island, the column of tasks (three rows with their counts, as many as it shows), the pass's
// ticket with its timer, the daily tasks' gift with its count and the details bar's button stand clear of each other
// and whole on the screen, at every shape from 4:3 to 21:9 and on the small laptop windows: each is a screen of its
// own, so nothing but their places keeps them apart.
TEST(MainScreenLayout, TheTasksThePassAndTheDailyGiftDownTheLeftStandClearOfEachOtherAtEveryShape) {
  MapGame game({.files = {{"tables/table_system_open/pass.csv", "id,OpenExpression,ConditionOpen0\n220,0,0\n"}},
                .offline = false});
  UIManager& views = UIManager::GetInstance();
  game.WaitUntil("the main screen", [&] { return views.PanelIsOpen(UIDefine::UIHeroInstanceView); });
  game.WaitUntil("the pass's ticket", [&] {
    return views.PanelIsOpen(UIDefine::UIPassGateView) &&
           !game.Find("UIPassGateView/Panel/Content")->Children().empty();
  });
  std::vector<Ref<platform::Node>> parts;
  for (const char* part : {"UINewHomeTaskItemGateView/Panel/Left", "UIDailyTaskGateView/Panel/LeftUp/btn_DailyTask",
                           "UIDailyTaskGateView/Panel/LeftUp/btn_DailyTask/Img_Bg", "UIDetailsBarView/btn_Flex"}) {
    const Ref<platform::Node> node = game.Find(part);
    ASSERT_TRUE(node) << part;
    for (Ref<platform::Node> up = node; up && !node->ActiveInHierarchy(); up = up->Parent()) up->SetActive(true);
    parts.push_back(node);
  }
  parts.push_back(game.Find("UIPassGateView/Panel/Content")->Children().front());
  parts.push_back(game.Find("UIPassGateView/TimeBg"));
  const auto together = [](const Box& a, const Box& b) {  // a count on its gift, a timer on its ticket
    return (a.name == "btn_DailyTask" && b.name == "Img_Bg") || (a.name.starts_with("PassGate") && b.name == "TimeBg");
  };
  for (const auto [windowWidth, windowHeight] : {std::pair{1440, 1080},
                                                 {1920, 1080},
                                                 {2400, 1080},
                                                 {2520, 1080},
                                                 {1024, 640},
                                                 {1024, 768},
                                                 {1280, 720},
                                                 {1680, 720}}) {
    platform::Screen::SetWindowSize(windowWidth, windowHeight);
    const int width = platform::Screen::Width();
    game.Wait(0.2f);
    const std::string where = Format("{0}x{1}", windowWidth, windowHeight);
    std::vector<Box> boxes;
    for (const Ref<platform::Node>& part : parts) boxes.push_back(BoxOf(*part));
    for (size_t a = 0; a < boxes.size(); ++a) {
      EXPECT_TRUE(boxes[a].left >= 0 && boxes[a].top >= 0 && boxes[a].bottom <= platform::Screen::kHeight &&
                  boxes[a].right <= width)
          << boxes[a].name << " is cut at " << where;
      for (size_t b = a + 1; b < boxes.size(); ++b) {
        if (together(boxes[a], boxes[b])) continue;
        EXPECT_FALSE(boxes[a].Overlaps(boxes[b]))
            << boxes[a].name << " and " << boxes[b].name << " at " << where << ": " << boxes[a].left << ".."
            << boxes[a].right << " x " << boxes[a].top << ".." << boxes[a].bottom << " and " << boxes[b].left << ".."
            << boxes[b].right << " x " << boxes[b].top << ".." << boxes[b].bottom;
      }
    }
  }
  platform::Screen::SetWindowSize(1920, platform::Screen::kHeight);
}

// On a short window or a narrow screen the buttons and bars over the map are drawn smaller, so that more of the map
// shows between them, and still stand at the screen's edges, where a finger finds them and they answer it.
TEST(MainScreenLayout, OnASmallWindowTheButtonsOverTheMapShrinkTowardsTheScreensEdges) {
  MapGame game;
  game.WaitUntil("the main screen", [] { return UIManager::GetInstance().PanelIsOpen(UIDefine::UIHeroInstanceView); });
  // The corner button at the bottom right, and the currency bar along the top.
  const std::vector<std::string> parts = {"UIHeroInstanceView/Panel/Content_RB/btn_Lock",
                                          "UIHeroCoinBarView/Panel/Content"};
  const auto measure = [&](int windowWidth, int windowHeight) {
    platform::Screen::SetWindowSize(windowWidth, windowHeight);
    game.Wait(0.2f);
    std::vector<Box> boxes;
    for (const std::string& part : parts) boxes.push_back(BoxOf(*game.Find(part)));
    return boxes;
  };
  const std::vector<Box> full = measure(1920, 1080);
  for (const auto [windowWidth, windowHeight, largest] :
       {std::tuple{1024, 640, 0.8f}, {1024, 768, 0.8f}, {1280, 720, 0.85f}, {1440, 1080, 0.9f}}) {
    const std::vector<Box> small = measure(windowWidth, windowHeight);
    const float width = static_cast<float>(platform::Screen::Width());
    for (size_t i = 0; i < parts.size(); ++i) {
      const std::string where = Format("{0} at {1}x{2}", parts[i], windowWidth, windowHeight);
      EXPECT_LE(small[i].right - small[i].left, (full[i].right - full[i].left) * largest) << where;
      EXPECT_LE(small[i].bottom - small[i].top, (full[i].bottom - full[i].top) * largest) << where;
      // It stands no further from the edges nearest to it than its size allows.
      const bool right = 1920 - full[i].right < full[i].left;
      const bool bottom = 1080 - full[i].bottom < full[i].top;
      const float across = right ? 1920 - full[i].right : full[i].left;
      const float down = bottom ? 1080 - full[i].bottom : full[i].top;
      EXPECT_LE(right ? width - small[i].right : small[i].left, std::max(1.f, across * largest)) << where;
      EXPECT_LE(bottom ? platform::Screen::kHeight - small[i].bottom : small[i].top, std::max(1.f, down * largest))
          << where;
      EXPECT_GE(small[i].left, 0) << where;
      EXPECT_GE(small[i].top, 0) << where;
    }
  }
  // At the smallest the lock still takes the tap.
  measure(1024, 640);
  const bool locked = GameConstants::LockMap();
  game.Tap("UIHeroInstanceView/Panel/Content_RB/btn_Lock");
  game.Wait(0.2f);
  EXPECT_NE(GameConstants::LockMap(), locked);
  platform::Screen::SetWindowSize(1920, platform::Screen::kHeight);
}

TEST(MainScreenLayout, TheButtonsOverTheMapAreDrawnSmallerOnShortWindowsAndNarrowScreens) {
  struct Case {
    float windowHeight, screenWidth, scale;
  };
  for (const Case& c : {Case{1080, 1920, 1},
                        {1080, 2520, 1},
                        {1440, 2400, 1},
                        {1080, 1440, 0.88f},
                        {640, 1728, 0.78f},
                        {480, 1920, 0.78f},
                        {768, 1440, 0.78f},
                        {720, 1920, 0.82f}}) {
    EXPECT_NEAR(FitSmallScreen::ScaleFor(c.windowHeight, c.screenWidth), c.scale, 0.005f)
        << c.windowHeight << " high, " << c.screenWidth << " wide";
  }
}

}  // namespace
}  // namespace fern
