#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "ai/characters/cs_build_function.h"
#include "ai/characters/cs_sleep_function.h"
#include "ai/characters/cs_transport_function.h"
#include "ai/characters/sprite_move_function.h"
#include "ai/relations/ai_action_relation_proxy.h"
#include "ai/tree/bt_concrete.h"
#include "ai/tree/bt_constant.h"
#include "base/text.h"
#include "config/caches/table_cache_proxy.h"
#include "config/localization.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/util/game_utils.h"
#include "hud/core/hud_base.h"
#include "hud/core/progress_args.h"
#include "hud/hud_manager.h"
#include "hud/widgets/hud_dialogue_text.h"
#include "map/cell_state.h"
#include "map/global_grid.h"
#include "map/map_transfer.h"
#include "map/occupancy/treasure_proxy.h"
#include "merge/normal_article.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "platform/scene/node.h"
#include "platform/text/world_text.h"
#include "playtest/playtest.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/creatures/creature_table_data.h"
#include "sprites/creatures/creature_vitality.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/map_game.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kSquirrel = 40101;
constexpr int kSeedling = 20101;

// A squirrel on the new homeland, running the tree that the game ships.
class CreatureOnTheMap : public testing::Test {
 protected:
  CreatureOnTheMap() {
    game.Start();
    squirrel = game.Put(kSquirrel, Cell(0, 0)).Cast<CharacterSprite>();
  }

  BTConcrete& Tree() const { return *squirrel->GetBTBase(); }
  int64_t Doing() const { return Tree().GetDoFunctionType(); }
  // Keeps the tree from steering it: no branch runs a function of this bit.
  void Hold() const { Tree().DoFunction(CHARACTER_FUNCTION_CLICK, DecisionReason::Opreation); }
  const MapTransfer& Map() const { return *GameServer::GetInstance().mapProxy; }

  // A free healthy cell this many cells or more from the squirrel.
  Cell FreeCellAway(int cells) const {
    const Cell here = GlobalGrid::ConvertWorldToCell(squirrel->Position());
    for (int r = cells; r < cells + 6; ++r) {
      for (const Cell step : {Cell(r, 0), Cell(-r, 0), Cell(0, r), Cell(0, -r)}) {
        const Cell cell = here + step;
        if (Map().IsState(cell, CellState::Normal) &&
            !GameServer::GetInstance().treasureProxy->GetNormalArticle(cell)) {
          return cell;
        }
      }
    }
    ADD_FAILURE() << "no free cell";
    return here;
  }

  Playtest game;
  Ptr<CharacterSprite> squirrel;
};

TEST_F(CreatureOnTheMap, StrollsAboutHealthyCellsWhileIdle) {
  const Vec3 start = squirrel->Position();
  float farthest = 0;
  for (int i = 0; i < 60; ++i) {
    game.Wait(0.5f);
    EXPECT_EQ(Doing(), CHARACTER_FUNCTION_IDLE);
    farthest = std::max(farthest, glm::length(squirrel->Position() - start));
    EXPECT_TRUE(Map().IsState(GlobalGrid::ConvertWorldToCell(squirrel->Position()), CellState::Normal));
    EXPECT_EQ(squirrel->Coordinate(), GlobalGrid::ConvertWorldToCell(squirrel->Position()));
  }
  EXPECT_GT(farthest, 0.5f);
}

TEST_F(CreatureOnTheMap, WalksItsRouteToTheEndAtItsOwnSpeed) {
  Hold();
  const auto legs = squirrel->GetFunction<SpriteMoveFunction>(CHARACTER_FUNCTION_MOVE);
  const Vec3 target = GlobalGrid::ConvertCellToWorld(FreeCellAway(3));
  legs->ResetRoute({0, target, 0, squirrel->TableData->WalkSpeed});
  ASSERT_FALSE(legs->Route().empty());
  const Vec3 last(legs->Route().back());
  float walked = 0;
  int frames = 0;
  FunctionResultType result = FunctionResultType::Doing;
  while (result == FunctionResultType::Doing && frames < 600) {
    const Vec3 before = squirrel->Position();
    result = legs->Move();
    walked = std::max(walked, glm::length(squirrel->Position() - before));
    game.Frames(1);
    ++frames;
  }
  EXPECT_EQ(result, FunctionResultType::Done);
  EXPECT_LT(glm::length(squirrel->Position() - last), 0.01f);
  // A step, and at most the last tenth of a unit by which it is set on a corner of its route.
  EXPECT_LE(walked, squirrel->TableData->WalkSpeed * GameUtils::GetDeltaTime() + 0.1f + 1e-3f);
  EXPECT_EQ(legs->Move(), FunctionResultType::Interrupted);  // nothing left to walk
}

