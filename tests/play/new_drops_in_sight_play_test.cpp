#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "checkin_mail/mail_post_controller.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "map/map_transfer.h"
#include "outpost/outpost_data.h"
#include "outpost/outpost_proxy.h"
#include "persistence/player.h"
#include "platform/draw/screen.h"
#include "progression/level_control.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/another_run.h"
#include "tests/support/bubbles_in_sight.h"
#include "tests/support/console.h"
#include "tests/support/island_player.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr int kGiftBubble = 3;  // the bubble that mailed goods and an outpost's prizes come down in
constexpr int kSprig = 20101;

// A wide meadow whose drop point lies at its right-hand end, well past what the opening view shows and under the
// buttons down the right of the screen when a pan brings it near; the middle of the meadow is open ground.
constexpr char kDropPointOutOfSight[] =
    "camera at=0,0 size=4.6 min=-6,-4 max=6,4\n"
    "drop at=11,-2 radius=0\n"
    "grid\n"
    "  g g g g g g g g g g g g g g g g g g g g g g g g g\n"
    "  g g g g g g g g g g g g g g g g g g g g g g g g g\n"
    "  g g g g g g g g g g g g g g g g g g g g g g g g g\n"
    "  g g g g g g g g g g g g g g g g g g g g g g g g g\n"
    "  g g g g g g g g g g g g g g g g g g g g g g g g g\n"
    "  g g g g g g g g g g g g g g g g g g g g g g g g g\n"
    "  g g g g g g g g g g g g g g g g g g g g g g g g g\n"
    "  g g g g g g g g g g g g g g g g g g g g g g g g g\n"
    "  g g g g g g g g g g g g g g g g g g g g g g g g g\n"
    "g dead=tile_dead_1 ground=tile_grass_1\n";

// Goods mailed to the open map, as a settled claim parcels them or an outpost's prizes wait for the homeland, come
// down in a bubble that the player sees whole on free ground, clear of the buttons and the clouds, on a small
// laptop's window and on a wide one, however far from the view the map's drop point lies.
TEST(NewDropsInSight, MailedGoodsComeDownWhereThePlayerSeesThemNotAtADropPointOutOfSight) {
  for (const int width : {1728, 1920, 2520})
    InAnotherRun([width] {
      SCOPED_TRACE(width);
      MapGame game({.level = kDropPointOutOfSight});
      platform::Screen::SetWindowSize(width, platform::Screen::kHeight);
      game.Wait(2);
      IslandPlayer player(game);
      player.PutAwayPopups();
      game.Wait(2);
      MailPostController& mail = *GameServer::GetInstance().mailPost;
      const int level = GameServer::GetInstance().mapProxy->LevelId();
      // Parcels taken at once, as a map takes what waited for it.
      mail.SendMailByArticle(level, std::vector<int>{kSprig}, "Default", kGiftBubble);
      mail.SendMailBySprite(level, kSprig, 0, 2, "Default", kGiftBubble);
      mail.PopMail(level);
      game.WaitUntil("the bubbles", [&] { return game.CountOf(kGiftBubble) > 0; });
      game.Wait(2);
      const std::vector<Ptr<BaseSprite>> bubbles =
          GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kGiftBubble);
      EXPECT_EQ(bubbles.size(), 2u) << "a bubble for each parcel";
      if (const char* shots = std::getenv("FERN_SHOTS"))
        game.Shot(std::filesystem::path(shots) / ("mailed_" + std::to_string(width) + ".png"));
      for (const Ptr<BaseSprite>& bubble : bubbles) EXPECT_EQ(Unfound(*bubble, bubbles), std::nullopt);
      game.Quit();
    });
}

// The first outpost's three prizes, taken from the world map over the homeland on a small laptop's window, come down
// in bubbles that the player sees whole on free ground once the map is put away, each clear of the others, and not at
// the outpost's corner of the map, which the homeland's view leaves out of sight.
TEST(NewDropsInSight, AnOutpostsPrizesTakenOverTheHomelandComeDownWhereThePlayerSeesThem) {
  Playtest game({.console = true});
  game.Start();
  platform::Screen::SetWindowSize(1728, platform::Screen::kHeight);
  game.Wait(1);
  EnterByConsole(game, "9999");
  game.WaitUntil("the homeland",
                 [] { return GameControl::GetCurrentStateId() == GameConstants::GAME_STATE_LEVEL_HOMELAND; });
  game.Wait(2);
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  const Ptr<OutpostChapterData> chapter = outposts->ChapterData(1);
  ASSERT_TRUE(chapter);
  chapter->statu = 1;
  chapter->IsEnteredOutpost = true;
  GameServer::GetInstance().player->levelControl->RecordPass(100, 3, 100, 30);
  for (const Ptr<UIOutpostRewardData>& slot : *outposts->RewardDatas(1)) {
    slot->stuta = 0;
    slot->timerStamp = 0;
  }
  UIManager& views = UIManager::GetInstance();
  game.Tap("UIHomelandView/Panel/btn_WorldMap");
  game.WaitUntil("the world map", [&] { return views.PanelIsOpen(UIDefine::UIWorldMapView); });
  game.Wait(2);
  game.Tap("UIWorldMapView/Panel/Scroll View/Viewport/Content/OutPostReward_0/IconObj/img_Icon");
  game.WaitUntil("the prizes",
                 [] { return GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kGiftBubble).size() == 3; });
  game.Close(UIDefine::UIWorldMapView);
  game.WaitUntil("the map put away", [&] { return !views.PanelIsOpen(UIDefine::UIWorldMapView); });
  game.Wait(2);
  const std::vector<Ptr<BaseSprite>> bubbles =
      GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kGiftBubble);
  if (const char* shots = std::getenv("FERN_SHOTS")) game.Shot(std::filesystem::path(shots) / "outpost_prizes.png");
  for (const Ptr<BaseSprite>& bubble : bubbles) EXPECT_EQ(Unfound(*bubble, bubbles), std::nullopt);
}

}  // namespace
}  // namespace fern
