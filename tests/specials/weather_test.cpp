#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "ads_analytics/messages.h"
#include "ai/messages.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "base/format.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/states/game_control.h"
#include "core/states/game_state.h"
#include "level/level_entity.h"
#include "map/global_grid.h"
#include "merge/drops/drop_input_drop_data.h"
#include "merge/normal_article.h"
#include "newhome/game_heroic_instance.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/node.h"
#include "specials/clouds/merge_cloud_generate_controller.h"
#include "specials/rain/cloud_article.h"
#include "specials/thunder/thunder_article.h"
#include "specials/thunder/thunder_wide_range.h"
#include "tests/support/map_game.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kRainCloud = 50001;
constexpr int kMergeCloud = 51001;
constexpr int kThunder = 52001;
constexpr int kSeedling = 20101;
constexpr int kSprout = 20201;
constexpr int kBasket = 30101;
constexpr int kStone = 20401;
constexpr int kMergeRain = 4803;  // the drop that a hero's rain buff names: one merge cloud

bool TreeFlag(const IAIInstance& sprite, const TreeParameter<bool>& name) {
  return sprite.GetBTBase() && sprite.GetBTBase()->Parameter(name);
}

// Seedlings within one ring of the cell, the cell itself left out.
int SeedlingsBeside(const MapGame& game, Cell cell) {
  int found = 0;
  for (int x = -1; x <= 1; ++x) {
    for (int y = -1; y <= 1; ++y) found += (x || y) && game.TableIdAt(cell + Cell(x, y)) == kSeedling;
  }
  return found;
}

TEST(ThunderCloud, ClingsToTheArticleItIsDroppedOnAndFetchesEachLikeArticleInReachOnce) {
  MapGame game;
  const auto mounted = game.Put(kSeedling, {0, 0}).Cast<NormalArticle>();
  game.Put(kSeedling, {1, 0});   // already beside it, and no farther than a free spot: it stays
  game.Put(kSeedling, {2, 0});   // two rings off: fetched
  game.Put(kSeedling, {0, -2});  // fetched
  game.Put(kSeedling, {-4, 3});  // out of reach
  const auto cloud = game.Put(kThunder, {2, 2}).Cast<ThunderArticle>();
  Object owner;
  Subscriptions heard;
  int uses = 0;
  heard.Add(MSG_BI_EVENT, {&owner, [&](const std::string& name, const BIParameters& parameters) {
                             uses += name == "Weather" && parameters.Contains("Thunder_usetime");
                           }});

  game.Drag({2, 2}, {0, 0});
  game.Wait(0.5f);
  EXPECT_TRUE(TreeFlag(*cloud, BTConstant::IsActive));
  EXPECT_FALSE(cloud->CanDrag()) << "a cloud that clings cannot be picked up";
  EXPECT_TRUE(mounted->IsInState(ARTICLE_MOUNT_THUNDER));
  EXPECT_EQ(mounted->GetBTBase()->Parameter(BTConstant::BeThunderAdhereCount), 1);
  EXPECT_EQ(uses, 1);

  game.Wait(8);  // two periods and their bolts, and a third that finds nothing
  EXPECT_EQ(SeedlingsBeside(game, {0, 0}), 3);
  EXPECT_EQ(game.TableIdAt({2, 0}), 0);
  EXPECT_EQ(game.TableIdAt({0, -2}), 0);
  EXPECT_EQ(game.TableIdAt({-4, 3}), kSeedling);
  EXPECT_EQ(game.CountOf(kSeedling), 5);

  game.Wait(25);  // the rest of its thirty seconds
  EXPECT_EQ(game.CountOf(kThunder), 0);
  EXPECT_FALSE(mounted->IsInState(ARTICLE_MOUNT_THUNDER));
  EXPECT_EQ(mounted->GetBTBase()->Parameter(BTConstant::BeThunderAdhereCount), 0);
}

TEST(ThunderCloud, ACloudWithoutReachFetchesNothing) {
  MapGame game({.rows = {{"table_weather_thunder", "id,Range\n52001,0"}}});
  game.Put(kSeedling, {0, 0});
  game.Put(kSeedling, {2, 0});
  game.Put(kThunder, {2, 2});
  game.Drag({2, 2}, {0, 0});
  game.Wait(8);
  EXPECT_EQ(game.TableIdAt({2, 0}), kSeedling);
  EXPECT_EQ(SeedlingsBeside(game, {0, 0}), 0);
}

