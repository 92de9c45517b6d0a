// The game killed without warning at random moments of play, saving and synchronising, as a phone's system or a flat
// battery does. Every time, the next run opens the archive and finds at least what the last finished save held, and
// whatever was paid for or sent to the player before the kill is theirs exactly once.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "activities/operational_activities.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/parse.h"
#include "base/text.h"
#include "cloudstore/nv_storage.h"
#include "cloudstore/tree/nvs_object_node.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "level/level_persistent_controller.h"
#include "persistence/levels/level.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/player.h"
#include "persistence/storage_manager.h"
#include "platform/app/files.h"
#include "playtest/playtest.h"
#include "tests/safety/kill_scenes.h"
#include "tests/safety/platform_player.h"
#include "tests/safety/random_play.h"
#include "tests/support/another_run.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A table of the test's own, written after the game's tables at each save: it holds how many saves have finished.
constexpr std::string_view kMarkerTable = "killed_runs";
constexpr std::string_view kSaves = "saves";

// Eight kills in the suite; FERN_KILLS asks for another number, such as a long run by hand.
int Kills() {
  const char* wanted = std::getenv("FERN_KILLS");
  return wanted ? static_cast<int>(TryParseLong(wanted).value_or(0)) : 8;
}

int SavesInTheArchive() {
  const Ptr<NVSObjectNode> marker = StorageManager::GetInstance().Enquire(kMarkerTable);
  return marker ? marker->GetBasicByName<int>(kSaves).value_or(0) : 0;
}

// Saves every table as a save point does, the open map's with what was put on it since its last save, then the
// marker; it is on disk when this returns.
int Save() {
  GameServer& server = GameServer::GetInstance();
  server.player->SyncData();
  const int levelId = server.player->GetCurrentLevelID().value_or(0);
  const Ptr<Persistence::Level> level =
      levelId && server.levelPersist ? server.levelPersist->GetLevel(levelId) : nullptr;
  if (level && level->dataController) level->dataController->SyncData();
  StorageManager& storage = StorageManager::GetInstance();
  storage.SaveAll(false);
  const Ptr<NVSObjectNode> marker = storage.LoadSync(kMarkerTable);
  const int saves = marker->GetBasicByName<int>(kSaves).value_or(0) + 1;
  marker->AddBasicNode(kSaves, saves);
  storage.SaveOri(kMarkerTable, false);
  return saves;
}

// What a run tells the test, a line at a time.
void Tell(int pipe, std::string_view line) {
  const std::string text = std::string(line) + "\n";
  [[maybe_unused]] const ssize_t written = write(pipe, text.data(), text.size());
}

// The run that is killed: it starts on the folder, checks what it finds, and then plays and saves until it dies. With
// a scene, it checks the grants of the run before and then plays in that scene's mode.
[[noreturn]] void Play(const fs::path& folder, int atLeast, uint64_t seed, int pipe, const KillScene* scene = nullptr) {
  try {
    if (scene) {
      NoteBeforeStart(folder);
      WhenMarked([pipe] { Tell(pipe, "mark"); });
    }
    if (scene && scene->newDay) Playtest::StayClosed(folder, 86400);
    Playtest game(
        {.dataFolder = folder, .seed = seed, .checkIn = scene && scene->checkIn, .console = scene && scene->console});
    game.Start();
    const int found = SavesInTheArchive();
    if (found < atLeast) throw Error(Format("the archive holds {0} saves, but {1} had finished", found, atLeast));
    if (!StorageManager::GetInstance().ActiveCloud) throw Error("the archive does not synchronise");
    std::mt19937_64 random(seed);
    if (scene) {
      // Long enough for the store's purchases that were paid and not granted to be granted again, and for the claims
      // whose answers were lost to be asked again.
      game.Wait(3);
      if (const std::string wrong = CheckGrants(game); !wrong.empty()) {
        // Told once: the next run starts on what this one found.
        ForgetGrants();
        throw Error(wrong);
      }
      Tell(pipe, Format("saved {0}", Save()));
      ForgetGrants();
      Tell(pipe, Format("loaded {0}", found));
      scene->enter(game);
      Tell(pipe, "scene");
      // Each save point also says which mode the run is in, so that the test can tell where the kills fell.
      const auto savePoint = [&] {
        Tell(pipe, Format("mode {0}", GameControl::GetCurrentStateId()));
        Tell(pipe, Format("saved {0}", Save()));
      };
      try {
        for (;;) scene->round(game, random, savePoint);
      } catch (const Error& error) {
        // A gesture that found the screen otherwise than the scene expects: the run plays on where it is until it
        // is killed, and the test counts it. An error that the game logged is a fault all the same.
        if (std::string_view(error.what()).starts_with("the game logged")) throw;
        const int map = GameServer::GetInstance().player->GetCurrentLevelID().value_or(0);
        const OperationalActivities* activities = GameServer::GetInstance().operationalActivities.Get();
        const int activity = activities ? activities->CurrentActivityId().value_or(0) : 0;
        Tell(pipe, Format("stuck {0} (state {1}, map {2}, activity {3}, open: {4})", error.what(),
                          GameControl::GetCurrentStateId(), map, activity,
                          Join(UIManager::GetInstance().OpenViewNames(), ", ")));
        // The game's own rewards are counted in currencies that the play goes on paying as it waits: what the round
        // took is not known, and nothing of it is compared.
        if (IsTheGamesOwnReward()) ForgetGrants();
        for (;;) {
          game.Wait(1);
          savePoint();
        }
      }
    }
    Tell(pipe, Format("loaded {0}", found));
    for (;;) {
      RandomPlay(game, random, 1 + static_cast<int>(random() % 3));
      // Now and then long enough for the auto-save and the uploads every few seconds.
      if (random() % 3 == 0) game.Wait(static_cast<float>(random() % 12));
      Tell(pipe, Format("saved {0}", Save()));
    }
  } catch (const std::exception& error) {
    Tell(pipe, std::string("fault ") + error.what());
  }
  std::_Exit(EXIT_FAILURE);
}

