/*
 * Loads small tables of opening rules and checks when a feature opens, first with SystemCsv alone
 * and then through SystemManagement. The fixture sets a manual clock, collects the ids announced
 * by MSG_SYSTEM_OPEN and holds one archive node, so a second LogIn in a test reads back what the
 * first manager stored.
 */
#include "core/features/system_management.h"

#include <gmock/gmock.h>

#include "base/format.h"
#include "cloudstore/tree/nvs_object_node.h"
#include "config/table_datas.h"
#include "config/table_row.h"
#include "core/features/system_csv.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "platform/app/clock.h"

namespace fern {
namespace {

using enum SystemConditionType;
using testing::ElementsAre;

// Slots 3 and 4 have a condition column but no parameter column, so a row ends in two bare
// conditions.
void LoadRows(std::string_view rows) {
  TableDatas::LoadCsv("table_system_open", Format("id,OpenExpression,ConditionOpen0,OpenPara0,ConditionOpen1,OpenPara1,"
                                                  "ConditionOpen2,OpenPara2,ConditionOpen3,ConditionOpen4\n{0}\n",
                                                  rows));
}

TEST(SystemCsv, OperatorsGroupFromTheRightAndMalformedExpressionsNeverOpen) {
  // With right grouping 0&1|2 means 0&(1|2), so slots 1 and 2 without 0 do not open it; grouping
  // from the left would. In 0&3&9 slot 3 has no condition and slot 9 does not exist, and neither
  // holds the feature back.
  const struct {
    const char* expression;
    std::vector<int> reachedSlots;
    bool opens;
  } cases[] = {
      {"0&1|2", {0, 2}, true}, {"0&1|2", {1, 2}, false}, {"(0&1)|2", {2}, true}, {"0&3&9", {0}, true},
      {"", {0}, false},        {"0&", {0}, false},       {"(0", {0}, false},     {"0)", {0}, false},
  };
  for (const auto& each : cases) {
    LoadRows(Format("1,{0},4,0,4,1,4,2,0,0", each.expression));
    SystemCsv csv(TableRow("table_system_open", 1));
    bool opened = false;
    // The last answer is the one kept, so a slot reached by an earlier message has to stay
    // reached.
    for (int slot : each.reachedSlots) opened = csv.OnMsg(TASK_UNLOCK, {slot});
    EXPECT_EQ(opened, each.opens) << each.expression;
  }
}

class SystemManagementTest : public testing::Test, public Object {
 protected:
  SystemManagementTest() {
    platform::Clock::UseManual(1'800'000'000'000);
    AddEventListener(MSG_SYSTEM_OPEN, {this, [this](int id, int64_t) { announced.push_back(id); }});
  }
  Ptr<SystemManagement> LogIn() {
    const Ptr<SystemManagement> systems = Make<SystemManagement>();
    GameServer::GetInstance().SetSystemManagement(systems);
    systems->LoadCSV();
    systems->Init(archive, "systems", true);
    systems->LoadArchive();
    return systems;
  }

  Ptr<NVSObjectNode> archive = NVSObjectNode::Create("systems");
  std::vector<int> announced;
};

TEST_F(SystemManagementTest, AFeatureOpensOnceIsAnnouncedOnEveryMapAndStaysClosed) {
  // 114 has no condition and opens at the first Check, 115 waits for 114 to be closed, and the
  // condition of 116 is not met in this test.
  LoadRows("114,0,0,,0,,0,,0,0\n115,0,2,114,0,,0,,0,0\n116,0,7,101-3,0,,0,,0,0");
  Ptr<SystemManagement> systems = LogIn();
  systems->Check();
  platform::Clock::Advance(60);
  systems->Check();
  EXPECT_THAT(announced, ElementsAre(114, 114));
  // The second Check, a minute later, announces 114 again but keeps the time of its first opening.
  EXPECT_EQ(systems->SystemOpenTimestamp(114), 1'800'000'000);

  // Closing 114 opens 115 at once, at 60 seconds past the start, and 114 is not announced again
  // even after a new login.
  Notify(MSG_SYSTEM_CLOSE, 114);
  EXPECT_TRUE(systems->IsSystemOpen(115));

  systems->ChangeUser();
  systems = LogIn();
  announced.clear();
  systems->Check();
  EXPECT_THAT(announced, ElementsAre(115));
  EXPECT_EQ(systems->SystemOpenTimestamp(115), 1'800'000'060);
}

TEST_F(SystemManagementTest, EventsOpenFeaturesForTheCurrentLoginOnly) {
  LoadRows("201,0&1,3,5,1,9998-2,0,,0,0");
  const Ptr<SystemManagement> previous = LogIn();
  previous->ChangeUser();
  const Ptr<SystemManagement> current = LogIn();
  Notify(MSG_SYSTEM_EVENT, UNLOCK_LEVEL_GROUP, {9998, 2});
  // Level 4 is below the 5 that slot 0 asks for, and the 9 comes with another kind of event, so
  // the feature stays shut until level 6.
  Notify(MSG_SYSTEM_EVENT, HERO_INSTANCE_LEVEL, {4});
  Notify(MSG_SYSTEM_EVENT, PETS_EDEN_LEVEL, {9});
  EXPECT_FALSE(current->IsSystemOpen(201));
  Notify(MSG_SYSTEM_EVENT, HERO_INSTANCE_LEVEL, {6});
  // One announcement, not two: after ChangeUser the first manager no longer answers events.
  EXPECT_THAT(announced, ElementsAre(201));
  EXPECT_TRUE(current->IsSystemOpen(201));
  EXPECT_FALSE(previous->IsSystemOpen(201));
}

}  // namespace
}  // namespace fern
