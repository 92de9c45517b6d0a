#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/format.h"
#include "checkin_mail/mail_post_controller.h"
#include "config/localization.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "core/states/game_control.h"
#include "level/bubble_item.h"
#include "level/level_persistent_controller.h"
#include "level/level_persistent_data.h"
#include "level/messages.h"
#include "map/cell_state.h"
#include "map/global_grid.h"
#include "map/map_transfer.h"
#include "map/search/place_sight.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "persistence/levels/level_cache_manager.h"
#include "platform/app/files.h"
#include "platform/draw/affine.h"
#include "platform/draw/camera.h"
#include "platform/draw/renderer.h"
#include "platform/draw/screen.h"
#include "platform/input/hit_test.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/skeleton/skeleton_renderer.h"
#include "playtest/playtest.h"
#include "specials/bubbles/bubble_article.h"
#include "specials/bubbles/bubble_item_data.h"
#include "specials/bubbles/bubble_landing.h"
#include "specials/bubbles/messages.h"
#include "sprites/base_sprite.h"
#include "sprites/data/bubble_sprite_data.h"
#include "sprites/data/sprite_archive_data.h"
#include "sprites/graphics/sprite_child.h"
#include "sprites/graphics/sprite_graphic.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/another_run.h"
#include "tests/support/bubbles_in_sight.h"
#include "tests/support/error_log.h"
#include "tests/support/map_game.h"
#include "tests/support/map_queries.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/overlays/ui_animation_input.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kBubble = 1;
constexpr int kSuperBubble = 13;
constexpr int kSprig = 20102;

BubbleItem Article(int tableId, int count = 1) {
  return {.tableId = tableId, .count = count, .itemType = GAMEOBJECT_SPRITE_ARTICLE, .articleState = 1};
}

BubbleItem Gold(int amount) { return {.tableId = 0, .count = amount, .itemType = GAMEOBJECT_FIGURE_GOLD}; }

void DropBubble(std::vector<BubbleItem> items, Cell at) {
  Notify(MSG_DROP_BUBBLE_ITEM, kBubble, std::move(items), GlobalGrid::ConvertCellToWorld(at));
}

const StorageList<Ptr<BubbleSpriteData>>& SavedBubbles() {
  return GameServer::GetInstance().levelPersist->heroic()->data->spriteArchiveData->BubbleDataList;
}

Cell CellOf(int tableId) {
  const Ptr<BaseSprite> sprite = GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(tableId).front();
  return GlobalGrid::ConvertWorldToCell(sprite->Position());
}

TEST(BubblesInPlay, ATapPopsABubbleIntoWhatItHoldsOnceThoughTappedTwice) {
  MapGame game;
  ErrorLog errors;
  const int gold = game.Coins(GAMEOBJECT_FIGURE_GOLD);
  DropBubble({Article(kSprig), Gold(5)}, {0, 1});
  game.Wait(1);
  ASSERT_EQ(game.CountOf(kBubble), 1);
  const Cell at = CellOf(kBubble);
  game.Tap(at);
  game.Tap(at);
  game.Settle();
  EXPECT_EQ(game.CountOf(kBubble), 0);
  EXPECT_EQ(game.CountOf(kSprig), 1);
  EXPECT_EQ(game.Coins(GAMEOBJECT_FIGURE_GOLD), gold + 5);
  EXPECT_TRUE(SavedBubbles().empty());
  EXPECT_EQ(errors.text, "");
}

TEST(BubblesInPlay, BubblesOverTheLimitWaitInTheSaveAndComeOneByOneAsOthersPop) {
  MapGame game({.rows = {{"table_baseconfig", "id,Parameter1\n515,2"}}});
  for (int x : {-1, 0, 1}) DropBubble({Article(kSprig)}, {x, 1});
  game.Wait(1);
  EXPECT_EQ(game.CountOf(kBubble), 2);
  ASSERT_EQ(SavedBubbles().size(), 3u);
  EXPECT_EQ(std::ranges::count_if(SavedBubbles(), [](const auto& bubble) { return !bubble->IsCreate; }), 1);

  game.Tap(CellOf(kBubble));
  game.Settle();
  EXPECT_EQ(game.CountOf(kSprig), 1);
  EXPECT_EQ(game.CountOf(kBubble), 2);
  EXPECT_EQ(SavedBubbles().size(), 2u);
}

// A home level's awards come in bubbles at the middle of the view, which may lie over the clouds; there they show
// above the clouds, and each of two that stand one over the other opens at a tap.
TEST(BubblesInPlay, TwoAwardBubblesOverTheCloudsEachOpenAtATap) {
  constexpr int kAwardBubble = 10;
  constexpr Cell kUnderTheClouds{-2, -12};
  Playtest game;
  ErrorLog errors;
  game.Start();
  ASSERT_FALSE(GameServer::GetInstance().mapProxy->IsState(kUnderTheClouds, CellState::Normal));
  const int level = GameServer::GetInstance().mapProxy->LevelId();
  for (const float offset : {0.3f, 0.6f}) {
    BubbleItem item = Article(kSprig);
    item.toLevelId = level;
    Notify(MSG_DROP_BUBBLE_ITEM, kAwardBubble, std::vector<BubbleItem>{item},
           GlobalGrid::ConvertCellToWorld(kUnderTheClouds) + Vec3(offset, 0, 0));
  }
  game.Wait(2);
  const auto bubbles = [] {
    return GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kAwardBubble).size();
  };
  ASSERT_EQ(bubbles(), 2u);
  Notify(MSG_CAMERA_FOCUS_POSITION, GlobalGrid::ConvertCellToWorld(kUnderTheClouds), true, false);
  game.Wait(1);
  for (size_t left : {1u, 0u}) {
    game.Tap(CellOf(kAwardBubble));
    game.Wait(2);
    EXPECT_EQ(bubbles(), left);
  }
  EXPECT_EQ(GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kSprig).size(), 2u);
  EXPECT_EQ(errors.text, "");
}

