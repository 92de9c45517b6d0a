#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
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
#include "map/cell_proxy.h"
#include "map/global_grid.h"
#include "map/occupancy/treasure_proxy.h"
#include "platform/app/files.h"
#include "platform/draw/affine.h"
#include "platform/draw/camera.h"
#include "platform/draw/renderer.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/skeleton/skeleton_renderer.h"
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

std::string Said(const Rect& r) { return Format("{0},{1} {2}x{3}", r.x, r.y, r.width, r.height); }

// Moves the camera so that the world point is seen at that point of the screen.
void SeeAt(Vec3 world, Vec2 screen) {
  const Ref<platform::Camera> camera = platform::Camera::Main();
  const Vec3 seen = camera->ScreenToWorldPoint(Vec3(screen, 10));
  platform::Node& node = camera->GetNode();
  node.SetPosition(node.Position() + Vec3(world.x - seen.x, world.y - seen.y, 0));
}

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

// Whether the orders' gate shows among the activities' gates; none shows before their bar has loaded.
bool OrdersGateShown(Playtest& game) {
  try {
    const Ref<platform::Node> gate = game.Find("UIActivityGateView/ActivityGate_Order");
    return gate && gate->ActiveInHierarchy();
  } catch (const Error&) {
    return false;
  }
}

