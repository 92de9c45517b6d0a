#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

#include "ai/energy/worker_physical_control.h"
#include "base/format.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "platform/audio/mixer.h"
#include "platform/draw/screen.h"
#include "playtest/playtest.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/island_player.h"
#include "tutorial/tutorial_proxy.h"

namespace fern {
namespace {

constexpr int kGoal = 10;
// Game time that the player takes to reach the goal: about half an hour.
constexpr float kFewestSeconds = 25 * 60;
constexpr float kMostSeconds = 35 * 60;
// The longest that the player may find nothing to do but wait for the sources to fill up again.
constexpr float kLongestWait = 30;

int Helpers() { return static_cast<int>(GameServer::GetInstance().spriteProxy->GetAllCharacter().size()); }

// Where the pictures for the store page go: the folder in FERN_SHOTS, or none.
std::optional<std::filesystem::path> ShotFolder() {
  const char* folder = std::getenv("FERN_SHOTS");
  if (!folder || !*folder) return std::nullopt;
  return std::filesystem::path(folder);
}

// A new player's first half hour, by gestures alone and with no gifts: from home level 1 to 10, opening the shores as
// they go and meeting on the way the homestead's work, the chests, a bubble, the helpers that levels bring and a
// raccoon bandit, tapping a bottle that drifts by, building the wishing well from its stones, buying an air balloon's
// gift box and watching a raft's super bubbles pop by themselves, with nothing logged as an error. The chests include
// a choice egg, a treasure box and a locked chest that holds a thunder cloud, and tired helpers sleep in the cottage
// once it stands. Spring comes and a bare cherry tree blossoms at a tap, apples are shaken from the old apple tree,
// shears found in the orchard cut a sea turtle free of a net on the front shore, and it thanks the player with a ring
// in a big bubble; while the island is busy, a helper waits in the lodge.
TEST(FirstHalfHour, ANewPlayerReachesHomeLevelTenByGesturesAlone) {
  Playtest game(PlaytestOptions{.guides = true, .checkIn = true});
  game.Start();
  game.Wait(2);
  // The chosen article's guide has its own story; this half hour's seeded play stays the one it was written on.
  GameServer::GetInstance().player->tutorialProxy->SetCompletionCount("105");
  ASSERT_EQ(HomeLevel(), 1);
  const std::optional<std::filesystem::path> shots = ShotFolder();
  if (shots) {
    // The first screen, on a phone of each shape.
    game.Shot(*shots / "level1.png");
    platform::Screen::SetWindowSize(2400, platform::Screen::kHeight);
    game.Wait(0.5f);
    game.Shot(*shots / "level1-20x9.png");
    platform::Screen::SetWindowSize(1920, platform::Screen::kHeight);
    game.Wait(0.5f);
  }

  IslandPlayer player(game);
  if (shots) {
    // What comes from the sky and the sea, as the player first sees it.
    player.sighted = [&](std::string_view what) {
      game.Shot(*shots / (what == "balloon" ? "balloon.png" : "super-bubble.png"));
    };
  }
  player.shots = shots;
  int shotAt5 = 0;
  while (player.Now() < kMostSeconds && HomeLevel() < kGoal) {
    player.Play(30, kGoal);
    if (!shots) continue;
    std::cerr << Format(
        "{0} s: home level {1}, {2} merges, {3} shores, {4} helpers, {5} balloons bought, {6} super "
        "bubbles popped\n",
        player.Now(), HomeLevel(), player.merges, player.shoresOpened, Helpers(), player.balloonsBought,
        player.superBubblesPopped);
    if (HomeLevel() >= 5 && !shotAt5++) {
      player.LookAround();
      game.Shot(*shots / "level5.png");
    }
  }
  if (shots) {
    player.LookAround();
    game.Shot(*shots / "level10.png");
  }

  std::cerr << Format(
      "home level {0} after {1} s, the longest wait {2} s, {3} s of waiting in all, {4} energy and {5} coins spent, "
      "{6} energy left\n",
      HomeLevel(), player.Now(), player.longestIdle, player.idleSeconds, player.energySpent, player.coinsSpent,
      GameServer::GetInstance().player->workerPhysicalControl->_WorkerPhysical());
  EXPECT_GE(HomeLevel(), kGoal) << Format("after {0} s of play and {1} merges", player.Now(), player.merges);
  EXPECT_GE(player.Now(), kFewestSeconds) << "the levels come too fast to enjoy";
  EXPECT_LE(player.Now(), kMostSeconds);
  EXPECT_GE(player.shoresOpened, 8) << "the shores open as the levels come";
  EXPECT_GE(player.mostHelpers, 3) << "hatchlings and levels bring helpers";
  EXPECT_GE(player.bubblesPopped, 1);
  EXPECT_GE(player.builtFast, 1) << "a cottage hurried for diamonds";
  EXPECT_GE(player.reaped, 1);
  EXPECT_GE(player.felled, 1);
  EXPECT_GE(player.chestsOpened, 2) << "the wooden chest and the locked one";
  EXPECT_GE(player.choicesMade, 1) << "a choice egg";
  EXPECT_GE(player.boxesOpened, 1) << "a treasure box";
  EXPECT_GE(player.thundersUsed, 1) << "the locked chest's thunder cloud";
  EXPECT_GE(player.helpersSlept, 1) << "a tired helper sleeps in the cottage";
  EXPECT_GE(player.banditsSeen, 1) << "a raccoon bandit came by";
  EXPECT_EQ(player.stonesSet, 4) << "the well stones set into the well site";
  EXPECT_EQ(player.wellsBuilt, 1) << "which builds the wishing well";
  EXPECT_GE(player.driftersSeen, 2) << "bottles drift in now and then";
  EXPECT_GE(player.driftersTapped, 1) << "and a tap on one gives what it holds";
  // Merges of stones bring a balloon now and then, which comes to rest over the island and is bought for diamonds,
  // the first at half price; it opens and lets its gift box down, once.
  EXPECT_GE(player.balloonsLanded, 1) << Format("of {0} balloons seen", player.balloonsSeen);
  EXPECT_GE(player.balloonsBought, 1);
  EXPECT_EQ(player.balloonDiamonds, player.balloonPrices) << "four diamonds, two for the first three";
  EXPECT_EQ(player.balloonsOpened, player.balloonsBought);
  EXPECT_EQ(player.balloonGifts, player.balloonsBought) << "one gift box from each";
  // A raft's chest lets go two super bubbles, which are shown where they find room, pop by themselves and float off.
  EXPECT_GE(player.superBubblesSeen, 2);
  EXPECT_GE(player.superBubblesBorn, 2);
  EXPECT_GE(player.superBubblesPopped, 2);
  EXPECT_GE(player.superBubblesGone, 2);
  EXPECT_EQ(player.changesAccepted, 1) << "the bare cherry tree blossoms in spring";
  EXPECT_GE(player.shakenDown, 1) << "apples shaken down from the old apple tree";
  EXPECT_EQ(player.keysTaken, 1) << "the net takes the shears";
  EXPECT_EQ(player.rescuesStarted, 1) << "and a tap cuts it open";
  EXPECT_EQ(player.captivesFreed, 1) << "which frees the sea turtle";
  EXPECT_GE(player.storiesRead, 1) << "who tells its story";
  EXPECT_EQ(player.captivesThanked, 1) << "and thanks the player once";
  EXPECT_EQ(player.bigBubblesSeen, 1) << "with a ring in a big bubble";
  EXPECT_EQ(player.bigBubblesOpened, 1) << "which the player opens for diamonds";
  EXPECT_GE(player.mostIndoors, 1) << "a helper waits in the lodge while the island is busy";
  EXPECT_EQ(player.helpersAtSea, 0) << "a helper stood in the sea";
  EXPECT_LE(player.longestIdle, kLongestWait) << "the player always has something to merge, fell or reap";
  // Hazel's guides: the first merge is made where her hand shows, between her pages.
  EXPECT_GE(player.guidedMerges, 1) << "the first merge guide";
  EXPECT_GE(player.guidePagesRead, 3);
  EXPECT_GE(player.findsHailed, 1) << "a tulip, the book's first hailed find";
  // And her guides to the second level and its book, to the task column, when the second task comes, and to the
  // first customer's order, when the customer arrives.
  const TutorialProxy& guides = *GameServer::GetInstance().player->tutorialProxy;
  for (const char* guide : {"101", "102", "104", "367"}) {
    EXPECT_EQ(guides.GetCompletionCount(guide), 1) << "guide " << guide << " followed to its end";
  }
  EXPECT_GE(player.checkInsMet, 1) << "the daily check-in, which opens on the island's first load";
  // Felling, building and the well's harvests cost worker energy, which a new player feels without running dry.
  EXPECT_GE(player.energySpent, 60) << "the pine felled again each time it grows back";
  EXPECT_EQ(player.energyShortages, 0) << "a new player who fells whenever the pine stands never runs dry";
  // The island's gold piles up from the levels and the shores, and the shop's logs are bought with it.
  EXPECT_GE(player.shopPurchases, 1) << "logs bought in the shop";
  EXPECT_GE(player.coinsSpent, 300) << "for the island's gold";

  // Every kind of move is heard, each by a sound of its own, and the island's music plays quietly beneath them all.
  // The cottage and the well that the player builds go up without helpers, to no knocking but their button's; a site
  // that helpers build knocks while they work on it, and they start on it by themselves whenever they are idle, so
  // the knocking is listened for over the whole play rather than just after one of the player's moves.
  const std::pair<std::string_view, std::string_view> kSounds[] = {
      {"merge", "sound_merge"},       {"fell", "sound_timber"},       {"reap", "sound_reap"},
      {"build", "sound_building_"},   {"chest", "sound_chest_open"},  {"bubble", "sound_bubble_pop"},
      {"level up", "sound_level_up"}, {"shore", "sound_plot_unlock"},
  };
  const std::vector<platform::Cue>& cues = Playtest::Sounds();
  for (const auto& [move, sound] : kSounds) {
    const auto starts = [&](const std::string& clip) { return clip.starts_with(sound); };
    if (move == "build") {
      EXPECT_TRUE(std::ranges::any_of(cues, starts, &platform::Cue::clip)) << "helpers building a site are not heard";
      continue;
    }
    const auto heard = player.heard.find(move);
    EXPECT_TRUE(heard != player.heard.end() && std::ranges::any_of(heard->second, starts)) << move << " is not heard";
  }
  const auto music = std::ranges::find(cues, "music_newhome", &platform::Cue::clip);
  ASSERT_NE(music, cues.end()) << "the island's music";
  EXPECT_TRUE(music->loop);
  for (const auto& [move, sound] : kSounds) {
    for (const platform::Cue& cue : cues) {
      if (cue.clip.starts_with(sound)) EXPECT_LT(music->loudness, cue.loudness / 2) << cue.clip;
    }
  }
}

}  // namespace
}  // namespace fern
