/*
 * Pins the rules that decide what a sprite may do and how sprites are counted and tracked, run
 * against the game's tables. Most tests call LoadTables() first and then replace single tables
 * with a few rows of their own, so the numbers expected below can be read off the rows in the same
 * test. State lives in a proxy or controller made afresh in each test. The last test joins three
 * parts: sprite data built from design tables, the controller that owns the level's sprites, and
 * the index that finds them.
 */
#include <gmock/gmock.h>

#include "base/errors.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "homeland/renovation/sprites/abstract_renovation_sprite.h"
#include "sprites/creatures/creature_table_data.h"
#include "sprites/data/base_sprite_data.h"
#include "sprites/handles/handle_proxy.h"
#include "sprites/messages.h"
#include "sprites/renovation/sprite_controller.h"
#include "sprites/renovation/sprite_create.h"
#include "sprites/renovation/sprite_helper_proxy.h"
#include "sprites/sprite_proxy.h"
#include "sprites/sprite_relation_proxy.h"
#include "sprites/sprite_statistics_proxy.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using namespace GameConstants;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(HandleProxy, ForbidsByTheStatesHeldAndOnlyForArticlesAndBubbles) {
  LoadTables();
  HandleProxy handles;
  const int64_t article = GAMEOBJECT_SPRITE_ARTICLE | SPRITE_ARTICLE_NORMAL;
  // ARTICLE_POLLUTE goes in twice on purpose: the single removal at the end must lift the ban, so
  // states are held as a set and not counted.
  for (const char* state : {ARTICLE_NORMAL, ARTICLE_POLLUTE, ARTICLE_POLLUTE}) handles.SpriteAddState(1, state);
  EXPECT_FALSE(handles.IsSpriteValidHandle(1, article, ARTICLE_PROSSESS));
  EXPECT_FALSE(handles.IsSpriteValidHandle(1, GAMEOBJECT_SPRITE_BUBBLE, ARTICLE_PROSSESS));
  EXPECT_TRUE(handles.IsSpriteValidHandle(1, article, ARTICLE_MERGE));
  // Rules only forbid. A handle name that no rule mentions is allowed, as is anything asked of
  // sprite 2, which holds no state.
  EXPECT_TRUE(handles.IsSpriteValidHandle(1, article, "NoSuchHandle"));
  EXPECT_TRUE(handles.IsSpriteValidHandle(1, GAMEOBJECT_SPRITE_BIOLOGY, ARTICLE_PROSSESS));
  EXPECT_TRUE(handles.IsSpriteValidHandle(2, article, ARTICLE_PROSSESS));
  handles.SpriteRemoveState(1, ARTICLE_POLLUTE);
  EXPECT_TRUE(handles.IsSpriteValidHandle(1, article, ARTICLE_PROSSESS));
}

TEST(HandleProxy, JudgesEveryIdAlikeAndForgetsARemovedSprite) {
  LoadTables();
  HandleProxy handles;
  // Zero, negative and very large ids must work like small ones, and id + 1 shows that a state
  // does not spill over to a neighbour.
  for (const int id : {0, 7, 70000, -3, 1 << 30}) {
    handles.SpriteAddState(id, ARTICLE_POLLUTE);
    EXPECT_FALSE(handles.IsSpriteValidHandle(id, GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_PROSSESS)) << id;
    EXPECT_TRUE(handles.IsSpriteValidHandle(id + 1, GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_PROSSESS)) << id;
    handles.Remove(id);
    EXPECT_TRUE(handles.IsSpriteValidHandle(id, GAMEOBJECT_SPRITE_ARTICLE, ARTICLE_PROSSESS)) << id;
    EXPECT_FALSE(handles.IsSpriteInState(id, ARTICLE_POLLUTE)) << id;
  }
}

TEST(HandleProxy, ShippedRulesLeaveADyingArticleAloneAndLetADraggedOneMerge) {
  LoadTables();
  HandleProxy handles;
  handles.SpriteAddState(1, ARTICLE_ABOUTOF_DEAD);
  // Walks the whole condition table, so a new row whose StatusName is not barred to a dying
  // article fails here, with its id printed.
  for (const TableRow& rule : TableRow::All("table_article_condition")) {
    EXPECT_FALSE(handles.IsSpriteValidHandle(1, GAMEOBJECT_SPRITE_ARTICLE, rule.Text("StatusName"))) << rule.IdText();
  }
  // These four states are held together, so none of them may bar any of the handles tried next.
  for (const char* state : {ARTICLE_NORMAL, ARTICLE_PITCHON, ARTICLE_DRAG, ARTICLE_ACTIVE_MERGE_PREVIEW}) {
    handles.SpriteAddState(2, state);
  }
  for (const char* handle : {ARTICLE_PROSSESS, ARTICLE_MERGE, ARTICLE_CAN_PREVIEW_MERGE, ARTICLE_AI_RUN}) {
    EXPECT_TRUE(handles.IsSpriteValidHandle(2, GAMEOBJECT_SPRITE_ARTICLE, handle)) << handle;
  }
}

