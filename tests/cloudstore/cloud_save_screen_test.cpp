/*
 * Plays the game through simulated taps to link an account in the cloud save window and claim the
 * award for the first link. One test stays in a single run: it has the web service refuse and then
 * answer, compares the toast and the popup message as screen boxes, and claims the award after
 * reopening the window. The other claims in a run that kills itself and checks the result in a
 * second run. Those two runs share nothing but the data folder, which also holds a note of the
 * diamond count before the claim.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "account/user.h"
#include "config/localization.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "persistence/player/user_data_proxy.h"
#include "platform/app/files.h"
#include "platform/draw/camera.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "services/stand_ins.h"
#include "tests/support/another_run.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

// The sides start inverted, so the first point added sets all four. A box that never got a point
// overlaps nothing, since its left of 1e9 is not below the other's right.
struct Box {
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;

  // The comparisons are strict, so boxes that only share an edge, one ending at 10 where the other
  // begins, do not overlap.
  bool Overlaps(const Box& other) const {
    return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
  }
};

// What an interface node covers on the screen.
Box BoxOf(const platform::Node& node) {
  Box box;
  const platform::RectLayout* rect = platform::RectLayout::Of(node);
  if (!rect) return box;
  // Corners go through the interface camera so that nodes under different parents are measured in
  // the same screen space. Taking the minimum and maximum makes the order of the corners
  // irrelevant.
  for (const Vec3 corner : rect->WorldCorners()) {
    const Vec3 point = UIManager::GetInstance().UICamera()->WorldToScreenPoint(corner);
    box = {std::min(box.left, point.x), std::max(box.right, point.x), std::min(box.bottom, point.y),
           std::max(box.top, point.y)};
  }
  return box;
}

TEST(CloudSaveScreen, BindingNeedsTheWebServiceAndPaysItsAwardOnce) {
  using namespace services;
  Playtest game;
  game.RunToState(GameConstants::GAME_STATE_DATA_CIRCULATE);
  game.WaitUntil("the player", [] { return static_cast<bool>(GameServer::GetInstance().player); });
  game.Wait(2);
  const Player& player = *GameServer::GetInstance().player;
  const auto open = [&game] {
    UIManager::GetInstance().Open(UIDefine::UICloudSaveView);
    game.Wait(1);
  };
  // The button is looked up on each call, because the window is closed and opened again between
  // the checks.
  const auto awardShows = [&game] { return game.Find("UICloudSaveView/btn_CollectFirstBindAward")->ActiveSelf(); };
  open();
  EXPECT_FALSE(awardShows());

  // The refused tap must leave no user id behind, and the same button must still work once the
  // fault is lifted.
  StandIns::Current().SetFault(services::Service::Web, Fault::Refuse);
  game.Tap("UICloudSaveView/btn_Facebook_0");
  game.Wait(1);
  EXPECT_TRUE(IsNullOrEmpty(User::GetUserID()));

  StandIns::Current().SetFault(services::Service::Web, Fault::None);
  game.Tap("UICloudSaveView/btn_Facebook_0");
  game.Wait(1);
  EXPECT_EQ(User::GetPlatformType(), User::ePlatformType::FACEBOOK);
  EXPECT_EQ(StandIns::Current().Web().Received("gamer/exchangeUid").size(), 1u);
  EXPECT_TRUE(UIManager::GetInstance().PanelIsOpen(UIDefine::UIPureTextPopUpView));
  // The toast that says so stands clear of the message of the window that tells of the reload, as it rises and fades.
  const Ref<platform::Node> message = game.Find("UIPureTextPopUpView/text_Desc");
  ASSERT_TRUE(message);
  int framesSeen = 0;
  int framesOverMessage = 0;
  // Sixty steps of a thirtieth sample two seconds of the toast's movement, as a single look could
  // miss a moment of overlap.
  for (int frame = 0; frame < 60; ++frame) {
    for (const auto& text : game.Find("UITipsView")->GetComponentsInChildren<platform::Text>()) {
      if (text->GetText() != Localize("云存储系统飘字103")) continue;
      ++framesSeen;
      if (BoxOf(text->GetNode()).Overlaps(BoxOf(*message))) ++framesOverMessage;
    }
    game.Wait(1 / 30.0f);
  }
  // Without this check the next one would pass even if the toast had never appeared.
  EXPECT_GT(framesSeen, 0) << "the toast of the linked account";
  EXPECT_EQ(framesOverMessage, 0) << "of " << framesSeen << " frames";

  UIManager::GetInstance().CloseAll();
  game.Wait(1);
  open();
  // Read just before the tap, so that the difference is the award alone.
  const int diamonds = player.coin->CoinValue(CoinTypeEnum::Diamond);
  game.Tap("UICloudSaveView/btn_CollectFirstBindAward");
  EXPECT_EQ(player.coin->CoinValue(CoinTypeEnum::Diamond), diamonds + 20);
  EXPECT_FALSE(awardShows());
}

// The award that the toast said was received is on the disk with the mark that it was taken: a kill a moment after
// the tap neither takes the diamonds back nor offers the award again.
TEST(CloudSaveScreen, TheAwardClaimedJustBeforeAKillIsKept) {
  // Made outside both runs, so that the second opens the archive which the first one left.
  const PlaytestOptions options{.dataFolder = platform::Files::MakeTemporaryFolder()};
  // The count before the claim, left beside the archive by the killed run.
  const std::filesystem::path note = options.dataFolder / "diamonds-before-the-claim";
  KilledIn([&] {
    Playtest game(options);
    game.Start();
    game.Wait(2);
    UIManager::GetInstance().Open(UIDefine::UICloudSaveView);
    game.Wait(1);
    game.Tap("UICloudSaveView/btn_Facebook_0");
    game.Wait(1);
    ASSERT_EQ(User::GetPlatformType(), User::ePlatformType::FACEBOOK);
    UIManager::GetInstance().CloseAll();
    game.Wait(1);
    UIManager::GetInstance().Open(UIDefine::UICloudSaveView);
    game.Wait(1);
    const Player& player = *GameServer::GetInstance().player;
    const int before = player.coin->CoinValue(CoinTypeEnum::Diamond);
    // The temporary stream closes at the end of this statement, so the number has left the process
    // before the kill.
    std::ofstream(note) << before;
    game.Tap("UICloudSaveView/btn_CollectFirstBindAward");
    ASSERT_EQ(player.coin->CoinValue(CoinTypeEnum::Diamond), before + 20);
    // Just two frames pass between the claim and the kill, so a save that came later would be lost
    // and fail the second run.
    game.Frames(2);
    // SIGKILL ends the process without flushing C streams, so anything still buffered there is
    // written out first.
    std::fflush(nullptr);
    kill(getpid(), SIGKILL);
  });
  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    game.Wait(1);
    const Player& player = *GameServer::GetInstance().player;
    EXPECT_TRUE(player.userDataProxy->GetFirstBindAwardIsAlreadyCollect()) << "not offered again";
    // Stays -1 if the note can't be read, which stops the test below instead of comparing with a
    // made-up count.
    int before = -1;
    std::ifstream(note) >> before;
    ASSERT_GE(before, 0);
    EXPECT_EQ(player.coin->CoinValue(CoinTypeEnum::Diamond), before + 20) << "the award's diamonds kept";
  });
}

}  // namespace
}  // namespace fern