// A quit right after the tap, before anything has played, keeps what was given, and the bubble does not come back.
TEST(BubblesInPlay, ABubbleOutlivesARestartAndPaysOnceWhenTheGameQuitsAsItPops) {
  const MapSetup setup{.dataFolder = platform::Files::MakeTemporaryFolder()};
  InAnotherRun([&] {
    MapGame game(setup);
    DropBubble({Article(kSprig)}, {0, 1});
    game.Wait(1);
  });
  InAnotherRun([&] {
    MapGame game(setup);
    ASSERT_EQ(game.CountOf(kBubble), 1);
    game.Tap(CellOf(kBubble));
    game.Frames(1);
  });
  MapGame game(setup);
  game.Settle();
  EXPECT_EQ(game.CountOf(kBubble), 0);
  EXPECT_EQ(game.CountOf(kSprig), 1);
}

// Earlier builds let an overflow pile into a bubble with no amount of its own. Such a bubble, saved in an earlier run,
// pops what else it holds, and a pile that kept its record still stands worth what it held, but the one that lost its
// amount stands nowhere worth -1: it is left out.
TEST(BubblesInPlay, AnOldBubblesPileWithoutItsAmountIsLeftOutWhenItPops) {
  constexpr int kGoldPile = 10101;
  const MapSetup setup{.dataFolder = platform::Files::MakeTemporaryFolder()};
  InAnotherRun([&] {
    MapGame game(setup);
    const Ptr<BubbleSpriteData> record = Make<BubbleSpriteData>();
    record->SetDataValue(kBubble, GlobalGrid::ConvertCellToWorld({0, 1}), true);
    const auto item = [&](int tableId, int price, Ptr<NormalArticleData> kept) {
      const Ptr<BubbleItemData> data = Make<BubbleItemData>();
      data->SetData(GAMEOBJECT_SPRITE_ARTICLE, tableId, 1, 1, 0, price);
      data->ArticleData = std::move(kept);
      record->AddData(data);
    };
    item(kSprig, -1, nullptr);
    item(kGoldPile, -1, nullptr);
    const Ptr<NormalArticleData> whole = Make<NormalArticleData>();
    whole->coin = 40;
    whole->treasureCost = 40;
    item(kGoldPile, -1, whole);
    Notify(MSG_CREATE_SPRITE, record, nullptr);
    game.Wait(1);
    ASSERT_EQ(game.CountOf(kBubble), 1);
  });
  MapGame game(setup);
  ASSERT_EQ(game.CountOf(kBubble), 1);
  game.Tap(CellOf(kBubble));
  game.Settle();
  EXPECT_EQ(game.CountOf(kBubble), 0);
  EXPECT_EQ(game.CountOf(kSprig), 1);
  std::vector<int> piles;
  for (const Ptr<NormalArticle>& pile : GameServer::GetInstance().spriteProxy->GetSprites<NormalArticle>(kGoldPile)) {
    piles.push_back(pile->ArticleData().coin);
  }
  EXPECT_EQ(piles, std::vector<int>{40});
}

