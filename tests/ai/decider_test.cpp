/*
 * Checks how the map's deciders choose: what a collector goes for, how many people may go out,
 * which new buildings get an arrow and which crop is tapped next. The first test calls the drawing
 * function with fixed rolls, so no chance is involved. The others send messages and read the
 * replies, either through callbacks or through listeners. Time passes only where a test calls
 * Update, so people are counted and crops tapped at known steps.
 */
#include <gmock/gmock.h>

#include "ai/decider/ai_decider.h"
#include "ai/decider/ai_decider_manager.h"
#include "ai/decider/small_deciders.h"
#include "ai/messages.h"
#include "ai/relations/ai_action_relation_proxy.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "articles/work/messages.h"
#include "base/format.h"
#include "config/caches/table_cache_proxy.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "heroes/collect_tendency_config.h"
#include "hud/messages.h"
#include "map/global_grid.h"
#include "merge/drops/messages.h"
#include "merge/normal_article.h"
#include "persistence/player.h"
#include "persistence/player/statistic_proxy.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/handles/handle_proxy.h"
#include "sprites/sprite_proxy.h"
#include "tests/merge/merge_fixture.h"
#include "tests/support/archive.h"
#include "tests/support/interface.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using namespace GameConstants;
using Type = AIDecider::TendencyType;

// The weights are laid end to end and the roll, counted from 1, picks the band. With one chain, 1
// to 10 is other chains, 11 to 40 is chain 7, 41 to 45 is the article, and 46 lies beyond them all
// and means another article.
TEST(Decider, ACollectorsLikingsAreDrawnBandByBand) {
  CollectTendencyItem likes;
  likes.OtherChainsWeight = 10;
  likes.Chains.Set(7, {7, 30});
  likes.Chains.Set(8, {8, 30});
  likes.Articles.Set(20105, {20105, 5});
  // The order matters: twoChains lists 8 before 7, so 8 takes 11 to 40 and 7 takes 41 to 70. That
  // is why a roll of 41 gives an article in one case and chain 7 in the other.
  const OrderedSet<int> oneChain{7}, twoChains{8, 7}, articles{20105};
  struct Case {
    const OrderedSet<int>& chains;
    int roll;
    Type type;
    int drawn;
  };
  const Case cases[] = {
      {oneChain, 1, Type::othersChain, -1}, {oneChain, 10, Type::othersChain, -1},
      {oneChain, 11, Type::chain, 7},       {oneChain, 40, Type::chain, 7},
      {oneChain, 41, Type::article, 20105}, {oneChain, 46, Type::othersArticle, -1},
      {twoChains, 40, Type::chain, 8},      {twoChains, 41, Type::chain, 7},
  };
  for (const Case& test : cases) {
    // Starts at a value that no case expects, so a -1 afterwards was written by the call.
    int drawn = 0;
    EXPECT_EQ(AIDecider::DrawTendency(likes, test.chains, articles, test.roll, drawn), test.type) << test.roll;
    EXPECT_EQ(drawn, test.drawn) << test.roll;
  }
}

// People on a map without ground, and the map's deciders.
class Deciders : public InterfaceTest {
 protected:
  // The rows come before the caches and the player, and the statistics are changed last because
  // the player has to exist. ScreenNumber is the limit of 5 people that the going-out test runs
  // into.
  Deciders() {
    SetRows("table_sprite", "id,Type,ImageType,Direction\n990,524288,1,4");
    SetRows("table_creature", Format("id,CreatureType,Res\n990,{0},creature_squirrel", SPRITE_CHARACTER_PERSON));
    SetCell("table_creature_vitality", 1, "ScreenNumber", 5);
    SetCell("table_baseconfig", 536, "Parameter1", 3);
    LoadTableCaches();
    LoadPlayer();
    GameServer::GetInstance().SetHandle(Make<HandleProxy>());
    GameServer::GetInstance().SetSpriteFeature(sprites);
    GameServer::GetInstance().SetAIRelation(Make<AIActionRelationProxy>());
    GameServer::GetInstance().player->statistics->data->buildingDoneCount = 1;
  }

  void AddPeople(int count) {
    for (int i = 0; i < count; ++i) {
      const auto record = Make<CharacterSpriteData>();
      record->SetDataValue(990, GlobalGrid::ConvertCellToWorld({0, 0}), true);
      sprites->AddNewSprite(record, false);
    }
  }

  // The manager counts the people every 60 frames.
  void Count(AIDeciderManager& manager) {
    // The number of calls is what counts here; 59 updates would leave the old count in place.
    for (int frame = 0; frame < 60; ++frame) manager.Update(1 / 30.0f);
  }

  std::string AskToGoOut() {
    // Stays "none" if nobody replies, which keeps silence apart from a refusal. The callback
    // writes to this local variable, so the reply has to come before Notify returns.
    std::string answer = "none";
    Notify(MSG_CSM_TRY_GET_OUT_HOME_MISSION, 1, {this, [&](bool yes) { answer = yes ? "out" : "in"; }});
    return answer;
  }

