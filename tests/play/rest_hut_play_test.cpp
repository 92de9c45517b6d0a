// A tired helper sleeps in a rest hut on the island, and the game is closed before it wakes: it sleeps on where it
// stood, for the time that was left.
#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

#include "ai/characters/cs_sleep_function.h"
#include "ai/relations/ai_action_relation_proxy.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "hud/core/hud_base.h"
#include "hud/core/hud_model.h"
#include "hud/core/hud_type.h"
#include "hud/hud_manager.h"
#include "merge/normal_article.h"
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

int Sleepers() {
  int sleeping = 0;
  for (const Ptr<CharacterSprite>& squirrel :
       GameServer::GetInstance().spriteProxy->GetSprites<CharacterSprite>(kSquirrel)) {
    const auto sleep = squirrel->GetFunction<CSSleepFunction>(CHARACTER_FUNCTION_SLEEP);
    sleeping += sleep && sleep->IsSleeping() ? 1 : 0;
  }
  return sleeping;
}

// The hut's card, once a second for so many seconds: while a helper rests in the hut, it shows how many rest there
// and the time left to the one whose turn it is, and it goes once none does.
void HoldTheHutsCardToWhatIsTrue(Playtest& game, const NormalArticle& hut, int seconds) {
  AIActionRelationProxy& relations = *GameServer::GetInstance().aiRelationProxy;
  for (int second = 0; second < seconds; ++second) {
    game.Wait(1);
    int resting = 0;
    float turn = 0;
    for (const RelationItem& item : relations.Relations(hut.SpriteID(), ARTICLE_FUNCTION_SLEEP)) {
      if (item.State != RelationState::READY) continue;
      const CharacterSprite* helper = GameServer::GetInstance().spriteProxy->PeekSprite<CharacterSprite>(item.SpriteId);
      if (resting++ == 0 && helper) turn = helper->CharacterData->NeedSleepTime;
    }
    const Ptr<HUDBase> card = HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(hut.SpriteID(), HUDType::Sleeping);
    const bool shown = card && card->IsShowing();
    ASSERT_EQ(shown, resting > 0) << "at " << second << " s, " << resting << " resting";
    if (!shown) continue;
    const ProgressArgs& said = dynamic_cast<const HUDModel&>(*card->Model()).progressArgs;
    EXPECT_EQ(said.waitingNum, resting) << "at " << second << " s";
    EXPECT_NEAR(said.totalNum - said.currentNum, turn, 1.5f) << "at " << second << " s";
  }
}

// Two tired helpers rest in the island's hut one after the other. Its card counts them, shows the time of the one
// whose turn it is, then of the second once the first has woken, and goes when both have; and so after a restart
// while both are in the hut.
TEST(RestHut, TheCardOfAHutWithTwoRestingSaysHowManyRestAndWhenTheNextWakes) {
  const fs::path folder = Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .offline = true});
    game.Start();
    const std::vector<Ptr<NormalArticle>> huts =
        GameServer::GetInstance().spriteProxy->GetSprites<NormalArticle>(kRestHut);
    ASSERT_EQ(huts.size(), 1u) << "the island's own hut";
    const Cell row = FreeRowStart(4);
    const Ptr<CharacterSprite> first = game.Put(kSquirrel, row + Cell(2, 0)).Cast<CharacterSprite>();
    const Ptr<CharacterSprite> second = game.Put(kSquirrel, row + Cell(3, 0)).Cast<CharacterSprite>();
    game.Wait(1);
    first->SetSP(0);
    game.Wait(3);
    second->SetSP(0);
    HoldTheHutsCardToWhatIsTrue(game, *huts.front(), 130);
    ASSERT_EQ(Sleepers(), 0) << "both have woken";
    first->SetSP(0);
    second->SetSP(0);
    game.WaitUntil("both in the hut", [] { return Sleepers() == 2; }, 30);
    game.Wait(10);
    game.Quit();
  });
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .offline = true});
    game.Start();
    HoldTheHutsCardToWhatIsTrue(
        game, *GameServer::GetInstance().spriteProxy->GetSprites<NormalArticle>(kRestHut).front(), 125);
    EXPECT_EQ(Sleepers(), 0);
    game.Quit();
  });
}

}  // namespace
}  // namespace fern