// The creature's side of building and sleeping: how a site's reports and unbinding end the work.
TEST_F(CreatureOnTheMap, EndsItsWorkAsItsTargetReports) {
  Hold();
  const auto build = squirrel->GetFunction<CSBuildFunction>(CHARACTER_FUNCTION_BUILD);
  const int site = 999;
  build->BindCA(site, DecisionReason::BySelfWhenIdle);
  build->UnBindCA(site);
  EXPECT_EQ(build->Build(), FunctionResultType::Interrupted);

  build->BindCA(site, DecisionReason::BySelfWhenIdle);
  build->ReadyCA(site);
  build->TaskProgress(site, squirrel->SpriteID(), {}, FunctionResultType::Done);
  build->UnBindCA(site);
  EXPECT_EQ(build->Build(), FunctionResultType::Done);
  EXPECT_EQ(build->TargetID(), -1);

  game.ExpectError("CSBuild ReadyCA : ID error:");
  build->ReadyCA(site);  // no longer bound
  EXPECT_EQ(build->Build(), FunctionResultType::Done);

  squirrel->SetSP(squirrel->TableData->BuildExpend);
  EXPECT_TRUE(build->CanDoBuild());
  squirrel->SetSP(squirrel->TableData->BuildExpend - 1);
  EXPECT_FALSE(build->CanDoBuild());
}

TEST_F(CreatureOnTheMap, SleepsHiddenInItsHomeAndComesOutRested) {
  Hold();
  const Ptr<BaseSprite> home = game.Put(kSeedling, FreeCellAway(2));
  const auto sleep = squirrel->GetFunction<CSSleepFunction>(CHARACTER_FUNCTION_SLEEP);
  squirrel->SetSP(0);
  sleep->BindCA(home->SpriteID(), DecisionReason::ForRest);
  sleep->ReadyCA(home->SpriteID());
  EXPECT_TRUE(sleep->IsSleeping());
  EXPECT_FALSE(squirrel->EnableCollider());
  sleep->TaskProgress(home->SpriteID(), squirrel->SpriteID(), {}, FunctionResultType::Done);
  sleep->UnBindCA(home->SpriteID());
  EXPECT_EQ(sleep->Sleep(), FunctionResultType::Done);
  EXPECT_FALSE(sleep->IsSleeping());
  EXPECT_TRUE(squirrel->EnableCollider());
  EXPECT_EQ(squirrel->CharacterData->SP, squirrel->TableData->SP);
  EXPECT_LT(glm::length(squirrel->Position() - home->Position()), 1e-4f);
}

TEST_F(CreatureOnTheMap, PutsItsLoadDownOnTheCellItChose) {
  Hold();
  const Cell cell = FreeCellAway(2);
  squirrel->SetCollectData(kSeedling);
  const auto carry = squirrel->GetFunction<CSTransportFunction>(CHARACTER_FUNCTION_TRANSPORT);
  EXPECT_EQ(carry->Size(), Cell(1, 1));
  carry->SetFindResult(true, GlobalGrid::ConvertCellToWorld(cell), cell);
  carry->LayDown();
  EXPECT_EQ(squirrel->CharacterData->CollectArticleId, -1);
  EXPECT_FALSE(carry->HasEmptyCell());
  game.Wait(2);
  const Ptr<NormalArticle> laid = GameServer::GetInstance().treasureProxy->GetNormalArticle(cell);
  ASSERT_TRUE(laid);
  EXPECT_EQ(laid->TableID(), kSeedling);
}

