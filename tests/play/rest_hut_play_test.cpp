// A tired helper sleeps in a rest hut on the island, and the game is closed before it wakes: it sleeps on where it
// stood, for the time that was left.
#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

#include "ai/characters/cs_sleep_function.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "platform/app/files.h"
#include "playtest/playtest.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/another_run.h"
#include "tests/support/map_queries.h"

namespace fern {
namespace {

namespace fs = std::filesystem;
using platform::Files;
using namespace GameConstants;

constexpr int kRestHut = 60301;
constexpr int kSquirrel = 40101;

Ptr<CharacterSprite> Sleeper() {
  for (const Ptr<CharacterSprite>& squirrel :
       GameServer::GetInstance().spriteProxy->GetSprites<CharacterSprite>(kSquirrel)) {
    const auto sleep = squirrel->GetFunction<CSSleepFunction>(CHARACTER_FUNCTION_SLEEP);
    if (sleep && sleep->IsSleeping()) return squirrel;
  }
  return nullptr;
}

TEST(RestHut, ARestGoesOnWhereItStoodWhenTheGameComesBack) {
  const fs::path folder = Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .offline = true});
    game.Start();
    const Cell row = FreeRowStart(3);
    game.Put(kRestHut, row);
    const Ptr<CharacterSprite> squirrel = game.Put(kSquirrel, row + Cell(2, 0)).Cast<CharacterSprite>();
    game.Wait(1);
    squirrel->SetSP(0);
    game.WaitUntil("the tired squirrel asleep in the hut", [] { return Sleeper() != nullptr; }, 120);
    game.Wait(20);
    Files::Write(folder / "left", std::to_string(Sleeper()->CharacterData->NeedSleepTime));
    game.Quit();
  });
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .offline = true});
    game.Start();
    std::istringstream kept(Files::Read(folder / "left").value_or(""));
    float left = 0;
    kept >> left;
    ASSERT_GT(left, 20);
    game.WaitUntil("the squirrel back in the hut", [] { return Sleeper() != nullptr; }, 30);
    const Ptr<CharacterSprite> sleeper = Sleeper();
    ASSERT_TRUE(sleeper) << "the squirrel no longer sleeps";
    EXPECT_LE(sleeper->CharacterData->NeedSleepTime, left) << "its rest began again";
    game.Wait(left + 2);
    EXPECT_FALSE(Sleeper()) << "it wakes once the rest it owed is slept out";
    EXPECT_GT(sleeper->CharacterData->SP, 0);
    game.Quit();
  });
}

}  // namespace
}  // namespace fern