struct Killing {
  int saves = 0;  // the last that the run said it had finished
  bool loaded = false;
  bool inScene = false;  // killed once the run was in its scene's mode
  int mode = 0;          // the game state at the run's last save point
  int marks = 0;         // claims and quits that the run was about to make
  bool killedAtAMark = false;
  std::string stuck;  // what a gesture of the scene did not find
  std::string fault;
};

// False once the run has closed its end.
bool Read(int pipe, std::string& pending, Killing& killing) {
  char buffer[4096];
  const ssize_t count = read(pipe, buffer, sizeof buffer);
  if (count <= 0) return count < 0 && errno == EINTR;
  pending.append(buffer, count);
  for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
    const std::string_view line = std::string_view(pending).substr(0, end);
    if (line.starts_with("saved ")) killing.saves = static_cast<int>(ParseLong(line.substr(6)));
    if (line.starts_with("loaded ")) killing.loaded = true;
    if (line == "scene") killing.inScene = true;
    if (line == "mark") ++killing.marks;
    if (line.starts_with("stuck ")) killing.stuck = line.substr(6);
    if (line.starts_with("mode ")) killing.mode = static_cast<int>(ParseLong(line.substr(5)));
    if (line.starts_with("fault ")) killing.fault = line.substr(6);
  }
  return true;
}

// Where a kill around a claim or a quit falls: this long after the scene's mark of that number, counted from 1.
struct AtAMark {
  int mark = 0;  // none
  std::chrono::milliseconds after{0};
};

