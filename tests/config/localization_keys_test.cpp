#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/format.h"
#include "config/table_row.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

// A key that the game asks for in words: the code and the templates name their keys in Chinese.
bool HasChinese(const std::string& text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0xE4 && byte <= 0xE9) return true;  // the first byte of U+4E00 to U+9FFF
  }
  return false;
}

std::string Read(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

struct Literal {
  std::string text;
  int line = 0;
  std::string statement;  // the code round it, from semicolon to semicolon, without comments
};

// The string literals of a C++ file, each with its statement, so that a log line's words are told from a key.
std::vector<Literal> Literals(const std::string& code) {
  std::vector<Literal> found;
  std::string statement;
  std::vector<size_t> open;  // literals of the statement being read
  int line = 1;
  const auto endStatement = [&] {
    for (const size_t index : open) found[index].statement = statement;
    open.clear();
    statement.clear();
  };
  for (size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '\n') ++line;
    if (c == '/' && i + 1 < code.size() && code[i + 1] == '/') {
      while (i < code.size() && code[i] != '\n') ++i;
      ++line;
      statement += ' ';
    } else if (c == '/' && i + 1 < code.size() && code[i + 1] == '*') {
      for (i += 2; i + 1 < code.size() && !(code[i] == '*' && code[i + 1] == '/'); ++i) line += code[i] == '\n';
      ++i;
    } else if (c == '\'') {
      for (++i; i < code.size() && code[i] != '\''; ++i) i += code[i] == '\\';
    } else if (c == 'R' && i + 1 < code.size() && code[i + 1] == '"') {
      const size_t paren = code.find('(', i);
      const std::string close = ")" + code.substr(i + 2, paren - i - 2) + "\"";
      const size_t end = code.find(close, paren);
      for (size_t k = i; k < end; ++k) line += code[k] == '\n';
      i = end + close.size() - 1;
    } else if (c == '"') {
      Literal literal{.line = line};
      for (++i; i < code.size() && code[i] != '"'; ++i) {
        if (code[i] == '\\' && i + 1 < code.size()) {
          ++i;
          literal.text += code[i] == 'n' ? '\n' : code[i];
        } else {
          literal.text += code[i];
        }
      }
      statement += '"' + literal.text + '"';
      open.push_back(found.size());
      found.push_back(std::move(literal));
    } else if (c == ';') {
      endStatement();
    } else {
      statement += c;
    }
  }
  endStatement();
  return found;
}

// Words that only the developer reads: the log, errors, analytics, the trees' node names and the loading steps.
const std::regex kForTheDeveloper(
    R"(\bLog(ger)?::|\bLog(Error|Warning|Format)?\(|\bDebugLog\(|\bthrow\b|\b(Parse)?Error\(|ExceptionStatus\(|)"
    R"(NotifyBI\(|SendEvent\(|MSG_BI_EVENT|\bConfig<|\b[Rr]efuse\(|ReportListenerFault\(|LoggedStepInt\(|)"
    R"(MSG_UI_LOADING_ASSETS_SUM|parameters\.(Add|Set)\(|failure\.error)");

// Chinese words in the code that are no text of the game, each with what it is.
const std::map<std::string, std::set<std::string>> kNotKeys = {
    // Logged when a question about the account finds no account, and when the service does not answer.
    {"src/account/revoke_account_function.cpp", {"删除账号", "注销Apple平台绑定信息", "注销Facebook平台绑定信息"}},
    // What a faulty answer of the login service is logged under.
    {"src/account/bridge/qx_login_manager.cpp", {"登录", "绑定", "解绑", "注销", "注销账号信息", "注销平台信息"}},
    // Logged as the save is moved and when the advertising service is handed no space.
    {"src/persistence/storage_manager.cpp", {"数据迁移失败!严重问题!"}},
    {"src/ads_analytics/vumads.cpp", {"严重错误： 传入的广告位不合法", "严重错误： 传入的分层不合法"}},
    // The developer's view of a timed article and of a decision.
    {"src/articles/bubble_big/na_bubble_big_function.cpp", {"大泡泡生存时间:{0}"}},
    {"src/ai/decider/ai_decider.cpp", {"任务目标id：{0}    执行者id：{1}    执行类型：{2}"}},
    // A time in Chinese words, which nothing shows.
    {"src/core/time/time_helper.cpp", {"{0}分钟", "{0}小时{1}"}},
};

// Keys that the code builds from a pattern, and the numbers that it fills in: from its own loops, or from the rows of
// the table that the number comes from.
std::map<std::string, std::vector<int>> PatternNumbers() {
  const auto range = [](int first, int last) {
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n) numbers.push_back(n);
    return numbers;
  };
  std::vector<int> qualities;
  std::vector<int> belowQualities;  // the treasure preview counts its rarities from 0
  for (const TableRow& row : TableRow::All("table_article")) {
    qualities.push_back(row.Int("ArticleQuality", 1));
    belowQualities.push_back(row.Int("ArticleQuality", 1) - 1);
  }
  std::vector<int> places;  // the world map's camps that a player can reach
  std::vector<int> camps;   // every camp that the world map shows, which a hero's skin may name
  for (const TableRow& row : TableRow::All("table_worldmap")) {
    camps.push_back(row.Int("OutpostID", 0));
    if (!row.Text("OutpostResource").empty()) places.push_back(row.Int("OutpostID", 0));
  }
  return {
      {"烹饪描述文字10{0}", range(1, 9)},
      {"换季描述文字10{0}", range(1, 4)},
      {"食材未解锁描述文字10{0}", range(1, 4)},
      {"新玩法地块{0}内容", range(3, 8)},
      {"新玩法地块{0}名称", range(3, 8)},
      {"生物珍稀度文字key{0}", qualities},
      {"生物珍稀度文字key0{0}", belowQualities},
      {"营地{0}名称", camps},
      {"tips营地{0}未解锁", places},
  };
}

