#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "heroes/summon/sprite_summoner_function.h"
#include "heroes/summon/summon_proxy.h"
#include "level/level_persistent_controller.h"
#include "level/level_persistent_data.h"
#include "merge/normal_article.h"
#include "persistence/levels/level_cache_manager.h"
#include "persistence/player.h"
#include "platform/app/files.h"
#include "platform/input/input.h"
#include "playtest/playtest.h"
#include "sprites/base_sprite.h"
#include "sprites/data/base_sprite_data.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/data/sprite_archive_data.h"
#include "sprites/sprite_proxy.h"
#include "tests/outpost/outpost_journey.h"
#include "tests/support/another_run.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kFirstSprouts = 100;
constexpr int kHorn = 61402;
constexpr Cell kHatchling{-3, 1};
constexpr Cell kFirstPipe{1, 0};  // beside another
constexpr Cell kSecondPipe{3, 0};
constexpr int kSprig = 20102;
constexpr char kLevels[] = "UISelectionLevelView/Panel/BG/Middle/OutPost_View_0/Viewport/Content/Btns/Item_0/LevelBtns";

const StorageList<Ptr<SummonItemData>>& Summons() {
  return GameServer::GetInstance().player->summonProxy->Data().itemDataList;
}

// The helpers in the homeland's save, whether or not they stand on its map.
const std::vector<Ptr<CharacterSpriteData>>& HomelandPeople() {
  return GameServer::GetInstance().levelPersist->homeland()->data->spriteArchiveData->CharacterDataList;
}

Ptr<BaseSprite> OnTheMap(int64_t storageId) {
  for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetAllSprites()) {
    if (sprite->Record() && sprite->Record()->StorageSpriteID == storageId) return sprite;
  }
  return nullptr;
}

// The console's map command, its field emptied of what an earlier visit left there.
// A sprig beside another, and a third away from them: the third dropped on the first makes a daisy, which wins the
// level. The helper at work may have moved the row apart.
std::pair<Cell, Cell> ThreeSprigs() {
  std::vector<Cell> sprigs;
  for (const Ptr<NormalArticle>& sprig : GameServer::GetInstance().spriteProxy->GetSprites<NormalArticle>(kSprig)) {
    sprigs.push_back(sprig->Coordinate());
  }
  const auto beside = [](Cell a, Cell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; };
  for (const Cell first : sprigs) {
    for (const Cell second : sprigs) {
      if (!beside(first, second)) continue;
      for (const Cell third : sprigs) {
        if (third != first && third != second && !beside(third, first) && !beside(third, second)) {
          return {first, third};
        }
      }
    }
  }
  throw Error("no three sprigs to merge");
}

void ToTheHomeland(Playtest& game) {
  game.Tap("TestUI/Panel/TestBtn");
  game.Tap("TestUI/Panel/Console/ConsoleInput");
  for (int i = 0; i < 12; ++i) platform::Input::PressKey(platform::Key::Backspace);
  game.Frames(2);
  game.Tap("TestUI/Panel/Console/Buttons/Close");
  EnterByConsole(game, "9999");
  game.WaitUntil("the homeland", [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL_HOMELAND; });
  game.Wait(1.5f);
}

// From the homeland by its world-map button into the first outpost, its level selection and its first level.
void ToFirstSprouts(Playtest& game) {
  game.Tap("UIHomelandView/Panel/btn_WorldMap");
  game.WaitUntil("the outpost", [] { return GameControl::GetCurrentStateId() == GAME_STATE_OUTPOST; });
  game.Wait(1);
  game.TapAt({800, 450});  // the greeting of the first visit's cutscene
  game.WaitUntil("the outpost's screen", [] { return IsOpen(UIDefine::UIOutpostView); }, 10);
  game.Wait(1.5f);
  // On a later visit there is no greeting, and the tap landed on the outpost's stars.
  if (IsOpen(UIDefine::UIOutpostStarsProgressView)) {
    game.Tap("UIOutpostStarsProgressView/Panel/Down/Bg/btn_OK");
    game.WaitUntil("the stars closed", [] { return !IsOpen(UIDefine::UIOutpostStarsProgressView); });
  }
  game.Tap("UIOutpostView/Panel/LeftDown/img_btnLevelSelection/btn_LevelSelectionView/icon");
  game.WaitUntil("the level selection", [] { return IsOpen(UIDefine::UISelectionLevelView); });
  game.Wait(1);
  game.Tap(std::string(kLevels) + "/levelBtn_0/NormalLevelBtn/btn_Level");
  game.WaitUntil("the level's start screen", [] { return IsOpen(UIDefine::UILevelMsgView); });
  game.Wait(1);
  game.Tap("UILevelMsgView/Panel/Down/btn_Begin");
  game.WaitUntil("the level", [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL; });
  game.Wait(2);
}

