/*
 * Checks the store that ties two parties together for a piece of work, and the tree leaves that
 * drive it. A relation is bound, becomes ready when the work starts, and is unbound at the end; it
 * can be looked up from either party. Two tests use real sprites, whose Side functions write each
 * callback to the shared list heard. The other two use bare ids and look only at what the store
 * holds.
 */
#include <gmock/gmock.h>

#include "ai/functions/ai_function.h"
#include "ai/functions/config_ai_function.h"
#include "ai/messages.h"
#include "ai/relations/ai_action_relation_proxy.h"
#include "ai/relations/relation_leaves.h"
#include "ai/tree/behavior_data.h"
#include "ai/tree/bt_concrete.h"
#include "base/format.h"
#include "config/data_center.h"
#include "core/game_constants.h"
#include "core/game_lookups.h"
#include "core/game_server.h"
#include "pack/tree_outline.h"
#include "platform/app/log.h"
#include "sprites/creatures/character_sprite.h"
#include "tests/ai/creature_stage.h"

namespace fern {
namespace {

using namespace GameConstants;
using testing::ElementsAre;
using testing::HasSubstr;

// Callbacks and log messages share this one list, so the tests can check their order against each
// other. It outlives a single test, which is why the fixture clears it.
std::vector<std::string> heard;

// One side of the work: it writes what it hears, and has room for one worker at a time.
class Side : public IAIFunction, public IAIFunctionBind, public IAIFunctionHasExpectedTarget {
 public:
  void Init(ISprite& sprite) override { self = sprite.SpriteID(); }
  void BindCA(int id, DecisionReason) override { Say("bind", id); }
  void ReadyCA(int id) override { Say("ready", id); }
  void UnBindCA(int id) override { Say("unbind", id); }
  // Both limits are held against the number already at work, not the number bound. With one at
  // work, passing true gives 1 < 1 and there is no room, while false gives 1 < 3 and there is.
  // That lets a second worker bind to a busy site and wait there for its turn.
  bool IsBinderNotLimit(bool justIncludeDoing) override {
    return GameServer::GetInstance().aiRelationProxy->DoingCount(self, bit) < (justIncludeDoing ? 1 : 3);
  }
  void Interrupt() override { Say("interrupt", 0); }

  // The function this side stands for, set by SideOf; without it the store would be asked about
  // the wrong function.
  int64_t bit = 0;

 private:
  void Say(const char* what, int partner) { heard.push_back(Format("{0} {1}:{2}", self, what, partner)); }

