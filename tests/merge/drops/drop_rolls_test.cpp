/*
 * Checks how a drop id turns into a list of things, and how those things are then sent out as
 * bubbles, creatures or figures. The roll tests write a few table rows, script the random
 * fractions and compare the resulting list, so the script must follow the order in which the logic
 * draws. That order is the pick of a repository, its count and its rows, then each repository's
 * own chance with count and rows if it passes, then the rows' product counts, and for a group its
 * own roll. One fraction too many or too few shifts the meaning of those after it. The last
 * fixture skips the roll and passes finished records to DropItem, collecting what comes out
 * through events and the bus.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include <cmath>
#include "core/game_constants.h"

#include "base/numbers.h"
#include "core/bus/subscriptions.h"
#include "map/map_transfer.h"
#include "merge/drops/drop_logic.h"
#include "merge/drops/filters/drop_filter.h"
#include "merge/drops/messages.h"
#include "platform/app/random.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using namespace GameConstants;
using platform::Random;
using testing::ElementsAre;
using testing::IsEmpty;

// The fraction that makes an inclusive draw from low to high land on `value`.
float Lands(int value, int low, int high) { return (value - low + 0.5f) / (high - low + 1); }

std::vector<int> TableIds(const std::vector<DropEntityData>& list) {
  std::vector<int> ids;
  for (const DropEntityData& data : list) ids.push_back(data.tableId);
  return ids;
}

// Rolls on level 9998 with a new DropLogic and an input that names just the drop id, so what
// differs between two calls is the tables and the script.
std::vector<int> Roll(int dropId) {
  DropLogic logic;
  return TableIds(logic.TryDrop(9998, DropInputDropData::Of(dropId)).dataList);
}

// The weights 3 and 1 come to 4 and the roll runs from 0 to 4, which makes five outcomes: 0 to 3
// take the first repository and 4 the second. The first therefore gets 4 in 5, not 3 in 4.
TEST(DropRoll, ThePriorityPickCountsTheRollFromNothing) {
  LoadTables();
  SetRows("table_drop",
          "id,DropId,Respositories,RespositoriesPriority,ArticleId\n"
          "a,70,1,3,101\n"
          "b,70,2,1,102\n");
  // Draws: the repository, then in it the count (one row) and the row; then the chance of each repository.
  struct Case {
    int roll;
    int article;
  };
  for (const Case& c : {Case{0, 101}, Case{3, 101}, Case{4, 102}}) {
    // The two closing fractions of 1.0 make each repository miss its own chance, so the list holds
    // nothing but the pick.
    Random::Script({Lands(c.roll, 0, 4), 0.5f, 0.5f, 1.0f, 1.0f});
    EXPECT_THAT(Roll(70), ElementsAre(c.article)) << c.roll;
  }
}

// One roll can draw from the same repository twice, once by the weighted pick and once by its own
// chance, which is tested by itself for each repository.
TEST(DropRoll, EachRepositoryAlsoPassesOnItsOwnChanceAfterThePick) {
  LoadTables();
  SetRows("table_drop",
          "id,DropId,Respositories,RespositoriesPriority,Probability,ArticleId\n"
          "a,71,1,1,0,201\n"
          "b,71,2,0,1,202\n"
          "c,71,3,0,0.0,203\n");
  // The pick takes the first; the chances: 0.3 fails a chance of 0, 1 passes one of 1, and only 0 passes 0.
  Random::Script({Lands(1, 0, 1), 0.5f, 0.5f, 0.3f, 1.0f, 0.5f, 0.5f, 0.0f, 0.5f, 0.5f});
  // The ten fractions split into three for the pick, one for the first repository, which fails and
  // so draws no count or row, and three each for the second and third, which pass.
  EXPECT_THAT(Roll(71), ElementsAre(201, 202, 203));
  // No weights at all: the pick draws and chooses nothing.
  SetRows("table_drop", "id,DropId,Respositories,RespositoriesPriority,Probability,ArticleId\nz,72,1,0,0,204\n");
  // The pick uses up the 0.0 even though it finds no weight. The chance of 0 then meets 0.5 and
  // fails; had it met the 0.0, it would have passed and given 204.
  Random::Script({0.0f, 0.5f});
  EXPECT_THAT(Roll(72), IsEmpty());
}

// RandomMin and RandomMax of 2 ask for two rows, and ExcludeRepeat keeps the second draw from
// taking the first row again.
TEST(DropRoll, RowsAreWalkedByWeightAndExcludedOnceTaken) {
  LoadTables();
  SetRows("table_drop",
          "id,DropId,Respositories,RespositoriesPriority,RandomMin,RandomMax,ExcludeRepeat,Priority,ArticleId\n"
          "a,73,1,1,2,2,1,5,301\n"
          "b,73,1,1,2,2,1,5,302\n");
  struct Case {
    float first, second;
    std::vector<int> rows;
  };
  // Rolls run from 0 to 10: 0 to 5 take the first row and 6 to 10 the second, counting the excluded one's weight.
  // Then 0 to 5 take the row that is left, and 6 to 10 nothing.
  for (const Case& c :
       {Case{Lands(5, 0, 10), Lands(5, 0, 10), {301, 302}}, Case{Lands(6, 0, 10), Lands(0, 0, 10), {302, 301}},
        Case{Lands(0, 0, 10), Lands(6, 0, 10), {301}}}) {
    // The repository, the count, two rows, the repository's chance, and each row's count.
    Random::Script({0.0f, 0.5f, c.first, c.second, 1.0f, 0.5f, 0.5f});
    // The range of the second roll does not shrink with the row that is gone, so a repository
    // asked for two rows can give just one, as the third case shows.
    EXPECT_EQ(Roll(73), c.rows);
  }
}

// The -1 is left out of the total, 1 + 0 + 1 = 2, but the walk stops there once it has passed the
// rows above. Row order therefore matters, and 404 is out of reach here.
TEST(DropRoll, AWeightOfMinusOneIsTakenWhenTheWalkReachesIt) {
  LoadTables();
  SetRows("table_drop",
          "id,DropId,Respositories,RespositoriesPriority,Priority,ArticleId\n"
          "a,74,1,1,1,401\n"
          "b,74,1,1,-1,402\n"
          "c,74,1,1,0,403\n"
          "d,74,1,1,1,404\n");
  // The weights come to 2; the first row takes rolls 0 and 1, and the walk passes it only on a 2.
  Random::Script({0.0f, 0.5f, Lands(1, 0, 2), 1.0f, 0.5f});
  EXPECT_THAT(Roll(74), ElementsAre(401));
  Random::Script({0.0f, 0.5f, Lands(2, 0, 2), 1.0f, 0.5f});
  EXPECT_THAT(Roll(74), ElementsAre(402));
  // Listed first, it is taken on every roll.
  SetRows("table_drop", "id,Priority\na,-1\nb,1\n");
  // SetRows changed just the Priority of rows a and b. They keep their DropId and ArticleId from
  // before, which is why drop id 74 still leads to 401.
  Random::Script({0.0f, 0.5f, 0.0f, 1.0f, 0.5f});
  EXPECT_THAT(Roll(74), ElementsAre(401));
}

// Besides the count, this follows the fields that the source and the table row hand on to each
// dropped record.
TEST(DropRoll, CountsAreDrawnBetweenTheBoundsBothIncluded) {
  LoadTables();
  SetRows("table_drop",
          "id,DropId,RespositoriesPriority,ProductMin,ProductMax,ArticleId,PlaceType,LevelID\n"
          "a,75,1,2,5,501,7,3\n");
  for (const int count : {2, 3, 5}) {
    // The last fraction is the product count: with bounds 2 and 5 there are four outcomes, and a
    // count of 5 is scripted as 3.5 / 4 = 0.875.
    Random::Script({0.0f, 0.5f, 0.5f, 1.0f, Lands(count, 2, 5)});
    DropLogic logic;
    const std::vector<DropEntityData> list =
        logic.TryDrop(9998, DropInputDropData(9, SPRITE_SOURCE_CLICK_DROP, {4, 5}, 12, 3, 75)).dataList;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].productCount, count);
    EXPECT_EQ(list[0].dropPlaceType, DropPlaceType::INNER);
    EXPECT_EQ(list[0].sourceSpriteId, 9);
    EXPECT_EQ(list[0].sourcePosition, Cell(4, 5));
    EXPECT_EQ(list[0].variable, 12);
    EXPECT_EQ(list[0].drop_tableId, "a");
    EXPECT_EQ(list[0].toLevelId, 3);
    // The row leaves out Respositories and still counts as repository 1.
    EXPECT_EQ(list[0].respositories, 1);
  }
}

TEST(DropRoll, ALevelCanStandAnotherDropIdInOnce) {
  LoadTables();
  SetRows("table_drop_change", "id,Level9998,Level9999\n80,81,0\n81,82,0\n");
  // Drop id 80 becomes 81 and stops there, although 81 has a row of its own that leads to 82.
  EXPECT_EQ(DropLogic::ConfirmDropId(9998, 80), 81);
  // The id stays as it is when the level's column holds 0, when these rows have no column for the
  // level, as with 12, and when the id has no row, as with 83.
  EXPECT_EQ(DropLogic::ConfirmDropId(9999, 80), 80);
  EXPECT_EQ(DropLogic::ConfirmDropId(12, 80), 80);
  EXPECT_EQ(DropLogic::ConfirmDropId(9998, 83), 83);
}

TEST(DropRoll, ADropIdWithoutRowsGivesNothing) {
  LoadTables();
  EXPECT_THAT(Roll(123456), IsEmpty());
}

// An ItemType of 99999999 makes ArticleId the number of a group, here 9, and one of the group's
// rows takes the place of the drop row.
TEST(DropGroup, OneAllowedRowIsChosenByItsWeight) {
  LoadTables();
  SetRows("table_drop",
          "id,DropId,RespositoriesPriority,ItemType,ArticleId,ProductMin,ProductMax\n"
          "g,76,1,99999999,9,2,2\n");
  SetRows("table_drop_group",
          "id,GroupID,Priority,ItemType,SpriteTableID,ListingSearch,ActivityID\n"
          "x,9,1,1,601,0,-1\n"
          "y,9,2,1000,602,-1,-1\n"
          "n,9,5,1,699,7,44\n"
          "z,9,3,1,603,-1,5\n");
  struct Case {
    int roll;
    int tableId;
  };
  // The last row but one needs an activity that is not running, so t = 6.
  for (const Case& c : {Case{1, 601}, Case{2, 602}, Case{3, 602}, Case{4, 603}, Case{6, 603}}) {
    // The group's roll comes last and starts at 1, not 0, so the shares match the weights exactly:
    // roll 1 takes x, 2 and 3 take y, 4 to 6 take z. Row z also names an activity but has a
    // ListingSearch of -1, and it stays in.
    Random::Script({0.5f, 0.5f, 0.5f, 1.0f, 0.5f, Lands(c.roll, 1, 6)});
    DropLogic logic;
    const std::vector<DropEntityData> list = logic.TryDrop(9998, DropInputDropData::Of(76)).dataList;
    ASSERT_EQ(list.size(), 1u) << c.roll;
    EXPECT_EQ(list[0].tableId, c.tableId) << c.roll;
    // The count of 2 comes from the drop row, while the thing itself and its kind, checked below,
    // come from the group row.
    EXPECT_EQ(list[0].productCount, 2);
  }
  Random::Script({0.5f, 0.5f, 0.5f, 1.0f, 0.5f, Lands(2, 1, 6)});
  DropLogic logic;
  EXPECT_EQ(logic.TryDrop(9998, DropInputDropData::Of(76)).dataList.at(0).dropItemType, 1000);
}

// The total counts just the positive weight, 3, but the walk's running sum does include the -2: it
// reaches -2 after the first row and -2 + 3 = 1 after the second. Roll 1 therefore takes 702, and
// rolls 2 and 3 run off the end.
TEST(DropGroup, ANegativeWeightDelaysTheWalk) {
  LoadTables();
  SetRows("table_drop", "id,DropId,RespositoriesPriority,ItemType,ArticleId\ng,77,1,99999999,10\n");
  SetRows("table_drop_group", "id,GroupID,Priority,SpriteTableID\np,10,-2,701\nq,10,3,702\nr,11,0,703\n");
  Random::Script({0.5f, 0.5f, 0.5f, 1.0f, 0.5f, Lands(1, 1, 3)});
  EXPECT_THAT(Roll(77), ElementsAre(702));
  Random::Script({0.5f, 0.5f, 0.5f, 1.0f, 0.5f, Lands(2, 1, 3)});
  EXPECT_THAT(Roll(77), IsEmpty());
  // A group whose rows weigh nothing gives nothing.
  SetRows("table_drop", "id,DropId,RespositoriesPriority,ItemType,ArticleId\nh,78,1,99999999,11\n");
  Random::Script({0.5f, 0.5f, 0.5f, 1.0f, 0.5f});
  EXPECT_THAT(Roll(78), IsEmpty());
}

TEST(DropGroup, SeasonsFollowTheSettingAndTheHomeLevel) {
  LoadTables();
  SetRows("table_baseconfig", "id,Parameter1,Parameter2\n2001,4,-1\n");
  SetRows("table_drop_group",
          "id,GroupID,Season,HomeLevelMin,HomeLevelMax\n"
          "any,20,-1,0,99\nspring_summer,20,6,0,99\ndefault,20,1,0,99\nwinter,20,16,0,99\n");
  // One filter serves both halves of the test, so the setting must be read at each call and not
  // kept from construction.
  const DropFilter filter;
  EXPECT_TRUE(filter.SeasonValid("any"));
  // Season works as a set of bits: 6 is 2 + 4 and holds the 4 of Parameter1, while 16 and 1 do
  // not. A season of -1 fits them all.
  EXPECT_TRUE(filter.SeasonValid("spring_summer"));
  EXPECT_FALSE(filter.SeasonValid("winter"));
  EXPECT_FALSE(filter.SeasonValid("default"));
  // Up to the level in Parameter2 only the default season counts; without a player the level is 0.
  SetRows("table_baseconfig", "id,Parameter1,Parameter2\n2001,4,0\n");
  EXPECT_TRUE(filter.SeasonValid("default"));
  EXPECT_FALSE(filter.SeasonValid("winter"));
}

TEST(DropDiscard, SomeArticlesNeverDropButOtherKindsOfTheSameIdDo) {
  LoadTables();
  SetRows("table_drop",
          "id,DropId,Respositories,RespositoriesPriority,Probability,ItemType,ArticleId\n"
          "a,79,1,0,1,1,150005\nb,79,2,0,1,1,150004\nc,79,3,0,1,524288,150005\n");
  // No pick by weight; each repository's chance, count and row; each row's count.
  Random::Script({0.0f, 0.0f, 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
  // The 150005 in the result comes from row c, whose ItemType differs. Row a has the same article
  // id with type 1 and is thrown away, though its repository passed its chance.
  EXPECT_THAT(Roll(79), ElementsAre(150004, 150005));
}

TEST(DropPreview, GivesEachRowItsShareOfItsRepositorysChance) {
  LoadTables();
  SetRows("table_drop",
          "id,DropId,Respositories,RespositoriesPriority,Probability,Priority,ArticleId,RandomMin,RandomMax\n"
          "a,90,1,2,0,1,801,1,3\nb,90,1,2,0,3,802,1,3\nc,90,2,6,0.5,1,803,2,2\nd,90,2,6,0.5,3,804,2,2\n");
  DropLogic logic;
  const fern::DropProbability preview = logic.DropProbability(9998, DropInputDropData::Of(90));
  std::vector<std::pair<int, float>> chances;
  for (const DropEntityData& data : preview.dataList) chances.emplace_back(data.tableId, data.probaility);
  // The first four are the pick: 2 of 8 times 1 of 4 is 0.0625 for 801, and 6 of 8 times 3 of 4 is
  // 0.5625 for 804. The last two are the second repository's own chance, 0.5 times 1/4 and 3/4,
  // listed apart and not added up. The first repository has a chance of 0 and gets no such
  // entries.
  EXPECT_THAT(chances, ElementsAre(std::pair(801, 0.0625f), std::pair(802, 0.1875f), std::pair(803, 0.1875f),
                                   std::pair(804, 0.5625f), std::pair(803, 0.125f), std::pair(804, 0.375f)));
  // The number of draws is reported here, by repository, and is not worked into the chances above.
  EXPECT_EQ(preview.minMaxDic.At(1), (std::array<int, 2>{1, 3}));
  EXPECT_EQ(preview.minMaxDic.At(2), (std::array<int, 2>{2, 2}));
}

}  // namespace
}  // namespace fern

namespace fern {
namespace {

// Bubbles and creatures arrive through events of the DropLogic itself, figures through a message
// on the bus. Object is a base so that the fixture can own these subscriptions.
class DropEntities : public testing::Test, public Object {
 protected:
  DropEntities() {
    LoadTables();
    logic.DropBubbleEvent.Add({this, [this](DropEntityData data) { bubbles.push_back(data); }});
    logic.DropMonsterEvent.Add({this, [this](DropEntityData data) { creatures.push_back(data); }});
    listen.Add(MSG_DROP_LOGIC_Illusory, {this, [this](const DropEntityData& data) { figures.push_back(data); }});
  }

  // The record names sprite 3 on cell (2, 1) as its source and article 7 as the thing; `variable`
  // is the source's number, which a figure falls back on.
  static DropEntityData Record(int64_t kind, int count, int variable = -1) {
    DropEntityData data(3, GameConstants::SPRITE_SOURCE_TREASURE, Cell(2, 1), variable, -1);
    data.DropItem(kind, 7, count);
    return data;
  }

  DropLogic logic;
  std::vector<DropEntityData> bubbles, creatures, figures;
  Subscriptions listen;
};

TEST_F(DropEntities, AFigureIsCreditedWholeAndTakesTheSourcesNumberWhenItHasNoCount) {
  logic.DropItem(Record(GameConstants::GAMEOBJECT_FIGURE_GOLD, 0, 25));
  ASSERT_EQ(figures.size(), 1u);
  // The count was 0, so the 25 of the source is used, and it arrives as one message, not 25.
  EXPECT_EQ(figures[0].productCount, 25);
  EXPECT_EQ(figures[0].createPosition, MapTransfer::ConvertCellToWorld({2, 1}));
  DropEntityData bubbled = Record(GameConstants::GAMEOBJECT_FIGURE_LIMIT, 4);
  bubbled.articleState = GameConstants::ARTICLE_STATE_BUBBLE;
  logic.DropItem(bubbled);
  ASSERT_EQ(bubbles.size(), 1u);
  // FIGURE_LIMIT itself still counts as a figure. In a bubble it keeps its whole count, but its
  // state is set back to standard.
  EXPECT_EQ(bubbles[0].articleState, GameConstants::ARTICLE_STATE_STANDARD);
  EXPECT_EQ(bubbles[0].productCount, 4);
  // One past the figures there is nothing to drop it.
  logic.DropItem(Record(GameConstants::GAMEOBJECT_FIGURE_LIMIT + 1, 1));
  EXPECT_EQ(figures.size(), 1u);
  EXPECT_EQ(bubbles.size(), 1u);
}

TEST_F(DropEntities, CreaturesLandAStepOffTheirCellUnlessAnAltarDropsThem) {
  DropEntityData data = Record(GameConstants::GAMEOBJECT_SPRITE_BIOLOGY, 2);
  data.dropPlaceType = DropPlaceType::INNER;
  for (const int64_t source : {GameConstants::SPRITE_SOURCE_TREASURE, GameConstants::SPRITE_SOURCE_ALTAR_DROP}) {
    creatures.clear();
    data.sourceType = source;
    logic.DropItem(data);
    ASSERT_EQ(creatures.size(), 2u);
    for (const DropEntityData& creature : creatures) {
      // A count of 2 is split into two creatures of one each, unlike a figure.
      EXPECT_EQ(creature.productCount, 1);
      const Vec2 off = MapTransfer::ConvertWorldToCellInterpolated(creature.createPosition) - Vec2(2, 1);
      const float distance = glm::length(off);
      if (source == GameConstants::SPRITE_SOURCE_ALTAR_DROP) {
        EXPECT_EQ(creature.createPosition, MapTransfer::ConvertCellToWorld({2, 1}));
      } else {
        EXPECT_NEAR(distance, 1, 0.01f);
        const float degrees = std::atan2(off.y, off.x) / kRadiansPerDegree;
        // The step is one cell long in cell space, in a direction that is a multiple of 30
        // degrees. std::remainder measures to the nearest multiple, so 59.999 gives -0.001 and not
        // 29.999.
        EXPECT_NEAR(std::remainder(degrees, 30.0f), 0, 0.01f) << degrees;
      }
    }
  }
  // Without a place, all that are left go into one bubble.
  data.dropPlaceType = DropPlaceType::STANDARD;
  logic.DropItem(data);
  ASSERT_EQ(bubbles.size(), 1u);
  EXPECT_EQ(bubbles[0].productCount, 2);
}

}  // namespace
}  // namespace fern