struct Keys {
  std::set<std::string> en;
  std::set<std::string> cn;
};

Keys PackedKeys() {
  Keys keys;
  for (const TableRow& row : TableRow::All("table_text_localization_en")) keys.en.insert(row.Text("TextKey"));
  for (const TableRow& row : TableRow::All("table_text_localization_cn")) keys.cn.insert(row.Text("TextKey"));
  return keys;
}

// Every key that the code or a template names, as it stands or from a pattern, has its English and its Chinese: a
// key without them is shown to the player as it is, in Chinese in the English game.
TEST(Localization, EveryKeyThatTheCodeOrATemplateNamesHasBothTexts) {
  LoadTables();
  const Keys keys = PackedKeys();
  const std::map<std::string, std::vector<int>> patterns = PatternNumbers();
  std::set<std::string> patternsSeen;
  std::map<std::string, std::string> missing;  // key, where it is named
  const auto need = [&](const std::string& key, const std::string& where) {
    if (!keys.en.contains(key) || !keys.cn.contains(key)) missing.emplace(key, where);
  };
  const auto needPattern = [&](const std::string& pattern, const std::string& where) {
    const auto numbers = patterns.find(pattern);
    if (numbers == patterns.end()) {
      ADD_FAILURE() << where << ": the key \"" << pattern << "\" is built at run time; give its numbers here";
      return;
    }
    patternsSeen.insert(pattern);
    for (const int n : numbers->second) need(Format(pattern, n), where);
  };

  int literals = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
    const std::string path = entry.path().generic_string();
    if (!entry.is_regular_file() || path.starts_with("src/debug/")) continue;  // the developer's console
    if (!path.ends_with(".cpp") && !path.ends_with(".h")) continue;
    const auto notKeys = kNotKeys.find(path);
    for (const Literal& literal : Literals(Read(entry.path()))) {
      if (!HasChinese(literal.text) || std::regex_search(literal.statement, kForTheDeveloper)) continue;
      if (literal.text.starts_with(' ') || literal.text.starts_with('@')) continue;  // the name of a log line
      if (notKeys != kNotKeys.end() && notKeys->second.contains(literal.text)) continue;
      ++literals;
      const std::string where = Format("{0}:{1}", path, literal.line);
      if (!keys.en.contains(literal.text) && std::regex_search(literal.text, std::regex(R"(\{\d)"))) {
        needPattern(literal.text, where);
      } else {
        need(literal.text, where);
      }
    }
  }
  EXPECT_GT(literals, 1000) << "the code names its keys in Chinese";

  // A template names a key in an attribute; "$i" in a repeat stands for each of its numbers.
  const std::regex attribute(R"((\w+)="([^"]*)\")");
  const std::regex repeat(R"re(<repeat count="(\d+)" from="(\d+)")re");
  int templateKeys = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator("content/views")) {
    if (!entry.is_regular_file() || entry.path().extension() != ".xml") continue;
    std::istringstream lines(Read(entry.path()));
    std::string line;
    int number = 0;
    int count = 1;
    int from = 0;
    while (std::getline(lines, line)) {
      ++number;
      std::smatch found;
      if (std::regex_search(line, found, repeat)) {
        count = std::stoi(found[1]);
        from = std::stoi(found[2]);
      }
      for (std::sregex_iterator it(line.begin(), line.end(), attribute), end; it != end; ++it) {
        const std::string name = (*it)[1];
        const std::string value = (*it)[2];
        if (name == "text" || !HasChinese(value)) continue;  // a text as it stands
        ++templateKeys;
        const std::string where = Format("{0}:{1}", entry.path().generic_string(), number);
        if (const size_t at = value.find("$i"); at != std::string::npos) {
          for (int i = from; i < from + count; ++i) need(std::string(value).replace(at, 2, std::to_string(i)), where);
        } else {
          need(value, where);
        }
      }
    }
  }
  EXPECT_GT(templateKeys, 300) << "the templates name their keys in Chinese";

  for (const auto& [key, where] : missing) ADD_FAILURE() << where << ": \"" << key << "\" has no English and Chinese";
  for (const auto& [pattern, numbers] : patterns) {
    EXPECT_TRUE(patternsSeen.contains(pattern)) << "no code builds \"" << pattern << "\" any more";
  }
}

// The finder reads a key as a key, and a log line's words as the log's.
TEST(Localization, TheKeyFinderTellsKeysFromTheLogsWords) {
  const std::string code =
      "// \"注释里的词\"\n"
      "void F() {\n"
      "  SetLocalized(\"Panel/text\", \"界面键\");\n"
      "  Logger::LogError(\"出错了\", 'x', R\"(原样\"的)\");\n"
      "  ShowTips(\n"
      "      \"第二行的键\");\n"
      "}\n";
  std::vector<std::pair<std::string, int>> keys;
  for (const Literal& literal : Literals(code)) {
    if (HasChinese(literal.text) && !std::regex_search(literal.statement, kForTheDeveloper))
      keys.emplace_back(literal.text, literal.line);
  }
  EXPECT_EQ(keys, (std::vector<std::pair<std::string, int>>{{"界面键", 3}, {"第二行的键", 6}}));
}

}  // namespace
}  // namespace fern