// Earlier builds left bubbles in the clouds at the map's edge and one over another. Brought back by a save, such a
// bubble comes to open ground clear of the clouds, apart from the others; one that stood well stays where it was.
TEST(BubblesInPlay, ABubbleASaveBringsBackInTheCloudsOrUnderAnotherComesWithinReach) {
  constexpr int kAwardBubble = 10;
  constexpr Cell kUnderTheClouds{-2, -12};
  const auto bubbles = [] {
    std::vector<Vec3> at;
    for (const Ptr<BaseSprite>& bubble : GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kAwardBubble))
      at.push_back(bubble->Position());
    return at;
  };
  const auto nearTheClouds = [](Vec3 at) {
    const Cell cell = GlobalGrid::ConvertWorldToCell(at);
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (GameServer::GetInstance().mapProxy->IsState(cell + Cell(dx, dy), CellState::Locked)) return true;
      }
    }
    return false;
  };
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    const Cell open = FreeRowStart(5);
    const Vec3 left = GlobalGrid::ConvertCellToWorld(open), right = GlobalGrid::ConvertCellToWorld(open + Cell(4, 0));
    ASSERT_FALSE(nearTheClouds(left) || nearTheClouds(right));
    const int level = GameServer::GetInstance().mapProxy->LevelId();
    BubbleItem item = Article(kSprig);
    item.toLevelId = level;
    for (const Vec3 at : {GlobalGrid::ConvertCellToWorld(kUnderTheClouds), left, left + Vec3(0.1f, 0, 0), right}) {
      Notify(MSG_DROP_BUBBLE_ITEM, kAwardBubble, std::vector<BubbleItem>{item}, at);
    }
    game.Wait(2);
    std::vector<Vec3> at = bubbles();
    ASSERT_EQ(at.size(), 4u);
    ASSERT_EQ(std::ranges::count_if(at, nearTheClouds), 1) << "put down where they were dropped";
  });
  Playtest game({.dataFolder = folder});
  ErrorLog errors;
  game.Start();
  game.Wait(1);
  const std::vector<Vec3> at = bubbles();
  ASSERT_EQ(at.size(), 4u);
  const Cell open = FreeRowStart(5);
  // The lone one stays where it stood, unless a button of the opening view lies over it: the island's Monthly Cards
  // does at a wide window, and it comes out from under it.
  const Vec3 lone = GlobalGrid::ConvertCellToWorld(open + Cell(4, 0));
  const auto underAButton = [&](Vec3 point) {
    const Rect drawn = BubbleLanding::Drawn(kAwardBubble, point);
    const Vec2 low(platform::Camera::Main()->WorldToScreenPoint(Vec3(drawn.Min(), 0)));
    const Vec2 high(platform::Camera::Main()->WorldToScreenPoint(Vec3(drawn.Max(), 0)));
    for (int i = 0; i < 5; ++i) {
      for (int j = 0; j < 5; ++j) {
        const Vec2 point = low + (high - low) * Vec2(0.1f + 0.2f * i, 0.1f + 0.2f * j);
        if (std::ranges::any_of(platform::HitTestAll(point), [](const platform::Hit& hit) { return hit.isWidget; }))
          return true;
      }
    }
    return false;
  };
  EXPECT_EQ(std::ranges::count(at, lone), underAButton(lone) ? 0 : 1) << "the lone one stays, clear of the buttons";
  for (const Vec3 bubble : at) EXPECT_FALSE(underAButton(bubble)) << Format("{0} {1}", bubble.x, bubble.y);
  const Vec3 left = GlobalGrid::ConvertCellToWorld(open);
  EXPECT_EQ(std::ranges::count(at, left) + std::ranges::count(at, left + Vec3(0.1f, 0, 0)), 1)
      << "one of the two stays";
  std::vector<Cell> cells;
  for (const Vec3 bubble : at) {
    EXPECT_FALSE(nearTheClouds(bubble)) << Format("{0} {1}", bubble.x, bubble.y);
    cells.push_back(GlobalGrid::ConvertWorldToCell(bubble));
  }
  std::ranges::sort(cells, [](Cell a, Cell b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  EXPECT_EQ(std::ranges::adjacent_find(cells), cells.end()) << "each on a cell of its own";
  for (size_t left = at.size(); left > 0; --left) {
    game.Tap(GlobalGrid::ConvertWorldToCell(bubbles().front()));
    game.Wait(2);
    EXPECT_EQ(bubbles().size(), left - 1);
  }
  EXPECT_EQ(errors.text, "");
}

TEST(BubblesInPlay, SuperBubblesAreBornThreeSecondsApartWithTheCameraOnEachAndPopByThemselves) {
  MapGame game;
  ErrorLog errors;
  std::vector<Vec3> focused;
  Object listener;
  AddEventListener(MSG_CAMERA_FOCUS_POSITION, {&listener, [&](Vec3 where, bool, bool) { focused.push_back(where); }});
  for (int i = 0; i < 3; ++i) {
    DropEntityData drop(-1, -1, Cell(0, 0), -1, -1);
    drop.DropItem(GAMEOBJECT_SPRITE_ARTICLE, kSprig, 1);
    drop.DropState(DropPlaceType::STANDARD, ARTICLE_STATE_BUBBLE);
    drop.bubbleId = kSuperBubble;
    Notify(MSG_DROP_BUBBLE_SUPER, drop);
  }
  game.Wait(1);
  EXPECT_EQ(focused.size(), 1u);
  game.Wait(3);
  EXPECT_EQ(focused.size(), 2u);
  game.Wait(3);
  EXPECT_EQ(focused.size(), 3u);
  game.Wait(10);
  EXPECT_EQ(game.CountOf(kSprig), 3);
  EXPECT_EQ(game.CountOf(kSuperBubble), 0);
  EXPECT_EQ(errors.text, "");
}

// The developers' key gives a free super bubble only in a debug build.
TEST(BubblesInPlay, TheKeyForATestBubbleDoesNothingOutsideTheDebugModel) {
  MapGame game({.rows = {{"table_sprite", "id\n10006"}, {"table_article", "id,Image\n10006,article_20101"}}});
  ASSERT_FALSE(DEBUG_MODEL);
  int dropped = 0;
  Object listener;
  AddEventListener(MSG_DROP_BUBBLE_SUPER, {&listener, [&](const DropEntityData&) { ++dropped; }});
  platform::Input::Type("a");
  game.Frames(2);
  EXPECT_EQ(dropped, 0);
  DEBUG_MODEL = true;
  platform::Input::Type("a");
  game.Frames(2);
  DEBUG_MODEL = false;
  EXPECT_EQ(dropped, 1);
}

}  // namespace
}  // namespace fern

namespace fern {
namespace {

// On the old homeland, a bubble holding goods of the new homeland (a check-in day taken there, say) pops into the
// map's button: the goods go to the new homeland's mailbox, and one toast, however many goods, says where they wait.
TEST(BubblesInPlay, GoodsOfAnotherMapPoppedHereSayWhereTheyWait) {
  Playtest game;
  game.Start();
  game.Wait(2);
  Notify(MSG_GAME_LEVELTOLEVEL, HomeLandLevelID);
  game.WaitUntil("the old homeland", [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL_HOMELAND; }, 60);
  game.Wait(3);
  Object owner;
  Subscriptions heard;
  std::vector<std::string> toasts;
  heard.Add(MSG_UI_TIPSBAR_SHOW, {&owner, [&toasts](std::string text) { toasts.push_back(std::move(text)); }});
  const BubbleItem gold{.tableId = 0,
                        .count = 200,
                        .itemType = GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT,
                        .articleState = 1,
                        .toLevelId = HeroicInstanceLevelID};
  const BubbleItem giftBox{.tableId = 20903,
                           .count = 1,
                           .itemType = GAMEOBJECT_SPRITE_ARTICLE,
                           .articleState = 1,
                           .toLevelId = HeroicInstanceLevelID};
  const Vec3 middle = platform::Camera::Main()->ViewportToWorldPoint({0.5f, 0.5f, 0});
  Notify(MSG_DROP_BUBBLE_ITEM, 10, std::vector<BubbleItem>{gold, giftBox}, Vec3(middle.x, middle.y, 0));
  game.Wait(2);
  const std::vector<Ptr<BaseSprite>> bubbles = GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(10);
  ASSERT_EQ(bubbles.size(), 1u);
  game.Tap(GlobalGrid::ConvertWorldToCell(bubbles.front()->Position()));
  game.Wait(2);
  if (const char* shots = std::getenv("FERN_SHOTS")) game.Shot(std::filesystem::path(shots) / "sent_on.png");
  EXPECT_TRUE(GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(10).empty()) << "popped";
  EXPECT_TRUE(GameServer::GetInstance().mailPost->IsMailThere(HeroicInstanceLevelID));
  ASSERT_EQ(toasts.size(), 1u) << "one toast for the bubble";
  EXPECT_EQ(toasts[0], Localize("泡泡物品送往其他地图飘字", "Home Island"));
}

}  // namespace
}  // namespace fern

