#include <gmock/gmock.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "ads_analytics/ad_system.h"
#include "config/localization.h"
#include "core/bus/game_notifycation.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "level/messages.h"
#include "merge/normal_article.h"
#include "platform/app/files.h"
#include "platform/app/settings.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "specials/flotage/flotage_article.h"
#include "specials/flotage/views/ui_beach_reward_view.h"
#include "sprites/data/flotage_sprite_data.h"
#include "sprites/graphics/sprite_graphic.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/another_run.h"
#include "tests/support/game_time.h"
#include "tests/support/map_game.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr int kBottle = 701;
constexpr int kRaft = 702;
// What a bottle may hold: a coin purse, a gem, a crate or a gift box.
constexpr int kFinds[] = {20704, 20802, 20902, 20903};

std::string Shipped() {
  std::ifstream shipped("content/levels/level9998.level");
  std::stringstream text;
  text << shipped.rdbuf();
  return text.str();
}

// A bottle that drifts by, with something inside or sealed, whose beach reward an advert opens.
Ptr<FlotageArticle> Bottle(bool sealed = false) {
  for (const Ptr<FlotageArticle>& bottle : GameServer::GetInstance().spriteProxy->GetSprites<FlotageArticle>(kBottle)) {
    if ((bottle->FlotageData()->DropType == MapEventDropType::Ad) == sealed) return bottle;
  }
  return nullptr;
}

// What stands on the island, the drifters apart.
int Articles() {
  int count = 0;
  for (const Ptr<BaseSprite>& sprite : GameServer::GetInstance().spriteProxy->GetAllSprites()) {
    count += dynamic_cast<FlotageArticle*>(sprite.Get()) || sprite->MonitorDead() ? 0 : 1;
  }
  return count;
}

bool Open(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

// Waits until a bottle floats over the meadow, in the middle of the screen, and taps it there.
bool TapWhenInSight(MapGame& game, bool sealed, float seconds) {
  const auto inSight = [&] {
    const Ptr<FlotageArticle> bottle = Bottle(sealed);
    if (!bottle) return false;
    const Vec3 point = platform::Camera::Main()->WorldToScreenPoint(bottle->Position());
    return std::abs(point.x - platform::Screen::Width() / 2.0f) < platform::Screen::Width() / 5.0f;
  };
  if (!ComesWithin(game, seconds, inSight)) return false;
  game.TapAt(Vec2(platform::Camera::Main()->WorldToScreenPoint(Bottle(sealed)->Position())));
  return true;
}

int Finds() {
  int count = 0;
  for (const Ptr<NormalArticle>& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
    for (const int find : kFinds) count += article->TableID() == find && !article->MonitorDead() ? 1 : 0;
  }
  return count;
}

// The island's incidents send a bottle drifting over the sea and the meadow; a tap on it where the player sees it
// gives what it holds, once, and ends its drift.
TEST(IslandFlotage, ABottleDriftsInAndATapGivesWhatItHoldsOnce) {
  MapGame game({.level = Shipped()});
  ASSERT_TRUE(ComesWithin(game, 340, [] { return Bottle() != nullptr; })) << "the incident sends a bottle";
  const float startX = Bottle()->Position().x;
  // The player waits until it floats over the meadow, in the middle of the screen.
  ASSERT_TRUE(ComesWithin(game, 200, [] {
    const Vec3 point = platform::Camera::Main()->WorldToScreenPoint(Bottle()->Position());
    return std::abs(point.x - platform::Screen::Width() / 2.0f) < platform::Screen::Width() / 5.0f;
  }));
  if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots)
    game.Shot(std::filesystem::path(shots) / "bottle.png");
  const Vec3 at = Bottle()->Position();
  EXPECT_GT(at.x, startX) << "it drifts";

  const int finds = Finds();
  const Vec2 point(platform::Camera::Main()->WorldToScreenPoint(at));
  game.TapAt(point);
  game.TapAt(point);
  game.Wait(3);
  EXPECT_GT(Finds(), finds);
  EXPECT_FALSE(Bottle()) << "the tapped bottle goes";
}

// Where the bottle's picture is drawn on the screen: the middle of what its renderer shows.
Vec2 DrawnAt(const FlotageArticle& bottle) {
  const Ref<platform::Node> node = bottle.Graphic()->GetSceneObject();
  const Ref<platform::SpriteRenderer> picture =
      node ? node->GetComponentInChildren<platform::SpriteRenderer>() : nullptr;
  const Vec3 middle = picture ? Vec3(picture->Bounds().Center(), 0) : bottle.TransformPos();
  return Vec2(platform::Camera::Main()->WorldToScreenPoint(middle));
}

