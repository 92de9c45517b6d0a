#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/format.h"
#include "checkin_mail/mail_post_controller.h"
#include "config/table_row.h"
#include "core/bus/subscriptions.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "core/time/time_helper.h"
#include "debug/views/test_ui.h"
#include "debug/views/ui_test_console.h"
#include "level/messages.h"
#include "outpost/game_outpost.h"
#include "outpost/outpost_proxy.h"
#include "outpost/world_map_control.h"
#include "persistence/player.h"
#include "platform/app/files.h"
#include "platform/draw/camera.h"
#include "platform/draw/screen.h"
#include "platform/input/hit_test.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "progression/level_control.h"
#include "sprites/base_sprite.h"
#include "sprites/sprite_proxy.h"
#include "tests/outpost/outpost_journey.h"
#include "tests/support/another_run.h"
#include "tests/support/console.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"
#include "ui/overlays/clear_of_views.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr char kBlock[] = "UISelectionLevelView/Panel/BG/RewardContent";
constexpr int kFirstTierDrops[] = {9401, 9402, 9403};

const std::vector<Ptr<UIOutpostRewardData>>& Slots(int outpost) {
  return *PlayerHelper::outpost()->RewardDatas(outpost);
}

// The drops waiting in the homeland's mailbox, taken out of it.
std::vector<int> TakeTheHomelandsMail() {
  std::vector<int> drops;
  Object owner;
  const Ptr<MailPostController>& mail = GameServer::GetInstance().mailPost;
  const Action<int, int> listener(&owner, [&](int drop, int) { drops.push_back(drop); });
  mail->_onMailDrop.Add(listener);
  mail->PopMail(HomeLandLevelID);
  mail->_onMailDrop.Remove(listener);
  std::ranges::sort(drops);
  return drops;
}

// Three stars won in the first outpost's first level fly into the level selection's treasure, which counts them up;
// a tap on it mails the three prizes of the tier to the homeland once, a second tap while they cool down does
// nothing, and after a restart the prizes wait in the mailbox and the cool-down runs on.
TEST(StarPrizesInPlay, TheLevelSelectionsTreasureTakesTheNewStarsAndMailsItsPrizesOnce) {
  const PlaytestOptions options{.dataFolder = platform::Files::MakeTemporaryFolder(), .console = true};
  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    game.Wait(1);
    GameServer::GetInstance().player->levelControl->RecordPass(100, 3, 100, 30);
    const Ptr<OutpostChapterData> chapter = PlayerHelper::outpost()->ChapterData(1);
    ASSERT_EQ(chapter->starNum, 0);
    game.Away(4 * 3600 + 2);  // a new outpost's prizes begin cooling down
    OpenTheFirstOutpostsLevelSelection(game);
    game.Wait(0.5f);
    EXPECT_TRUE(game.Find(kBlock)->ActiveSelf()) << "shown once the outpost has stars";
    EXPECT_EQ(chapter->starNum, 3) << "credited as the stars set off, so they fly only once";
    game.Wait(3);
    EXPECT_EQ(TextAt(game, std::string(kBlock) + "/text_Progress"), "3/9");
    EXPECT_EQ(TextAt(game, std::string(kBlock) + "/text_CountDown"), "--:--:--");

    // The claim says where the prizes went and when the next come, or it reads as a timer started for nothing.
    Object listener;
    std::vector<std::string> toasts;
    Subscriptions subscriptions;
    subscriptions.Add(MSG_UI_TIPSBAR_SHOW, {&listener, [&toasts](std::string text) { toasts.push_back(text); }});
    game.Tap(std::string(kBlock) + "/btn_Reward");
    // The toast names the time that the treasure's countdown shows beside it, in the countdown's own form.
    const std::string shown = TextAt(game, std::string(kBlock) + "/text_CountDown");
    EXPECT_TRUE(shown == "4:00:00" || shown.starts_with("3:59:")) << shown;
    EXPECT_EQ(toasts, std::vector<std::string>{
                          Format("The prizes are waiting for you on the Old Homeland. New prizes in {0}.", shown)});
    const int64_t now = TimeHelper::GetTimeStamp(false);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Slots(1)[i]->stuta, 1);
      EXPECT_EQ(Slots(1)[i]->timeNum, 14400);
      EXPECT_NEAR(static_cast<double>(Slots(1)[i]->timerStamp), static_cast<double>(now + 14401), 2);
    }
    EXPECT_FALSE(game.Find(std::string(kBlock) + "/btn_Receive")->ActiveSelf());
    game.Tap(std::string(kBlock) + "/btn_Reward");  // cooling down: nothing more
    game.Frames(2);
    const std::string left = TextAt(game, std::string(kBlock) + "/text_CountDown");
    EXPECT_TRUE(left == "4:00:00" || left.starts_with("3:59:")) << left;
    EXPECT_TRUE(GameServer::GetInstance().mailPost->IsMailThere(HomeLandLevelID));
    game.Quit();
  });
  Playtest game(options);
  game.Start();
  game.Wait(1);
  EXPECT_EQ(TakeTheHomelandsMail(), std::vector<int>(std::begin(kFirstTierDrops), std::end(kFirstTierDrops)))
      << "each prize once";
  EXPECT_TRUE(std::ranges::all_of(Slots(1), [](const Ptr<UIOutpostRewardData>& slot) { return slot->stuta == 1; }));
  EXPECT_EQ(PlayerHelper::outpost()->ChapterData(1)->starNum, 3);
}