// A customer who stands just under the top of the screen wishes for a dish in a mark over its head, which would rest
// under the currency bar or the activities' gates and their counters. The mark comes down clear of them and stays clear
// through its whole bob, and a tap where it is drawn reaches it: the bob is a tween, which ran after the mark had been
// moved clear and so put it back under the counters on every frame.
void AWishStandsClearOfTheCountersAtTheTop(int width, int height, const char* shot) {
  platform::Screen::SetWindowSize(width, height);
  MapGame game({.dataFolder = ActivitiesRunning(), .offline = false});
  game.WaitUntil("the gates", [&] { return OrdersGateShown(game); });
  game.Wait(1);
  const Ptr<BaseSprite> customer = game.Put(20101, {2, -2});
  game.Wait(0.5f);
  constexpr int kCanOrder = 2;
  int taps = 0;
  Notify(MSG_HUD_NOTIFYHUD_ORDERFORM, true, customer->SpriteID(), kCanOrder, 117001,
         Action<>::Unowned([&taps] { ++taps; }));
  const Ptr<HUDBase> wish =
      HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(customer->SpriteID(), HUDType::IconMark_Heroic);
  ASSERT_TRUE(wish);
  const Vec2 screen = platform::Screen::Size();
  for (const float across : {0.5f, 0.6f, 0.7f, 0.8f}) {
    SeeAt(customer->TransformPos(), {screen.x * across, screen.y - 150});
    std::optional<Rect> drawn;
    for (int frame = 0; frame < 45; frame += 5) {  // one whole bob and more
      game.Frames(5);
      ASSERT_TRUE(wish->IsShowing());
      drawn = OnScreen(*wish);
      ASSERT_TRUE(drawn);
      ASSERT_EQ(ScreenPartsOver(*drawn), std::vector<std::string>{})
          << "the wish at " << Said(*drawn) << ", its customer a " << across << " of the way across";
    }
    const int before = taps;
    game.TapAt(drawn->Center());
    EXPECT_EQ(taps, before + 1) << "a tap on the wish where it is drawn, its customer a " << across << " of the way";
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

constexpr int kMoss = 23101;    // the first miner
constexpr int kGarnet = 23201;  // the second
constexpr int kGiftBubble = 10;

// The mining orders alone, running from the first morning for two hours.
std::filesystem::path OrdersRunning() {
  const std::filesystem::path folder = Files::MakeTemporaryFolder();
  const nlohmann::json activity = {{"act_id", kOrders},
                                   {"type", 6},
                                   {"line_id", kOrders * 100},
                                   {"level_id", 9998},
                                   {"anchor", kFirstMorning - 10},
                                   {"period", 7 * 24 * kHour},
                                   {"preview", 0},
                                   {"start", 0},
                                   {"reward", 2 * kHour},
                                   {"close", 3 * kHour}};
  Files::MakeFolder(folder / "services");
  Files::Write(folder / "services" / "activities.json",
               nlohmann::json{{"activities", nlohmann::json::array({activity})}}.dump());
  return folder;
}

bool Open(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

Ptr<BaseSprite> Only(int tableId) {
  const std::vector<Ptr<BaseSprite>> sprites = GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(tableId);
  if (sprites.size() != 1) throw Error(Format("{0} sprites {1} on the island", sprites.size(), tableId));
  return sprites.front();
}

// Where the sprite's pictures are seen on the screen.
Rect Seen(const BaseSprite& sprite) {
  std::optional<Rect> bounds;
  for (const auto& renderer : sprite.Graphic()->GetSceneObject()->GetComponentsInChildren<platform::Renderer>()) {
    // A figure drawn by its skeleton is where its pose stands, not the room its skeleton keeps to move in.
    const auto* skeleton = dynamic_cast<const platform::SkeletonRenderer*>(renderer.Get());
    const Rect at =
        skeleton ? platform::Affine::FromMatrix(skeleton->GetNode().LocalToWorld()).Apply(skeleton->SetupBounds())
                 : renderer->Bounds();
    bounds = bounds ? platform::Union(*bounds, at) : at;
  }
  if (!bounds) throw Error(Format("sprite {0} draws nothing", sprite.SpriteID()));
  const Ref<platform::Camera> camera = platform::Camera::Main();
  const Vec2 low = camera->WorldToScreenPoint(Vec3(bounds->Min(), 0));
  const Vec2 high = camera->WorldToScreenPoint(Vec3(bounds->Max(), 0));
  return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
}

Rect Board(int miner) {
  const Ptr<HUDBase> board =
      HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(Only(miner)->SpriteID(), HUDType::MultiIconMark_Heroic);
  if (!board || !board->IsShowing()) throw Error(Format("miner {0} shows no board", miner));
  return *OnScreen(*board);
}

std::vector<Ptr<BaseSprite>> GiftBubbles() {
  return GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kGiftBubble);
}

// The orders' gate shows, its tap opens the orders, and their close brings both miners onto the island.
void MeetTheMiners(MapGame& game) {
  game.WaitUntil("the gate", [&] { return OrdersGateShown(game); });
  game.Wait(1);
  game.Tap("UIActivityGateView/ActivityGate_Order/Btn");
  game.WaitUntil("the orders", [] { return Open(UIDefine::UIActivityOrderStartView); });
  game.Wait(1);
  game.Tap("UIActivityOrderStartView/MainPanel/CodeControl/Close");
  game.WaitUntil("the miners", [&] { return game.CountOf(kMoss) == 1 && game.CountOf(kGarnet) == 1; });
  game.Wait(3);
}

// Each miner's board stands by that miner, over, under or beside it and no further off than half its own height, so
// that a player sees whose it is.
void EachBoardStandsByItsMiner() {
  for (const int miner : {kMoss, kGarnet}) {
    const Rect board = Board(miner);
    const Rect own = Seen(*Only(miner));
    const Rect near{own.x - board.height / 2, own.y - board.height / 2, own.width + board.height,
                    own.height + board.height};
    const bool over = board.x < own.Max().x && own.x < board.Max().x;
    const bool beside = board.y < own.Max().y && own.y < board.Max().y;
    EXPECT_TRUE(near.Overlaps(board) && (over || beside))
        << "miner " << miner << "'s board at " << Said(board) << " far from it at " << Said(own);
  }
}

// A tap on the middle of each miner opens that miner's order and no other.
void EachMinerTakesItsOwnTap(MapGame& game) {
  for (const auto& [miner, name] : {std::pair{kMoss, "Miner Moss gives"}, std::pair{kGarnet, "Miner Garnet gives"}}) {
    game.TapAt(Seen(*Only(miner)).Center());
    game.WaitUntil("the miner's order", [] { return Open(UIDefine::UIActivityOrderStartView); }, 3);
    game.Wait(1);
    EXPECT_EQ(
        game.Find("UIActivityOrderStartView/MainPanel/CodeControl/Miner")->GetComponent<platform::Text>()->GetText(),
        name);
    game.Tap("UIActivityOrderStartView/MainPanel/CodeControl/Close");
    game.WaitUntil("the orders' window closes", [] { return !Open(UIDefine::UIActivityOrderStartView); });
    game.Wait(1);
  }
}

// The two miners come in side by side on the middle of the view, as on a returning player's island, where bubbles
// float: each miner's Wanted board stood over the other miner, whose tap then opened the wrong order, and over the
// bubbles, whose taps opened the miners' orders; kept clear of them all, the boards hung far over the miners, where a
// player matched a board to the wrong one. The boards stand by their miners, clear of both miners, of each other and of
// the bubbles, so that every tap reaches what it is meant for, on the visit and after a restart, when the boards come
// back after the bubbles.
TEST(HUDClearanceOnTheIsland, TheMinersBoardsStandClearOfTheMinersAndTheBubbles) {
  platform::Screen::SetWindowSize(1024, 640);
  const std::filesystem::path folder = OrdersRunning();
  InAnotherRun([&] {
    MapGame game({.dataFolder = folder, .offline = false});
    MeetTheMiners(game);
    SeeAt(Only(kGarnet)->TransformPos(), platform::Screen::Size() / 2.f);
    game.Frames(3);
    // A gift comes down where each board stands.
    for (const int miner : {kMoss, kGarnet}) {
      const Vec3 under = platform::Camera::Main()->ScreenToWorldPoint(Vec3(Board(miner).Center(), 10));
      const BubbleItem gold{.tableId = 0, .count = 5, .itemType = GameConstants::GAMEOBJECT_FIGURE_GOLD};
      Notify(MSG_DROP_BUBBLE_ITEM, kGiftBubble, std::vector<BubbleItem>{gold}, Vec3(under.x, under.y, 0));
      game.Wait(1);
    }
    game.Wait(2);
    ASSERT_EQ(GiftBubbles().size(), 2u);
    if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
      game.Shot(std::filesystem::path(shots) / "miners_boards_among_bubbles.png");
    }
    const Rect moss = Board(kMoss);
    const Rect garnet = Board(kGarnet);
    EXPECT_FALSE(moss.Overlaps(garnet)) << Said(moss) << " and " << Said(garnet);
    EachBoardStandsByItsMiner();
    for (const Ptr<BaseSprite>& bubble : GiftBubbles()) {
      const Rect seen = Seen(*bubble);
      EXPECT_FALSE(moss.Overlaps(seen)) << "Moss's board " << Said(moss) << " over a bubble at " << Said(seen);
      EXPECT_FALSE(garnet.Overlaps(seen)) << "Garnet's board " << Said(garnet) << " over a bubble at " << Said(seen);
    }
    EachMinerTakesItsOwnTap(game);
  });

  // After a restart the bubbles are on the island before the boards come back.
  MapGame game({.dataFolder = folder, .offline = false});
  game.WaitUntil("the miners and their boards", [&] {
    try {
      return Board(kMoss).width > 0 && Board(kGarnet).width > 0;
    } catch (const Error&) {
      return false;
    }
  });
  SeeAt(Only(kGarnet)->TransformPos(), platform::Screen::Size() / 2.f);
  game.Wait(2);
  if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
    game.Shot(std::filesystem::path(shots) / "miners_boards_after_a_restart.png");
  }
  EachBoardStandsByItsMiner();
  EachMinerTakesItsOwnTap(game);
  const int gold = game.Coins(GameConstants::GAMEOBJECT_FIGURE_GOLD);
  const std::vector<Ptr<BaseSprite>> bubbles = GiftBubbles();
  ASSERT_EQ(bubbles.size(), 2u);
  for (const Ptr<BaseSprite>& bubble : bubbles) {
    game.TapAt(Seen(*bubble).Center());
    game.Wait(1.5f);
    EXPECT_FALSE(Open(UIDefine::UIActivityOrderStartView)) << "a tap on a gift opened the miners' orders";
    if (Open(UIDefine::UIActivityOrderStartView)) {
      game.Tap("UIActivityOrderStartView/MainPanel/CodeControl/Close");
      game.Wait(1);
    }
  }
  game.Wait(2);
  EXPECT_EQ(GiftBubbles().size(), 0u) << "a gift was not popped";
  EXPECT_EQ(game.Coins(GameConstants::GAMEOBJECT_FIGURE_GOLD), gold + 10);
}