// A player sees the bottle drift over the meadow, and taps once where it is drawn a moment later, as long as it takes
// to look and reach for it: the bottle is still under the finger and gives what it holds.
TEST(IslandFlotage, ATapWhereThePlayerSawTheBottleAMomentAgoCatchesIt) {
  MapGame game({.level = Shipped()});
  ASSERT_TRUE(ComesWithin(game, 340, [] { return Bottle() != nullptr; })) << "the incident sends a bottle";
  ASSERT_TRUE(ComesWithin(game, 200, [] {
    const Vec2 point = DrawnAt(*Bottle());
    return std::abs(point.x - platform::Screen::Width() / 2.0f) < platform::Screen::Width() / 5.0f;
  }));
  const Vec2 seen = DrawnAt(*Bottle());
  game.Wait(3);
  const int finds = Finds();
  game.TapAt(seen);
  game.Wait(3);
  EXPECT_GT(Finds(), finds) << "the tap lands on the bottle";
  EXPECT_FALSE(Bottle()) << "and it goes";
}

// The raft with its chest drifts along the shore slowly enough that a player who sees it in the middle of the view
// and reaches for it a moment later still finds it under the finger: the tap lets its chest go, and the raft goes.
TEST(IslandFlotage, ATapWhereThePlayerSawTheRaftAMomentAgoCatchesIt) {
  std::string level = Shipped();
  // From the start, where the island brings it from home level 3.
  const std::string gate = " precondition=HeroLevel preconditionValue=3";
  ASSERT_NE(level.find(gate), std::string::npos);
  level.erase(level.find(gate), gate.size());
  MapGame game({.level = level});
  const auto raft = [] {
    const auto rafts = GameServer::GetInstance().spriteProxy->GetSprites<FlotageArticle>(kRaft);
    return rafts.empty() ? nullptr : rafts.front();
  };
  ASSERT_TRUE(ComesWithin(game, 400, [&] { return raft() != nullptr; })) << "the incident sends a raft";
  ASSERT_TRUE(ComesWithin(game, 200, [&] {
    return raft() && std::abs(DrawnAt(*raft()).x - platform::Screen::Width() / 2.0f) < platform::Screen::Width() / 5.0f;
  }));
  const int id = raft()->SpriteID();
  const Vec2 seen = DrawnAt(*raft());
  game.Wait(2);
  const int before = Articles();
  game.TapAt(seen);
  game.Wait(3);
  EXPECT_FALSE(GameServer::GetInstance().spriteProxy->HasSprite(id)) << "the tap lands on the raft, which goes";
  EXPECT_GT(Articles(), before) << "and lets its chest go";
}

// The beach reward opens only by an advert: a sealed bottle drifts by, a tap on it offers a good of each kind to choose
// from, each for an advert. A skipped advert gives nothing and the bottle drifts on; watched to its end, the advert
// drops the chosen good on the island once, and the bottle goes.
TEST(IslandFlotage, ASealedBottlesBeachRewardIsClaimedByWatchingAnAdvert) {
  MapGame game({.level = Shipped(), .offline = false});
  ASSERT_TRUE(TapWhenInSight(game, true, 900)) << "the incident sends a sealed bottle";
  game.WaitUntil("the beach reward", [] { return Open(UIDefine::UIBeachRewardView); });
  game.Wait(1);
  const std::string good = "UIBeachRewardView/Panel/img_Bg/Content/Content/Item/UIVideoButton";
  const int articles = Articles();

  platform::Settings::Set("adverts.pretend", "skip");
  game.Tap(good);
  game.Wait(2);
  EXPECT_EQ(Articles(), articles) << "a skipped advert gives nothing";
  EXPECT_TRUE(Bottle(true)) << "and the bottle drifts on";
  platform::Settings::Set("adverts.pretend", "screen");

  // The advert cools down before a sealed bottle offers it again.
  ASSERT_TRUE(ComesWithin(game, 70, [] { return AdSystem::GetInstance().AdIsReady(3); }));
  ASSERT_TRUE(TapWhenInSight(game, true, 900));
  game.WaitUntil("the beach reward again", [] { return Open(UIDefine::UIBeachRewardView); });
  game.Wait(1);
  game.Tap(good);
  game.WaitUntil("the pretend advert", [] { return Open(UIDefine::UIPretendAdvertView); });
  game.Wait(1);
  game.Tap("UIPretendAdvertView/Panel/Buttons/btn_Finish");
  game.Wait(3);
  EXPECT_GE(Articles(), articles + 1) << "the chosen good lands on the island";
  EXPECT_FALSE(Bottle(true)) << "the bottle goes";
  const int after = Articles();
  game.Wait(3);
  EXPECT_EQ(Articles(), after) << "paid once";
}