// Killed while the received prizes fly off: the claim and the parcel reached the disk together, so the next run finds
// both, and the treasure refuses a second claim.
TEST(StarPrizesInPlay, AClaimKilledWhileItsEffectFliesIsKeptWholeAndNotPaidAgain) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  KilledIn([&] {
    Playtest game({.dataFolder = folder, .console = true});
    game.Start();
    game.Wait(1);
    GameServer::GetInstance().player->levelControl->RecordPass(100, 3, 100, 30);
    game.Away(4 * 3600 + 2);
    OpenTheFirstOutpostsLevelSelection(game);
    game.Wait(3.5f);
    game.Tap(std::string(kBlock) + "/btn_Reward");
    game.Frames(2);  // the prizes are flying to the world-map button
    std::fflush(nullptr);
    kill(getpid(), SIGKILL);
  });
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .console = true});
    game.Start();
    game.Wait(1);
    EXPECT_TRUE(std::ranges::all_of(Slots(1), [](const Ptr<UIOutpostRewardData>& slot) { return slot->stuta == 1; }));
    EXPECT_EQ(TakeTheHomelandsMail(), std::vector<int>(std::begin(kFirstTierDrops), std::end(kFirstTierDrops)));
    const int64_t until = Slots(1)[0]->timerStamp;
    OpenTheFirstOutpostsLevelSelection(game);
    game.Wait(3.5f);
    game.Tap(std::string(kBlock) + "/btn_Reward");
    game.Frames(2);
    EXPECT_EQ(Slots(1)[0]->timerStamp, until) << "not claimed again";
    EXPECT_FALSE(GameServer::GetInstance().mailPost->IsMailThere(HomeLandLevelID)) << "not paid again";
  });
}

constexpr int kPrizeBubble = 3;  // the bubble that holds a prize dropped on the homeland
constexpr char kWorldMapTreasure[] =
    "UIWorldMapView/Panel/Scroll View/Viewport/Content/OutPostReward_0/BG/ProgressBar/CountDownPanel/IconObj/img_Icon";

int PrizeBubbles() {
  return static_cast<int>(GameServer::GetInstance().spriteProxy->GetSprites<BaseSprite>(kPrizeBubble).size());
}