// Starts a run and kills it after this long, or when it ends by itself, which it should not. With a scene, the time
// counts from the moment the run is in the scene's mode, unless `fromStart`; with a mark, from that mark, if it comes
// before the time is up.
Killing KillAfter(const fs::path& folder, int atLeast, uint64_t seed, std::chrono::milliseconds delay,
                  const KillScene* scene = nullptr, bool fromStart = true, AtAMark atAMark = {}) {
  int ends[2];
  if (pipe(ends) != 0) throw Error("cannot make a pipe");
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw Error("cannot fork");
  if (child == 0) {
    close(ends[0]);
    Play(folder, atLeast, seed, ends[1], scene);
  }
  close(ends[1]);
  Killing killing{.saves = atLeast};
  std::string pending;
  const auto started = std::chrono::steady_clock::now();
  // A run that never gets into its mode is killed after two minutes all the same.
  auto deadline = fromStart ? started + delay : started + 120s;
  for (bool open = true, timed = fromStart; open;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left <= 0ms) break;
    pollfd wait{.fd = ends[0], .events = POLLIN};
    if (poll(&wait, 1, static_cast<int>(left.count())) > 0) {
      const int marks = killing.marks;
      open = Read(ends[0], pending, killing);
      if (atAMark.mark > 0 && marks < atAMark.mark && killing.marks >= atAMark.mark) {
        deadline = std::chrono::steady_clock::now() + atAMark.after;
        timed = true;
        killing.killedAtAMark = true;
      }
    }
    if (!timed && killing.inScene) {
      deadline = std::chrono::steady_clock::now() + delay;
      timed = true;
    }
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  // What was written before the kill is still in the pipe.
  while (Read(ends[0], pending, killing)) continue;
  close(ends[0]);
  if (killing.fault.empty() && !(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
    killing.fault = Format("the run ended by itself, with status {0}", status);
  }
  return killing;
}

TEST(Killed, EveryKillLeavesAnArchiveThatOpensWithTheLastFinishedSave) {
  const fs::path folder = platform::Files::MakeTemporaryFolder();
  SignUpWithAPlatform(folder);
  std::mt19937_64 random(13);
  // Most of a run's first seconds go to starting up, so the moments spread over start-up, play, saves and uploads.
  std::uniform_int_distribution<int> moment(0, 20000);
  int saves = 0;
  int played = 0;
  const int kills = Kills();
  for (int kill = 0; kill < kills; ++kill) {
    const auto delay = std::chrono::milliseconds(moment(random));
    const Killing killing = KillAfter(folder, saves, random(), delay);
    ASSERT_EQ(killing.fault, "") << Format("kill {0}, after {1} ms", kill, delay.count());
    played += killing.loaded;
    saves = killing.saves;
  }
  // The last kill is checked by one more run.
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    EXPECT_GE(SavesInTheArchive(), saves);
    EXPECT_TRUE(StorageManager::GetInstance().ActiveCloud);
  });
  RecordProperty("saves", saves);
  RecordProperty("runs_that_played", played);
  std::printf("%d kills, %d of them after the game had loaded, %d saves finished\n", kills, played, saves);
}