// The homeland's hatchling brings a helper; on the first level of the first outpost two reed pipes make a herder's
// horn, which calls that helper onto the level once, from the horn's cell. The call is recorded and kept over a
// restart, the horn kept in the level's save calls no one again, and the homeland does not show the helper while it
// is away. Winning the level sends the helper home, where the homeland shows it again.
TEST(SummonInPlay, AHornCallsTheHomelandsHelperOntoALevelOnceUntilTheLevelIsWon) {
  PlaytestOptions options{.console = true};
  options.dataFolder = platform::Files::MakeTemporaryFolder();
  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    game.Wait(1);
    ToTheHomeland(game);
    ASSERT_TRUE(GameServer::GetInstance().levelPersist->homelandLoaded());
    ASSERT_TRUE(HomelandPeople().empty());
    game.Tap(kHatchling);
    game.WaitUntil("the hatchling's helper", [] { return !HomelandPeople().empty(); }, 10);
    game.Wait(2);
    const int64_t helper = HomelandPeople().front()->StorageSpriteID;
    const int helperKind = HomelandPeople().front()->ID;

    ToFirstSprouts(game);
    ASSERT_TRUE(Summons().empty());
    game.Drag(kSecondPipe, kFirstPipe);
    game.WaitUntil("the helper called", [] { return !Summons().empty(); }, 10);
    game.Wait(3);
    ASSERT_EQ(Summons().size(), 1u) << "one horn, one call";
    const SummonItemData& summon = *Summons().front();
    EXPECT_EQ(summon.tableId, helperKind);
    EXPECT_EQ(summon.sourceStorageId, helper);
    EXPECT_EQ(summon.sourceLevelId, HomeLandLevelID);
    EXPECT_EQ(summon.summonLevelId, kFirstSprouts);
    const Ptr<BaseSprite> called = OnTheMap(summon.summonStorageId);
    ASSERT_TRUE(called) << "the called helper stands on the level";
    EXPECT_EQ(called->TableID(), helperKind);
    const auto horns = GameServer::GetInstance().spriteProxy->GetSprites<NormalArticle>(kHorn);
    ASSERT_EQ(horns.size(), 1u);
    EXPECT_EQ(horns.front()->GetFunction<SpriteSummonerFunction>(ARTICLE_FUNCTION_SUMMON)->CallsLeft(), 0);
    game.Quit();
  });

  Playtest game(options);
  game.Start();
  game.Wait(2);
  ASSERT_EQ(Summons().size(), 1u) << "the call is kept";
  const int64_t helper = Summons().front()->sourceStorageId;
  ToTheHomeland(game);
  ASSERT_EQ(HomelandPeople().size(), 1u) << "the helper still belongs to the homeland";
  EXPECT_EQ(HomelandPeople().front()->StorageSpriteID, helper);
  EXPECT_FALSE(OnTheMap(helper)) << "but is away";

  ToFirstSprouts(game);
  EXPECT_EQ(Summons().size(), 1u) << "the kept horn calls no one again";
  const auto [sprig, third] = ThreeSprigs();
  game.Drag(third, sprig);
  game.WaitUntil("the level is won", [] { return IsOpen(UIDefine::UILevelCompleteView); });
  EXPECT_TRUE(Summons().empty()) << "winning sends the level's helpers home";
  game.Wait(3);
  game.Tap("UILevelCompleteView/Panel");
  game.WaitUntil("the level left", [] { return GameControl::GetCurrentStateId() != GAME_STATE_LEVEL; });
  game.Wait(2);
  ToTheHomeland(game);
  EXPECT_TRUE(OnTheMap(helper)) << "the helper is home again";
}

}  // namespace
}  // namespace fern