// In the homeland the world map's treasure drops the outpost's prizes on the map in bubbles. Killed just after the
// tap, the next run finds the slots claimed and the three bubbles on the homeland, and the treasure refuses a second
// claim.
TEST(StarPrizesInPlay, AClaimOnTheWorldMapOverTheHomelandKeepsItsBubblesOverAKill) {
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  KilledIn([&] {
    Playtest game({.dataFolder = folder, .console = true});
    game.Start();
    game.Wait(1);
    GameServer::GetInstance().player->levelControl->RecordPass(100, 3, 100, 30);
    // The stars have flown into the outpost's treasure, whose prizes are ready.
    const Ptr<OutpostChapterData> chapter = PlayerHelper::outpost()->ChapterData(1);
    chapter->IsEnteredOutpost = true;
    chapter->starNum = 3;
    for (const Ptr<UIOutpostRewardData>& slot : Slots(1)) {
      slot->stuta = 0;
      slot->timerStamp = 0;
    }
    EnterTheHomelandByConsole(game);
    // The homeland and the player as an auto-save would have left them.
    Notify(MSG_STORAGE_WRITE_INLEVEL, STORAGE_WRITE_INLEVEL_TYPE_LEVEL, true, false);
    Notify(MSG_STORAGE_WRITE_INLEVEL, STORAGE_WRITE_INLEVEL_TYPE_PLAYER, true, false);
    platform::Files::Write(folder / "bubbles", std::to_string(PrizeBubbles()));
    // As the homeland's world-map button opens it once the first outpost is complete.
    UIManager::GetInstance().Open(UIDefine::UIWorldMapView,
                                  Make<UIWorldMapModel>(HomeLandLevelID, GAME_STATE_LEVEL_HOMELAND));
    game.WaitUntil("the world map", [] { return IsOpen(UIDefine::UIWorldMapView); });
    game.Wait(1.5f);
    game.Tap(kWorldMapTreasure);
    game.Frames(2);
    if (!std::ranges::all_of(Slots(1), [](const Ptr<UIOutpostRewardData>& slot) { return slot->stuta == 1; }))
      return;  // not claimed: the run ends by itself, and the test fails
    std::fflush(nullptr);
    kill(getpid(), SIGKILL);
  });
  const int bubbles = std::stoi(*platform::Files::Read(folder / "bubbles"));
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .console = true});
    game.Start();
    game.Wait(1);
    if (GameControl::GetCurrentStateId() != GAME_STATE_LEVEL_HOMELAND) EnterTheHomelandByConsole(game);
    EXPECT_TRUE(std::ranges::all_of(Slots(1), [](const Ptr<UIOutpostRewardData>& slot) { return slot->stuta == 1; }));
    EXPECT_EQ(PrizeBubbles(), bubbles + 3) << "each prize in its bubble, once";
    EXPECT_FALSE(GameServer::GetInstance().mailPost->IsMailThere(HomeLandLevelID)) << "and none in the mailbox";
  });
}

// Three stars won in the first outpost's level, its treasure's prizes ready, and the world map open over the homeland.
void OpenTheWorldMapOverTheHomelandWithItsPrizesReady(Playtest& game) {
  GameServer::GetInstance().player->levelControl->RecordPass(100, 3, 100, 30);
  const Ptr<OutpostChapterData> chapter = PlayerHelper::outpost()->ChapterData(1);
  chapter->IsEnteredOutpost = true;
  chapter->starNum = 3;
  for (const Ptr<UIOutpostRewardData>& slot : Slots(1)) {
    slot->stuta = 0;
    slot->timerStamp = 0;
  }
  EnterTheHomelandByConsole(game);
  UIManager::GetInstance().Open(UIDefine::UIWorldMapView,
                                Make<UIWorldMapModel>(HomeLandLevelID, GAME_STATE_LEVEL_HOMELAND));
  game.WaitUntil("the world map", [] { return IsOpen(UIDefine::UIWorldMapView); });
  game.Wait(1.5f);
}