TEST(ThunderCloud, WaitsAgainWhenDroppedOnBareGroundOrWhenItsArticleGoes) {
  MapGame game;
  const auto mounted = game.Put(kSeedling, {0, 0}).Cast<NormalArticle>();
  const auto cloud = game.Put(kThunder, {2, 2}).Cast<ThunderArticle>();
  game.Drag({2, 2}, {-2, -2});
  game.Wait(0.5f);
  EXPECT_FALSE(TreeFlag(*cloud, BTConstant::IsActive));
  EXPECT_TRUE(cloud->CanDrag());
  EXPECT_EQ(cloud->Coordinate(), Cell(-2, -2));

  game.Drag({-2, -2}, {0, 0});
  game.Wait(0.5f);
  ASSERT_TRUE(TreeFlag(*cloud, BTConstant::IsActive));
  Object owner;
  Subscriptions heard;
  bool letGo = false;
  heard.Add(MSG_UNBIND_CHARACTER_ARTICLE, {&owner, [&](int from, int64_t function, int partner, int64_t) {
                                             letGo |= from == mounted->SpriteID() && partner == cloud->SpriteID() &&
                                                      function == ARTICLE_FUNCTION_BE_THUNDER_MOUNT;
                                           }});
  mounted->Dying();
  game.Wait(1.5f);
  EXPECT_TRUE(letGo) << "the dying article lets go of its cloud";
  EXPECT_FALSE(TreeFlag(*cloud, BTConstant::IsActive)) << "the cloud notices within a second that its article went";
  EXPECT_TRUE(cloud->CanDrag());
  EXPECT_EQ(game.CountOf(kThunder), 1);
}

// What a tap on a rain cloud over the block from (0, 0) to (1, 1) rains into it.
int RainedInto(const MapGame& game) {
  int rained = 0;
  for (const Cell cell : {Cell(0, 0), Cell(1, 0), Cell(0, 1), Cell(1, 1)}) {
    const int id = game.TableIdAt(cell);
    rained += id == kSeedling || id == kSprout;
  }
  return rained;
}

void TapOnce(MapGame& game, Cell cell) {
  game.Tap(cell);
  game.Wait(1);
}

TEST(RainCloud, RainsIntoTheCellsUnderItWhenTapped) {
  MapGame game;
  const auto cloud = game.Put(kRainCloud, {0, 0}).Cast<CloudArticle>();
  EXPECT_EQ(cloud->Size(), Cell(2, 2));
  TapOnce(game, {0, 0});
  EXPECT_EQ(RainedInto(game), 1);
}

// Rain looks for room inside all of the cloud's cells before it looks round them.
TEST(RainCloud, RainsOnTheLastFreeCellUnderIt) {
  MapGame game;
  for (const Cell taken : {Cell(0, 0), Cell(1, 0), Cell(0, 1)}) game.Put(kStone, taken);
  game.Put(kRainCloud, {0, 0});
  // The stones were just put, so for a moment they are drawn in front of the cloud and take a press on their cells:
  // tap the cloud where it stands over the free cell.
  TapOnce(game, {1, 1});
  const int rained = game.TableIdAt({1, 1});
  EXPECT_TRUE(rained == kSeedling || rained == kSprout) << rained;
}

TEST(RainCloud, ACloudWhoseRowGivesItNothingToDoOnlyFloats) {
  MapGame game({.rows = {{"table_article", "id,ArticleFunction\n50001,0"}}});
  const auto cloud = game.Put(kRainCloud, {0, 0}).Cast<CloudArticle>();
  EXPECT_FALSE(cloud->GetBTBase());
  TapOnce(game, {0, 0});
  EXPECT_EQ(RainedInto(game), 0);
}