// A customer stands among bubbles, one of them floating over its head where its wish rests, as on a returning player's
// island: the wish went up to three of its own sizes away to stand clear of them all, and hung between two customers,
// so that nobody could tell whose it was. It stays by its customer, over the bubble if need be, and takes its tap.
// The island dragged up towards the top bar, as a player pans it, leaves the miners under the activities' gates: the
// board of the miner in front, which hangs over the miner and would rest under the gates, comes down by that miner
// rather than go off to the nearest clear place at the top, far from the miner it belongs to.
// Gifts crowd round both miners, the one where each board would rest with a guide's arrow over it, as a shop's gift
// comes down on a returning player's island: with no place by a miner clear of every bubble, a board stood over them
// where it came, across the arrow that shows the player where to tap. It keeps clear of the arrow, near its miner.
TEST(HUDClearanceOnTheIsland, AMinersBoardAmongGiftsKeepsClearOfTheirArrows) {
  platform::Screen::SetWindowSize(1024, 640);
  const std::filesystem::path folder = OrdersRunning();
  MapGame game({.dataFolder = folder, .offline = false});
  MeetTheMiners(game);
  SeeAt(Only(kGarnet)->TransformPos(), platform::Screen::Size() / 2.f);
  game.Frames(3);
  const platform::Camera& camera = *platform::Camera::Main();
  const BubbleItem gold{.tableId = 0, .count = 5, .itemType = GameConstants::GAMEOBJECT_FIGURE_GOLD};
  std::vector<int> pointed;
  for (const int miner : {kMoss, kGarnet}) {
    const Rect board = Board(miner);
    for (const Vec2 at :
         {board.Center(), board.Center() - Vec2(board.width, 0), board.Center() + Vec2(board.width, 0)}) {
      const std::vector<Ptr<BaseSprite>> before = GiftBubbles();
      const Vec3 under = camera.ScreenToWorldPoint(Vec3(at, 10));
      Notify(MSG_DROP_BUBBLE_ITEM, kGiftBubble, std::vector<BubbleItem>{gold}, Vec3(under.x, under.y, 0));
      game.Wait(0.5f);
      if (at != board.Center()) continue;
      for (const Ptr<BaseSprite>& bubble : GiftBubbles()) {
        if (std::ranges::find(before, bubble) == before.end()) pointed.push_back(bubble->SpriteID());
      }
    }
  }
  ASSERT_EQ(pointed.size(), 2u);
  for (const int bubble : pointed) {
    Notify(MSG_HUD_NOTIFYHUD_SHOW_ARROW, bubble, true, -1.0f, -1.0f, -1.0f, std::string());
  }
  game.Wait(2);
  if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
    game.Shot(std::filesystem::path(shots) / "miners_boards_among_arrows.png");
  }
  for (const int miner : {kMoss, kGarnet}) {
    const Rect board = Board(miner);
    const Vec2 seen = Seen(*Only(miner)).Center();
    EXPECT_LT(glm::distance(board.Center(), seen), 2 * (board.width + board.height))
        << "miner " << miner << "'s board " << Said(board) << " strays from its miner";
    for (const int bubble : pointed) {
      const Ptr<HUDBase> arrow = HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(bubble, HUDType::GuidanceArrow);
      ASSERT_TRUE(arrow && arrow->IsShowing());
      const Rect shown = *OnScreen(*arrow);
      EXPECT_FALSE(board.Overlaps(shown))
          << "miner " << miner << "'s board " << Said(board) << " across an arrow at " << Said(shown);
    }
  }
}

