// Services that refuse, hang, drop the line half-way through a reply or answer garbage, from each step of start-up and
// synchronisation on. The game stays playable, and once the services are well again the next sign-in leaves the cloud
// holding what the device holds. The web service fails in the middle of a grant too: what it hands out is the
// player's exactly once.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "account/user.h"
#include "ads_analytics/obtain_path.h"
#include "base/enums.h"
#include "base/format.h"
#include "cloudstore/database/archive_files.h"
#include "cloudstore/database/nv_storage_db.h"
#include "cloudstore/tree/nvs_json.h"
#include "core/game_constants.h"
#include "core/states/game_control.h"
#include "persistence/player/coin_helper.h"
#include "persistence/storage_manager.h"
#include "platform/app/files.h"
#include "playtest/playtest.h"
#include "services/stand_ins.h"
#include "tests/safety/kill_scenes.h"
#include "tests/safety/platform_player.h"
#include "tests/safety/random_play.h"
#include "tests/support/another_run.h"

namespace fern {
namespace {

namespace fs = std::filesystem;
using namespace GameConstants;
using services::Fault;
using services::Service;
using services::StandIns;

// A service that goes wrong, from the start of a run or from the moment the game enters a state.
struct Outage {
  Service service;
  int fromState;  // 0 for the first frame
};

// The suite's few, where each service is first or last asked.
constexpr Outage kOutages[] = {
    {Service::Version, 0},
    {Service::Content, 0},
    {Service::Data, 0},
    {Service::Web, 0},
    {Service::Web, GAME_STATE_HEROIC_INSTANCE},
    {Service::Cloud, 0},
    {Service::Cloud, GAME_STATE_DATA_CIRCULATE},
    {Service::Cloud, GAME_STATE_HEROIC_INSTANCE},
};

// The steps of start-up, in the order that the game takes them, and play.
constexpr int kSteps[] = {
    0,
    GAME_STATE_INIT_ASSET,
    GAME_STATE_INITIALIZE,
    GAME_STATE_LOGIN,
    GAME_STATE_DATA_CIRCULATE,
    GAME_STATE_PREPARATORY,
    GAME_STATE_HEROIC_INSTANCE,
};

// The suite's outages; FERN_OUTAGES=all asks for every service from every step, as a long run by hand.
std::vector<Outage> Outages() {
  const char* wanted = std::getenv("FERN_OUTAGES");
  if (!wanted || std::string_view(wanted) != "all") return {std::begin(kOutages), std::end(kOutages)};
  std::vector<Outage> outages;
  for (const Service service : {Service::Web, Service::Version, Service::Content, Service::Data, Service::Cloud}) {
    for (const int step : kSteps) outages.push_back({service, step});
  }
  return outages;
}

constexpr Fault kFaults[] = {Fault::Refuse, Fault::Hang, Fault::Drop, Fault::Garbage};

// What the game logs of a reply that it could not read.
constexpr std::string_view kUnreadReplies[] = {"Realtime OnReqHeadDate", "has error["};

std::string_view NameOf(Service service) {
  constexpr std::string_view kNames[] = {"Web", "Version", "Content", "Data", "Cloud"};
  return kNames[static_cast<int>(service)];
}

std::string_view NameOf(Fault fault) {
  constexpr std::string_view kNames[] = {"None", "Refuse", "Hang", "Garbage", "Drop"};
  return kNames[static_cast<int>(fault)];
}

// Every table that the device's archive holds, and what it holds, read through a connection of its own. Opening it
// changes nothing in an archive that is set up already.
NVSJsonValue DeviceTables() {
  NVSJsonValue tables = NVSJsonValue::object();
  const NVSJsonValue stored = NVStorageDB(ArchiveFiles::PathOf(User::GetUID()), true).GetAllTables();
  for (const auto& [name, table] : stored.items()) {
    if (!table.is_null()) tables[name] = table;
  }
  return tables;
}

NVSJsonValue CloudTables() {
  NVSJsonValue tables = NVSJsonValue::object();
  const NVSJsonValue cloud = StandIns::Current().Cloud().TablesOf(User::GetUID());
  if (!cloud.is_object()) return tables;
  for (const auto& [name, table] : cloud.items()) {
    if (!name.starts_with('@') && !table.is_null()) tables[name] = table;
  }
  return tables;
}

// The table as a value, whatever the order of a record's fields. The cloud writes a changed field where it stood, while
// the device writes a whole record in the order that its class lists the fields, so the two orders part after a save
// that the cloud took field by field; both read back alike.
nlohmann::json AsValue(const NVSJsonValue& table) { return nlohmann::json::parse(table.dump()); }

// Tables in which the two differ, by name.
std::set<std::string> Differing(const NVSJsonValue& device, const NVSJsonValue& cloud) {
  std::set<std::string> names;
  for (const auto& [name, table] : device.items()) {
    if (!cloud.contains(name) || AsValue(cloud[name]) != AsValue(table)) names.insert(name);
  }
  for (const auto& [name, table] : cloud.items()) {
    if (!device.contains(name)) names.insert(name);
  }
  return names;
}

// The place of a state among the steps; 0 for one that is not a step, such as the first.
size_t StepOf(int state) {
  const int* step = std::ranges::find(kSteps, state);
  return step == std::end(kSteps) ? 0 : step - std::begin(kSteps);
}

// Runs the game until it enters the state, or the first frame after it, since a returning player passes some steps
// within a frame.
void RunInto(Playtest& game, int state) {
  game.WaitUntil(
      Format("state {0}", state), [state] { return StepOf(GameControl::GetCurrentStateId()) >= StepOf(state); }, 120);
}

class Network : public testing::TestWithParam<Outage> {
 protected:
  const fs::path folder = platform::Files::MakeTemporaryFolder();
};

TEST_P(Network, TheGamePlaysThroughAFaultyServiceAndTheNextSignInCatchesTheCloudUp) {
  const Outage outage = GetParam();
  SignUpWithAPlatform(folder);
  uint64_t seed = 1;
  for (const Fault fault : kFaults) {
    // The driver lets the reply that a live-sync message awaits arrive before it moves its clock on, so a socket that
    // never answers would hold its clock still. The archive's own tests let such a socket time out.
    if (fault == Fault::Hang && outage.service == Service::Cloud &&
        StepOf(outage.fromState) >= StepOf(GAME_STATE_PREPARATORY)) {
      continue;
    }
    SCOPED_TRACE(NameOf(fault));
    ++seed;
    InAnotherRun([&] {
      Playtest game({.dataFolder = folder, .seed = seed});
      // A reply that cannot be read is worth an error in the log, which reaches the makers' analytics.
      for (const std::string_view unread : kUnreadReplies) game.ExpectError(unread);
      if (outage.fromState != 0) RunInto(game, outage.fromState);
      StandIns::Current().SetFault(outage.service, fault);
      game.Start();
      std::mt19937_64 random(seed);
      RandomPlay(game, random, 4);
      CoinHelper::OperationNumber(CoinTypeEnum::Diamond, 3, MonitorOperation::Plus, BI::ObtainPath::GM);
      // Long enough for an upload to be tried; a service that hangs holds each attempt for its whole time limit.
      game.Wait(6);
    });
    InAnotherRun([&] {
      Playtest game({.dataFolder = folder, .seed = seed});
      game.Start();
      ASSERT_TRUE(StorageManager::GetInstance().ActiveCloud);
      StorageManager::GetInstance().SaveAll(false);
      game.Wait(12);
      const NVSJsonValue device = DeviceTables();
      ASSERT_FALSE(device.empty());
      EXPECT_THAT(Differing(device, CloudTables()), testing::IsEmpty());
    });
  }
}

INSTANTIATE_TEST_SUITE_P(Outages, Network, testing::ValuesIn(Outages()), [](const auto& info) {
  return Format("{0}From{1}", NameOf(info.param.service), info.param.fromState);
});

// The web service goes wrong on the request that hands out the check-in's day or a mail's goods, and is well again
// once the request has failed. The player then takes what is still offered, with the same button; in the end what
// the service says it handed out is what the player holds, once. A line dropped half-way through the answer is not
// among them: the service has handed the goods out by then, and its answer is the only word of them that the game
// gets.
struct GrantOutage {
  Grant grant;
  Fault fault;
};

class NetworkGrants : public testing::TestWithParam<GrantOutage> {};

TEST_P(NetworkGrants, AGrantWhoseRequestFailsIsHeldOnceWhenTheServiceIsWellAgain) {
  const auto [grant, fault] = GetParam();
  InAnotherRun([&] {
    Playtest game({.checkIn = grant == Grant::CheckIn});
    for (const std::string_view unread : kUnreadReplies) game.ExpectError(unread);
    game.Start();
    CleanScreen(game);
    const auto take = [&] {
      if (grant == Grant::CheckIn) {
        if (!OpenCheckIn(game)) return false;
        game.Tap("UICheckInView/btn_Receive");
      } else {
        game.Tap("UIMailView/btn_TakeItAll");
      }
      return true;
    };
    if (grant == Grant::CheckIn) {
      ASSERT_TRUE(OpenCheckIn(game));
    } else {
      PostMailAndOpenTheMailbox(game);
    }
    const auto [held, sent] = Tally(grant);
    StandIns::Current().SetFault(Service::Web, fault);
    take();
    game.Wait(8);  // past the request's time limit
    StandIns::Current().SetFault(Service::Web, Fault::None);
    CleanScreen(game);
    game.Wait(2);
    if (grant == Grant::Mail) {
      game.Tap("UIPlayerLevelHeroicView/btn_Mail");
      game.Wait(3);
    }
    take();
    game.Wait(4);
    CleanScreen(game);
    game.Wait(2);
    const auto [heldNow, sentNow] = Tally(grant);
    for (size_t figure = 0; figure < held.size(); ++figure) {
      EXPECT_GT(sentNow[figure], sent[figure]) << "figure " << figure << ": nothing was handed out in the end";
      EXPECT_EQ(heldNow[figure] - held[figure], sentNow[figure] - sent[figure]) << "figure " << figure;
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Grants, NetworkGrants, testing::ValuesIn([] {
                           std::vector<GrantOutage> outages;
                           for (const Grant grant : {Grant::CheckIn, Grant::Mail}) {
                             for (const Fault fault : {Fault::Refuse, Fault::Hang, Fault::Garbage})
                               outages.push_back({grant, fault});
                           }
                           return outages;
                         }()),
                         [](const auto& info) {
                           return Format("{0}{1}", info.param.grant == Grant::CheckIn ? "CheckIn" : "Mail",
                                         NameOf(info.param.fault));
                         });

}  // namespace
}  // namespace fern
