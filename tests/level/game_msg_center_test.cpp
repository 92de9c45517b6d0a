/*
 * Checks how the relay turns messages sent with Notify into calls on listeners added to it, and
 * how it carries answers back. A question ends in a callback that receives the answer, while a
 * plain event only reaches the listeners. Notify names no relay, so a live one hears whatever a
 * test sends; for that reason the tests release their relays when done. Results are gathered as
 * strings in order, so one comparison covers content, order and count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/bus/message.h"
#include "level/game_msg_center.h"
#include "level/messages.h"
#include "map/messages.h"
#include "merge/drops/drop_entity_data.h"
#include "merge/drops/messages.h"
#include "merge/drops/pending/drop_archive_data.h"
#include "sprites/messages.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

// A listener of the relay's typed events, as the map's event hub is one.
struct Hub : Object {
  std::vector<std::string> heard;
  int answer = 0;

  void Group(int groupId) { heard.push_back("group " + std::to_string(groupId)); }
  void Health(int spriteId, int value) { heard.push_back(std::to_string(spriteId) + "=" + std::to_string(value)); }
  int Level() {
    heard.push_back("asked");
    return answer;
  }
  // Returns two ids built from the argument, so an answer shows that the sprite id got through: 4
  // gives 4 and 5. It records nothing in heard.
  std::vector<int> Mergeable(int spriteId) { return {spriteId, spriteId + 1}; }
};

TEST(GameMsgCenter, AQuestionWithoutAListenerGetsItsDefaultOrNoAnswerAtAll) {
  const Ptr<GameMsgCenter> relay = Make<GameMsgCenter>();
  std::vector<std::string> answers;
  const Object owner;
  Notify(MSG_FIND_CELL, DropEntityData(), Cell(1, 1),
         {&owner, [&](bool found, Cell at) { answers.push_back(Format("cell {0} {1},{2}", found, at.x, at.y)); }});
  Notify(MSG_MAIL_PLACE, {&owner, [&](Vec3 at) { answers.push_back(Format("mail {0}", at.x + at.y + at.z)); }});
  Notify(MSG_LEVEL_CUR_LEVEL, {&owner, [&](int level) { answers.push_back(Format("level {0}", level)); }});
  Notify(MSG_DROP_ARCHIVE_DATA,
         {&owner, [&](Ptr<DropArchiveData> archive) { answers.push_back(archive ? "archive" : "no archive"); }});
  Notify(MSG_GET_LEVEL_ID,
         {&owner, [&](int level, int type) { answers.push_back(Format("id {0} {1}", level, type)); }});
  // These answer only when someone listens.
  Notify(MSG_DROP_CELL_CHECK, 7, Cell(0), -1, {&owner, [&](bool) { answers.push_back("room"); }});
  Notify(MSG_ENABLE_MERGE_SPRITE, 4, {&owner, [&](std::vector<int>) { answers.push_back("mergeable"); }});
  Notify(MSG_LEVEL_PROPERTY, std::string("Type"), {&owner, [&](std::string) { answers.push_back("property"); }});
  // Eight questions were asked but only five answers are expected, in the order asked; the last
  // three must leave no entry at all.
  EXPECT_EQ(answers, (std::vector<std::string>{"cell False 0,0", "mail 0", "level 0", "no archive", "id 0 0"}));
  relay->Release();
}

TEST(GameMsgCenter, TheLastListenerOfAQuestionAnswersAndEveryOneRuns) {
  const Ptr<GameMsgCenter> relay = Make<GameMsgCenter>();
  Hub first, second;
  first.answer = 3;
  second.answer = 9;
  // The order of adding decides the answer: the second listener's 9 must win over the first one's
  // 3.
  relay->AddCurrentLevel({&first, &Hub::Level});
  relay->AddCurrentLevel({&second, &Hub::Level});
  relay->AddEnableMergeSprite({&first, &Hub::Mergeable});
  int level = -1;
  std::vector<int> mergeable;
  const Object owner;
  Notify(MSG_LEVEL_CUR_LEVEL, {&owner, [&](int answer) { level = answer; }});
  Notify(MSG_ENABLE_MERGE_SPRITE, 4, {&owner, [&](std::vector<int> ids) { mergeable = ids; }});
  // A question whose callback is missing is still asked.
  Notify(MSG_LEVEL_CUR_LEVEL, Action<int>());
  EXPECT_EQ(level, 9);
  EXPECT_EQ(mergeable, (std::vector<int>{4, 5}));
  // Two entries each: one from the question with a callback and one from the question with an
  // empty action. Both listeners run both times, even though only one answer is used.
  EXPECT_EQ(first.heard.size(), 2u);
  EXPECT_EQ(second.heard.size(), 2u);
  relay->Release();
}

TEST(GameMsgCenter, ATwiceAddedListenerHearsTwiceUntilRemovedAndHealthAndStaminaSoundAlike) {
  const Ptr<GameMsgCenter> relay = Make<GameMsgCenter>();
  Hub hub;
  relay->AddMapGroupUnlock({&hub, &Hub::Group});
  relay->AddMapGroupUnlock({&hub, &Hub::Group});
  relay->AddSPHPChange({&hub, &Hub::Health});
  Notify(MSG_MAP_GROUP_UNLOCK, 2);
  // One removal takes away one of the two registrations, so group 3 is still heard once.
  relay->RemoveMapGroupUnlock({&hub, &Hub::Group});
  Notify(MSG_MAP_GROUP_UNLOCK, 3);
  relay->RemoveMapGroupUnlock({&hub, &Hub::Group});
  // By now no registration is left, so this extra removal checks that removing an absent listener
  // does no harm.
  relay->RemoveMapGroupUnlock({&hub, &Hub::Group});
  Notify(MSG_MAP_GROUP_UNLOCK, 4);
  Notify(MSG_CHARACTER_HP_CHANGE, 5, 80);
  Notify(MSG_CHARACTER_SP_CHANGED, 5, 12);
  // Group 2 appears twice for the two registrations, and group 4 is missing because both were gone
  // by then. The last two entries come from different messages through the same Health listener,
  // in the same form.
  EXPECT_EQ(hub.heard, (std::vector<std::string>{"group 2", "group 2", "group 3", "5=80", "5=12"}));
  relay->Release();
}

TEST(GameMsgCenter, AReleasedRelayHearsNothingAndTheNextMapsRelayHearsOnce) {
  Hub hub;
  const Ptr<GameMsgCenter> old = Make<GameMsgCenter>();
  old->AddMapGroupUnlock({&hub, &Hub::Group});
  // The hub is deliberately still registered on the old relay here, so only Release can keep it
  // from hearing the next message.
  old->Release();
  const Ptr<GameMsgCenter> next = Make<GameMsgCenter>();
  next->AddMapGroupUnlock({&hub, &Hub::Group});
  Notify(MSG_MAP_GROUP_UNLOCK, 6);
  // If the old relay still listened, "group 6" would appear twice.
  EXPECT_EQ(hub.heard, (std::vector<std::string>{"group 6"}));
  next->Release();
}

TEST(GameMsgCenter, TheLevelAndItsTypeAreKnownOnceBound) {
  LoadTables();
  // The second row's Type is not a number, which covers the fallback: it is reported as 0.
  SetRows("table_level", "id,Type\n9990,1\n9991,x");
  const Ptr<GameMsgCenter> relay = Make<GameMsgCenter>();
  std::vector<std::string> answers;
  const Object owner;
  const Action<int, int> record{&owner,
                                [&](int level, int type) { answers.push_back(Format("{0} {1}", level, type)); }};
  relay->BindLevelID(9990);
  Notify(MSG_GET_LEVEL_ID, record);
  // Binding again replaces the earlier level, so the same question now gives the new id and its
  // type.
  relay->BindLevelID(9991);
  Notify(MSG_GET_LEVEL_ID, record);
  EXPECT_EQ(answers, (std::vector<std::string>{"9990 1", "9991 0"}));
  relay->Release();
}

}  // namespace
}  // namespace fern
