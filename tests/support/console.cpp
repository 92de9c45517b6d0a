/*
 * Drives the developer console through taps and typed keys to enter a map. EnterByConsole opens
 * the console, narrows its commands by a search, picks the map command from the dropdown, types
 * the level and runs it. EnterTheHomelandByConsole does this for the homeland and then waits for
 * the game's state to change.
 */
#include "tests/support/console.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_constants.h"
#include "core/states/game_control.h"
#include "debug/views/test_ui.h"
#include "debug/views/ui_test_console.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/widgets/text_field.h"
#include "playtest/playtest.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr char kConsole[] = "TestUI/Panel/Console";

// The console fills a command's field with what was last given to it, on this device; the text typed replaces it.
void TypeInto(Playtest& game, std::string_view field, std::string_view text) {
  // The tap comes first because typed text and the Enter key go to the input as a whole, not to a
  // named field.
  game.Tap(std::string(kConsole) + "/" + std::string(field));
  if (const auto typed =
          game.Find(std::string(kConsole) + "/" + std::string(field))->GetComponent<platform::TextField>())
    typed->SetText("");
  platform::Input::Type(text);
  game.Frames(2);
  platform::Input::PressKey(platform::Key::Enter);
  game.Frames(2);
}

}  // namespace

void EnterByConsole(Playtest& game, std::string_view levelId) {
  game.Tap("TestUI/Panel/TestBtn");
  TypeInto(game, "SearchRow/SearchInput", "入");
  game.Tap(std::string(kConsole) + "/SearchRow/SearchButton");
  game.Wait(1.1f);
  const std::vector<std::string>& entries =
      dynamic_cast<TestUI&>(*UIManager::GetInstance().GetPanelView(UIDefine::TestUI)).Console()->Entries();
  const auto at = std::ranges::find(entries, "进入关卡");
  // Without the entry there is no item to tap, so the assertion ends the function before an index
  // is made from the end iterator.
  ASSERT_NE(at, entries.end());
  game.Tap(std::string(kConsole) + "/Dropdown");
  // Items are named by their place in the filtered entries, counted from 0: the third entry is
  // "Item 2".
  game.Tap(std::string(kConsole) + "/Dropdown/Open List/Scroll View/Viewport/Content/Item " +
           std::to_string(at - entries.begin()));
  TypeInto(game, "ConsoleInput", levelId);
  game.Tap(std::string(kConsole) + "/Buttons/Button");
  game.Tap(std::string(kConsole) + "/Buttons/Close");
}

void EnterTheHomelandByConsole(Playtest& game) {
  EnterByConsole(game, std::to_string(GameConstants::HomeLandLevelID));
  game.WaitUntil("the homeland",
                 [] { return GameControl::GetCurrentStateId() == GameConstants::GAME_STATE_LEVEL_HOMELAND; });
  game.Wait(1.5f);
}

}  // namespace fern
