/*
 * Tests the window that lists localized texts by id range and language, and its button that adds
 * missing characters to a file for each language. Each test runs a game on a small content folder
 * with four texts of its own, opens the view, works it by taps and typing, and reads the results
 * from the presenter, the row nodes or the written files. The view must be open before Window or
 * its presenter is used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "debug/console_command_dispatcher.h"
#include "debug/console_config.h"
#include "debug/views/ui_test_localization_text_view.h"
#include "platform/app/files.h"
#include "platform/app/settings.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr char kView[] = "UITestLocalizationTextView";

// Three texts, two of them still in English where the Chinese should be, and a long one.
std::filesystem::path Fixture() {
  // The ids run from 990001 to 990004. The last English text is three words of 40 letters with two
  // spaces, 122 characters in all, so it can wrap between words.
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  platform::Files::Write(
      folder / "texts/fixture.csv",
      "key,en,cn,id\n测试键甲,Alpha,Alpha,990001\n测试键乙,Beta,乙,990002\n测试键丙,Gamma,Gamma,990003\n"
      "测试键丁," +
          std::string(40, 'x').append(" ").append(std::string(40, 'y')).append(" ").append(std::string(40, 'z')) +
          ",长,990004\n");
  return folder;
}

UITestLocalizationTextView& Window() {
  return dynamic_cast<UITestLocalizationTextView&>(*UIManager::GetInstance().GetPanelView(kView));
}

// Nothing is erased first: the text is added to what the field already holds, which the backwards
// range below depends on.
void TypeInto(Playtest& game, std::string_view field, std::string_view text) {
  game.Tap(std::string(kView) + "/Panel/FunctionContent/" + std::string(field));
  platform::Input::Type(text);
  platform::Input::PressKey(platform::Key::Enter);
  game.Frames(2);
}

TEST(TextChecker, ListsTheTextsOfARangeAndTheKeysWithoutTheirChineseStandOut) {
  Playtest game({.content = Fixture(), .console = true});
  game.Start();
  game.Wait(1);
  console::ConsoleConfig config;
  console::ConsoleCommandDispatcher dispatcher;
  // An empty argument line is enough for this command; a failed dispatch gives no value and would
  // stop the test here.
  ASSERT_TRUE(dispatcher.Dispatch(*config.GetCommand("T打开多语言测试界面"), ""));
  game.Wait(1);
  ASSERT_TRUE(UIManager::GetInstance().PanelIsOpen(kView));

  // Chinese, the second language of the list.
  game.Tap(std::string(kView) + "/Panel/FunctionContent/Dropdown");
  game.Tap(std::string(kView) + "/Panel/FunctionContent/Dropdown/Open List/Item 1");
  ASSERT_EQ(Window().Presenter().CurrentAbbreviation, "CN");
  TypeInto(game, "InputField_from", "990001");
  TypeInto(game, "InputField_to", "990003");
  game.Tap(std::string(kView) + "/Panel/FunctionContent/RefreshButton");
  game.Wait(1);
  // Both ends of the range count: 990001, 990002 and 990003.
  ASSERT_EQ(Window().RowsShown(), 3);
  std::vector<std::string> untranslated;
  for (const UITestLocalizationTextTableData& row : Window().Presenter().GetDatasDic("990001", "990003")) {
    // In UTF-8 a byte of 0xE0 or more begins a character of three or more bytes, as Chinese ones
    // are: 乙 is E4 B9 99. Plain English stays below 0x80. The cast matters because char may be
    // signed, and such bytes would then compare as negative.
    const bool chinese = std::ranges::any_of(row.value, [](char c) { return static_cast<unsigned char>(c) >= 0xE0; });
    if (!chinese) untranslated.push_back(row.key);
  }
  EXPECT_EQ(untranslated, (std::vector<std::string>{"测试键甲", "测试键丙"}));
  // A row's node is named by its id, and its text sits in the child called value.
  const Ref<platform::Node> row = game.Find(std::string(kView) + "/Panel/Scroll View/Viewport/Content/990002");
  EXPECT_EQ(UIElement(row).Get<platform::Text>("value")->GetText(), "乙");

  // One id alone, in the language chosen.
  EXPECT_EQ(Window().Presenter().GetDatasDic("990002").size(), 1u);
  // A range that runs backwards shows nothing, and hides the rows.
  TypeInto(game, "InputField_from", "9");  // now 9900019
  game.Tap(std::string(kView) + "/Panel/FunctionContent/RefreshButton");
  game.Wait(1);
  // The range now runs from 9900019 to 990003. Three rows were on show before, so zero means that
  // they were put away.
  EXPECT_EQ(Window().RowsShown(), 0);
}

// A text too long for one line wraps, and its row grows to hold it, so that the next row starts below it.
TEST(TextChecker, ARowIsAsTallAsItsText) {
  Playtest game({.content = Fixture(), .console = true});
  game.Start();
  game.Wait(1);
  UIManager::GetInstance().Open(kView);
  game.Wait(1);
  ASSERT_EQ(Window().Presenter().CurrentAbbreviation, "EN");
  TypeInto(game, "InputField_from", "990003");
  TypeInto(game, "InputField_to", "990004");
  game.Tap(std::string(kView) + "/Panel/FunctionContent/RefreshButton");
  game.Wait(1);
  ASSERT_EQ(Window().RowsShown(), 2);
  const std::string content = std::string(kView) + "/Panel/Scroll View/Viewport/Content/";
  const platform::RectLayout* shortRow = platform::RectLayout::Of(*game.Find(content + "990003"));
  const platform::RectLayout* longRow = platform::RectLayout::Of(*game.Find(content + "990004"));
  const platform::RectLayout* text = platform::RectLayout::Of(*game.Find(content + "990004/value"));
  EXPECT_GT(text->Height(), 2 * shortRow->Height()) << "the long text wraps onto lines of its own";
  // The row takes its height from the wrapped text.
  EXPECT_FLOAT_EQ(longRow->Height(), text->Height());
  // World y grows upwards, so the top of the long row may not lie above the bottom of the short
  // one; half a unit is allowed for rounding.
  EXPECT_LE(longRow->WorldBounds().Max().y, shortRow->WorldBounds().Min().y + 0.5f) << "the rows do not overlap";
}

TEST(TextChecker, TheCharacterFileGrowsByCodePointAndIsLeftAloneWhenNothingIsNew) {
  Playtest game({.content = Fixture(), .console = true});
  game.Start();
  game.Wait(1);
  const std::filesystem::path folder = platform::Files::MakeTemporaryFolder();
  platform::Settings::Set("debug.characters_folder", folder.string());
  // The file already holds a character no text uses, and one that sorts late.
  platform::Files::Write(folder / "cn_all_characters.txt", "龍乙");
  UIManager::GetInstance().Open(kView);
  game.Wait(1);
  UITestLocalizationTextPresenter& presenter = Window().Presenter();
  presenter.CurrentAbbreviation = "CN";
  // One tap writes for more than the chosen language. The English file does not exist yet, so that
  // is logged as an error before the file is made.
  game.ExpectError("en_all_characters.txt 文件不存在");
  presenter.CurrentOutputType = 1;
  game.Tap(std::string(kView) + "/Panel/FunctionContent/OutPutButton");
  const std::string cn = *platform::Files::Read(folder / "cn_all_characters.txt");
  EXPECT_EQ(cn.rfind("龍乙", 0), 0u) << "the old characters stay first, as they were";
  // The two old characters take three bytes each, so the search from byte 6 sees only what was
  // appended. The fixture's Chinese text contains 乙 and would bring it in again if the file's own
  // characters were not skipped.
  EXPECT_EQ(cn.find("乙", 6), std::string::npos) << "and are not added twice";
  EXPECT_NE(cn.find("按"), std::string::npos) << "the game's own texts are there";
  EXPECT_TRUE(platform::Files::Exists(folder / "en_all_characters.txt")) << "each language writes its own file";
  EXPECT_EQ(cn.find(' '), std::string::npos) << "spaces are left out";
  // What was appended is in code point order.
  std::u32string appended;
  // Starts behind the old characters, which are not in order themselves: 龍 is U+9F8D and 乙 is
  // U+4E59.
  for (size_t at = std::string("龍乙").size(); at < cn.size();) {
    const auto lead = static_cast<unsigned char>(cn[at]);
    // The lead byte gives the length of the character, so the position must stand on a lead byte
    // at the top of each round; adding the length at the end keeps it there.
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // For E4 B9 99 that leaves 4, then 0x139 after the second byte and 0x4E59 after the third.
    char32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (size_t i = 1; i < length; ++i) code = (code << 6) | (static_cast<unsigned char>(cn[at + i]) & 0x3F);
    appended.push_back(code);
    at += length;
  }
  EXPECT_TRUE(std::ranges::is_sorted(appended));
  game.Tap(std::string(kView) + "/Panel/FunctionContent/OutPutButton");
  EXPECT_EQ(*platform::Files::Read(folder / "cn_all_characters.txt"), cn) << "nothing new: the file is unchanged";
}

}  // namespace
}  // namespace fern
