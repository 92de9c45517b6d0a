#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <vector>

#include "base/enums.h"
#include "base/format.h"
#include "base/geometry.h"
#include "core/bus/game_notifycation.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/score/score_system_control.h"
#include "core/states/game_control.h"
#include "core/states/game_state.h"
#include "level/level_entity.h"
#include "level/messages.h"
#include "merge/messages.h"
#include "merge/normal_article.h"
#include "newhome/game_heroic_instance.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/coin_type.h"
#include "platform/app/files.h"
#include "platform/scene/node.h"
#include "platform/widgets/toggle.h"
#include "playtest/playtest.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/another_run.h"
#include "tests/support/map_queries.h"
#include "tests/support/views.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using GameConstants::GAME_STATE_HEROIC_INSTANCE;
using GameConstants::GAME_STATE_LOGIN;

constexpr int kSeedling = 20101;
constexpr int kSprig = 20102;
constexpr int kFourth = 20104;  // the chain's fourth member: its merge scores 45

int HomeLevel() { return GameServer::GetInstance().player->scoreSystem->HeroicInstanceLevel(); }

// Every currency that the player holds, the articles where they stand, and how many creatures of each kind there are
// (they walk about), as a text that can be carried from one run to the next.
std::string Describe() {
  const SpriteProxy& sprites = *GameServer::GetInstance().spriteProxy;
  std::vector<std::string> articles;
  for (const Ptr<NormalArticle>& article : sprites.GetAllNormalArticle()) {
    articles.push_back(Format("{0}@{1},{2}", article->TableID(), article->Coordinate().x, article->Coordinate().y));
  }
  std::ranges::sort(articles);
  std::map<int, int> creatures;
  for (const Ptr<CharacterSprite>& creature : sprites.GetAllCharacter()) ++creatures[creature->TableID()];

  std::string text = Format("home level: {0}\narticles:", HomeLevel());
  for (const std::string& article : articles) text += " " + article;
  text += "\ncreatures:";
  for (const auto& [id, count] : creatures) text += Format(" {0}x{1}", id, count);
  text += "\ncurrencies:";
  const CoinProxy& coins = *GameServer::GetInstance().player->coin;
  for (const CoinTypeEnum kind : EnumValues<CoinTypeEnum>())
    text += Format(" {0}={1}", ToNumber(kind), coins.CoinValue(kind));
  return text + "\n";
}

// A row of free cells with room around them, on open ground where nothing of the map's own stands.
Cell FreeRow() { return FreeRowStart(4); }

// What a merge announces while it plays.
struct Heard {
  Heard() {
    subscriptions.Add(MSG_SPRITE_MERGED,
                      {&listener, [this](int tableId, int, int, int, int) { merged.push_back(tableId); }});
    subscriptions.Add(MSG_SCORE_ADDED, {&listener, [this](int score, int, Cell, uint8_t) { scored += score; }});
  }
  std::vector<int> merged;
  int scored = 0;
  Object listener;
  Subscriptions subscriptions;
};

// Lays three seedlings at 0, 1 and 3 along a free row and drags the last onto the middle one, by pointer. Returns the
// middle cell, where the sprig should stand.
Cell MergeThree(Playtest& game, Heard& heard, int tableId = kSeedling) {
  const Cell row = FreeRow();
  for (const int i : {0, 1, 3}) game.Put(tableId, row + Cell(i, 0));
  // The first of a member that the book hails brings its popup, which the player taps away.
  game.Wait(0.5f);
  if (IsOpen(UIDefine::UIIllustrationPopUpNewOneView)) {
    game.Tap("UIIllustrationPopUpNewOneView/Panel");
    game.Wait(1);
  }
  game.Drag(row + Cell(3, 0), row + Cell(1, 0));
  game.Wait(3);
  for (const int i : {0, 2, 3}) EXPECT_EQ(TableIdAt(row + Cell(i, 0)), 0) << i;
  EXPECT_EQ(heard.merged, std::vector<int>{tableId});
  EXPECT_GT(heard.scored, 0) << "a merge scores what it made";
  return row + Cell(1, 0);
}

class Story : public testing::TestWithParam<bool> {
 protected:
  PlaytestOptions Options() const { return {.dataFolder = folder, .offline = GetParam()}; }
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  const std::filesystem::path left = platform::Files::MakeTemporaryFolder() / "left.txt";
};