namespace fern {
namespace {

// A reward sent to the island while the player is elsewhere comes down among the bubbles that wait there, where the
// player sees it as the island opens: the view stays as it is, neither sliding nor coming closer, so that the first
// drag or tap of the player lands on what they aim at. At 1024 x 640 and 1024 x 768.
TEST(BubblesInPlay, GoodsSentToTheIslandFromElsewhereLandInViewAndTheViewStaysPut) {
  constexpr int kAwardBubble = 10;
  for (const Vec2 window : {Vec2(1024, 640), Vec2(1024, 768)})
    InAnotherRun([window] {
      SCOPED_TRACE(window.y);
      Playtest game;
      ErrorLog errors;
      game.Start();
      platform::Screen::SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
      game.Wait(2);
      const auto bubbles = [] { return GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kAwardBubble); };
      std::vector<int> waiting;
      for (const Ptr<BaseSprite>& bubble : bubbles()) waiting.push_back(bubble->SpriteID());
      Notify(MSG_GAME_LEVELTOLEVEL, HomeLandLevelID);
      game.WaitUntil(
          "the old homeland", [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL_HOMELAND; }, 60);
      game.Wait(2);
      GameServer::GetInstance().mailPost->SendMailByArticle(HeroicInstanceLevelID, kSprig, "reward", kAwardBubble);
      Notify(MSG_GAME_LEVELTOLEVEL, HeroicInstanceLevelID);
      game.WaitUntil("the island", [] { return GameControl::GetCurrentStateId() == GAME_STATE_HEROIC_INSTANCE; }, 60);
      game.WaitUntil("the island's screen comes up", [] {
        const std::shared_ptr<const PlaceSight> sight = PlaceSight::Current();
        return sight && sight->Settled();
      });
      const platform::Camera& camera = *platform::Camera::Main();
      const Vec2 opened(camera.GetNode().Position());
      const float size = camera.orthographicSize;
      Ptr<BaseSprite> arrived;
      for (const Ptr<BaseSprite>& bubble : bubbles()) {
        if (std::ranges::find(waiting, bubble->SpriteID()) == waiting.end()) arrived = bubble;
      }
      ASSERT_TRUE(arrived) << "the reward came down on the island";
      EXPECT_EQ(Unfound(*arrived, bubbles()).value_or(""), "") << "where the player sees it";
      for (int tenth = 0; tenth < 30; ++tenth) {
        game.Wait(0.1f);
        ASSERT_LT(glm::distance(Vec2(camera.GetNode().Position()), opened), 1e-3f)
            << "the view slid " << tenth / 10.0f << " s after the island opened";
        // The island's own opening may still be easing the view out.
        ASSERT_GE(camera.orthographicSize, size - 1e-4f) << "the view came closer";
      }
      if (const char* shots = std::getenv("FERN_SHOTS"))
        game.Shot(std::filesystem::path(shots) / Format("sent_to_the_island_{0}.png", window.y));
      EXPECT_EQ(errors.text, "");
      game.Quit();
    });
}

// The old homeland shows no currency bar: a coin tapped there pays the island's gold beans, and its icons fly into the
// world map's button, the way to the island that counts them, rather than vanishing where they were tapped.
TEST(BubblesInPlay, ACoinTappedOnTheOldHomelandFliesIntoTheMapButton) {
  constexpr int kCoin = 20701;
  Playtest game;
  game.Start();
  game.Wait(2);
  Notify(MSG_GAME_LEVELTOLEVEL, HomeLandLevelID);
  game.WaitUntil("the old homeland", [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL_HOMELAND; }, 60);
  game.Wait(3);
  UIManager::GetInstance().CloseAll();
  UIManager::GetInstance().VirtualMainViewEnter();
  game.Wait(1);
  Object owner;
  Subscriptions heard;
  std::vector<Vec3> landings;
  heard.Add(MSG_COMMON_FLY_ANIMATION, {&owner, [&landings](UIAnimationInput input, Action<UIAnimationOutput>) {
                                         landings.push_back(input.ToScreenPos);
                                       }});
  const Cell cell = FreeRowStart(1);
  game.Put(kCoin, cell);
  game.Wait(1);
  const int beans = Coins(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT);
  game.Tap(cell);
  game.Wait(0.9f);
  if (const char* shots = std::getenv("FERN_SHOTS")) game.Shot(std::filesystem::path(shots) / "homeland_coin.png");
  game.Wait(1.1f);
  EXPECT_GT(Coins(GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT), beans) << "the coin pays";
  const Ref<platform::Node> button = game.Find("UIHomelandView/Panel/btn_WorldMap/icon");
  ASSERT_TRUE(button);
  const Vec3 target = UIManager::GetInstance().UICamera()->WorldToScreenPoint(button->Position());
  EXPECT_TRUE(std::ranges::any_of(landings, [&](Vec3 to) { return glm::distance(Vec2(to), Vec2(target)) < 60; }))
      << "the coin's icons fly into the map button at " << target.x << "," << target.y << " (" << landings.size()
      << " flights" << (landings.empty() ? "" : Format(", the first to {0},{1}", landings[0].x, landings[0].y)) << ")";
}

}  // namespace
}  // namespace fern

namespace fern {
namespace {

// On the island, goods meant for another map that a bubble held fly into the world map's button, the way to where
// they wait, and not to the middle of the screen.
TEST(BubblesInPlay, GoodsOfAnotherMapPoppedOnTheIslandFlyIntoTheMapButton) {
  Playtest game;
  game.Start();
  game.Wait(3);
  UIManager::GetInstance().CloseAll();
  UIManager::GetInstance().VirtualMainViewEnter();
  game.Wait(1);
  Object owner;
  Subscriptions heard;
  std::vector<Vec3> landings;
  heard.Add(MSG_COMMON_FLY_ANIMATION, {&owner, [&landings](UIAnimationInput input, Action<UIAnimationOutput>) {
                                         landings.push_back(input.ToScreenPos);
                                       }});
  const BubbleItem giftBox{.tableId = 20903,
                           .count = 1,
                           .itemType = GAMEOBJECT_SPRITE_ARTICLE,
                           .articleState = 1,
                           .toLevelId = HomeLandLevelID};
  // On free ground, where nothing stands in front of the bubble to take its tap.
  const Vec3 free = MapTransfer::ConvertCellToWorld(FreeRowStart(1));
  Notify(MSG_DROP_BUBBLE_ITEM, 10, std::vector<BubbleItem>{giftBox}, Vec3(free.x, free.y, 0));
  game.Wait(2);
  const std::vector<Ptr<BaseSprite>> bubbles = GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(10);
  ASSERT_EQ(bubbles.size(), 1u);
  game.Tap(GlobalGrid::ConvertWorldToCell(bubbles.front()->Position()));
  game.Wait(2);
  ASSERT_TRUE(GameServer::GetInstance().mailPost->IsMailThere(HomeLandLevelID)) << "the box waits on the old homeland";
  const Ref<platform::Node> button = game.Find("UIHeroInstanceView/Panel/Content_RB/btn_WorldMap");
  ASSERT_TRUE(button);
  const Vec3 target = UIManager::GetInstance().UICamera()->WorldToScreenPoint(button->Position());
  ASSERT_FALSE(landings.empty());
  EXPECT_TRUE(std::ranges::any_of(landings, [&](Vec3 to) { return glm::distance(Vec2(to), Vec2(target)) < 60; }))
      << "the box flies into the map button at " << target.x << "," << target.y << ", not to " << landings[0].x << ","
      << landings[0].y;
}

}  // namespace
}  // namespace fern

