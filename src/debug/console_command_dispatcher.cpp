#include "debug/console_command_dispatcher.h"

#include <charconv>
#include <cstdlib>

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/obtain_path.h"
#include "base/format.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "persistence/player/coin_helper.h"
#include "persistence/player/star_proxy.h"
#include "platform/app/log.h"

namespace fern::console {

namespace {

// The argument at this place, counted from 1; a line that left it out fails the command before anything happens.
const std::string& Argument(const std::vector<std::string>& arguments, size_t place) {
  if (place > arguments.size()) throw CommandFailed(Format("the command needs argument {0}", place));
  return arguments[place - 1];
}

int Parse(const std::vector<std::string>& arguments, size_t place) {
  const std::string& text = Argument(arguments, place);
  std::optional<int> number = ConsoleCommandDispatcher::TryNumber(text);
  if (!number) throw CommandFailed(Format("argument {0} is not a number: {1}", place, text));
  return *number;
}

std::string Joined(const std::vector<std::string>& arguments) {
  std::string line;
  for (const std::string& argument : arguments) {
    if (!line.empty()) line += ' ';
    line += argument;
  }
  return line;
}

}  // namespace

std::vector<std::string> ConsoleCommandDispatcher::SplitArguments(std::string_view line) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (start <= line.size()) {
    size_t blank = line.find(' ', start);
    if (blank == std::string_view::npos) blank = line.size();
    if (blank > start) pieces.emplace_back(line.substr(start, blank - start));
    start = blank + 1;
  }
  return pieces;
}

std::optional<int> ConsoleCommandDispatcher::TryNumber(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<std::string> ConsoleCommandDispatcher::Dispatch(const ConsoleCommand& command,
                                                              std::optional<std::string_view> line) {
  std::string_view text = line.value_or("");
  // Only the ends lose their white space; inside the line, only blanks separate.
  constexpr std::string_view kWhite = " \t\n\r\f\v";
  const size_t first = text.find_first_not_of(kWhite);
  text = first == std::string_view::npos ? std::string_view{}
                                         : text.substr(first, text.find_last_not_of(kWhite) - first + 1);
  const Arguments arguments = SplitArguments(text);

  if (static_cast<int>(arguments.size()) < command.parameterMinCount)
    return Format("参数个数错误, 需要至少{0}个参数", command.parameterMinCount);
  if (static_cast<int>(arguments.size()) > command.parameterMaxCount)
    return Format("参数个数错误, 参数上线是{0}个参数", command.parameterMaxCount);

  std::string result = Format("{0}: {1}", CommandName(command.type), Joined(arguments));
  const int type = static_cast<int>(command.type);
  if (type < 0 || type > 70) {
    result = "无效命令";
  } else {
    try {
      Run(command.type, arguments, result);
    } catch (const std::exception& failure) {
      platform::Log::Error(Format("The console's command {0} failed: {1}", CommandName(command.type), failure.what()));
      return std::nullopt;
    }
  }
  BIEventHelper::SendEvent("use_gm", {{"log", result}});
  return result;
}

void ConsoleCommandDispatcher::Run(CommandType type, const Arguments& arguments, std::string& result) {
  switch (type) {
    case CommandType::重置账号: result += "该命令已经失效了"; return;
    case CommandType::添加星级: {
      const int amount = Parse(arguments, 1);
      Player* player = GameServer::GetInstance().player.Get();
      if (!player || !player->star) throw CommandFailed("no player is signed in");
      player->star->OperationCoin(amount, MonitorOperation::Plus);
      return;
    }
    case CommandType::加钻石:
      CoinHelper::OperationNumber(CoinTypeEnum::Diamond, Parse(arguments, 1), MonitorOperation::Plus,
                                  BI::ObtainPath::GM);
      return;
    case CommandType::增加新家园工人体力: {
      const std::optional<int> valueType = TryNumber(Argument(arguments, 1));
      if (!valueType) throw CommandFailed("argument 1 is not a number: " + arguments[0]);
      const MonitorOperation operation =
          Argument(arguments, 2) == "0" ? MonitorOperation::Minus : MonitorOperation::Plus;
      const int amount = TryNumber(Argument(arguments, 3)).value_or(0);
      CoinHelper::OperationNumber(*valueType, amount, operation, BI::ObtainPath{0});
      return;
    }
    case CommandType::加数值: {
      const int valueType = Parse(arguments, 1);
      const int amount = Parse(arguments, 2);
      CoinHelper::OperationNumber(valueType, amount, MonitorOperation::Plus, BI::ObtainPath::GM);
      return;
    }
    case CommandType::模拟用户分层:
    case CommandType::开关右侧信息框: return;  // these have no effect
    case CommandType::制造一次崩溃: {
      const int kind = Parse(arguments, 1);
      if (kind == 0) std::abort();  // for the crash reports
      if (kind == 1) throw CommandFailed("Test Exception please ignore.");
      return;
    }
    default: RunNotYetBuilt(type, arguments, result);
  }
}

}  // namespace fern::console