TEST_P(Story, AGuestMergesGainsAHomeLevelQuitsAndFindsTheIslandAsTheyLeftIt) {
  InAnotherRun([&] {
    Playtest game(Options());
    WaitForView(game, UIDefine::UILoginView);
    game.Tap("UILoginView/toggle_Agree");
    game.Tap("UILoginView/btn_Guest");
    game.RunToState(GAME_STATE_HEROIC_INSTANCE);
    game.Wait(1);
    ASSERT_FALSE(GameServer::GetInstance().spriteProxy->GetAllNormalArticle().empty());

    Heard heard;
    const Cell sprig = MergeThree(game, heard);
    EXPECT_EQ(TableIdAt(sprig), kSprig);
    // Three of a later member of the chain score enough for the next home level; its popup is closed as a player
    // would.
    const int level = HomeLevel();
    Heard more;
    MergeThree(game, more, kFourth);
    ASSERT_EQ(HomeLevel(), level + 1);
    WaitForView(game, UIDefine::UILevelUpView);
    game.Tap("UILevelUpView/Panel");
    game.Wait(2);
    platform::Files::Write(left, Describe());
  });

  Playtest game(Options());
  game.Start();
  const std::optional<std::string> before = platform::Files::Read(left);
  ASSERT_TRUE(before);
  EXPECT_THAT(*before, testing::HasSubstr(Format(" {0}@", kSprig)));
  EXPECT_THAT(*before, testing::Not(testing::HasSubstr("home level: 1\n")));
  EXPECT_EQ(Describe(), *before);
}

INSTANTIATE_TEST_SUITE_P(WithServicesAndOffline, Story, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& offline) {
                           return offline.param ? "Offline" : "WithServices";
                         });

bool AgreedToTerms(Playtest& game) {
  return game.Find("UILoginView/toggle_Agree")->GetComponent<platform::Toggle>()->IsOn();
}

void SignInWithFacebook(Playtest& game) {
  WaitForView(game, UIDefine::UILoginView);
  if (!AgreedToTerms(game)) game.Tap("UILoginView/toggle_Agree");
  game.Tap("UILoginView/btn_Platform");
  game.Tap("UILoginView/btn_Facebook");
  game.RunToState(GAME_STATE_HEROIC_INSTANCE);
  game.Wait(1);
}

void LogOut(Playtest& game) {
  UIManager::GetInstance().Open(UIDefine::UISettingView);
  WaitForView(game, UIDefine::UISettingView);
  game.Tap("UISettingView/btn_Logout");
  game.RunToState(GAME_STATE_LOGIN);
}

// Each merge of seedlings pays a few of the new homeland's gold, so that a listener left over from an earlier sign-in
// would pay twice.
TEST(SignInAgain, TenTimesLeavesOneListenerForEachMerge) {
  const std::filesystem::path content = platform::Files::MakeTemporaryFolder();
  platform::Files::Write(
      content / "tables/table_merge/story.csv",
      Format("id,CommentCoinType1,CommentCoinNumber1\n{0},{1},5\n", kSeedling, ToNumber(CoinTypeEnum::Gold_Heroic)));
  Playtest game({.content = content});
  for (int time = 0; time < 10; ++time) {
    SignInWithFacebook(game);
    LogOut(game);
  }
  SignInWithFacebook(game);
  const CoinProxy& coins = *GameServer::GetInstance().player->coin;
  const int gold = coins.Gold_Heroic();
  Heard heard;
  EXPECT_EQ(TableIdAt(MergeThree(game, heard)), kSprig);
  EXPECT_EQ(coins.Gold_Heroic(), gold + 5);
}

// A guest's logout, as when another device takes the archive, signs in again at once with the same identity. Nothing of
// the account before stays alive, and no listener is added twice.
TEST(SignInAgain, AGuestLoggedOutTenTimesComesBackToOneGameAndOneListenerEach) {
  Playtest game;
  game.Start();
  const auto logOutAndBack = [&game] {
    GameStateTool::TurnToGameLogout();
    game.WaitUntil("the logout", [] { return GameControl::GetCurrentStateId() != GAME_STATE_HEROIC_INSTANCE; });
    game.RunToState(GAME_STATE_HEROIC_INSTANCE);
    game.Wait(1);
  };
  logOutAndBack();
  const std::map<ENUM_MSG_TYPE, size_t> listening = GameNotifycation::GetInstance().ListenerCounts();
  const Ref<Player> player = GameServer::GetInstance().player;
  const Ref<LevelEntity> map = GameControl::Self()->CurrentState().Cast<GameHeroicInstance>()->Level();
  for (int time = 0; time < 10; ++time) logOutAndBack();

  EXPECT_FALSE(player) << "the first account's player is still alive";
  EXPECT_FALSE(map) << "the first island is still alive";
  EXPECT_EQ(GameNotifycation::GetInstance().ListenerCounts(), listening);
  Heard heard;
  EXPECT_EQ(TableIdAt(MergeThree(game, heard)), kSprig);
}

}  // namespace
}  // namespace fern
