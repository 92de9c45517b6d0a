// The first outpost's greeting, read to its end: the story's step it reaches is on the disk a moment later, so that a
// kill before any save point does not greet the player again at the next visit.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "core/game_constants.h"
#include "core/states/game_control.h"
#include "outpost/outpost_proxy.h"
#include "persistence/player.h"
#include "platform/app/files.h"
#include "platform/input/input.h"
#include "playtest/playtest.h"
#include "tests/outpost/outpost_journey.h"
#include "tests/support/another_run.h"
#include "tests/support/console.h"
#include "tests/support/views.h"
#include "ui/core/ui_define.h"

namespace fern {
namespace {

namespace fs = std::filesystem;
using namespace GameConstants;

TEST(OutpostGreetingKilled, AGreetingReadToItsEndIsNotPlayedAgainAfterAKill) {
  const fs::path folder = platform::Files::MakeTemporaryFolder();
  KilledIn([&] {
    Playtest game({.dataFolder = folder, .console = true});
    game.Start();
    game.Wait(1);
    OpenTheFirstOutpost(game);
    const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
    if (outposts->ChapterData(1)->step != outposts->GetTargetStepId(1)) return;
    game.Wait(0.5f);
    raise(SIGKILL);
  });
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder, .console = true});
    game.Start();
    game.Wait(1);
    const Ptr<OutpostProxy> outposts = PlayerHelper::outpost();
    EXPECT_EQ(outposts->ChapterData(1)->step, outposts->GetTargetStepId(1)) << "the greeting's step was lost";
    // And on the way back in, the camp opens on its screen, with no greeting. The console's field still holds what the
    // killed run typed into it.
    game.Tap("TestUI/Panel/TestBtn");
    game.Tap("TestUI/Panel/Console/ConsoleInput");
    for (int i = 0; i < 12; ++i) platform::Input::PressKey(platform::Key::Backspace);
    game.Frames(2);
    game.Tap("TestUI/Panel/Console/Buttons/Close");
    EnterByConsole(game, "9999");
    game.WaitUntil("the homeland", [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL_HOMELAND; });
    game.Wait(1.5f);
    TravelFromTheHomelandToTheFirstOutpost(game);
    game.WaitUntil("the outpost", [] { return GameControl::GetCurrentStateId() == GAME_STATE_OUTPOST; });
    game.WaitUntil("the camp's screen", [] { return IsOpen(UIDefine::UIOutpostView); }, 10);
    EXPECT_EQ(ReadTheFirstOutpostsGreeting(game), std::vector<std::string>{}) << "the greeting played again";
  });
}

}  // namespace
}  // namespace fern