// On the world map over the homeland, the claim says that the prizes came down on that map behind it, with the time
// of the treasure's countdown, and their flight goes to the close button that leads back to them, not to the home
// button, which leads on to the island.
TEST(StarPrizesInPlay, AClaimOnTheWorldMapOverTheHomelandSaysWhereItsBubblesAreAndFliesToTheWayBack) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  OpenTheWorldMapOverTheHomelandWithItsPrizesReady(game);
  constexpr char kContentPath[] = "UIWorldMapView/Panel/Scroll View/Viewport/Content";
  const Ref<platform::Node> content = game.Find(kContentPath);
  std::vector<const platform::Node*> before;
  for (const Ptr<platform::Node>& child : content->Children()) before.push_back(child.Get());

  Object listener;
  std::vector<std::string> toasts;
  Subscriptions subscriptions;
  subscriptions.Add(MSG_UI_TIPSBAR_SHOW, {&listener, [&toasts](std::string text) { toasts.push_back(text); }});
  game.Tap(kWorldMapTreasure);
  const std::string shown = TextAt(game, std::string(kContentPath) +
                                             "/OutPostReward_0/BG/ProgressBar/CountDownPanel/CountDownBar/"
                                             "text_CountDown");
  EXPECT_TRUE(shown == "4:00:00" || shown.starts_with("3:59:")) << shown;
  EXPECT_EQ(toasts, std::vector<std::string>{Format("The prizes came down in bubbles on the Old Homeland: close the "
                                                    "map to pop them. New prizes in {0}.",
                                                    shown)});

  // The flight: the one new thing under the places, followed until it has gone most of its way.
  const platform::Node* flight = nullptr;
  for (const Ptr<platform::Node>& child : content->Children()) {
    if (std::ranges::find(before, child.Get()) == before.end() && child->ActiveInHierarchy()) flight = child.Get();
  }
  ASSERT_TRUE(flight) << "the prizes' flight";
  const Ref<platform::Node> keep = game.Find(kContentPath);  // the flight lives under it
  const Vec3 back = game.Find("UIWorldMapView/Panel/UpRight/btnClose")->Position();
  const Vec3 home = game.Find(std::string(kContentPath) + "/img_btnHomaland/btn_Homeland")->Position();
  Vec3 last = flight->Position();
  for (int frame = 0; frame < 60; ++frame) {
    bool still = false;
    for (const Ptr<platform::Node>& child : keep->Children()) still |= child.Get() == flight && child->ActiveSelf();
    if (!still) break;
    last = flight->Position();
    game.Frames(1);
  }
  EXPECT_LT(glm::length(Vec2(last - back)), glm::length(Vec2(last - home))) << "toward the close button";
}

// Across a button, from its play picture to the end of its word, a finger lands on the button itself.
void ExpectEveryPartOfItTakesATap(Playtest& game, const std::string& button) {
  const Rect area = game.Find(button)->GetComponent<platform::RectLayout>()->WorldBounds();
  for (const float share : {0.08f, 0.2f, 0.35f, 0.5f, 0.65f, 0.8f, 0.92f}) {
    const Vec3 world(area.x + area.width * share, area.y + area.height / 2, 0);
    const Vec2 point(UIManager::GetInstance().UICamera()->WorldToScreenPoint(world));
    const Ref<platform::Node> hit = platform::HitTest(point).node;
    EXPECT_TRUE(hit && (hit == game.Find(button) || hit->IsChildOf(*game.Find(button))))
        << button << ": " << share << " of the way along lands on " << (hit ? hit->Path() : "nothing");
  }
}

// Once the prizes are claimed, the advert that shortens their countdown takes a tap anywhere on its button, its play
// picture on the left as well as its word, and the countdown then runs shorter.
TEST(StarPrizesInPlay, TheWorldMapsAdvertButtonTakesATapOnItsPlayPictureAndShortensTheCountdown) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  OpenTheWorldMapOverTheHomelandWithItsPrizesReady(game);
  game.Tap(kWorldMapTreasure);
  game.Wait(2);
  const std::string button = std::string("UIWorldMapView/Panel/Scroll View/Viewport/Content/OutPostReward_0/BG/") +
                             "ProgressBar/CountDownPanel/UIVideoButton";
  game.WaitUntil("the advert's button", [&] { return game.Find(button)->ActiveInHierarchy(); }, 10);
  ExpectEveryPartOfItTakesATap(game, button);
  const int64_t before = Slots(1).front()->timerStamp;
  game.Tap(button + "/CommonPart/img_Video");
  game.WaitUntil("the pretend advert", [] { return IsOpen(UIDefine::UIPretendAdvertView); }, 5);
  game.Wait(1);
  game.Tap("UIPretendAdvertView/Panel/Buttons/btn_Finish");
  game.WaitUntil("the advert's end", [] { return !IsOpen(UIDefine::UIPretendAdvertView); }, 5);
  game.Wait(1);
  const int64_t cut = TableRow("table_outpost_prize", 1).Int("Advertisement");
  EXPECT_EQ(Slots(1).front()->timerStamp, before - cut) << "shorter by the advert's time";
}