  int self = 0;
};

// Functions are registered by type and built without arguments, so the bit has to be part of the
// type.
template <int64_t kBit>
class SideOf final : public Side {
 public:
  SideOf() { bit = kBit; }
};

constexpr int kWorker = 990;
constexpr int kSite = 991;

// Creatures stand in for both sides: the store treats both alike.
class Relations : public CreatureStage {
 protected:
  Relations()
      : CreatureStage("id,Type,ImageType,Direction\n990,524288,1,4\n991,524288,1,4",
                      Format("id,CreatureType,Res,FunctionType,AIConfig\n990,{0},creature_squirrel,2,person\n"
                             "991,{1},creature_squirrel,{2},",
                             SPRITE_CHARACTER_PERSON, SPRITE_CHARACTER_MONSTER, CHARACTER_FUNCTION_BEATTACK)) {
    // Registered before a test adds its sprites, so that they are given these sides as their
    // attack and be-attacked functions.
    ConfigAIFunctionMerge::Instance().Config<SideOf<CHARACTER_FUNCTION_ATTACK>>(GAMEOBJECT_SPRITE_BIOLOGY,
                                                                                CHARACTER_FUNCTION_ATTACK);
    ConfigAIFunctionMerge::Instance().Config<SideOf<CHARACTER_FUNCTION_BEATTACK>>(GAMEOBJECT_SPRITE_BIOLOGY,
                                                                                  CHARACTER_FUNCTION_BEATTACK);
    GameConstants::DEBUG_MODEL = true;
    platform::Log::OnEntry().Add({this, [](const platform::LogEntry& entry) { heard.push_back(entry.message); }});
    heard.clear();
  }
};

TEST_F(Relations, BothSidesHearOfABindingItsStartAndItsEnd) {
  const int worker = Add(kWorker)->SpriteID();
  const int site = Add(kSite)->SpriteID();
  // Reads as the worker's partners on the way, the worker's partners at work, and all partners of
  // the site. A start moves one from the first number to the second and leaves the third alone:
  // 1/0/1 becomes 0/1/1.
  const auto counts = [&] {
    return Format("{0}/{1}/{2}", relations->ReadyCount(worker, CHARACTER_FUNCTION_ATTACK),
                  relations->DoingCount(worker, CHARACTER_FUNCTION_ATTACK),
                  relations->TotalCount(site, CHARACTER_FUNCTION_BEATTACK));
  };

  Notify(MSG_BIND_CHARACTER_ARTICLE, site, CHARACTER_FUNCTION_BEATTACK, worker, CHARACTER_FUNCTION_ATTACK,
         DecisionReason::MissionAlloc);
  EXPECT_EQ(counts(), "1/0/1");
  // A repeated bind is logged once for each side and adds nothing: the site's total is still 1
  // after the start below.
  Notify(MSG_BIND_CHARACTER_ARTICLE, site, CHARACTER_FUNCTION_BEATTACK, worker, CHARACTER_FUNCTION_ATTACK,
         DecisionReason::MissionAlloc);
  Notify(MSG_ON_READY_TO_START_FUNCTION, worker, CHARACTER_FUNCTION_ATTACK, site, CHARACTER_FUNCTION_BEATTACK);
  EXPECT_EQ(counts(), "0/1/1");
  // The relation is already at work, so this second start is logged as an error for both sides and
  // neither hears ready again.
  Notify(MSG_ON_READY_TO_START_FUNCTION, worker, CHARACTER_FUNCTION_ATTACK, site, CHARACTER_FUNCTION_BEATTACK);
  DecisionReason reason{};
  // The reason given at the bind is kept with the relation and can be read from the site's side as
  // well. It is asked for before the unbind, which removes the relation.
  EXPECT_TRUE(relations->DoFunctionReason(site, CHARACTER_FUNCTION_BEATTACK, worker, reason));
  EXPECT_EQ(reason, DecisionReason::MissionAlloc);
  Notify(MSG_UNBIND_CHARACTER_ARTICLE, worker, CHARACTER_FUNCTION_ATTACK, site, CHARACTER_FUNCTION_BEATTACK);
  EXPECT_EQ(counts(), "0/0/0");
  EXPECT_TRUE(relations->GetMissionRelation(12345, CHARACTER_FUNCTION_ATTACK).empty());

  const std::string w = std::to_string(worker), s = std::to_string(site);
  // The party named first in a message hears first: the site at the bind, the worker at the start
  // and at the unbind.
  EXPECT_THAT(heard,
              ElementsAre(s + " bind:" + w, w + " bind:" + s, HasSubstr("PreBind Exist :" + w),
                          HasSubstr("PreBind Exist :" + s), w + " ready:" + s, s + " ready:" + w,
                          HasSubstr("StartMission Error, relation: " + s),
                          HasSubstr("StartMission Error, relation: " + w), w + " unbind:" + s, s + " unbind:" + w));
}

TEST_F(Relations, AnArticleLetsGoOfAllItsPartnersOrOfThoseStillOnTheirWay) {
  const int article = 7;
  // No sprites exist for these ids. The store keeps its relations by number and works without
  // anyone to tell.
  for (const int worker : {11, 12, 13}) {
    relations->OnBindMission(article, ARTICLE_FUNCTION_COLLECT, worker, CHARACTER_FUNCTION_COLLECT,
                             DecisionReason::BySelfWhenIdle);
    relations->OnBindMission(article, ARTICLE_FUNCTION_SLEEP, worker, CHARACTER_FUNCTION_SLEEP,
                             DecisionReason::ForRest);
  }
  relations->OnReadyMission(12, CHARACTER_FUNCTION_SLEEP, article, ARTICLE_FUNCTION_SLEEP);

  // A soft unbind drops the partners that have not started. All three collectors go, and so do
  // sleepers 11 and 13, while 12 stays because it was made ready above.
  Notify(MSG_ARTICLE_SOFT_UNBIND, article);
  EXPECT_EQ(relations->TotalCount(article, ARTICLE_FUNCTION_COLLECT), 0);
  EXPECT_EQ(relations->TotalCount(13, CHARACTER_FUNCTION_COLLECT), 0);
  // The next line reads element 0, so the test has to stop here if the list is empty.
  ASSERT_EQ(relations->TotalCount(article, ARTICLE_FUNCTION_SLEEP), 1);
  EXPECT_EQ(relations->Relations(article, ARTICLE_FUNCTION_SLEEP)[0].SpriteId, 12);

  relations->OnBindMission(20, MONSTER_FUNCTION_MERGER, 21, MONSTER_FUNCTION_PRE_BE_MERGER,
                           DecisionReason::BySelfWhenIdle);
  // Unbinding everything of 21 must also clear the entry held for its partner 20, and must leave
  // the unrelated pair of 12 and the article alone.
  Notify(MSG_CHARACTER_UNBIND_ALL, 21);
  EXPECT_EQ(relations->TotalCount(20, MONSTER_FUNCTION_MERGER), 0);
  EXPECT_EQ(relations->TotalCount(12, CHARACTER_FUNCTION_SLEEP), 1);
}

// Every worker's report asks how many work at its site, so the count is asked over and over: it follows each change
// that a readiness, an unbind or a release makes, whichever site or function was asked in between.
TEST_F(Relations, TheCountOfThoseAtWorkFollowsEveryChange) {
  const int site = 7, other = 8;
  // Asks for three different pairs of site and function in a row, so a count remembered for one
  // pair would show up if it were given out for another.
  const auto doing = [&] {
    return Format("{0} {1} {2}", relations->DoingCount(site, ARTICLE_FUNCTION_BUILD),
                  relations->DoingCount(site, ARTICLE_FUNCTION_SLEEP),
                  relations->DoingCount(other, ARTICLE_FUNCTION_BUILD));
  };
  for (const int worker : {11, 12, 13}) {
    relations->OnBindMission(worker, CHARACTER_FUNCTION_BUILD, site, ARTICLE_FUNCTION_BUILD,
                             DecisionReason::MissionAlloc);
  }
  relations->OnBindMission(14, CHARACTER_FUNCTION_BUILD, other, ARTICLE_FUNCTION_BUILD, DecisionReason::MissionAlloc);
  EXPECT_EQ(doing(), "0 0 0");
  relations->OnReadyMission(11, CHARACTER_FUNCTION_BUILD, site, ARTICLE_FUNCTION_BUILD);
  EXPECT_EQ(relations->DoingCount(site, ARTICLE_FUNCTION_BUILD), 1);
  relations->OnReadyMission(12, CHARACTER_FUNCTION_BUILD, site, ARTICLE_FUNCTION_BUILD);
  EXPECT_EQ(relations->DoingCount(site, ARTICLE_FUNCTION_BUILD), 2) << "a readiness changes no list's length";
  relations->OnReadyMission(14, CHARACTER_FUNCTION_BUILD, other, ARTICLE_FUNCTION_BUILD);
  // Workers 11 and 12 are at work and 13 is only bound, so the site counts 2 and not 3.
  EXPECT_EQ(doing(), "2 0 1");
  relations->OnUnbindMission(12, CHARACTER_FUNCTION_BUILD, site, ARTICLE_FUNCTION_BUILD);
  EXPECT_EQ(relations->DoingCount(site, ARTICLE_FUNCTION_BUILD), 1);
  EXPECT_EQ(doing(), "1 0 1");
  relations->Release();
  EXPECT_EQ(doing(), "0 0 0");

  // Another map's relations count for themselves.
  AIActionRelationProxy next;
  // The ids are the same as in the released store, so a count shared between the two objects would
  // give a wrong answer in one of them.
  next.OnBindMission(11, CHARACTER_FUNCTION_BUILD, site, ARTICLE_FUNCTION_BUILD, DecisionReason::MissionAlloc);
  next.OnReadyMission(11, CHARACTER_FUNCTION_BUILD, site, ARTICLE_FUNCTION_BUILD);
  EXPECT_EQ(next.DoingCount(site, ARTICLE_FUNCTION_BUILD), 1);
  EXPECT_EQ(relations->DoingCount(site, ARTICLE_FUNCTION_BUILD), 0);
}

// A character's tree: bind to the chosen target, walk (here at once), start work, then turn to something else.
TEST_F(Relations, TheLeavesBindStartAndChangeTheCharactersWork) {
  // The select tries the bind branch first and reaches the second one only when the target has not
  // changed. The first update therefore binds, and later updates try to start the work; the change
  // of function follows only once the start has succeeded.
  DataCenter::behaviorData->Analysis(pack::CompileOutline("person", R"(
select
  sequence
    CSMConditionHasTargetChanged
    CSMActionBind
  sequence
    CSMActionReady
    CSMActionChangeToDoFunction ChangeToDoFunction=2048 ChangeFunctionReason=5
)")
                                         ->ToJson());
  const Ptr<CharacterSprite> worker = Add(kWorker);
  const Ptr<CharacterSprite> site = Add(kSite);
  const Ptr<CharacterSprite> rival = Add(kWorker);
  // The site takes one worker at a time: the rival already works there.
  relations->OnBindMission(site->SpriteID(), CHARACTER_FUNCTION_BEATTACK, rival->SpriteID(), CHARACTER_FUNCTION_ATTACK,
                           DecisionReason::MissionAlloc);
  relations->OnReadyMission(site->SpriteID(), CHARACTER_FUNCTION_BEATTACK, rival->SpriteID(),
                            CHARACTER_FUNCTION_ATTACK);

  BTConcrete& tree = *worker->GetBTBase();
  worker->GetFunction<IAIFunctionHasExpectedTarget>(CHARACTER_FUNCTION_ATTACK)->TriggerNewID(site->SpriteID());
  tree.DoFunction(CHARACTER_FUNCTION_ATTACK, DecisionReason::MissionAlloc);
  // Drops what the rival's bind and start wrote, so the list begins with the worker's own bind.
  heard.clear();
  tree.Update();
  EXPECT_EQ(relations->ReadyCount(worker->SpriteID(), CHARACTER_FUNCTION_ATTACK), 1);
  // The target is no longer new, so this update goes to the second branch, where the ready leaf
  // finds the site full and holds the sequence back.
  tree.Update();
  EXPECT_EQ(relations->DoingCount(worker->SpriteID(), CHARACTER_FUNCTION_ATTACK), 0) << "no room yet";

  relations->OnUnbindMission(site->SpriteID(), CHARACTER_FUNCTION_BEATTACK, rival->SpriteID(),
                             CHARACTER_FUNCTION_ATTACK);
  tree.Update();
  // Start and change of function happen in the same update, yet the relation stays at work:
  // changing the function interrupts the attack but does not unbind it.
  EXPECT_EQ(relations->DoingCount(worker->SpriteID(), CHARACTER_FUNCTION_ATTACK), 1);
  EXPECT_EQ(tree.GetDoFunctionType(), CHARACTER_FUNCTION_IDLE);
  EXPECT_EQ(tree.GetDoFunctionReason(), DecisionReason::PreTaskDone);

  const std::string w = std::to_string(worker->SpriteID()), s = std::to_string(site->SpriteID());
  EXPECT_THAT(heard, ElementsAre(s + " bind:" + w, w + " bind:" + s, s + " unbind:" + std::to_string(rival->SpriteID()),
                                 std::to_string(rival->SpriteID()) + " unbind:" + s, w + " ready:" + s,
                                 s + " ready:" + w, w + " interrupt:0"));
}

}  // namespace
}  // namespace fern
