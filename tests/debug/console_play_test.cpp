#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/states/game_control.h"
#include "debug/console_command_dispatcher.h"
#include "debug/console_config.h"
#include "debug/views/test_ui.h"
#include "debug/views/ui_test_console.h"
#include "merge/normal_article.h"
#include "platform/app/preferences.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "platform/widgets/text_field.h"
#include "playtest/playtest.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/map_queries.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr int kDiamonds = 1002;
constexpr char kConsole[] = "TestUI/Panel/Console";

console::UITestConsole& Console() {
  return *dynamic_cast<TestUI&>(*UIManager::GetInstance().GetPanelView(UIDefine::TestUI)).Console();
}

std::string Output() { return Console().Part("Scroll View/Viewport/Description").Get<platform::Text>()->GetText(); }

void TypeInto(Playtest& game, std::string_view field, std::string_view text) {
  game.Tap(std::string(kConsole) + "/" + std::string(field));
  platform::Input::Type(text);
  game.Frames(2);
  platform::Input::PressKey(platform::Key::Enter);
  game.Frames(2);
}

// Narrows the list by a character of the command, as a tester would, and picks it from what is left.
void Choose(Playtest& game, std::string_view label, std::string_view searchFor) {
  TypeInto(game, "SearchRow/SearchInput", searchFor);
  game.Tap(std::string(kConsole) + "/SearchRow/SearchButton");
  game.Wait(1.1f);  // the list orders by the second in which a command was chosen
  const std::vector<std::string>& entries = Console().Entries();
  const auto at = std::ranges::find(entries, label);
  ASSERT_NE(at, entries.end()) << label;
  game.Tap(std::string(kConsole) + "/Dropdown");
  game.Tap(std::string(kConsole) + "/Dropdown/Open List/Scroll View/Viewport/Content/Item " +
           std::to_string(at - entries.begin()));
}

TEST(ConsoleInPlay, IsOffInAnOrdinaryRun) {
  Playtest game;
  game.Start();
  game.Wait(1);
  EXPECT_FALSE(GameConstants::DEBUG_MODEL_GM);
  EXPECT_FALSE(UIManager::GetInstance().PanelIsOpen(UIDefine::TestUI));
}

TEST(ConsoleInPlay, AddsExactlyTheDiamondsAskedAndABadOrMissingArgumentChangesNothing) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  ASSERT_TRUE(UIManager::GetInstance().PanelIsOpen(UIDefine::TestUI));
  EXPECT_FALSE(game.Find(kConsole)->ActiveSelf()) << "the window waits for its button";
  game.Tap("TestUI/Panel/TestBtn");
  ASSERT_TRUE(game.Find(kConsole)->ActiveInHierarchy());

  Choose(game, "加钻石", "钻");
  ASSERT_EQ(Console().Entries(), std::vector<std::string>{"加钻石"}) << "the one command with that character";
  const int diamonds = Coins(kDiamonds);
  TypeInto(game, "ConsoleInput", "  25 ");
  game.Tap(std::string(kConsole) + "/Buttons/Button");
  game.Wait(0.5f);
  EXPECT_EQ(Coins(kDiamonds), diamonds + 25);
  EXPECT_EQ(Output(), "加钻石: 25\n");
  EXPECT_EQ(platform::Preferences::GetString("console_command_params_加钻石"), "  25 ") << "kept as typed";

  // A letter after the number: the command fails before it acts, and the log says why.
  game.ExpectError("argument 1 is not a number: 25x");
  game.Tap(std::string(kConsole) + "/ConsoleInput");
  platform::Input::PressKey(platform::Key::Backspace);
  game.Frames(2);
  TypeInto(game, "ConsoleInput", "x");
  game.Tap(std::string(kConsole) + "/Buttons/Button");
  game.Wait(0.5f);
  EXPECT_EQ(Coins(kDiamonds), diamonds + 25) << "nothing more";
  EXPECT_EQ(Output(), "加钻石: 25\n") << "and nothing printed";
  EXPECT_EQ(platform::Preferences::GetString("console_command_params_加钻石"), "  25 ") << "nor kept";

  // Another command chosen leads the whole list, and brings its own last line, here none.
  Choose(game, "批量掉落物品", "掉");
  game.Tap(std::string(kConsole) + "/SearchRow/ClearButton_Search");
  EXPECT_EQ(Console().Entries().front(), "批量掉落物品");
  EXPECT_EQ(Console().Part("ConsoleInput").Get<platform::TextField>()->GetText(), "");

  // With no argument at all, the count check answers.
  game.Tap(std::string(kConsole) + "/Buttons/Clear");
  Choose(game, "加钻石", "钻");
  game.Tap(std::string(kConsole) + "/Buttons/Button");
  game.Wait(0.5f);
  EXPECT_EQ(Output(), "参数个数错误, 需要至少1个参数\n");
  EXPECT_EQ(Coins(kDiamonds), diamonds + 25);

  game.Tap(std::string(kConsole) + "/Buttons/Close");
  EXPECT_FALSE(game.Find(kConsole)->ActiveSelf());
}

int OnTheMap(int tableId) {
  int count = 0;
  for (const auto& article : GameServer::GetInstance().spriteProxy->GetAllNormalArticle()) {
    count += article->TableID() == tableId;
  }
  return count;
}

std::optional<std::string> RunLine(std::string_view label, std::string_view line) {
  static console::ConsoleConfig config;
  static console::ConsoleCommandDispatcher dispatcher;
  return dispatcher.Dispatch(*config.GetCommand(label), line);
}

TEST(ConsoleInPlay, DropsOnTheOpenMapAndTravelsToALevelByItsId) {
  Playtest game;
  game.Start();
  game.Wait(1);
  const int seedlings = OnTheMap(20101);
  EXPECT_EQ(RunLine("掉落物品", "20101 2"), "掉落物品: 20101 2");
  game.Wait(2);
  EXPECT_EQ(OnTheMap(20101), seedlings + 2);

  game.ExpectError("id not found Sprite Table:424242");
  EXPECT_EQ(RunLine("掉落物品", "424242"), "掉落物品: 424242") << "an id that is no article drops nothing";
  game.ExpectError("argument 2 is not a number");
  EXPECT_EQ(RunLine("掉落物品", "20101 two"), std::nullopt);
  game.Wait(2);
  EXPECT_EQ(OnTheMap(20101), seedlings + 2);

  // A level that is not in the table leaves the island open, and the console says why.
  game.ExpectError("there is no level 123");
  EXPECT_EQ(RunLine("进入关卡", "123"), std::nullopt);
  game.Wait(2);
  EXPECT_EQ(GameControl::GetCurrentStateId(), GameConstants::GAME_STATE_HEROIC_INSTANCE);

  // The pets' island is a map of its own: the console takes the player there by its level.
  EXPECT_EQ(RunLine("进入关卡", "9997"), "进入关卡: 9997");
  game.Wait(3);
  EXPECT_EQ(GameControl::GetCurrentStateId(), GameConstants::GAME_STATE_PETS_EDEN);
}

}  // namespace
}  // namespace fern