TEST(SpriteRelationProxy, JudgesAnAttackerByItsFirstKind) {
  const SpriteRelationProxy relation;
  EXPECT_TRUE(relation.HasAtkRelation(SPRITE_CHARACTER_PERSON, GAMEOBJECT_SPRITE_ARTICLE));
  EXPECT_TRUE(relation.HasAtkRelation(SPRITE_CHARACTER_MONSTER, SPRITE_CHARACTER_HERO));
  EXPECT_FALSE(relation.HasAtkRelation(SPRITE_CHARACTER_MONSTER, SPRITE_CHARACTER_PERSON));
  // A monster alone may attack a hero, as checked above. With the hero bit added the same attacker
  // may not, so the kinds are not tried one after another until one fits.
  EXPECT_FALSE(relation.HasAtkRelation(SPRITE_CHARACTER_HERO | SPRITE_CHARACTER_MONSTER, SPRITE_CHARACTER_HERO));
}

TEST(CreatureTableData, ReadsFlagsExactlyAndRefusesARowWithABadNumber) {
  LoadTables();
  // Both flags of row 901 hold 2, yet CanMerge reads false and IsMaxLevel true: the two columns
  // follow different rules. Row 902 fails on the word in its Steal column.
  SetRows("table_creature", "id,CanMerge,MaxMarking,Hp,StrollText2,Steal\n901,2,2,12.5,hum,3\n902,1,1,1,hum,soon");
  const CreatureTableData row(901);
  EXPECT_FALSE(row.CanMerge);
  EXPECT_TRUE(row.IsMaxLevel);
  EXPECT_EQ(row.HP, 12.5f);
  // Only StrollText2 is in the table; the absent texts beside it become empty strings and keep
  // their places.
  EXPECT_THAT(row.strollTextArr, ElementsAre("", "hum", ""));
  EXPECT_THROW(CreatureTableData(902), ParseError);
  // An id without a row throws the same error as a malformed number.
  EXPECT_THROW(CreatureTableData(903), ParseError);
}

TEST(SpriteStatisticsProxy, CountsByIdChainAndTypeAndNeverBelowZero) {
  LoadTables();
  SetRows("table_article", "id,ArticleType,ChoiceBoxSign\n901,2,1\n902,2,1");
  SetRows("table_merge", "id,ChainGroupID\n901,77\n902,77");
  // Has to follow SetRows, so that the caches are filled from the replaced rows.
  LoadTableCaches();
  SpriteStatisticsProxy statistics;
  std::vector<std::pair<int, int>> heard;
  AddEventListener(MSG_SPRITE_STATISTICS_CHANGED,
                   {&statistics, [&](int id, int count) { heard.emplace_back(id, count); }});
  for (const int id : {901, 902, 902, 40101}) statistics.Add(id);
  statistics.Reduce(901);
  // The count of 901 is already 0, so this call changes nothing and sends no message: six calls,
  // five messages.
  statistics.Reduce(901);

  EXPECT_THAT(heard, ElementsAre(Pair(901, 1), Pair(902, 1), Pair(902, 2), Pair(40101, 1), Pair(901, 0)));
  EXPECT_EQ(statistics.GetArticleTypeCount(2), 2);
  EXPECT_EQ(statistics.GetChainTotalCount(77), 2);
  EXPECT_EQ(statistics.GetChainTotalCount(78), 0);
  // Chain -1 answers -1, which sets it apart from an unknown chain such as 78, whose total is 0.
  EXPECT_EQ(statistics.GetChainTotalCount(-1), -1);
  // 901 carries the sign too, but its count has dropped to 0, so it is left out.
  EXPECT_THAT(statistics.Get3Choice1SignArticleIDs(), ElementsAre(902));
}

TEST(SpriteController, IndexesDecorationsAndReportsEachEndWhileItCanStillBeFound) {
  TableDatas::LoadCsv("table_design_sprite", "id,Type,ImageType,Direction\n901,2,0,0\n902,3,0,0\n");
  TableDatas::LoadCsv("table_design_article", "id,Template,AIFunction,AIConfig\n901,fur_3511,0,\n");
  const auto index = Make<SpriteHelperProxy>();
  // The controller is given no index directly; sprites it adds turn up in the one registered here.
  GameServer::GetInstance().SetSpriteHelper(index);
  SpriteController controller;
  std::vector<int> ended;
  controller.AddSpriteChangeListenner({&controller, [&](int id, SpriteOperator change) {
                                         // An id is noted only if the index still knows it, so
                                         // dropping a sprite from the index before reporting its
                                         // end would leave the list empty.
                                         if (change == SpriteOperator::Destroy && index->HasSprite(id))
                                           ended.push_back(id);
                                       }});
  EXPECT_FALSE(SpriteCreate::CreateSpriteData(902, true));
  const Ptr<ISprite> first = controller.AddSprite(SpriteCreate::CreateSpriteData(901, true), true);
  const Ptr<ISprite> second = controller.AddSprite(SpriteCreate::CreateSpriteData(901, true), true);
  EXPECT_FALSE(first->Record()->IsNewData);
  // The index lists the newest sprite first, while ExitLevel ends them in the order they were
  // added.
  EXPECT_THAT(index->GetSpritesWithTableId(901), ElementsAre(second, first));

  controller.ExitLevel();
  EXPECT_THAT(ended, ElementsAre(first->SpriteID(), second->SpriteID()));
  EXPECT_THAT(index->GetAllSprites(), IsEmpty());
}

}  // namespace
}  // namespace fern
