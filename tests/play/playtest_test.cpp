#include "playtest/playtest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "base/errors.h"
#include "base/text.h"
#include "platform/app/clock.h"
#include "platform/app/dispatcher.h"
#include "platform/app/log.h"
#include "playtest/commands.h"
#include "sprites/base_sprite.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace platform;

TEST(Playtest, FailsOnBadCommandsAndOnErrorsThatWereNotExpected) {
  Playtest game({.offline = true});
  for (const char* line : {"dance", "wait", "wait soon", "wait -1", "show", "tap NoSuchView/button"}) {
    EXPECT_THROW(RunCommand(game, line), Error) << line;
  }

  game.ExpectError("foreseen");
  Log::Error("a foreseen fault");
  const int64_t before = Clock::UnixSeconds();
  RunCommand(game, "away 3600");
  EXPECT_EQ(Clock::UnixSeconds() - before, 3600);
  EXPECT_THAT(game.ExpectedErrors(), testing::ElementsAre("a foreseen fault"));

  Dispatcher::Post([] { throw Error("a surprise"); });
  EXPECT_THAT([&] { game.Frames(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("a surprise")));
}

// Creatures that have not walked yet are shown where they were put, not at the origin.
TEST(Playtest, ShowsEachSpriteAtTheCellItWasPutOn) {
  Playtest game({.offline = true});
  game.Start();
  game.Put(40101, Cell(3, 2));
  const Cell cell(-2, 4);
  const int squirrel = game.Put(40101, cell)->SpriteID();
  const nlohmann::json sprites = nlohmann::json::parse(RunCommand(game, "show sprites"));
  const auto shown = std::find_if(sprites.begin(), sprites.end(),
                                  [&](const nlohmann::json& sprite) { return sprite["id"] == squirrel; });
  ASSERT_NE(shown, sprites.end());
  EXPECT_EQ((*shown)["x"], cell.x);
  EXPECT_EQ((*shown)["y"], cell.y);
}

// The run has no sound device, but the island's music is heard as it arrives, and each look shows only what is new.
TEST(Playtest, ShowsTheSoundsThatBeganSinceTheLastLook) {
  Playtest game({.offline = true});
  game.Start();
  game.Wait(1);
  const nlohmann::json first = nlohmann::json::parse(RunCommand(game, "show sounds"));
  const auto music = std::find_if(first.begin(), first.end(),
                                  [](const nlohmann::json& sound) { return sound["clip"] == "music_newhome"; });
  ASSERT_NE(music, first.end());
  EXPECT_EQ((*music)["loop"], true);
  EXPECT_GT((*music)["volume"], 0);
  EXPECT_EQ(nlohmann::json::parse(RunCommand(game, "show sounds")), nlohmann::json::array());
}

// A view is closed by a tap on its own close button; one that is not open cannot be.
TEST(Playtest, ClosesAViewByItsOwnButton) {
  Playtest game({.offline = true});
  game.Start();
  game.Wait(1);
  RunCommand(game, "tap UIPlayerLevelHeroicView/btn_Setting");
  game.Wait(1);
  ASSERT_TRUE(UIManager::GetInstance().PanelIsOpen("UISettingView"));
  RunCommand(game, "close UISettingView");
  game.Wait(1);
  EXPECT_FALSE(UIManager::GetInstance().PanelIsOpen("UISettingView"));
  EXPECT_THAT([&] { RunCommand(game, "close UISettingView"); },
              testing::ThrowsMessage<Error>(testing::HasSubstr("not open")));
}

// The script of a new player's first minutes plays to its end by taps alone, each step where it expects to be, and
// leaves the player on the island with the diamonds of the welcome mail and of the pack bought.
TEST(Playtest, TheFirstMinutesScriptPlaysToItsEnd) {
  std::ifstream script("tools/playtest/scripts/first_minutes.play");
  ASSERT_TRUE(script);
  Playtest game({.guides = true, .checkIn = true});
  std::string line;
  std::string views;
  for (int number = 1; std::getline(script, line) && !game.HasQuit(); ++number) {
    if (Trim(line) == "quit") break;
    std::string shown;
    ASSERT_NO_THROW(shown = RunCommand(game, line)) << "line " << number << ": " << line;
    if (Trim(line) == "show views") views = shown;
  }
  const nlohmann::json open = nlohmann::json::parse(views);
  ASSERT_FALSE(open.empty());
  EXPECT_EQ(open[0], "UIHeroInstanceView");
  for (const char* view : {"UIShopView_new", "UIMailView", "UINewMonthlyCardView"}) {
    EXPECT_EQ(std::ranges::find(open, view), open.end()) << view << " was left open";
  }
  EXPECT_EQ(nlohmann::json::parse(RunCommand(game, "show coins"))["1002"], 50 + 20 + 80);
}

}  // namespace
}  // namespace fern