  int ActivePeople() {
    // -1 means that no decider answered, while 0 is a real count.
    int count = -1;
    Notify(MSG_GET_ACTIVE_PEOPLE_COUNT, {this, [&](int n) { count = n; }});
    return count;
  }

  Ptr<SpriteProxy> sprites = Make<SpriteProxy>();
};

// Four people are counted against a limit of 5. The first request is granted and raises the count
// to 5 at once, without waiting for the next count; otherwise the second request would be granted
// too.
TEST_F(Deciders, OnlyAsManyPeopleGoOutAsTheScreenHolds) {
  AIDeciderManager manager(true);
  AddPeople(4);
  EXPECT_EQ(ActivePeople(), 0) << "nobody is counted before the first count";
  Count(manager);
  EXPECT_EQ(ActivePeople(), 4);
  EXPECT_EQ(AskToGoOut(), "out");
  EXPECT_EQ(AskToGoOut(), "in");
  EXPECT_EQ(ActivePeople(), 5);

  // Five out of five is not too many, and there is no home to send one to anyway.
  bool granted = true;
  Notify(MSG_CS_TRY_GET_STAY_HOME_MISSION, 1,
         {this, [&](bool found, int home, int64_t function) { granted = found || home != -1 || function != -1; }});
  EXPECT_FALSE(granted);

  manager.Destroy();
  EXPECT_EQ(ActivePeople(), -1) << "a destroyed decider answers nothing";
}

// Four buildings appear but only the first two get an arrow: the fixture starts buildingDoneCount
// at 1 and puts 3 in row 536.
TEST_F(Deciders, NewBuildingsGetArrowsUpToTheLimitOfTheWholeGame) {
  AIDeciderManager manager(false);
  std::vector<int> arrows;
  Object listener;
  AddEventListener(MSG_HUD_NOTIFYHUD_SHOW_ARROW,
                   {&listener, [&](int id, bool, float, float, float, std::string) { arrows.push_back(id); }});
  for (int building = 1; building <= 4; ++building) {
    Notify(MSG_BUILD_APPEARED, building, true, 0.0f, 0.0f, 0, 0, Action<>(), Action<>());
  }
  EXPECT_THAT(arrows, testing::ElementsAre(1, 2));

  int allOver = 0;
  AddEventListener(MSG_LOP_ALL_OVER, {&listener, [&] { ++allOver; }});
  Notify(MSG_LOP_OVER, 1);
  EXPECT_EQ(allOver, 1) << "no other tree is left to fell";
}

// Crops on a meadow: the first harvest by hand starts a sequence that taps one ready crop every tenth of a second.
class CropSequence : public MergeTest {
 protected:
  // Below the home level at which every harvest would start one.
  CropSequence() : MergeTest({}, {}, {{"table_article", "id,TagType\n20101,3"}}) {
    SetCell("table_baseconfig", 533, "Parameter1", 99);
  }

  // A tap shows as a non-zero IsClick in the article's tree parameters. The tests look at that
  // flag and do not wait for a drop.
  static bool Tapped(const Ptr<NormalArticle>& article) { return article->GetBTBase()->Parameter(BTConstant::IsClick); }
};

TEST_F(CropSequence, TheFirstHarvestByHandTapsTheOtherCropsOneAfterAnother) {
  const Ptr<NormalArticle> crop = Put(kSeedling, {2, 2});
  const Ptr<NormalArticle> other = Put(kSeedling, {2, 1});
  const Ptr<NormalArticle> acorn = Put(kAcorn, {1, 2});
  AICropsSequenceClick sequence;
  // A reference into the player's data, so later reads show the current number and not the one at
  // the start.
  const int& harvests = GameServer::GetInstance().player->statistics->data->clickCropsTimes;

  Notify(MSG_NORMAL_ARTICLE_TRIGGER_CLICK_DROP, acorn->SpriteID());
  // Twice the tenth of a second between taps, so a sequence that had started would show by now.
  sequence.Update(0.2f);
  EXPECT_FALSE(Tapped(crop) || Tapped(other)) << "the first harvest was no crop";

  Notify(MSG_NORMAL_ARTICLE_TRIGGER_CLICK_DROP, other->SpriteID());
  sequence.Update(0.2f);
  EXPECT_FALSE(Tapped(crop) || Tapped(other)) << "nor is the second the first ever";
  // Both harvests are counted, the acorn's too. This is why the crop harvested second is no longer
  // the first ever.
  EXPECT_EQ(harvests, 2);

  // Back to zero, so that the next harvest by hand is the first one again and starts the sequence.
  GameServer::GetInstance().player->statistics->data->clickCropsTimes = 0;
  Notify(MSG_NORMAL_ARTICLE_TRIGGER_CLICK_DROP, other->SpriteID());
  sequence.Update(0.05f);
  EXPECT_FALSE(Tapped(other));
  // 0.05 + 0.05 reaches the tenth of a second, and exactly one crop is tapped. The other would
  // need a further tenth.
  sequence.Update(0.05f);
  EXPECT_TRUE(Tapped(other)) << "the first crop in the registry, which lists the newest first";
  EXPECT_FALSE(Tapped(crop));
  EXPECT_FALSE(Tapped(acorn));
}

}  // namespace
}  // namespace fern