// The level selection's advert, offered in the receive button's place while the prizes cool down, takes a tap on the
// whole of its button too.
TEST(StarPrizesInPlay, TheLevelSelectionsAdvertButtonTakesATapAllAlongIt) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  GameServer::GetInstance().player->levelControl->RecordPass(100, 3, 100, 30);
  game.Away(4 * 3600 + 2);  // a new outpost's prizes begin cooling down
  OpenTheFirstOutpostsLevelSelection(game);
  game.Wait(3.5f);
  game.Tap(std::string(kBlock) + "/btn_Reward");
  const std::string button = std::string(kBlock) + "/LayoutGroup/UIVideoButton";
  game.WaitUntil("the advert's button", [&] { return game.Find(button)->ActiveInHierarchy(); }, 10);
  ExpectEveryPartOfItTakesATap(game, button);
  game.Tap(button + "/CommonPart/img_Video");
  game.WaitUntil("the pretend advert", [] { return IsOpen(UIDefine::UIPretendAdvertView); }, 5);
}

void TheWorldMapCountsTheNewStars(bool ready) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  GameServer::GetInstance().player->levelControl->RecordPass(100, 3, 100, 30);
  if (ready) game.Away(4 * 3600 + 2);  // the new outpost's prizes have cooled down
  EnterTheHomelandByConsole(game);
  UIManager::GetInstance().Open(UIDefine::UIWorldMapView,
                                Make<UIWorldMapModel>(HomeLandLevelID, GAME_STATE_LEVEL_HOMELAND));
  game.WaitUntil("the world map", [] { return IsOpen(UIDefine::UIWorldMapView); });
  constexpr char kPlaces[] = "UIWorldMapView/Panel/Scroll View/Viewport/Content";
  const std::string panel = std::string(kPlaces) + "/OutPostReward_0/BG/ProgressBar/PragressPanel";
  game.WaitUntil("the stars arrive", [&] { return game.Find(panel)->ActiveInHierarchy(); }, 10);
  game.Wait(2);
  if (const char* shots = std::getenv("FERN_SHOTS"); shots && *shots) {
    const Vec2 size = platform::Screen::Size();
    game.Shot(std::filesystem::path(shots) / Format("world_map_stars_{0}x{1}_{2}.png", size.x, size.y, ready));
  }
  EXPECT_EQ(TextAt(game, panel + "/text_Count"), "3/9");
  EXPECT_GT(game.Find(std::string(kPlaces) + "/OutPostReward_0")->SiblingIndex(),
            game.Find(std::string(kPlaces) + "/Button_2")->SiblingIndex())
      << "drawn over the next place";
  const Rect stars = ClearOfViews::OnScreen(*game.Find(panel));
  std::vector<std::string> parts{std::string(kPlaces) +
                                 "/OutPostReward_0/BG/ProgressBar/CountDownPanel/IconObj/img_Icon"};
  for (int place = 0; place < 5; ++place) {
    for (const char* part : {"btn_OutPost", "text_Name", "img_Plan"}) {
      parts.push_back(Format("{0}/Button_{1}/{2}", kPlaces, place, part));
    }
  }
  for (const std::string& path : parts) {
    const Ref<platform::Node> part = game.Find(path);
    if (part && part->ActiveInHierarchy()) EXPECT_FALSE(ClearOfViews::OnScreen(*part).Overlaps(stars)) << path;
  }
  // A place's "Part n/m" stands clear of its round picture and of its "!" mark.
  int plans = 0;
  for (int place = 0; place < 5; ++place) {
    const std::string button = Format("{0}/Button_{1}/", kPlaces, place);
    const Ref<platform::Node> plan = game.Find(button + "img_Plan");
    if (!plan || !plan->ActiveInHierarchy()) continue;
    ++plans;
    for (const char* part : {"btn_OutPost", "img_IsPlanCanPlay"}) {
      const Ref<platform::Node> other = game.Find(button + part);
      if (other && other->ActiveInHierarchy())
        EXPECT_FALSE(ClearOfViews::OnScreen(*plan).Overlaps(ClearOfViews::OnScreen(*other))) << button << part;
    }
  }
  EXPECT_GT(plans, 0) << "no place shows its parts";
  UIManager::GetInstance().Close(UIDefine::UIWorldMapView);
  game.Wait(1);
  OpenTheFirstOutpostsLevelSelection(game);
  game.Wait(3);
  EXPECT_EQ(TextAt(game, std::string(kBlock) + "/text_Progress"), "3/9");
}

