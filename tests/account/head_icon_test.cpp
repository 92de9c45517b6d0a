#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "account/messages.h"
#include "account/ui_replace_head_icon_control.h"
#include "config/localization.h"
#include "core/bus/subscriptions.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "persistence/player/user_data_proxy.h"
#include "platform/app/files.h"
#include "platform/draw/picture.h"
#include "platform/scene/node.h"
#include "platform/widgets/image.h"
#include "playtest/playtest.h"
#include "tests/support/another_run.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/messages.h"

namespace fern {
namespace {

constexpr char kMainHead[] = "UIPlayerLevelHeroicView/HeadIconPart/img_Head";
constexpr char kMainFrame[] = "UIPlayerLevelHeroicView/HeadIconPart/img_Frame";

bool Open(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

std::string Picture(const Playtest& game, std::string_view path) {
  const Ptr<platform::Picture>& sprite = game.Find(path)->GetComponent<platform::Image>()->Sprite();
  return sprite ? sprite->Name() : std::string();
}

UIReplaceHeadIconControl& Control() { return UIReplaceHeadIconControl::GetInstance(); }

// From the main screen by taps: the head icon opens the settings, their head icon the choice; of two icons tapped the
// second is saved when the choice closes, and shows on the main screen, also after a restart. A locked icon only
// says how it is unlocked.
TEST(HeadIconsInPlay, AnIconChosenShowsOnTheMainScreenAndAfterARestart) {
  const PlaytestOptions options{.dataFolder = platform::Files::MakeTemporaryFolder()};
  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    game.WaitUntil("the main screen", [] { return Open(UIDefine::UIHeroicPlayerLevelView); });
    game.Wait(2);
    // The tables: the later of two always-unlocked rows is the default; the first frame row that fits a pass wins.
    const UIReplaceHeadIconData& data = Control().Data();
    EXPECT_EQ(data.HeadIcon_DefaultID, 2);
    EXPECT_EQ(data.HeadFrame_DefaultID, 1);
    EXPECT_GE(data.headIconTableDatasDic.Count(), 8);
    EXPECT_GE(data.headFrameTableDatasDic.Count(), 8);
    EXPECT_EQ(data.GetFrameID_ByPassID(3), 4);
    EXPECT_EQ(data.GetFrameID_ByPassID(77), 8) << "the row for any pass";
    EXPECT_EQ(data.GetFrameID_ByUnlockType_AndParameters(eHeadIconUnlockType::Hero, 1, 1), -1);

    const UserDataProxy& profile = *GameServer::GetInstance().player->userDataProxy;
    EXPECT_EQ(profile.CurrentHeadIconID(), 2) << "a new player has the default";
    EXPECT_EQ(Picture(game, kMainHead), "head_icon_squirrel");
    EXPECT_EQ(Picture(game, kMainFrame), "head_frame_wood");

    game.Tap("UIPlayerLevelHeroicView/HeadIconPart");
    game.WaitUntil("the settings", [] { return Open(UIDefine::UISettingView); });
    game.Wait(1);
    game.Tap("UISettingView/HeadIconPart");
    game.WaitUntil("the choice of icons", [] { return Open(UIDefine::UIReplaceHeadIconView); });
    game.Wait(1);
    EXPECT_TRUE(game.Find("UIReplaceHeadIconView/HeadIcon2/CheckMark")->ActiveInHierarchy()) << "the current one";
    EXPECT_TRUE(game.Find("UIReplaceHeadIconView/HeadIcon1/RedPoint")->ActiveInHierarchy()) << "the chick is new";
    EXPECT_TRUE(game.Find("UIReplaceHeadIconView/HeadIcon9/Lock")->ActiveInHierarchy()) << "a pass reward";

    Object listener;
    std::vector<std::string> toasts;
    Subscriptions subscriptions;
    subscriptions.Add(MSG_UI_TIPSBAR_SHOW, {&listener, [&toasts](std::string text) { toasts.push_back(text); }});
    game.Tap("UIReplaceHeadIconView/HeadIcon9");
    game.Wait(0.5f);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], "A season pass reward. The season pass opens at home level 7.");
    EXPECT_EQ(profile.CurrentHeadIconID(), 2);

    game.Tap("UIReplaceHeadIconView/HeadIcon2");
    game.Tap("UIReplaceHeadIconView/HeadIcon1");
    game.Wait(0.5f);
    EXPECT_TRUE(game.Find("UIReplaceHeadIconView/HeadIcon1/CheckMark")->ActiveInHierarchy());
    EXPECT_FALSE(game.Find("UIReplaceHeadIconView/HeadIcon2/CheckMark")->ActiveInHierarchy());
    EXPECT_EQ(profile.CurrentHeadIconID(), 2) << "saved only when the choice closes";
    game.Tap("UIReplaceHeadIconView/btn_Close");
    game.WaitUntil("the choice closes", [] { return !Open(UIDefine::UIReplaceHeadIconView); });
    game.Wait(1);
    EXPECT_EQ(profile.CurrentHeadIconID(), 1);
    EXPECT_TRUE(Control().NewUnlockHeadIcon_IDs.empty()) << "the red dots are cleared";
    game.Tap("UISettingView/btn_Close");
    game.WaitUntil("the settings close", [] { return !Open(UIDefine::UISettingView); });
    game.Wait(1);
    EXPECT_EQ(Picture(game, kMainHead), "head_icon_chick");
  });
  Playtest game(options);
  game.Start();
  game.WaitUntil("the main screen", [] { return Open(UIDefine::UIHeroicPlayerLevelView); });
  game.Wait(2);
  EXPECT_EQ(GameServer::GetInstance().player->userDataProxy->CurrentHeadIconID(), 1);
  EXPECT_EQ(Picture(game, kMainHead), "head_icon_chick");
}

// Without the web service, a new player is told nothing of a portrait that they never chose: the default icon and frame
// that the first display saves go unreported quietly. A portrait the player chooses, and that cannot be reported, is
// still said to be unsaved.
TEST(HeadIconsInPlay, OnlyAPortraitThePlayerChoseIsSaidToBeUnsavedWithoutTheService) {
  Playtest game({.offline = true});
  Object listener;
  std::vector<std::string> toasts;
  Subscriptions subscriptions;
  subscriptions.Add(MSG_UI_TIPSBAR_SHOW, {&listener, [&toasts](std::string text) { toasts.push_back(text); }});
  game.Start();
  game.WaitUntil("the main screen", [] { return Open(UIDefine::UIHeroicPlayerLevelView); });
  game.Wait(8);
  const std::string unsaved = Localize("头像上传失败系统文字");
  EXPECT_EQ(std::ranges::count(toasts, unsaved), 0) << "the default, on the first display";
  EXPECT_EQ(GameServer::GetInstance().player->userDataProxy->CurrentHeadIconID(), 2) << "and it is saved here";

  Control().SaveHeadIconID_FinalSelect(1);
  game.Wait(8);
  EXPECT_EQ(std::ranges::count(toasts, unsaved), 1) << "the chick, which the player chose";
}

}  // namespace
}  // namespace fern