// Every mode in turn: play on both home maps, a purchase, the check-in, a mail's goods, a served dish, a daily task, a
// level won with its home level-up, a book page, the race's star prizes, the level activity's discount pack, and the
// ways to the pets' island, the decoration mode, the level activity's and the fair's maps, a level and a race level
// and back, with the stand-in services on. Most kills fall within the mode, a few in start-up. The suite kills once in
// each; FERN_KILLS asks for more.
TEST(Killed, InEveryModeTheSaveLoadsAndEveryGrantIsHeldExactlyOnce) {
  const std::vector<KillScene>& scenes = KillScenes();
  const fs::path folder = platform::Files::MakeTemporaryFolder();
  PrepareForEveryMode(folder);
  SignUpWithAPlatform(folder);
  // The check-in opens for this player, as for any whose island has loaded with it; the scenes leave its window closed
  // but the check-in's own.
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .checkIn = true});
    game.Start();
    OpenEveryMode();
    game.Wait(5);
    CleanScreen(game);
    game.Wait(2);
  });
  const char* wanted = std::getenv("FERN_KILLS");
  const int kills = wanted ? static_cast<int>(TryParseLong(wanted).value_or(0)) : static_cast<int>(scenes.size());
  // FERN_KILL_SEED=N draws other moments, so that long runs side by side kill differently.
  const char* seed = std::getenv("FERN_KILL_SEED");
  std::mt19937_64 random(seed ? TryParseLong(seed).value_or(17) : 17);
  std::uniform_int_distribution<int> inStartUp(0, 20000);
  std::uniform_int_distribution<int> inScene(0, 8000);
  std::uniform_int_distribution<int> afterAMark(0, 400);
  struct Figures {
    int kills = 0;
    int inScene = 0;
    int atAMark = 0;  // around a claim or a quit
    int stuck = 0;    // runs whose scene did not go as a player's would
    int noMark = 0;   // runs meant to be killed at a claim or a quit that never came
  };
  std::map<std::string, Figures> figures;
  std::map<int, int> byMode;  // kills in a scene, by the game state of the last save point before them
  int saves = 0;
  const auto began = std::chrono::steady_clock::now();
  // FERN_KILL_SCENES=purchase,level keeps to the scenes whose names hold one of those words.
  std::vector<const KillScene*> chosen;
  const std::string only = std::getenv("FERN_KILL_SCENES") ? std::getenv("FERN_KILL_SCENES") : "";
  for (const KillScene& scene : scenes) {
    bool wanted = only.empty();
    for (const std::string_view word : Split(only, ','))
      wanted |= !word.empty() && scene.name.find(word) != std::string::npos;
    if (wanted) chosen.push_back(&scene);
  }
  ASSERT_FALSE(chosen.empty()) << "no scene is called " << only;
  std::string before = "none";
  int faults = 0;
  for (int kill = 0; kill < kills; ++kill) {
    const KillScene& scene = *chosen[kill % chosen.size()];
    const bool fromStart = random() % 5 == 0;
    auto delay = std::chrono::milliseconds(fromStart ? inStartUp(random) : inScene(random));
    // Most kills in a scene that claims fall a few milliseconds after one of its first claims or quits. The kill
    // waits for the run to say that the claim comes, however long the round takes to get there on a busy machine; a
    // run that never says so is killed after two minutes all the same, and counted.
    AtAMark mark;
    if (!fromStart && scene.claims && random() % 3 != 0) {
      mark = {.mark = 1 + static_cast<int>(random() % 2), .after = std::chrono::milliseconds(afterAMark(random))};
      delay = std::chrono::milliseconds(120000);
    }
    const Killing killing = KillAfter(folder, saves, random(), delay, &scene, fromStart, mark);
    const std::string where = Format("kill {0} in {1}, after {2} ms{3}", kill, scene.name,
                                     killing.killedAtAMark ? mark.after.count() : delay.count(),
                                     fromStart               ? " from the start"
                                     : killing.killedAtAMark ? Format(" from mark {0}", mark.mark)
                                                             : std::string(" in the mode"));
    // A run finds what the kill before it left: that kill is named too. A long run by hand goes on after a fault, so
    // that it tells how many kills found one.
    EXPECT_EQ(killing.fault, "") << where << "; the kill before: " << before;
    faults += !killing.fault.empty();
    if (!killing.fault.empty() && !std::getenv("FERN_KILLS")) return;
    before = where + Format(", {0} marks", killing.marks);
    ++figures[scene.name].kills;
    figures[scene.name].inScene += killing.inScene;
    figures[scene.name].atAMark += killing.killedAtAMark;
    figures[scene.name].noMark += mark.mark > 0 && !killing.killedAtAMark && killing.stuck.empty();
    if (killing.inScene) ++byMode[killing.mode];
    if (!killing.stuck.empty()) {
      ++figures[scene.name].stuck;
      std::printf("kill %d in %s: stuck at %s\n", kill, scene.name.c_str(), killing.stuck.c_str());
    }
    saves = killing.saves;
    // A long run by hand says how far it has come, so that one cut short still tells something.
    if (kill % 10 == 9) {
      int inModes = 0;
      int atMarks = 0;
      for (const auto& [name, figure] : figures) {
        inModes += figure.inScene;
        atMarks += figure.atAMark;
      }
      std::fprintf(stderr, "killed: %d kills, %d of them in a mode, %d around a claim or a quit, %d saves, %.1f min\n",
                   kill + 1, inModes, atMarks, saves,
                   std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() / 60);
    }
  }
  // The last kill is checked by one more run.
  NoteBeforeStart(folder);
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    game.Start();
    game.Wait(3);
    EXPECT_GE(SavesInTheArchive(), saves);
    EXPECT_EQ(CheckGrants(game), "");
  });
  const double minutes = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() / 60;
  std::printf("%d kills in %.1f minutes, %d saves finished, %d faults\n", kills, minutes, saves, faults);
  int totalStuck = 0;
  for (const auto& [name, figure] : figures) {
    std::printf(
        "  %-22s %3d kills, %3d of them in the mode, %3d around a claim or a quit (%d waited in vain), %d stuck\n",
        name.c_str(), figure.kills, figure.inScene, figure.atAMark, figure.noMark, figure.stuck);
    totalStuck += figure.stuck;
  }
  // The kills must fall in the modes they are meant for: most scenes go as a player's would.
  EXPECT_LE(totalStuck * 4, kills) << totalStuck << " runs did not get through their scene";
  std::printf("kills in a mode, by the game state of its last save point (0 before the first):");
  for (const auto& [mode, count] : byMode) std::printf(" %d: %d,", mode, count);
  std::printf("\n");
}

}  // namespace
}  // namespace fern