TEST(HUDClearanceOnTheIsland, AMinersBoardStaysByTheMinerUnderTheGates) {
  platform::Screen::SetWindowSize(1280, 720);
  const std::filesystem::path folder = ActivitiesRunning();
  InAnotherRun([&] {
    MapGame game({.dataFolder = folder, .offline = false});
    MeetTheMiners(game);
    const Vec2 screen = platform::Screen::Size();
    for (const float across : {0.6f, 0.7f}) {
      SCOPED_TRACE(testing::Message() << "the miners " << across << " of the way across");
      SeeAt(Only(kGarnet)->TransformPos(), Vec2(screen.x * across, screen.y * 0.82f));
      game.Wait(1);
      if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
        game.Shot(std::filesystem::path(shots) / Format("miners_under_the_gates_{0}.png", across));
      }
      const Rect board = Board(kMoss);
      const Rect own = Seen(*Only(kMoss));
      ASSERT_LT(own.y, Seen(*Only(kGarnet)).y) << "Moss stands in front";
      // It comes down by its miner, over, under or beside him and no further off than half its own height, where a
      // customer's search for ground that hides nothing behind it may have set the two miners apart.
      const Rect near{own.x - board.height / 2, own.y - board.height / 2, own.width + board.height,
                      own.height + board.height};
      const bool over = board.x < own.Max().x && own.x < board.Max().x;
      const bool beside = board.y < own.Max().y && own.y < board.Max().y;
      EXPECT_TRUE(near.Overlaps(board) && (over || beside))
          << "the board at " << Said(board) << ", its miner at " << Said(own);
      EXPECT_EQ(ScreenPartsOver(board), std::vector<std::string>{}) << "the board at " << Said(board);
      // Both boards read whole: neither lies over the other.
      EXPECT_FALSE(board.Overlaps(Board(kGarnet))) << Said(board) << " and " << Said(Board(kGarnet));
    }
  });
}