// Killed a tenth of a second after the beach reward's advert is watched to its end: the player has sat through it, so
// the restart finds the chosen good on the island, though the bottle itself, which is never saved, has gone.
TEST(IslandFlotage, ABeachRewardsGoodOutlivesAKillJustAfterItsAdvert) {
  const MapSetup setup{.level = Shipped(), .dataFolder = platform::Files::MakeTemporaryFolder(), .offline = false};
  const std::filesystem::path kept = setup.dataFolder / "before.txt";
  KilledIn([&] {
    MapGame game(setup);
    ASSERT_TRUE(TapWhenInSight(game, true, 900)) << "the incident sends a sealed bottle";
    game.WaitUntil("the beach reward", [] { return Open(UIDefine::UIBeachRewardView); });
    game.Wait(1);
    platform::Settings::Set("adverts.pretend", "screen");
    game.Tap("UIBeachRewardView/Panel/img_Bg/Content/Content/Item/UIVideoButton");
    game.WaitUntil("the pretend advert", [] { return Open(UIDefine::UIPretendAdvertView); });
    game.Wait(1);
    // As an auto-save could have left it just before the tap.
    Notify(MSG_STORAGE_WRITE_INLEVEL, GameConstants::STORAGE_WRITE_INLEVEL_TYPE_LEVEL, true, false);
    Notify(MSG_STORAGE_WRITE_INLEVEL, GameConstants::STORAGE_WRITE_INLEVEL_TYPE_PLAYER, true, false);
    std::ofstream(kept) << Articles() << '\n';
    game.Tap("UIPretendAdvertView/Panel/Buttons/btn_Finish");
    game.Wait(0.1f);
    kill(getpid(), SIGKILL);
  });
  int before = -1;
  std::ifstream(kept) >> before;
  ASSERT_GE(before, 0) << "the run was killed before the advert ended";
  InAnotherRun([&] {
    MapGame game(setup);
    game.Wait(1);
    EXPECT_EQ(Articles(), before + 1) << "the chosen good, once";
  });
}

// What a text of a screen shows.
std::string TextOf(std::string_view view, const std::string& path) {
  return UIManager::GetInstance().GetPanelView(view)->Root()->Find(path)->GetComponent<platform::Text>()->GetText();
}

// Whether every gift's card shows that part.
bool EachCardShows(std::string_view part) {
  const auto view = UIManager::GetInstance().GetPanelView<UIBeachRewardView>(UIDefine::UIBeachRewardView);
  if (view->Items().Count() == 0) return false;
  for (const Ptr<UIBeachRewardItem>& item : view->Items()) {
    if (!item->Child(part)->ActiveSelf()) return false;
  }
  return true;
}

bool NoCardShows(std::string_view part) {
  const auto view = UIManager::GetInstance().GetPanelView<UIBeachRewardView>(UIDefine::UIBeachRewardView);
  for (const Ptr<UIBeachRewardItem>& item : view->Items()) {
    if (item->Child(part)->ActiveSelf()) return false;
  }
  return true;
}

// A skipped advert cools down before the next can play. Meanwhile the info bar names the bottle and says what it is,
// the bottle opens its gifts again, and each card says in its button's place when the next advert comes; once it can
// play, the buttons come back while the gifts are shown.
TEST(IslandFlotage, AfterASkippedAdvertTheGiftsSayWhenTheNextAdvertComes) {
  MapGame game({.level = Shipped(), .offline = false});
  ASSERT_TRUE(TapWhenInSight(game, true, 900)) << "the incident sends a sealed bottle";
  game.WaitUntil("the beach reward", [] { return Open(UIDefine::UIBeachRewardView); });
  game.Wait(1);
  const std::string card = "Panel/img_Bg/Content/Content/Item";
  EXPECT_TRUE(EachCardShows("UIVideoButton"));
  EXPECT_TRUE(NoCardShows("text_AdvertWaiting"));

  platform::Settings::Set("adverts.pretend", "skip");
  game.Tap(std::string(UIDefine::UIBeachRewardView) + "/" + card + "/UIVideoButton");
  game.Wait(2);
  platform::Settings::Set("adverts.pretend", "screen");
  ASSERT_TRUE(Bottle(true)) << "the bottle drifts on";
  const std::string bar = "Panel/img_FlexBg/DetailsContent";
  EXPECT_THAT(TextOf("UIDetailsBarView", bar + "/UpContent/text_NameAndLevel"),
              testing::HasSubstr(Localize("漂流瓶名称")));
  EXPECT_EQ(TextOf("UIDetailsBarView", bar + "/text_Desc_DoubleLine"), Localize("漂流瓶描述"));

  ASSERT_FALSE(AdSystem::GetInstance().AdIsReady(3)) << "the advert cools down";
  ASSERT_TRUE(TapWhenInSight(game, true, 900));
  game.WaitUntil("the beach reward again", [] { return Open(UIDefine::UIBeachRewardView); });
  game.Wait(1);
  if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots)
    game.Shot(std::filesystem::path(shots) / "bottle_after_skip.png");
  EXPECT_TRUE(NoCardShows("UIVideoButton"));
  ASSERT_TRUE(EachCardShows("text_AdvertWaiting")) << "each card says why";
  const std::string waiting = UIManager::GetInstance()
                                  .GetPanelView<UIBeachRewardView>(UIDefine::UIBeachRewardView)
                                  ->Items()[0]
                                  .Get<platform::Text>("text_AdvertWaiting")
                                  ->GetText();
  EXPECT_THAT(waiting, testing::StartsWith("Next advert in ")) << waiting;

  game.WaitUntil("the advert can play again", [] { return AdSystem::GetInstance().AdIsReady(3); }, 90);
  game.Wait(1);
  EXPECT_TRUE(EachCardShows("UIVideoButton")) << "the buttons come back";
  EXPECT_TRUE(NoCardShows("text_AdvertWaiting"));
}

}  // namespace
}  // namespace fern
