#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/errors.h"
#include "base/format.h"
#include "core/bus/message.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "hud/core/hud_base.h"
#include "hud/core/hud_type.h"
#include "hud/hud_manager.h"
#include "hud/messages.h"
#include "level/bubble_item.h"
#include "level/messages.h"
#include "map/global_grid.h"
#include "platform/app/files.h"
#include "platform/draw/affine.h"
#include "platform/draw/camera.h"
#include "platform/draw/renderer.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "sprites/base_sprite.h"
#include "sprites/graphics/sprite_graphic.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/another_run.h"
#include "tests/support/map_game.h"
#include "tests/support/widgets_on_map.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using platform::Files;

constexpr int64_t kFirstMorning = 1'767'607'200;  // when a play test's clock begins
constexpr int kHour = 3600;
constexpr int kOrders = 3601;

// The tide pools, the buffs, the fair and the mining orders, running from the first morning: their gates, with their
// counters under them, fill the top of the screen beside the currency bar, as on a returning player's island.
std::filesystem::path ActivitiesRunning() {
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  nlohmann::json activities = nlohmann::json::array();
  for (const auto& [id, type, level] : {std::tuple{3101, 1, 9101}, std::tuple{3301, 3, 9998}, std::tuple{3401, 4, 9998},
                                        std::tuple{kOrders, 6, 9998}}) {
    activities.push_back({{"act_id", id},
                          {"type", type},
                          {"line_id", id * 100},
                          {"level_id", level},
                          {"anchor", kFirstMorning - 10},
                          {"period", 7 * 24 * kHour},
                          {"preview", 0},
                          {"start", 0},
                          {"reward", 2 * kHour},
                          {"close", 3 * kHour}});
  }
  Files::MakeFolder(folder / "services");
  Files::Write(folder / "services" / "activities.json", nlohmann::json{{"activities", activities}}.dump());
  return folder;
}

std::string Said(const Rect& r) { return Format("{0},{1} {2}x{3}", r.x, r.y, r.width, r.height); }

// Moves the camera so that the world point is seen at that point of the screen.
void SeeAt(Vec3 world, Vec2 screen) {
  const Ref<platform::Camera> camera = platform::Camera::Main();
  const Vec3 seen = camera->ScreenToWorldPoint(Vec3(screen, 10));
  platform::Node& node = camera->GetNode();
  node.SetPosition(node.Position() + Vec3(world.x - seen.x, world.y - seen.y, 0));
}

// A customer who stands just under the top of the screen wishes for a dish in a mark over its head, which would rest
// under the currency bar or the activities' gates and their counters. The mark comes down clear of them, and stays
// clear as it bobs: the bob moved the whole mark up and down every frame, and so undid every move that took it down.
void AWishStandsClearOfTheCountersAtTheTop(int width, int height, const char* shot) {
  platform::Screen::SetWindowSize(width, height);
  MapGame game({.dataFolder = ActivitiesRunning(), .offline = false});
  game.WaitUntil("the gates", [&] {
    try {
      const Ref<platform::Node> gate = game.Find("UIActivityGateView/ActivityGate_Order");
      return gate && gate->ActiveInHierarchy();
    } catch (const Error&) {
      return false;
    }
  });
  game.Wait(1);
  const Ptr<BaseSprite> customer = game.Put(20101, {2, -2});
  game.Wait(0.5f);
  constexpr int kCanOrder = 2;
  Notify(MSG_HUD_NOTIFYHUD_ORDERFORM, true, customer->SpriteID(), kCanOrder, 117001, Action<>());
  const Ptr<HUDBase> wish =
      HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(customer->SpriteID(), HUDType::IconMark_Heroic);
  ASSERT_TRUE(wish);
  const Vec2 screen = platform::Screen::Size();
  for (const float across : {0.5f, 0.6f, 0.7f, 0.8f}) {
    SeeAt(customer->TransformPos(), {screen.x * across, screen.y - 150});
    for (int frame = 0; frame < 45; frame += 5) {  // one whole bob and more
      game.Frames(5);
      ASSERT_TRUE(wish->IsShowing());
      const std::optional<Rect> drawn = OnScreen(*wish);
      ASSERT_TRUE(drawn);
      ASSERT_EQ(ScreenPartsOver(*drawn), std::vector<std::string>{})
          << "the wish at " << Said(*drawn) << ", its customer a " << across << " of the way across";
    }
    if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots && across == 0.7f) {
      game.Shot(std::filesystem::path(shots) / shot);
    }
  }
}

TEST(HUDClearanceOnTheIsland, AWishUnderTheTopBarStandsClearOfItsCountersOnALaptop) {
  AWishStandsClearOfTheCountersAtTheTop(1280, 720, "wish_under_the_top_1280.png");
}
TEST(HUDClearanceOnTheIsland, AWishUnderTheTopBarStandsClearOfItsCountersOnASmallLaptop) {
  AWishStandsClearOfTheCountersAtTheTop(1024, 640, "wish_under_the_top_1024.png");
}
TEST(HUDClearanceOnTheIsland, AWishUnderTheTopBarStandsClearOfItsCountersOnAWidePhone) {
  AWishStandsClearOfTheCountersAtTheTop(2520, 1080, "wish_under_the_top_21x9.png");
}

}  // namespace
}  // namespace fern