TEST_F(CreatureOnTheMap, ATapStopsItForTheClickCoolDown) {
  game.Wait(1);
  Tree().UpdateParameter(BTConstant::IsClick, true);
  game.Frames(2);
  EXPECT_FALSE(Tree().Parameter(BTConstant::IsClick));
  EXPECT_EQ(Doing(), CHARACTER_FUNCTION_IDLE);
  EXPECT_EQ(Tree().GetDoFunctionReason(), DecisionReason::Opreation);
  EXPECT_GT(Tree().Parameter(BTConstant::ForceIdleTime), GameUtils::GetTimer(true));
}

TEST_F(CreatureOnTheMap, DroppedOnNothingItGoesOnIdling) {
  game.Wait(1);
  Tree().UpdateParameter(BTConstant::IsDrag, true);
  game.Frames(2);
  squirrel->OnDropBehind(Cell(0), -1);
  game.Frames(2);
  EXPECT_FALSE(Tree().Parameter(BTConstant::IsDrop));
  EXPECT_EQ(Doing(), CHARACTER_FUNCTION_IDLE);
}

// A squirrel's day with the trees and the rest hut that the game ships: it strolls, is sent to pick a berry bush,
// walks there, works, carries the berries off and lays them down, and once tired it walks into the hut and sleeps
// until it is rested, and a little more: waking, it gets the vitality band's stamina on top of a full store.
TEST(CreatureDay, StrollsPicksBerriesCarriesThemOffAndSleeps) {
  constexpr int kHome = 60301;
  constexpr int kBush = 60202;
  constexpr int kBerries = 60203;
  MapGame game;
  const Ptr<CharacterSprite> squirrel = game.Put(kSquirrel, Cell(0, 0)).Cast<CharacterSprite>();
  BTConcrete& tree = *squirrel->GetBTBase();
  const auto waitFor = [&game](float seconds, const std::function<bool()>& reached) {
    for (float waited = 0; waited < seconds && !reached(); waited += 0.1f) game.Wait(0.1f);
    return reached();
  };

  // Alone, it strolls.
  const Vec3 start = squirrel->Position();
  ASSERT_TRUE(waitFor(30, [&] { return glm::length(squirrel->Position() - start) > 0.5f; }));
  EXPECT_EQ(tree.GetDoFunctionType(), CHARACTER_FUNCTION_IDLE);

  // A bush appears: it is sent there, walks up and picks until the bush yields.
  const Ptr<BaseSprite> bush = game.Put(kBush, Cell(3, 1));
  ASSERT_TRUE(waitFor(60, [&] { return tree.GetDoFunctionType() == CHARACTER_FUNCTION_COLLECT; }));
  const AIActionRelationProxy& relations = *GameServer::GetInstance().aiRelationProxy;
  ASSERT_TRUE(waitFor(30, [&] { return relations.DoingCount(bush->SpriteID(), ARTICLE_FUNCTION_COLLECT) == 1; }));
  EXPECT_LT(glm::length(squirrel->Position() - bush->Position()), 1.5f);

  // It carries the berries off, lays them down and idles again.
  ASSERT_TRUE(waitFor(30, [&] { return tree.GetDoFunctionType() == CHARACTER_FUNCTION_TRANSPORT; }));
  ASSERT_TRUE(waitFor(30, [&] { return tree.GetDoFunctionType() == CHARACTER_FUNCTION_IDLE; }));
  EXPECT_GE(game.CountOf(kBerries), 1);

  // Tired out, it finds the home, sleeps there and comes out rested.
  const Ptr<BaseSprite> home = game.Put(kHome, Cell(-3, -2));
  game.Wait(1);
  squirrel->SetSP(0);
  const auto sleep = squirrel->GetFunction<CSSleepFunction>(CHARACTER_FUNCTION_SLEEP);
  ASSERT_TRUE(waitFor(60, [&] { return sleep->IsSleeping(); }));
  EXPECT_LT(glm::length(squirrel->Position() - home->Position()), 1.5f);
  ASSERT_TRUE(waitFor(70, [&] { return !sleep->IsSleeping(); }));
  const GameServer& server = GameServer::GetInstance();
  const TableRow band = server.tableCacheProxy->CreatureVitality()->GetVitality(server.player->coin->DragonPower());
  EXPECT_EQ(squirrel->CharacterData->SP, squirrel->TableData->SP + band.Int("FreeVitality"));
}

