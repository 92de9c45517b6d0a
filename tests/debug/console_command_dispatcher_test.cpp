/*
 * Sends command lines through ConsoleConfig and ConsoleCommandDispatcher and checks the answer,
 * the diamonds and the reported events. The fixture installs Events before starting the SDK, loads
 * tables and a player, and then clears the events of that set-up, so a test counts only what its
 * own commands report. An answer may also be a complaint about the number of arguments; no answer
 * means that the command failed.
 */
#include <gmock/gmock.h>

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/qxd_sdk.h"
#include "core/game_server.h"
#include "debug/console_command_dispatcher.h"
#include "persistence/player.h"
#include "persistence/player/coin_proxy.h"
#include "platform/app/log.h"
#include "platform/plugins/pretend_reports.h"
#include "tests/support/archive.h"
#include "tests/support/tables.h"

namespace fern::console {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Writes down the events that reach the data service.
class Events : public Object, public platform::IReportPlugin {
 public:
  std::string Call(platform::ReportService, std::string_view method, Arguments arguments) override {
    if (method != "logCustomEvent") return "";
    // One string per custom event, its arguments divided by blanks, so tests can search it without
    // knowing their positions.
    std::string& call = calls.emplace_back();
    for (const FormatArgument& argument : arguments) call += argument.ToText() + ' ';
    return "";
  }
  void Request(platform::ReportService, std::string_view, const Answer& answer) override { answer("no JSON"); }

  std::vector<std::string> calls;
};

class Console : public testing::Test {
 protected:
  Console() {
    platform::IReportPlugin::Install(events);
    QXDSdk::init("1", "secret", "avst");
    LoadTables();
    LoadPlayer();
    events->calls.clear();
  }

  // An unknown label fails the test here, because the empty result alone would look like a command
  // that failed. A missing line and an empty one are different inputs to Dispatch.
  std::optional<std::string> Run(std::string_view label, std::optional<std::string_view> line) {
    std::optional<ConsoleCommand> command = config.GetCommand(label);
    EXPECT_TRUE(command) << label;
    return command ? dispatcher.Dispatch(*command, line) : std::nullopt;
  }
  int Diamonds() { return GameServer::GetInstance().player->coin->Diamond(); }

  Ptr<Events> events = Make<Events>();
  ConsoleConfig config;
  ConsoleCommandDispatcher dispatcher;
};

TEST(ConsoleArguments, AreThePiecesBetweenBlanksAndNumbersAreWholeDecimals) {
  EXPECT_THAT(ConsoleCommandDispatcher::SplitArguments("1001   3"), ElementsAre("1001", "3"));
  // Only blanks divide arguments; a tab stays inside its piece.
  EXPECT_THAT(ConsoleCommandDispatcher::SplitArguments("a\tb"), ElementsAre("a\tb"));
  EXPECT_THAT(ConsoleCommandDispatcher::SplitArguments(""), IsEmpty());
  EXPECT_EQ(ConsoleCommandDispatcher::TryNumber("-12"), -12);
  EXPECT_EQ(ConsoleCommandDispatcher::TryNumber("+7"), 7);
  // A sign needs a digit after it, and 2147483648 is one more than the largest int.
  for (std::string_view bad : {"", "-", "+-1", "12a", "1.5", "2147483648", "0x10"})
    EXPECT_FALSE(ConsoleCommandDispatcher::TryNumber(bad)) << bad;
}

TEST_F(Console, AddsExactlyTheDiamondsAskedAndSaysSo) {
  const int before = Diamonds();
  EXPECT_EQ(Run("加钻石", "  250 "), "加钻石: 250");
  EXPECT_EQ(Diamonds(), before + 250);
  ASSERT_EQ(events->calls.size(), 1u);
  EXPECT_THAT(events->calls[0], HasSubstr("use_gm"));
  EXPECT_THAT(events->calls[0], HasSubstr("加钻石: 250"));
}

TEST_F(Console, ABadOrMissingArgumentChangesNothingAndSaysWhy) {
  const int before = Diamonds();
  std::vector<std::string> errors;
  Object listener;
  platform::Log::OnEntry().Add({&listener, [&](const platform::LogEntry& entry) {
                                  if (entry.IsError()) errors.push_back(entry.message);
                                }});

  // A wrong number of arguments is answered with a text and logs no error. A right number with a
  // bad value gives no answer and logs one, so these four lines leave two errors.
  EXPECT_EQ(Run("加钻石", std::nullopt), "参数个数错误, 需要至少1个参数");
  EXPECT_EQ(Run("加钻石", "1 2"), "参数个数错误, 参数上线是1个参数");
  EXPECT_EQ(Run("加钻石", "lots"), std::nullopt);
  EXPECT_EQ(Run("加数值", "1002 x"), std::nullopt);
  EXPECT_EQ(Diamonds(), before);
  // None of the four is reported, neither the complaints nor the failures.
  EXPECT_THAT(events->calls, IsEmpty());
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_THAT(errors[0], HasSubstr("not a number: lots"));
}

TEST_F(Console, RunsTheCommandsThatOnlyAnswer) {
  EXPECT_EQ(Run("重置账号", ""), "重置账号: 该命令已经失效了");
  EXPECT_EQ(Run("制造一次崩溃", "2"), "制造一次崩溃: 2");
  // By its help text 1 raises an exception, which Dispatch turns into a missing answer. 0 is left
  // out because it would end the test run.
  EXPECT_EQ(Run("制造一次崩溃", "1"), std::nullopt);
  EXPECT_EQ(Run("开关右侧信息框", ""), "开关右侧信息框: ");
  // The three commands that answered are reported, the one that failed is not.
  EXPECT_EQ(events->calls.size(), 3u);
}

}  // namespace
}  // namespace fern::console