namespace fern {
namespace {

// A bubble that a window filled holds several kinds of goods, and shows them together, not one at a time: the first in
// its middle, the others round its rim.
TEST(BubblesInPlay, ABubbleOfSeveralGoodsShowsThemAllAtOnce) {
  Playtest game;
  game.Start();
  game.Wait(3);
  UIManager::GetInstance().CloseAll();
  UIManager::GetInstance().VirtualMainViewEnter();
  const BubbleItem beans{
      .tableId = 0, .count = 200, .itemType = GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT, .articleState = 1};
  const BubbleItem diamonds{.tableId = 0, .count = 5, .itemType = GAMEOBJECT_FIGURE_DIAMOND, .articleState = 1};
  const BubbleItem giftBox{.tableId = 20903, .count = 1, .itemType = GAMEOBJECT_SPRITE_ARTICLE, .articleState = 1};
  const Vec3 middle = platform::Camera::Main()->ViewportToWorldPoint({0.5f, 0.5f, 0});
  Notify(MSG_DROP_BUBBLE_ITEM, 10, std::vector<BubbleItem>{beans, diamonds, giftBox}, Vec3(middle.x, middle.y, 0));
  const auto pictures = [] {
    std::vector<Vec3> shown;
    for (const Ptr<BaseSprite>& bubble : GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(10)) {
      for (const Ptr<SpriteChild>& child : bubble->ChildList()) {
        if (child->Transform()->ActiveInHierarchy()) shown.push_back(child->Transform()->LocalPosition());
      }
    }
    return shown;
  };
  game.Wait(1);
  if (const char* shots = std::getenv("FERN_SHOTS")) game.Shot(std::filesystem::path(shots) / "bubble_of_three.png");
  ASSERT_EQ(pictures().size(), 3u) << "the beans, the diamonds and the box";
  game.Wait(6);
  const std::vector<Vec3> later = pictures();
  ASSERT_EQ(later.size(), 3u) << "still all three";
  EXPECT_NE(later[0], later[1]);
  EXPECT_NE(later[1], later[2]);
}

}  // namespace
}  // namespace fern

