#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_constants.h"
#include "core/states/game_control.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "playtest/playtest.h"
#include "tests/support/console.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

struct Box {
  std::string name;
  float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;  // on the screen, y down

  bool Overlaps(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

// What a widget covers on the screen, the timer under it included.
Box BoxOf(const platform::Node& node) {
  Box box{.name = node.Name()};
  const auto take = [&](const platform::Node& part) {
    const platform::RectLayout* rect = platform::RectLayout::Of(part);
    if (!rect || !part.ActiveInHierarchy()) return;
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
  if (const Ref<platform::Node> timer = node.Find("img_TimerBg")) take(*timer);
  return box;
}

// With every button of the Old Homeland's screen showing at once, and six offer packs down its right-hand side, none
// covers another, the currency counters, the chest strip, the star tasks or the daily tasks, and each stands whole on
// the screen, at every shape from 4:3 to 21:9, and on the short windows where the buttons are drawn smaller.
TEST(HomelandLayout, EveryButtonStandsWholeAndClearOfTheOthersAtEveryShape) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  EnterByConsole(game, "9999");
  game.WaitUntil("the homeland", [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL_HOMELAND; });
  game.Wait(1.5f);
  std::vector<Ref<platform::Node>> parts;
  for (const char* column : {"Content_RU", "Content_RB"}) {
    for (const Ptr<platform::Node>& child : game.Find(std::string("UIHomelandView/Panel/") + column)->Children()) {
      if (child->Name() == "CloudMark") continue;  // shown by the cloud save alone, beside the lock
      child->SetActive(true);
      parts.push_back(child);
    }
  }
  // Six offers at once, more than a player has met, the gift pack that the mail button once covered among them.
  for (const char* offer : {"btn_Newbie", "btn_LuckyRainbow_0", "btn_MysteriousGiftPack_0", "btn_ThreeOnePack",
                            "btn_CheckInGate", "btn_MysteryJar"}) {
    const Ref<platform::Node> button = game.Find(std::string("UIHomelandView/Panel/Content_RM/") + offer);
    button->SetActive(true);
    parts.push_back(button);
  }
  ASSERT_EQ(parts.size(), 13u);
  for (const char* other : {"UIHomelandView/Panel/btn_WorldMap", "UIHomelandTaskGateView/Left/btn_homelandTask",
                            "UIEpitaphBarView/Panel/EpitaphView/EpitaphViews", "UIPlayerLevelView/LeftUp/Info",
                            "UIDailyTaskGateView/LeftUp/btn_DailyTask"}) {
    const Ref<platform::Node> part = game.Find(other);
    ASSERT_TRUE(part) << other;
    // The daily tasks' button shows once the daily tasks open for the player.
    for (Ref<platform::Node> up = part; up && !part->ActiveInHierarchy(); up = up->Parent()) up->SetActive(true);
    parts.push_back(part);
  }
  // Round the world map's button: its camp's picture, its name, the stamina beside it and the pass's bonus under it,
  // none over another; the stamina and the bonus clear of every button too.
  const std::string worldMap = "UIHomelandView/Panel/btn_WorldMap";
  const Ref<platform::Node> icon = game.Find(worldMap + "/icon");
  const Ref<platform::Node> name = game.Find(worldMap + "/Text");
  const Ref<platform::Node> stamina = game.Find(worldMap + "/img_Bg");
  const Ref<platform::Node> bonus = game.Find(worldMap + "/slider_Buff");
  ASSERT_TRUE(icon && name && stamina && bonus);
  parts.push_back(stamina);
  parts.push_back(bonus);
  const Cell windows[] = {{1440, 1080}, {1728, 1080}, {1920, 1080}, {2520, 1080},
                          {1024, 640},  {1280, 720},  {1024, 768},  {1680, 720}};
  for (const Cell window : windows) {
    platform::Screen::SetWindowSize(window.x, window.y);
    game.Wait(0.3f);
    const int width = platform::Screen::Width();
    SCOPED_TRACE(std::to_string(window.x) + "x" + std::to_string(window.y));
    bonus->SetActive(true);
    ASSERT_TRUE(stamina->ActiveInHierarchy() && bonus->ActiveInHierarchy());
    const Box round[] = {BoxOf(*icon), BoxOf(*name), BoxOf(*stamina), BoxOf(*bonus)};
    for (size_t a = 0; a < std::size(round); ++a) {
      for (size_t b = a + 1; b < std::size(round); ++b) {
        EXPECT_FALSE(round[a].Overlaps(round[b])) << "the world map's " << round[a].name << " and " << round[b].name;
      }
    }
    std::vector<Box> boxes;
    for (const Ref<platform::Node>& part : parts) boxes.push_back(BoxOf(*part));
    for (size_t a = 0; a < boxes.size(); ++a) {
      const Box& box = boxes[a];
      EXPECT_TRUE(box.left >= 0 && box.right <= static_cast<float>(width) && box.top >= 0 &&
                  box.bottom <= static_cast<float>(platform::Screen::kHeight))
          << box.name << " is cut at " << width << ": " << box.left << ".." << box.right << " x " << box.top << ".."
          << box.bottom;
      for (size_t b = a + 1; b < boxes.size(); ++b) {
        EXPECT_FALSE(box.Overlaps(boxes[b]))
            << box.name << " and " << boxes[b].name << " at " << width << ": " << box.left << ".." << box.right << " x "
            << box.top << ".." << box.bottom << " and " << boxes[b].left << ".." << boxes[b].right << " x "
            << boxes[b].top << ".." << boxes[b].bottom;
      }
    }
  }
}

}  // namespace
}  // namespace fern