TEST(MergeClouds, ComeUpOverTheMergedCellsAndAlongThePathsAndRainOnceEach) {
  MapGame game;
  game.Put(kBasket, {-3, 0});  // on the first path: its rain speeds up the basket instead
  Object owner;
  Subscriptions heard;
  int rainTimes = 0;
  int speedUps = 0;
  heard.Add(MSG_BI_EVENT, {&owner, [&](const std::string& name, const BIParameters& parameters) {
                             if (name != "Weather") return;
                             rainTimes += parameters.Contains("Rain_time");
                             speedUps += parameters.Contains("Rain_speedup");
                           }});
  MergeCloudGenerateController rain;
  rain.GenerateMergeCloud(kMergeCloud, true, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {0, 0}, kMergeRain);
  EXPECT_EQ(rainTimes, 1);
  rain.Update(0);
  game.Wait(0.2f);
  EXPECT_EQ(game.CountOf(kMergeCloud), 8) << "the four merged cells and the first cell of each of four paths";
  rain.Update(0.2f);
  game.Wait(0.1f);
  EXPECT_EQ(game.CountOf(kMergeCloud), 8) << "the next cells wait their 0.4 s";
  rain.Update(0.25f);
  rain.Update(0.4f);
  game.Wait(0.2f);
  EXPECT_EQ(game.CountOf(kMergeCloud), 16);

  game.Wait(5);
  EXPECT_EQ(game.CountOf(kMergeCloud), 0) << "each fades a few seconds after it came";
  EXPECT_EQ(game.CountOf(kSeedling) + game.CountOf(kSprout), 15);
  EXPECT_EQ(game.TableIdAt({-3, 0}), kBasket);
  EXPECT_EQ(speedUps, 1);
}

// The weather's own drop requests go to the map's drops as a merge's do.
TEST(MergeClouds, ADropRequestOfTheWeatherIsDroppedOnTheMap) {
  MapGame game;
  const Ptr<MergeCloudGenerateController> rain =
      GameControl::Self()->CurrentState().Cast<GameHeroicInstance>()->Level()->MergeClouds();
  ASSERT_TRUE(rain);
  rain->SendDropGroupEvent(1, DropInputDropData(-1, SPRITE_SOURCE_WEATHER_RAIN, {2, 2}, -1, -1, kMergeRain), 1);
  game.Wait(0.5f);
  EXPECT_EQ(game.CountOf(kMergeCloud), 1);
}

// The outline round a block two cells wide and one deep: its tips at the corners of the block, with the gap between
// cells, its sides as long as the block, and a flash that climbs to full strength and falls back to a third.
TEST(ThunderWideRange, FramesABlockOfCellsAndFlashes) {
  MapGame game;
  ThunderWideRange range;
  range.Refresh(true, {1, 2, 0}, {2, 1});
  const Ref<platform::Node> outline = range.Outline();
  ASSERT_TRUE(outline);
  ASSERT_EQ(outline->ChildCount(), ThunderWideRange::kPieces);
  EXPECT_TRUE(outline->ActiveSelf());
  EXPECT_EQ(outline->Position(), Vec3(1, 2, 0));
  const Vec3 right = outline->Child(2)->LocalPosition();
  EXPECT_NEAR(right.x, (0.8f * 2.14f + 0.8f) / 2, 1e-4f);
  EXPECT_NEAR(right.y, (0.45f * 2.14f - 0.45f) / 2, 1e-4f);
  const auto width = [&](int piece) {
    return outline->Child(piece)->GetComponent<platform::SpriteRenderer>()->Size().x;
  };
  EXPECT_NEAR(width(1), 0.664f + 1.05f, 1e-4f);
  EXPECT_NEAR(width(3), 0.664f, 1e-4f);
  EXPECT_NEAR(width(5), 0.664f + 1.05f, 1e-4f);
  if (const char* folder = std::getenv("FERN_SHOTS")) {
    range.Refresh(true, GlobalGrid::ConvertCellToWorld({0, 0}) + Vec3(0.4f, 0.225f, 0), {2, 1});
    game.Shot(std::filesystem::path(folder) / "thunder_wide_range.png");
  }

  std::vector<int> levels;
  for (int frame = 0; frame < 90; ++frame) {
    range.OnFrame();
    levels.push_back(range.FlashLevel());
  }
  EXPECT_EQ(levels[0], 2);
  EXPECT_EQ(levels[49], 100);
  EXPECT_EQ(levels[50], 98);
  EXPECT_EQ(*std::ranges::min_element(levels.begin() + 50, levels.end()), 35);
  EXPECT_EQ(levels.back(), 35 + 2 * (89 - 82));
  EXPECT_FLOAT_EQ(outline->Child(0)->GetComponent<platform::SpriteRenderer>()->color.a, levels.back() / 100.0f);

  range.Refresh(false, {}, {1, 1});
  EXPECT_FALSE(outline->ActiveSelf());
}

}  // namespace
}  // namespace fern
