/*
 * Signs in through the login view's taps in a run apart, then starts the game and checks that the
 * cloud is active.
 */
#include "tests/safety/platform_player.h"

#include <gtest/gtest.h>

#include "persistence/storage_manager.h"
#include "playtest/playtest.h"
#include "tests/support/another_run.h"
#include "tests/support/views.h"
#include "ui/core/ui_define.h"

namespace fern {

// Later runs must pass the same folder to find this account. A failed ASSERT_TRUE returns from the
// lambda only, not from the calling test.
void SignUpWithAPlatform(const std::filesystem::path& folder) {
  InAnotherRun([&] {
    Playtest game({.dataFolder = folder});
    WaitForView(game, UIDefine::UILoginView);
    game.Tap("UILoginView/toggle_Agree");
    game.Tap("UILoginView/btn_Platform");
    game.Tap("UILoginView/btn_Facebook");
    game.Start();
    ASSERT_TRUE(StorageManager::GetInstance().ActiveCloud);
  });
}

}  // namespace fern
