#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "articles/lodging/na_stay_home_function.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "hud/core/hud_type.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "tests/support/error_log.h"
#include "tests/support/map_game.h"
#include "tests/support/views.h"
#include "tests/support/widgets_on_map.h"
#include "ui/core/ui_define.h"
#include "ui/messages.h"

namespace fern {
namespace {

using namespace GameConstants;

// The island's own specials, as they ship.
constexpr int kBareCherry = 92101;
constexpr int kBlossom = 92102;
constexpr int kLodge = 92201;
constexpr int kNet = 92301;
constexpr int kShears = 92302;
constexpr int kTurtle = 92303;
constexpr int kAppleTree = 92401;
constexpr int kApple = 21202;
constexpr int kCherries = 21201;
constexpr int kGoldCoin = 20702;
constexpr int kRing = 20804;
constexpr int kHelper = 40101;

int RingsInBigBubbles(const MapGame& game) {
  int rings = 0;
  for (const Cell cell : RectInt::At({-4, -4}, {9, 9})) {
    const Ptr<NormalArticle> article = game.ArticleAt(cell);
    rings +=
        article && article->TableID() == kRing && article->ArticleData().articleStateType == ARTICLE_STATE_BUBBLE_BIG
            ? 1
            : 0;
  }
  return rings;
}

// A sea turtle caught in a net stays hidden, and a tap on the net does nothing, until the shears lie on the map:
// then the net takes them, a tap cuts it open, the turtle comes out and tells its story, and a tap on it, however
// quick the second, pays its thanks once: a ring in a big bubble and three diamonds.
TEST(IslandSpecials, TheShearsCutTheNetAndTheFreedTurtleThanksThePlayerOnce) {
  ErrorLog errors;
  MapGame game;
  const auto net = game.Put(kNet, {0, 0}).Cast<NormalArticle>();
  const auto turtle = game.Put(kTurtle, {2, 0}).Cast<NormalArticle>();
  game.Wait(1);
  game.Tap(Cell(0, 0));
  game.Wait(4);
  EXPECT_FALSE(net->ArticleData().rescueClick) << "without the shears the net holds";
  const int diamonds = game.Coins(GAMEOBJECT_FIGURE_DIAMOND);
  game.Tap(Cell(2, 0));
  game.Wait(1);
  EXPECT_EQ(game.Coins(GAMEOBJECT_FIGURE_DIAMOND), diamonds) << "the hidden turtle is out of reach";

  // A tap on the net's request for its shears says where the shears are to be found.
  Object owner;
  std::vector<std::string> tips;
  Subscriptions listen;
  listen.Add(MSG_UI_TIPSBAR_SHOW, {&owner, [&tips](const std::string& tip) { tips.push_back(tip); }});
  TapWidget(game, {0, 0}, HUDType::ArticleRescue, "Content");
  EXPECT_THAT(tips, testing::ElementsAre(testing::HasSubstr("orchard")));
  EXPECT_FALSE(net->ArticleData().rescueClick);

  game.Put(kShears, {-2, -2});
  game.Wait(2);
  EXPECT_EQ(net->ArticleData().rescueUseCount, 1);
  EXPECT_EQ(game.CountOf(kShears), 0) << "the shears went into the net";
  tips.clear();
  game.Tap(Cell(0, 0));
  game.WaitUntil("the turtle's story", [] { return IsOpen(UIDefine::UIDialogBoxView); }, 10);
  EXPECT_TRUE(turtle->ArticleData().beRescue);
  for (int line = 0; line < 5 && IsOpen(UIDefine::UIDialogBoxView); ++line) {
    game.Wait(1);
    game.TapAt({60, 540});
  }
  game.Wait(1);
  EXPECT_FALSE(IsOpen(UIDefine::UIDialogBoxView));
  EXPECT_EQ(game.CountOf(kNet), 0) << "the cut net goes";
  EXPECT_THAT(tips, testing::IsEmpty()) << "with its shears in, the net says nothing of where they are";

  game.Tap(Cell(2, 0));
  game.Frames(2);
  if (game.ArticleAt({2, 0})) game.Tap(Cell(2, 0));
  game.Wait(2);
  game.Settle();
  EXPECT_EQ(game.CountOf(kTurtle), 0) << "it swims home";
  EXPECT_EQ(game.Coins(GAMEOBJECT_FIGURE_DIAMOND), diamonds + 3);
  EXPECT_EQ(RingsInBigBubbles(game), 1);
  EXPECT_EQ(errors.text, "");
}

// The old apple tree grows three apples on its branches; each tap shakes down the last, which lands beside it.
TEST(IslandSpecials, TheOldAppleTreeCarriesApplesThatATapShakesDown) {
  ErrorLog errors;
  MapGame game;
  const auto tree = game.Put(kAppleTree, {0, 0}).Cast<NormalArticle>();
  game.Wait(1);
  ASSERT_THAT(tree->ArticleData().bodyArticleList, testing::ElementsAre(kApple, kApple, kApple));
  game.Tap(Cell(0, 0));
  game.Wait(1.5f);
  game.Tap(Cell(0, 0));
  game.Wait(1.5f);
  EXPECT_EQ(tree->ArticleData().bodyArticleList.size(), 1u);
  EXPECT_EQ(game.CountOf(kApple), 2);
  EXPECT_EQ(errors.text, "");
}

// In spring the bare cherry tree shows its blossom over it and waits; a tap on the blossom makes it the blossoming
// tree, which a tap shakes cherries and a coin from.
TEST(IslandSpecials, TheBareCherryTreeBlossomsInSpringAtTheTapOfItsBlossom) {
  ErrorLog errors;
  MapGame game({.rows = {{"table_baseconfig", "id,Parameter1,Parameter2\n2001,2,0"}}});
  game.Put(kBareCherry, {0, 0});
  game.Wait(2);
  EXPECT_EQ(game.TableIdAt({0, 0}), kBareCherry) << "it waits for the player";
  TapWidget(game, Cell(0, 0), HUDType::IconMark_Heroic, "");
  game.Wait(2);
  game.Settle();
  EXPECT_EQ(game.TableIdAt({0, 0}), kBlossom);
  game.Tap(Cell(0, 0));
  game.Wait(2);
  EXPECT_EQ(game.CountOf(kCherries), 2);
  EXPECT_EQ(game.CountOf(kGoldCoin), 1);
  EXPECT_EQ(errors.text, "");
}

// While more helpers are out than the island needs, one waits in the lodge.
TEST(IslandSpecials, HelpersBeyondThreeWaitInTheLodge) {
  ErrorLog errors;
  MapGame game;
  const auto lodge = game.Put(kLodge, {0, 0}).Cast<NormalArticle>();
  for (int x = -3; x <= 3; x += 2) game.Put(kHelper, {x, 3});
  game.Put(kHelper, {0, -3});
  const auto home = lodge->GetFunction<NAStayHomeFunction>(ARTICLE_FUNCTION_STAY_HOME);
  ASSERT_TRUE(home);
  game.WaitUntil("a helper indoors", [&] { return home->GetReadyCount() >= 1; }, 90);
  EXPECT_EQ(errors.text, "");
}

}  // namespace
}  // namespace fern