// An owl that comes onto the map says its birth line: the bubble types it to its last letter and holds it a while
// before it closes, though the island lives on around it. Its longest line is up long enough to be read, at about
// fifteen letters a second.
TEST(CreatureWords, ABirthLineIsTypedWholeAndHeldBeforeItCloses) {
  constexpr int kOwl = 46101;
  Playtest game;
  game.Start();
  const Ptr<BaseSprite> owl = game.Put(kOwl, Cell(0, 0));
  const std::string line = Localization::GetInstance().Format("雨鸮出生");
  float shown = 0;
  float whole = -1;
  std::string last;
  for (float time = 0; time < 12; time += 1.0f / 30) {
    game.Wait(1.0f / 30);
    const Ptr<HUDBase> words =
        HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(owl->SpriteID(), HUDType::PureText);
    const Ref<platform::Node> bubble = words ? words->HudObject() : nullptr;
    const Ref<HUD_DialogueText> text = bubble ? bubble->GetComponent<HUD_DialogueText>() : nullptr;
    if (!text || !text->BgParent || !text->BgParent->ActiveInHierarchy() || !bubble->ActiveInHierarchy()) {
      if (shown > 0) break;
      continue;
    }
    shown += 1.0f / 30;
    const std::string& said = text->TextComponent->GetText();
    const int visible = text->TextComponent->maxVisibleCharacters;
    last = visible < 0 ? said : said.substr(0, std::min<size_t>(said.size(), static_cast<size_t>(visible)));
    if (whole < 0 && said == line && (visible < 0 || visible >= static_cast<int>(Utf16Length(said)))) whole = shown;
  }
  ASSERT_GT(shown, 0) << "the owl said nothing";
  ASSERT_GE(whole, 0) << "the line was cut at \"" << last << "\"";
  EXPECT_GE(shown - whole, 2.5f) << "held only " << shown - whole << " s";
  EXPECT_GE(shown, static_cast<float>(Utf16Length(line)) / 15) << "up only " << shown << " s for " << line;
}

// A hero answers every tap with a line, and most often with the one it said on its arrival, so that a player who saw
// that line go by can tap the owl to read it again.
TEST(CreatureWords, ATappedHeroSpeaksAndCanSayItsArrivalLineAgain) {
  constexpr int kOwl = 46101;
  Playtest game;
  game.Start();
  const Ptr<CharacterSprite> owl = game.Put(kOwl, Cell(0, 0)).Cast<CharacterSprite>();
  const std::string arrival = Localization::GetInstance().Format("雨鸮出生");
  const std::string answer = Localization::GetInstance().Format("雨鸮点击");
  const auto bubble = [&]() -> Ref<HUD_DialogueText> {
    const Ptr<HUDBase> words =
        HUDManager::GetInstance().GetHUDBaseBySpriteID_HUDType(owl->SpriteID(), HUDType::PureText);
    if (!words || !words->IsShowing() || !words->HudObject()) return nullptr;
    return words->HudObject()->GetComponent<HUD_DialogueText>();
  };
  game.WaitUntil("the arrival line to go", [&] { return !bubble(); }, 20);
  int arrivals = 0;
  for (int tap = 0; tap < 12; ++tap) {
    owl->GetBTBase()->UpdateParameter(BTConstant::IsClick, true);
    game.Wait(0.5f);
    const Ref<HUD_DialogueText> said = bubble();
    ASSERT_TRUE(said) << "tap " << tap << " was not answered";
    EXPECT_TRUE(said->txt == arrival || said->txt == answer) << said->txt;
    if (said->txt == arrival) ++arrivals;
    game.WaitUntil("the answer to go", [&] { return !bubble(); }, 20);
  }
  EXPECT_GT(arrivals, 0) << "the arrival line never came back";
}

}  // namespace
}  // namespace fern