TEST(HUDClearanceOnTheIsland, AWishAmongBubblesStaysByItsCustomer) {
  platform::Screen::SetWindowSize(1280, 720);
  MapGame game({.dataFolder = OrdersRunning(), .offline = false});
  game.Wait(1);
  const Ptr<BaseSprite> customer = game.Put(20101, {2, -2});
  game.Wait(0.5f);
  SeeAt(customer->TransformPos(), platform::Screen::Size() / 2.f);
  game.Frames(3);
  constexpr int kCanOrder = 2;
  int taps = 0;
  Notify(MSG_HUD_NOTIFYHUD_ORDERFORM, true, customer->SpriteID(), kCanOrder, 117001,
         Action<>::Unowned([&taps] { ++taps; }));
  const Ptr<HUDBase> wish =
      HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(customer->SpriteID(), HUDType::IconMark_Heroic);
  ASSERT_TRUE(wish);
  game.Frames(3);
  const Rect rest = *OnScreen(*wish);
  // Which way is up on the screen: the wish rests over its customer.
  const float up = rest.Center().y > Seen(*customer).Center().y ? 1.f : -1.f;
  // A bubble where the wish rests, and a ring of them round it and above it, each a bubble's breadth further out.
  const BubbleItem gold{.tableId = 0, .count = 5, .itemType = GameConstants::GAMEOBJECT_FIGURE_GOLD};
  const float step = rest.height * 1.1f;
  for (const Vec2 by :
       {Vec2(0, 0), Vec2(-step, 0), Vec2(step, 0), Vec2(0, up * step), Vec2(-step, up * step), Vec2(step, up * step)}) {
    const Vec3 at = platform::Camera::Main()->ScreenToWorldPoint(Vec3(rest.Center() + by, 10));
    Notify(MSG_DROP_BUBBLE_ITEM, kGiftBubble, std::vector<BubbleItem>{gold}, Vec3(at.x, at.y, 0));
    game.Wait(0.3f);
  }
  game.Wait(2);
  ASSERT_EQ(GiftBubbles().size(), 6u);
  if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
    game.Shot(std::filesystem::path(shots) / "wish_among_bubbles.png");
  }
  for (int frame = 0; frame < 45; frame += 5) {  // one whole bob and more
    game.Frames(5);
    const Rect drawn = *OnScreen(*wish);
    const Rect body = Seen(*customer);
    // How far the wish's foot stands above the customer's head, and its foot above the customer's middle.
    const float gap = up > 0 ? drawn.y - body.Max().y : body.y - drawn.Max().y;
    const float overMiddle = up > 0 ? drawn.y - body.Center().y : body.Center().y - drawn.Max().y;
    EXPECT_LE(gap, drawn.height / 4) << "frame " << frame << ": the wish " << Said(drawn)
                                     << " floats away above its customer " << Said(body);
    EXPECT_GE(overMiddle, 0) << "frame " << frame << ": the wish " << Said(drawn) << " has come down over its customer "
                             << Said(body);
    EXPECT_TRUE(drawn.x < body.Max().x && body.x < drawn.Max().x)
        << "frame " << frame << ": the wish " << Said(drawn) << " stands beside its customer " << Said(body);
  }
  game.TapAt(OnScreen(*wish)->Center());
  EXPECT_EQ(taps, 1) << "a tap on the wish where it is drawn";
}

