// A new player killed at any moment after the first merge: Hazel's praise of it, which waits behind the check-in in the
// island's queue, comes back on the next start, still behind the check-in, and once read it stays read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "config/localization.h"
#include "platform/app/files.h"
#include "platform/draw/screen.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "tests/support/another_run.h"
#include "tests/support/island_player.h"
#include "tutorial/tutorial.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

namespace fs = std::filesystem;

bool Open(std::string_view view) { return UIManager::GetInstance().PanelIsOpen(view); }

// The icon of the newly opened check-in, when it shows, flies to its button at a tap.
void LetAnIconFly(Playtest& game) {
  // Does nothing when the icon isn't showing, so it can be called on every pass of a polling loop.
  // Each try takes two and a half seconds, so five tries give up after about twelve and a half,
  // and the caller has to check what shows next.
  for (int tries = 0; tries < 5 && Open(UIDefine::UISystemOpenIconFlyView); ++tries) {
    game.Wait(1);
    game.TapAt(platform::Screen::Size() / 2.0f);
    game.Wait(1.5f);
  }
}

// The check-in must already be open.
void CloseTheCheckIn(Playtest& game) {
  game.Wait(1);
  game.Tap("UICheckInView/btn_Close");
  game.WaitUntil("the check-in closes", [] { return !Open(UIDefine::UICheckInView); });
}

// Other talk may use the same dialog box, so an open box is not enough: its words must match the
// localized praise.
bool PraiseShows(Playtest& game) {
  if (!Open(UIDefine::UIDialogBoxView)) return false;
  const Ref<platform::Node> text = game.Find("UIDialogBoxView/Mask/BG/Board/Text");
  return text && text->GetComponent<platform::Text>()->GetText() == Localization::GetInstance().Format("引导初次合成4");
}

// In the order a player meets them; a later moment is reached by playing through the earlier ones.
enum class Kill { AfterTheMerge, AtTheIcon, AtTheCheckIn, AtThePraise };

// The name becomes the end of the test's name, so it must be unique and hold only letters, digits
// and underscores.
struct Moment {
  const char* name;
  Kill kill;
};

class FirstMergeKilled : public testing::TestWithParam<Moment> {};

TEST_P(FirstMergeKilled, ThePraiseComesBackBehindTheCheckIn) {
  const fs::path folder = platform::Files::MakeTemporaryFolder();
  // All three runs share these options and so the one folder: each later run starts from what the
  // run before left on disk.
  const PlaytestOptions options{.dataFolder = folder, .guides = true, .checkIn = true};
  KilledIn([&] {
    Playtest game(options);
    game.Start();
    game.WaitUntil("the first guide", [] { return Tutorial::GetInstance().InTutorial(); });
    IslandPlayer player(game);
    // A step with nothing to follow yet waits half a second and still counts towards the forty.
    // The assertion after the loop catches a guide that never ended.
    for (int step = 0; step < 40 && Tutorial::GetInstance().InTutorial(); ++step) {
      if (!player.FollowGuide()) game.Wait(0.5f);
    }
    ASSERT_FALSE(Tutorial::GetInstance().InTutorial());
    // Without a merge there would be no praise to wait for, and the later runs would prove
    // nothing.
    ASSERT_GE(player.guidedMerges, 1);
    switch (GetParam().kill) {
      case Kill::AfterTheMerge: game.Wait(0.03f); break;
      case Kill::AtTheIcon:
        game.WaitUntil("the icon of the check-in", [] { return Open(UIDefine::UISystemOpenIconFlyView); });
        game.Wait(0.5f);
        break;
      case Kill::AtTheCheckIn:
        game.WaitUntil("the icon of the check-in", [] { return Open(UIDefine::UISystemOpenIconFlyView); });
        LetAnIconFly(game);
        game.WaitUntil("the check-in", [] { return Open(UIDefine::UICheckInView); });
        game.Wait(1);
        break;
      case Kill::AtThePraise:
        game.WaitUntil("the icon of the check-in", [] { return Open(UIDefine::UISystemOpenIconFlyView); });
        LetAnIconFly(game);
        game.WaitUntil("the check-in", [] { return Open(UIDefine::UICheckInView); });
        CloseTheCheckIn(game);
        game.WaitUntil("the praise", [&] { return PraiseShows(game); });
        game.Wait(0.5f);
        break;
    }
    // SIGKILL discards whatever stdio still buffers, so messages of failed expectations are
    // written out first.
    std::fflush(nullptr);
    // The signal can't be caught: no destructor or exit handler runs, and nothing gets a last
    // chance to save.
    kill(getpid(), SIGKILL);
  });
  InAnotherRun([&] {
    Playtest game(options);
    game.Start();
    // The check-in, asked for first, shows first; the praise waits behind it.
    for (int tries = 0; tries < 60 && !Open(UIDefine::UICheckInView); ++tries) {
      // Looked at on every pass, before the icon is tapped away, so a dialog box of any kind ahead
      // of the check-in fails the test.
      EXPECT_FALSE(Open(UIDefine::UIDialogBoxView)) << "the praise came before the check-in";
      LetAnIconFly(game);
      game.Wait(0.5f);
    }
    ASSERT_TRUE(Open(UIDefine::UICheckInView));
    EXPECT_FALSE(Tutorial::GetInstance().InTutorial()) << "the first guide ran again";
    CloseTheCheckIn(game);
    game.WaitUntil("the praise", [&] { return PraiseShows(game); }, 10);
    game.Wait(0.5f);
    game.Tap("UIDialogBoxView/Mask");
    game.WaitUntil("the praise closes", [] { return !Open(UIDefine::UIDialogBoxView); });
    game.Wait(1);
    // This run ends by quitting, not by a kill, after a second's play with the praise closed.
    game.Quit();
  });
  InAnotherRun([&] {
    // Read once, it is not told again.
    Playtest game(options);
    game.Start();
    game.WaitUntil("the check-in", [] { return Open(UIDefine::UICheckInView); });
    CloseTheCheckIn(game);
    // The praise waits behind the check-in, so its absence means something only once that is
    // closed. Eight looks, a second apart, leave it time to appear.
    for (int second = 0; second < 8; ++second) {
      game.Wait(1);
      EXPECT_FALSE(Open(UIDefine::UIDialogBoxView)) << "the praise was told again";
    }
    game.Quit();
  });
}

INSTANTIATE_TEST_SUITE_P(OnANewAccount, FirstMergeKilled,
                         testing::Values(Moment{"JustAfterTheMerge", Kill::AfterTheMerge},
                                         Moment{"AtTheNewFeatureBanner", Kill::AtTheIcon},
                                         Moment{"AtTheCheckIn", Kill::AtTheCheckIn},
                                         Moment{"AtThePraise", Kill::AtThePraise}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fern