namespace fern {
namespace {

// Where a sprite's pictures are drawn on the screen, in pixels from the bottom left.
Rect DrawnOnScreen(const BaseSprite& sprite) {
  const platform::Camera& camera = *platform::Camera::Main();
  std::optional<Rect> bounds;
  for (const auto& renderer : sprite.Graphic()->GetSceneObject()->GetComponentsInChildren<platform::Renderer>()) {
    bounds = bounds ? platform::Union(*bounds, renderer->Bounds()) : renderer->Bounds();
  }
  const Vec2 low = camera.WorldToScreenPoint(Vec3(bounds->Min(), 0));
  const Vec2 high = camera.WorldToScreenPoint(Vec3(bounds->Max(), 0));
  return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
}

// Where an award bubble at a point of the map is drawn on the screen, in pixels from the bottom left.
Rect AwardBubbleOnScreen(Vec3 at) {
  constexpr int kAwardBubble = 10;
  const Ref<platform::Camera> camera = platform::Camera::Main();
  const Rect drawn = BubbleLanding::Drawn(kAwardBubble, at);
  const Vec2 low(camera->WorldToScreenPoint(Vec3(drawn.Min(), 0)));
  const Vec2 high(camera->WorldToScreenPoint(Vec3(drawn.Max(), 0)));
  return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
}

// The name of the first widget over the map under the point, or nothing.
std::string WidgetAt(Vec2 point) {
  for (const platform::Hit& hit : platform::HitTestAll(point)) {
    if (hit.isWidget) return hit.node->Name();
  }
  return {};
}

// Whether a tap at the point goes to a bubble on the map: the first thing of the world under it is a bubble's.
bool ABubbleTakesATapAt(Vec2 point) {
  const std::vector<platform::Hit> hits = platform::HitTestAll(point);
  const auto first = std::ranges::find_if(hits, [](const platform::Hit& hit) { return !hit.isWidget; });
  if (first == hits.end()) return false;
  for (const Ptr<BaseSprite>& bubble :
       GameServer::GetInstance().spriteProxy->GetSpritesWithType<BaseSprite>(GAMEOBJECT_SPRITE_BUBBLE)) {
    const Ref<platform::Node> root = bubble->Graphic()->GetSceneObject();
    for (Ref<platform::Node> node = first->node; node; node = node->Parent()) {
      if (node == root) return true;
    }
  }
  return false;
}

// A gift popped among other bubbles: what comes out of it lands where the player sees it and taps it, not under the
// bubbles round it, where a tap on it popped the bubble in front instead.
// Goods that a restart hands out come down where the map alone says they are in reach, one bubble after another at
// the middle of the view: each finds a cell of its own rather than the one that came down there before it.
TEST(BubblesInPlay, BubblesHandedOutOneAfterAnotherAtOnePointStandOnCellsOfTheirOwn) {
  constexpr int kAwardBubble = 10;
  Playtest game;
  ErrorLog errors;
  game.Start();
  game.Wait(2);
  const Vec3 middle = GlobalGrid::ConvertCellToWorld(FreeRowStart(5) + Cell(2, 0));
  const int level = GameServer::GetInstance().mapProxy->LevelId();
  BubbleItem item = Article(kSprig);
  item.toLevelId = level;
  for (int k = 0; k < 3; ++k) {
    Notify(MSG_DROP_BUBBLE_ITEM, kAwardBubble, std::vector<BubbleItem>{item},
           BubbleLanding::InReach(kAwardBubble, middle));
    game.Wait(1);
  }
  std::vector<Cell> cells;
  for (const Ptr<BaseSprite>& bubble : GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kAwardBubble))
    cells.push_back(GlobalGrid::ConvertWorldToCell(bubble->Position()));
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(std::ranges::count(cells, GlobalGrid::ConvertWorldToCell(middle)), 1) << "the first stays on its point";
  std::ranges::sort(cells, [](Cell a, Cell b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  EXPECT_EQ(std::ranges::adjacent_find(cells), cells.end()) << "each on a cell of its own";
  EXPECT_EQ(errors.text, "");
}

TEST(BubblesInPlay, AGiftsGoodsPoppedAmongOtherBubblesLandClearOfThem) {
  constexpr int kGift = 10;
  constexpr Cell kAround[] = {{0, 1}, {-1, 0}, {1, 0}, {0, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
  Playtest game;
  ErrorLog errors;
  game.Start();
  game.Wait(2);
  const Cell at = FreeRowStart(3) + Cell(1, 0);
  const int bubbles = LivingCountOf(kBubble) + 8;
  for (const Cell step : kAround) DropBubble({Gold(5)}, at + step);
  Notify(MSG_DROP_BUBBLE_ITEM, kGift, std::vector<BubbleItem>{Article(kSprig), Article(kSprig), Article(kSprig)},
         GlobalGrid::ConvertCellToWorld(at));
  game.Wait(2);
  ASSERT_EQ(LivingCountOf(kBubble), bubbles);
  ASSERT_EQ(LivingCountOf(kGift), 1);
  game.Tap(at);
  // New goods stand in front for their first moments; the bubbles round them come in front again after.
  game.Wait(6);
  if (const char* shots = std::getenv("FERN_SHOTS")) game.Shot(std::filesystem::path(shots) / "gift_among_bubbles.png");
  const std::vector<Ptr<BaseSprite>> sprigs = GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kSprig);
  ASSERT_EQ(sprigs.size(), 3u);
  EXPECT_EQ(LivingCountOf(kBubble), bubbles) << "no bubble round the gift was popped";
  // The first comes down on the gift's own cell, where the player has just tapped, whatever hangs over it.
  for (const Ptr<BaseSprite>& sprig : sprigs) {
    if (GlobalGrid::ConvertWorldToCell(sprig->Position()) == at) continue;
    const Vec2 middle = DrawnOnScreen(*sprig).Center();
    EXPECT_FALSE(ABubbleTakesATapAt(middle)) << "a sprig at " << middle.x << "," << middle.y << " lies under a bubble";
  }
  EXPECT_EQ(errors.text, "");
}

// Creatures are drawn in front of the bubbles. A bubble that comes down where one stands is hidden behind its figure,
// and a tap there goes to the creature: it lands beside it, clear of what the figure shows, and no farther off than
// that, since the figure is taken where it is drawn rather than the room its skeleton keeps to move in.
TEST(BubblesInPlay, ABubbleComingDownWhereACreatureStandsLandsClearOfItsFigure) {
  constexpr int kSquirrel = 40101;
  constexpr int kOwl = 46101;
  MapGame game;
  ErrorLog errors;
  std::vector<Ref<platform::SkeletonRenderer>> figures;
  for (const auto& [creature, stands] : {std::pair(kSquirrel, Cell(-2, -1)), std::pair(kOwl, Cell(1, 1))}) {
    const Ptr<BaseSprite> sprite = game.Put(creature, stands);
    game.Wait(1);
    figures.push_back(sprite->Graphic()->GetSceneObject()->GetComponentInChildren<platform::SkeletonRenderer>());
    ASSERT_TRUE(figures.back()) << creature;
  }
  for (const Ref<platform::SkeletonRenderer>& figure : figures) {
    // Where the bubble would come down over the creature's middle.
    const Rect shown = figure->DrawnBounds();
    const Vec3 point(shown.Center().x, shown.Center().y, 0);
    const Vec3 landed = BubbleLanding::Near(kBubble, point);
    const Rect bubble = BubbleLanding::Drawn(kBubble, landed);
    for (int i = 0; i < 5; ++i) {
      for (int j = 0; j < 5; ++j) {
        const Vec2 at = bubble.Min() + bubble.Size() * Vec2(0.1f + 0.2f * i, 0.1f + 0.2f * j);
        for (const Ref<platform::SkeletonRenderer>& any : figures) {
          EXPECT_FALSE(any->ShowsAt(at)) << "behind a creature at " << at.x << "," << at.y;
        }
      }
    }
    const float near = std::max(shown.width, shown.height) + std::max(bubble.width, bubble.height);
    EXPECT_LT(glm::length(Vec2(landed - point)), near) << "kept near where it was to come down";
  }
  EXPECT_EQ(errors.text, "");
}

// A bubble that the island's own buttons cover, where a finger that comes down on it meets the button, is a bubble the
// player cannot pop. One that a save brings back there comes out from under them as the island opens, onto free ground
// in sight nearby; one that stood in sight stays where it stood.
TEST(BubblesInPlay, ABubbleASaveBringsBackUnderTheIslandsButtonsComesOutFromUnderThem) {
  constexpr int kAwardBubble = 10;
  // Buttons of the island's own screen, at its top and bottom, that show at every start.
  constexpr std::string_view kButtons[] = {"btn_Mail", "btn_Shop"};
  const auto touched = [&](const Rect& seen) {
    for (int i = 0; i < 5; ++i) {
      for (int j = 0; j < 5; ++j) {
        if (!WidgetAt(seen.Min() + seen.Size() * Vec2(0.1f + 0.2f * i, 0.1f + 0.2f * j)).empty()) return true;
      }
    }
    return false;
  };
  const auto bubbles = [] { return GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kAwardBubble); };
  // A meadow wider than the view, without clouds, so that the buttons round the screen's edges lie over its ground.
  std::string level = "grid\n";
  for (int row = 0; row < 17; ++row) level += "  g g g g g g g g g g g g g g g g g\n";
  level += "g dead=tile_dead_1 ground=tile_grass_1\n";
  const MapSetup setup{.level = level, .dataFolder = platform::Files::MakeTemporaryFolder()};
  // Free cells where the whole bubble is on the screen: the first whose middle lies under each of the buttons, and the
  // one nearest the middle of the screen that no widget touches. The view opens the same at every start.
  const auto places = [&] {
    const Vec2 screen = platform::Screen::Size();
    const auto fromTheMiddle = [&](Vec3 at) { return glm::length(AwardBubbleOnScreen(at).Center() - screen / 2.0f); };
    std::vector<Vec3> under(std::size(kButtons), Vec3(1e9f));
    Vec3 open(1e9f);
    for (int y = -8; y <= 8; ++y) {
      for (int x = -8; x <= 8; ++x) {
        const Vec3 at = GlobalGrid::ConvertCellToWorld({x, y});
        const Rect seen = AwardBubbleOnScreen(at);
        if (seen.x < 0 || seen.y < 0 || seen.Max().x > screen.x || seen.Max().y > screen.y) continue;
        const auto button = std::ranges::find(kButtons, WidgetAt(seen.Center()));
        if (button != std::end(kButtons) && under[button - std::begin(kButtons)].x > 1e8f)
          under[button - std::begin(kButtons)] = at;
        if (!touched(seen) && (open.x > 1e8f || fromTheMiddle(at) < fromTheMiddle(open))) open = at;
      }
    }
    return std::pair(under, open);
  };
  InAnotherRun([&] {
    MapGame game(setup);
    game.Wait(1);
    const auto [covered, clear] = places();
    for (const Vec3 at : covered) ASSERT_LT(at.x, 1e8f) << "a cell under each button";
    ASSERT_LT(clear.x, 1e8f) << "a cell clear of the widgets";
    BubbleItem item = Article(kSprig);
    item.toLevelId = GameServer::GetInstance().mapProxy->LevelId();
    for (const Vec3 at : covered) Notify(MSG_DROP_BUBBLE_ITEM, kAwardBubble, std::vector<BubbleItem>{item}, at);
    Notify(MSG_DROP_BUBBLE_ITEM, kAwardBubble, std::vector<BubbleItem>{item}, clear);
    game.Wait(2);
    ASSERT_EQ(bubbles().size(), covered.size() + 1);
  });
  MapGame game(setup);
  ErrorLog errors;
  // The screen over the island plays its opening; the frame after it has come up, the bubbles stand clear of it.
  game.WaitUntil("the island's screen comes up", [] {
    const std::shared_ptr<const PlaceSight> sight = PlaceSight::Current();
    return sight && sight->Settled();
  });
  game.Frames(1);
  const auto [covered, clear] = places();
  const std::vector<Ptr<BaseSprite>> back = bubbles();
  ASSERT_EQ(back.size(), covered.size() + 1);
  const auto standing = [&](Vec3 at) {
    return std::ranges::count_if(back, [&](const Ptr<BaseSprite>& bubble) { return bubble->Position() == at; });
  };
  EXPECT_EQ(standing(clear), 1) << "the one in sight stays";
  for (size_t i = 0; i < covered.size(); ++i) {
    EXPECT_EQ(WidgetAt(AwardBubbleOnScreen(covered[i]).Center()), kButtons[i]) << "the view opens as it was left";
    EXPECT_EQ(standing(covered[i]), 0) << "the one under " << kButtons[i] << " comes out";
  }
  for (const Ptr<BaseSprite>& bubble : back) {
    const std::optional<std::string> unfound = Unfound(*bubble, back);
    EXPECT_FALSE(unfound) << *unfound;
  }
  if (const char* shots = std::getenv("FERN_SHOTS"))
    game.Shot(std::filesystem::path(shots) / "bubbles_restored_under_the_buttons.png");
  for (size_t left = back.size(); left > 0; --left) {
    game.TapAt(OnScreen(*bubbles().front()).Center());
    game.Wait(2);
    EXPECT_EQ(bubbles().size(), left - 1) << "popped at a tap";
  }
  EXPECT_EQ(errors.text, "");
}

// A bubble is looked at under the island's buttons once in its life. One that has been, and that a later view finds
// under a button (as the badges along the top come up over it after the island's screen stands), stays where the
// player left it, visit after visit; one from a save that has never been looked at comes out as the island opens.
TEST(BubblesInPlay, ABubbleComesOutFromUnderTheButtonsOnceInItsLifeAndNeverMovesAgain) {
  constexpr int kAwardBubble = 10;
  const auto bubbles = [] { return GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kAwardBubble); };
  std::string level = "grid\n";
  for (int row = 0; row < 17; ++row) level += "  g g g g g g g g g g g g g g g g g\n";
  level += "g dead=tile_dead_1 ground=tile_grass_1\n";
  const MapSetup setup{.level = level, .dataFolder = platform::Files::MakeTemporaryFolder()};
  // A free cell whose bubble, whole on the screen, has its middle under the mail button.
  const auto underTheMail = [&] {
    const Vec2 screen = platform::Screen::Size();
    for (int y = -8; y <= 8; ++y) {
      for (int x = -8; x <= 8; ++x) {
        const Vec3 at = GlobalGrid::ConvertCellToWorld({x, y});
        const Rect seen = AwardBubbleOnScreen(at);
        if (seen.x < 0 || seen.y < 0 || seen.Max().x > screen.x || seen.Max().y > screen.y) continue;
        if (WidgetAt(seen.Center()) == "btn_Mail") return std::optional<Vec3>(at);
      }
    }
    return std::optional<Vec3>();
  };
  // The first start makes the save, in a run of its own; the view opens the same at every start.
  InAnotherRun([&] {
    MapGame game(setup);
    game.WaitUntil("the island's screen comes up", [] {
      const std::shared_ptr<const PlaceSight> sight = PlaceSight::Current();
      return sight && sight->Settled();
    });
    game.Wait(1);
    const std::optional<Vec3> under = underTheMail();
    ASSERT_TRUE(under) << "a cell under the mail button";
    BubbleItem item = Article(kSprig);
    item.toLevelId = GameServer::GetInstance().mapProxy->LevelId();
    for (int i = 0; i < 2; ++i) Notify(MSG_DROP_BUBBLE_ITEM, kAwardBubble, std::vector<BubbleItem>{item}, Vec3(0));
    game.Wait(2);
    ASSERT_EQ(bubbles().size(), 2u);
    // Both have been looked at. Put under the button after that, the first as a bubble of this build, the second as
    // one of an older save, which never was.
    for (const Ptr<BaseSprite>& bubble : bubbles()) {
      const Ptr<BubbleSpriteData> record = static_cast<BubbleArticle&>(*bubble).BubbleData();
      ASSERT_TRUE(record);
      EXPECT_TRUE(record->OutFromUnderTheButtons) << "looked at as the island opened";
    }
    std::vector<Ptr<BaseSprite>> both = bubbles();
    static_cast<BubbleArticle&>(*both.back()).BubbleData()->OutFromUnderTheButtons = false;
    for (const Ptr<BaseSprite>& bubble : both) bubble->LogicPosition().position.SetData(*under);
    game.Wait(1);
    for (const Ptr<BaseSprite>& bubble : both) EXPECT_EQ(bubble->Position(), *under) << "left there on this visit";
  });
  const auto visit = [&](int visit) {
    MapGame game(setup);
    ErrorLog errors;
    game.WaitUntil("the island's screen comes up", [] {
      const std::shared_ptr<const PlaceSight> sight = PlaceSight::Current();
      return sight && sight->Settled();
    });
    game.Wait(1);
    const std::optional<Vec3> under = underTheMail();
    ASSERT_TRUE(under) << "the view opens as it was left";
    const std::vector<Ptr<BaseSprite>> back = bubbles();
    ASSERT_EQ(back.size(), 2u);
    const auto standing =
        std::ranges::count_if(back, [&](const Ptr<BaseSprite>& b) { return b->Position() == *under; });
    EXPECT_EQ(standing, 1) << "visit " << visit << ": the one looked at stays, the older one comes out, once";
    for (const Ptr<BaseSprite>& bubble : back) {
      EXPECT_TRUE(static_cast<BubbleArticle&>(*bubble).BubbleData()->OutFromUnderTheButtons);
    }
    EXPECT_EQ(errors.text, "");
  };
  InAnotherRun([&] { visit(0); });
  visit(1);
}

// A reward bought in a window over the island comes down on the island behind it, and the player sees it once the
// window closes: it lands on free ground clear of the island's buttons as they stand when the island's screen has
// come back, not under the button that lay over its drop point.
TEST(BubblesInPlay, ARewardDeliveredBehindAWindowLandsClearOfTheIslandsButtons) {
  constexpr int kAwardBubble = 10;
  const auto touchedBy = [&](const Rect& seen) -> std::string {
    for (int i = 0; i < 5; ++i) {
      for (int j = 0; j < 5; ++j) {
        const std::string name = WidgetAt(seen.Min() + seen.Size() * Vec2(0.1f + 0.2f * i, 0.1f + 0.2f * j));
        if (!name.empty()) return name;
      }
    }
    return {};
  };
  const auto bubbles = [] { return GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kAwardBubble); };
  std::string level = "grid\n";
  for (int row = 0; row < 17; ++row) level += "  g g g g g g g g g g g g g g g g g\n";
  level += "g dead=tile_dead_1 ground=tile_grass_1\n";
  const MapSetup setup{.level = level, .dataFolder = platform::Files::MakeTemporaryFolder()};
  MapGame game(setup);
  ErrorLog errors;
  game.Wait(1);
  // Drop points whose middle lies under the Shop and the Map buttons, with the whole bubble on the screen.
  std::vector<Vec3> under;
  for (const std::string_view button : {"btn_Shop", "btn_Map"}) {
    const Vec2 screen = platform::Screen::Size();
    for (int y = -8; y <= 8 && under.size() < 2; ++y) {
      for (int x = -8; x <= 8; ++x) {
        const Vec3 at = GlobalGrid::ConvertCellToWorld({x, y});
        const Rect seen = AwardBubbleOnScreen(at);
        if (seen.x < 0 || seen.y < 0 || seen.Max().x > screen.x || seen.Max().y > screen.y) continue;
        if (WidgetAt(seen.Center()) != button) continue;
        under.push_back(at);
        break;
      }
      if (!under.empty() && WidgetAt(AwardBubbleOnScreen(under.back()).Center()) == button) break;
    }
  }
  ASSERT_FALSE(under.empty()) << "a cell under a button";
  UIManager::GetInstance().Open(UIDefine::UIShopView_new);
  game.Wait(2);
  BubbleItem item = Article(kSprig);
  item.toLevelId = GameServer::GetInstance().mapProxy->LevelId();
  for (const Vec3 at : under) Notify(MSG_DROP_BUBBLE_ITEM, kAwardBubble, std::vector<BubbleItem>{item}, at);
  game.Wait(1);
  UIManager::GetInstance().Close(UIDefine::UIShopView_new);
  game.WaitUntil("the island's screen comes back", [] {
    const std::shared_ptr<const PlaceSight> sight = PlaceSight::Current();
    return sight && sight->Settled();
  });
  game.Wait(1);
  const std::vector<Ptr<BaseSprite>> landed = bubbles();
  ASSERT_EQ(landed.size(), under.size());
  for (const Ptr<BaseSprite>& bubble : landed) {
    EXPECT_EQ(touchedBy(AwardBubbleOnScreen(bubble->Position())), "")
        << Format("{0} {1}", bubble->Position().x, bubble->Position().y);
  }
  if (const char* shots = std::getenv("FERN_SHOTS"))
    game.Shot(std::filesystem::path(shots) / "bubbles_delivered_behind_a_window.png");
  EXPECT_EQ(errors.text, "");
}

}  // namespace
}  // namespace fern