// A helper's words over the map, as the owl's "Rain is coming!", come up beside a miner whose Wanted board shows: they
// lay over the miner, whose tap then went to the words. They stand clear of the miner, and its tap opens its order.
TEST(HUDClearanceOnTheIsland, WordsBesideAMinerStandClearOfIt) {
  platform::Screen::SetWindowSize(1280, 720);
  MapGame game({.dataFolder = OrdersRunning(), .offline = false});
  MeetTheMiners(game);
  const Ptr<BaseSprite> garnet = Only(kGarnet);
  SeeAt(garnet->TransformPos(), platform::Screen::Size() / 2.f);
  game.Frames(3);
  ASSERT_GT(Board(kGarnet).width, 0);
  // Something small stands in front of the miner, on the cell below it, and speaks.
  Ptr<BaseSprite> speaker;
  for (const Cell by : {Cell(-1, -1), Cell(0, -1), Cell(-1, 0), Cell(-2, -1), Cell(-1, -2), Cell(1, -1)}) {
    try {
      speaker = game.Put(20101, garnet->Coordinate() + by);
      break;
    } catch (const Error&) {
    }
  }
  ASSERT_TRUE(speaker) << "no room in front of the miner";
  game.Wait(0.5f);
  Notify(MSG_TIPS, speaker->SpriteID(), true, std::string("Rain is coming! Merge four seedlings or flowers at once"),
         30.0f);
  game.Wait(3);  // typed out, so that the bubble stands at its full size
  const Ptr<HUDBase> words =
      HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(speaker->SpriteID(), HUDType::PureText);
  ASSERT_TRUE(words && words->IsShowing());
  if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
    game.Shot(std::filesystem::path(shots) / "words_beside_a_miner.png");
  }
  const Rect body = Seen(*garnet);
  const Rect middle{body.x + body.width / 4, body.y + body.height / 4, body.width / 2, body.height / 2};
  for (int frame = 0; frame < 30; frame += 5) {
    game.Frames(5);
    const Rect said = *OnScreen(*words);
    EXPECT_FALSE(said.Overlaps(middle)) << "frame " << frame << ": the words " << Said(said) << " over the miner "
                                        << Said(middle);
  }
  game.TapAt(middle.Center());
  game.WaitUntil("the miner's order", [] { return Open(UIDefine::UIActivityOrderStartView); }, 3);
  EXPECT_EQ(
      game.Find("UIActivityOrderStartView/MainPanel/CodeControl/Miner")->GetComponent<platform::Text>()->GetText(),
      "Miner Garnet gives");
}

// The middle half of a sprite's picture on the screen: the part of it a player looks for and taps.
Rect MiddleOf(const Rect& drawn) {
  return {drawn.x + drawn.width / 4, drawn.y + drawn.height / 4, drawn.width / 2, drawn.height / 2};
}

// A free cell of open ground near the miners whose middle is seen inside `shown`, as under a board.
std::optional<Cell> FreeCellUnder(MapGame& game, const Rect& shown, Cell near) {
  const platform::Camera& camera = *platform::Camera::Main();
  for (int dy = -5; dy <= 5; ++dy) {
    for (int dx = -5; dx <= 5; ++dx) {
      const Cell cell = near + Cell(dx, dy);
      if (game.TableIdAt(cell) != 0) continue;
      const CellProxy* ground = GameServer::GetInstance().treasureProxy->GetModel(cell);
      if (!ground || ground->State() == CellState::Null || ground->State() == CellState::Locked) continue;
      if (shown.Contains(Vec2(camera.WorldToScreenPoint(GlobalGrid::ConvertCellToWorld(cell))))) return cell;
    }
  }
  return std::nullopt;
}

