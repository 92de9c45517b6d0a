#include "playtest/playtest.h"

#include <gmock/gmock.h>

#include "base/errors.h"
#include "platform/app/clock.h"
#include "platform/app/dispatcher.h"
#include "platform/app/log.h"
#include "playtest/commands.h"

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

}  // namespace
}  // namespace fern