// Three stars won in the first outpost fly into the world map's treasure and are counted up to the same count as the
// level selection's, whose count comes from the same levels; the count's panel is drawn over the place beside it, yet
// stands clear of every place, its name and its chest, on every window shape, while the chest cools down and once it
// is ready: on a small laptop the chest stands close between the first place and the next.
TEST(StarPrizesInPlay, TheWorldMapCountsTheNewStarsUpToTheLevelSelectionsCountOverThePlaceBesideIt) {
  for (const bool ready : {false, true})
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 640), Vec2(1024, 768)}) {
      SCOPED_TRACE(Format("{0}x{1} ready {2}", size.x, size.y, ready));
      InAnotherRun([&] {
        platform::Screen::SetWindowSize(static_cast<int>(size.x), static_cast<int>(size.y));
        TheWorldMapCountsTheNewStars(ready);
      });
    }
}

}  // namespace
}  // namespace fern

namespace fern {
namespace {

// The world map as a state of its own and the level selection's state: the outpost's ways into them (which no screen
// of the outpost offers), the world map's taps out of it, and the level chosen in the level selection's state.
TEST(WorldMapStateInPlay, TheWorldMapsOwnStateLeadsIntoAnOutpostAndTheLevelSelectionsIntoALevel) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  OpenTheFirstOutpost(game);
  const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
  outposts->ChapterData(2)->statu = 1;
  outposts->ChapterData(2)->IsEnteredOutpost = true;

  GameControl::Self()->CurrentState().As<GameOutpost>()->OnWorldBackClick();
  game.WaitUntil("the world map's state", [] { return GameControl::GetCurrentStateId() == GAME_STATE_WORLDMAP; });
  game.WaitUntil("the world map", [] { return IsOpen(UIDefine::UIWorldMapView); });
  game.Wait(1);
  game.Tap("UIWorldMapView/Panel/Scroll View/Viewport/Content/Button_1/btn_OutPost");
  game.WaitUntil("the second outpost", [] { return GameControl::GetCurrentStateId() == GAME_STATE_OUTPOST; });
  EXPECT_EQ(outposts->currOutpostId, 2);
  game.WaitUntil("the outpost's screen", [] { return IsOpen(UIDefine::UIOutpostView); }, 10);
  game.Wait(1.5f);

  GameControl::Self()->CurrentState().As<GameOutpost>()->OnLevelBackToLevelSelectionClick();
  game.WaitUntil("the level selection's state",
                 [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL_SELECTION; });
  Notify(MSG_GAME_LEVELTOLEVEL, 100);  // as a level's start screen asks outside an outpost
  game.WaitUntil("the level", [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL; });
  EXPECT_EQ(GameServer::GetInstance().player->GetCurrentLevelID(), 100);
}

// The world map's own state leaves by its home button for the homeland, entered with the homeland's id.
TEST(WorldMapStateInPlay, ItsHomeButtonLeadsToTheHomeland) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  OpenTheFirstOutpost(game);
  GameControl::Self()->CurrentState().As<GameOutpost>()->OnWorldBackClick();
  game.WaitUntil("the world map", [] { return IsOpen(UIDefine::UIWorldMapView); });
  game.Wait(1);
  game.Tap("UIWorldMapView/Panel/Scroll View/Viewport/Content/img_btnHomaland/btn_Homeland");
  game.WaitUntil("the homeland", [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL_HOMELAND; });
  EXPECT_EQ(GameServer::GetInstance().player->GetCurrentLevelID(), HomeLandLevelID);
}

}  // namespace
}  // namespace fern