// Both miners stand on the island with their boards, and a customer and the rain owl's perch wait where the boards
// rest, as the player left them: the customer without a wish to show, as the bear between two orders. The boards lay
// over them, and a tap on the bear or on the perch opened a miner's order. Then something lands where a board stands,
// as an article out of the Garden Basket: the board gave way to it for the three seconds that a new article is drawn
// in front and came back over it. The boards stand clear of the customer, the perch, each other and what came down,
// for as long as it stays, and each by its miner.
void TheMinersBoardsGiveWay(int width, int height) {
  constexpr int kBear = 116002;
  constexpr int kOwlsPerch = 61101;
  platform::Screen::SetWindowSize(width, height);
  const std::filesystem::path folder = OrdersRunning();
  InAnotherRun([&] {
    MapGame game({.dataFolder = folder, .offline = false});
    MeetTheMiners(game);
    SeeAt(Only(kGarnet)->TransformPos(), platform::Screen::Size() / 2.f);
    game.Frames(3);
    const std::optional<Cell> bearCell = FreeCellUnder(game, Board(kMoss), Only(kMoss)->Coordinate());
    ASSERT_TRUE(bearCell) << "no free cell under Moss's board " << Said(Board(kMoss));
    game.Put(kBear, *bearCell);
    game.Frames(3);
    const std::optional<Cell> perchCell = FreeCellUnder(game, Board(kGarnet), Only(kGarnet)->Coordinate());
    ASSERT_TRUE(perchCell) << "no free cell under Garnet's board " << Said(Board(kGarnet));
    game.Put(kOwlsPerch, *perchCell);
    game.Wait(1);
  });
  MapGame game({.dataFolder = folder, .offline = false});
  game.WaitUntil("the miners and their boards", [&] {
    try {
      return Board(kMoss).width > 0 && Board(kGarnet).width > 0;
    } catch (const Error&) {
      return false;
    }
  });
  SeeAt(Only(kGarnet)->TransformPos(), platform::Screen::Size() / 2.f);
  game.Wait(1);
  const Ptr<BaseSprite> bear = Only(kBear);
  const Ptr<BaseSprite> perch = Only(kOwlsPerch);
  // Between two orders, as when it has just been served.
  Notify(MSG_HUD_NOTIFYHUD_ORDERFORM, false, bear->SpriteID(), 0, 0, Action<>());
  game.Frames(3);
  const Ptr<HUDBase> wish =
      HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(bear->SpriteID(), HUDType::IconMark_Heroic);
  ASSERT_FALSE(wish && wish->IsShowing()) << "the bear still shows its wish";
  if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
    game.Shot(std::filesystem::path(shots) / Format("miners_boards_a_customer_a_perch_{0}x{1}.png", width, height));
  }
  const auto clearOfTheWaiting = [&](const std::string& when) {
    for (const int miner : {kMoss, kGarnet}) {
      for (const auto& [waiting, what] : {std::pair{bear, "the bear"}, std::pair{perch, "the owl's perch"}}) {
        EXPECT_FALSE(Board(miner).Overlaps(MiddleOf(Seen(*waiting))))
            << when << "miner " << miner << "'s board " << Said(Board(miner)) << " over " << what << " "
            << Said(Seen(*waiting));
      }
    }
    EXPECT_FALSE(Board(kMoss).Overlaps(Board(kGarnet)))
        << when << Said(Board(kMoss)) << " and " << Said(Board(kGarnet));
  };
  clearOfTheWaiting("");
  EachBoardStandsByItsMiner();

  constexpr int kSeedling = 20101;
  const std::optional<Cell> landing = FreeCellUnder(game, Board(kGarnet), Only(kGarnet)->Coordinate());
  ASSERT_TRUE(landing) << "no free cell under Garnet's board " << Said(Board(kGarnet));
  const Ptr<BaseSprite> landed = game.Put(kSeedling, *landing);
  for (int second = 1; second <= 6; ++second) {
    game.Wait(1);
    const std::string when = Format("{0} s after the seedling landed: ", second);
    for (const int miner : {kMoss, kGarnet}) {
      EXPECT_FALSE(Board(miner).Overlaps(MiddleOf(Seen(*landed))))
          << when << "miner " << miner << "'s board " << Said(Board(miner)) << " over it " << Said(Seen(*landed));
    }
    clearOfTheWaiting(when);
  }
  if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
    game.Shot(std::filesystem::path(shots) / Format("miners_boards_after_a_landing_{0}x{1}.png", width, height));
  }
  // Giving way to what the player has just been given, as to what the player reaches for, it stays near its miner.
  for (const int miner : {kMoss, kGarnet}) {
    const Rect board = Board(miner);
    EXPECT_LT(glm::distance(board.Center(), Seen(*Only(miner)).Center()), 2 * (board.width + board.height))
        << "miner " << miner << "'s board " << Said(board) << " strays from its miner";
  }
  EachMinerTakesItsOwnTap(game);
}

TEST(HUDClearanceOnTheIsland, TheMinersBoardsGiveWayToACustomerAndToWhatLandsOnASmallLaptop) {
  TheMinersBoardsGiveWay(1024, 640);
}
TEST(HUDClearanceOnTheIsland, TheMinersBoardsGiveWayToACustomerAndToWhatLandsOnAWidePhone) {
  TheMinersBoardsGiveWay(1280, 720);
}

}  // namespace
}  // namespace fern
