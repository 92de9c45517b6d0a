/*
 * Drives the debug window's tools by taps and key presses in a running game: the tile inspector,
 * the id field with its two drop buttons, and the list of harnesses. ChooseHarness opens the
 * window, picks an entry and closes the window again, after which PressLetter can reach the
 * harness. Results are read back from labels in the scene, from counts of articles or sprites, or
 * from logged errors. An error that a step will log has to be announced with ExpectError before
 * that step runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "base/format.h"
#include "base/parse.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "debug/harnesses/test_harness.h"
#include "debug/views/test_ui.h"
#include "merge/normal_article.h"
#include "merge/normal_article_data.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/widgets/dropdown.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/map_queries.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr char kConsole[] = "TestUI/Panel/Console";
constexpr char kTools[] = "TestUI/Panel/Console/Tools/";
constexpr char kHarnesses[] = "TestUI/Panel/Console/SearchRow/Harness";
constexpr int kSeedling = 20101;
constexpr int kThreeSeedlingsDrop = 91401;

std::string TileInfo(Playtest& game) {
  return game.Find("TestUI/Panel/TileInfo")->GetComponent<platform::Text>()->GetText();
}

// The panel must already exist, since its pointer is dereferenced; the cast to a reference throws
// std::bad_cast if the panel is of another type.
TestUI& Host() { return dynamic_cast<TestUI&>(*UIManager::GetInstance().GetPanelView(UIDefine::TestUI)); }

// Taps the button only while the window is inactive, so callers need not know whether it is
// already open.
void OpenWindow(Playtest& game) {
  if (!game.Find(kConsole)->ActiveSelf()) game.Tap("TestUI/Panel/TestBtn");
}

void TypeIntoIdField(Playtest& game, std::string_view text) {
  game.Tap(std::string(kTools) + "IdInput");
  // Typing adds to what the field holds, so the old id is erased first: 91401 typed after 20101
  // would otherwise read 2010191401. Twelve presses are more than the longest entry used here, the
  // six characters of 20101x.
  for (int erase = 0; erase < 12; ++erase) platform::Input::PressKey(platform::Key::Backspace);
  game.Frames(1);
  platform::Input::Type(text);
  game.Frames(2);
  platform::Input::PressKey(platform::Key::Enter);
  game.Frames(2);
}

// Picks a harness from the window's list by taps, then puts the window away so that keys reach it.
void ChooseHarness(Playtest& game, std::string_view name) {
  OpenWindow(game);
  const std::vector<std::string>& names =
      game.Find(std::string(kHarnesses))->GetComponent<platform::Dropdown>()->Options();
  // The position of the name among the options is also the number of its node in the opened list,
  // so the item's path is built from it.
  const auto at = std::ranges::find(names, name);
  // A failed ASSERT leaves only this helper, not the test that called it.
  ASSERT_NE(at, names.end()) << name;
  game.Tap(std::string(kHarnesses));
  game.Tap(std::string(kHarnesses) + "/Open List/Scroll View/Viewport/Content/Item " +
           std::to_string(at - names.begin()));
  game.Tap(std::string(kConsole) + "/Buttons/Close");
}

void PressLetter(Playtest& game, std::string_view letter) {
  platform::Input::Type(letter);
  game.Frames(2);
}

TEST(ConsoleToolsInPlay, TheTileInspectorTellsWhatStandsWhereTheMapIsPressed) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  // Three free cells in a row: the seedling goes on the first, and the third, at x + 2, stays
  // empty for the second half of the test.
  const Cell at = FreeRowStart(3);
  game.Put(kSeedling, at);
  game.Wait(1);
  const Ptr<NormalArticle> article = ArticleAt(at);
  ASSERT_TRUE(article);
  game.Tap(at);
  EXPECT_EQ(TileInfo(game), "") << "only while the debug switch is on";

  GameConstants::DEBUG_MODEL = true;
  game.Tap(at);
  const std::string found = TileInfo(game);
  // The text up to the group number, which is not known in advance and is checked separately as a
  // number.
  const std::string head =
      Format("({0}, {1}), Normal, [{2} -> {3}], group: ", at.x, at.y, article->SpriteID(), article->ArticleData().ID);
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // that the text begins with the head.
  ASSERT_EQ(found.rfind(head, 0), 0u) << found << " for " << head;
  const size_t lineBreak = found.find('\n');
  ASSERT_NE(lineBreak, std::string::npos) << "the world point goes below";
  // What lies between the head and the line break must parse as an integer, so stray characters
  // there fail the test.
  EXPECT_TRUE(TryParseInt(found.substr(head.size(), lineBreak - head.size()))) << found;
  EXPECT_EQ(found[lineBreak + 1], '(');
  EXPECT_EQ(found.back(), ')');

  const Cell free(at.x + 2, at.y);
  game.Tap(free);
  EXPECT_NE(TileInfo(game).find(Format("({0}, {1}), Normal, 没有物品, group: ", free.x, free.y)), std::string::npos)
      << TileInfo(game);
  GameConstants::DEBUG_MODEL = false;
}

TEST(ConsoleToolsInPlay, TheInspectorsFieldDropsAnArticleOrADropByIdAndIgnoresAnythingElse) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  OpenWindow(game);
  // Later counts are compared with this one, so seedlings already on the island do not matter.
  const int seedlings = CountOf(kSeedling);

  TypeIntoIdField(game, std::to_string(kSeedling));
  game.Tap(std::string(kTools) + "ArticleButton");
  game.Wait(2);
  EXPECT_EQ(CountOf(kSeedling), seedlings + 1);

  TypeIntoIdField(game, std::to_string(kThreeSeedlingsDrop));
  game.Tap(std::string(kTools) + "DropButton");
  game.Wait(2);
  // One from the article button and three from the drop make four.
  EXPECT_EQ(CountOf(kSeedling), seedlings + 4) << "the drop's three";

  // Both buttons are tried with an empty field, a number with a letter after it and a lone sign.
  // Reading just the leading digits of 20101x would add a seedling and break the count.
  for (const std::string_view bad : {"", "20101x", "-"}) {
    TypeIntoIdField(game, bad);
    game.Tap(std::string(kTools) + "ArticleButton");
    game.Tap(std::string(kTools) + "DropButton");
    game.Wait(2);
    EXPECT_EQ(CountOf(kSeedling), seedlings + 4) << '"' << bad << '"';
  }
}

TEST(ConsoleToolsInPlay, AHarnessChosenHearsItsKeysOnlyWhileTheWindowIsAway) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  ChooseHarness(game, "TestSchedule");
  ASSERT_NE(Host().Harness(), nullptr);
  game.Frames(2);
  const std::string line = game.Find("TestUI/Panel/HarnessLabel")->GetComponent<platform::Text>()->GetText();
  EXPECT_EQ(line.rfind("当前进度:", 0), 0u) << line;

  // The logs of those that act as they start.
  game.ExpectError("     0.016666668");
  ChooseHarness(game, "TimeToPriceTest");
  game.ExpectError("   exp:");
  game.ExpectError("0    0");  // no such rule of star levels here
  ChooseHarness(game, "TestUpLevel");

  // A key typed into the window's field is not the harness's; put away, the window lets it through.
  game.ExpectError("AIConfig:");
  // Counts the recorded error lines that begin with the harness's prefix, so the number tells how
  // often it answered a key.
  const auto answers = [&game] {
    return std::ranges::count_if(game.ExpectedErrors(),
                                 [](const std::string& line) { return line.starts_with("AIConfig:"); });
  };
  ChooseHarness(game, "DynamicAITest");
  OpenWindow(game);
  // The tap gives the field the focus, so the letter that follows is typed into it.
  game.Tap(std::string(kTools) + "IdInput");
  PressLetter(game, "a");
  EXPECT_EQ(answers(), 0);
  game.Tap(std::string(kConsole) + "/Buttons/Close");
  PressLetter(game, "a");
  EXPECT_EQ(answers(), 1);
  PressLetter(game, "x");
  EXPECT_EQ(answers(), 1) << "another letter";
  // The harness list lies inside the window, so the window has to be open before the list can be
  // tapped.
  OpenWindow(game);

  // The list's first place is no harness at all.
  game.Tap(std::string(kHarnesses));
  game.Tap(std::string(kHarnesses) + "/Open List/Scroll View/Viewport/Content/Item 0");
  EXPECT_EQ(Host().Harness(), nullptr);
}

// Every harness that the list offers starts on the island and takes each of its keys without failing, whatever of the
// ids it names this island's content has.
TEST(ConsoleToolsInPlay, EveryHarnessStartsAndTakesItsKeysOnTheIsland) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  for (const std::string_view expected : {"Drop:", "AIConfig:", "exp:", "0    0", "0.016666668", "格子:"})
    game.ExpectError(expected);
  for (const std::string& name : console::TestHarnesses::Names()) {
    // Adds the harness's name to any failure reported in this round of the loop.
    SCOPED_TRACE(name);
    ChooseHarness(game, name);
    // The same thirteen letters go to each harness, two frames apiece, and the second that follows
    // leaves time for what they set off.
    for (const char letter : std::string_view("KLICVDJOTYSWA")) PressLetter(game, std::string(1, letter));
    game.Wait(1);
  }
}

// The air balloon's harness names a balloon row that this island's content does not have: it drops nothing.
TEST(ConsoleToolsInPlay, AHarnessWhoseRowTheContentLacksDoesNothing) {
  Playtest game({.console = true});
  game.Start();
  game.Wait(1);
  // Taken before the harness is chosen, so a sprite added at its start would show as well as one
  // added by the key.
  const size_t sprites = GameServer::GetInstance().spriteProxy->GetAllSprites().size();
  ChooseHarness(game, "TestAirBalloon");
  PressLetter(game, "a");
  game.Wait(1);
  EXPECT_EQ(GameServer::GetInstance().spriteProxy->GetAllSprites().size(), sprites);
}

}  // namespace
}  // namespace fern
