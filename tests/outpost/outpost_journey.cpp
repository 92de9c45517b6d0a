/*
 * Drives a running game by taps from the homeland into the first outpost and on to its level
 * selection, for several tests to share. The steps build on each other: the level selection starts
 * with the whole trip to the outpost, which itself uses the travel and greeting steps. Waits for a
 * state or view stand between the steps, since a tap needs its target on the screen.
 */
#include "tests/outpost/outpost_journey.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/game_constants.h"
#include "core/states/game_control.h"
#include "outpost/outpost_proxy.h"
#include "persistence/player.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/widgets/text.h"
#include "playtest/playtest.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {

using namespace GameConstants;

namespace {

constexpr char kConsole[] = "TestUI/Panel/Console";

}  // namespace

// The path must name a node that carries a Text component, as neither lookup is checked.
std::string TextAt(Playtest& game, std::string_view path) {
  return game.Find(path)->GetComponent<platform::Text>()->GetText();
}

void TravelFromTheHomelandToTheFirstOutpost(Playtest& game) {
  game.Tap("UIHomelandView/Panel/btn_WorldMap");
  game.WaitUntil("the world map", [] { return IsOpen(UIDefine::UIWorldMapView); });
  game.Wait(1);
  const std::string first = "UIWorldMapView/Panel/Scroll View/Viewport/Content/Button_0";
  if (!PlayerHelper::outpost()->ChapterData(1)->IsEnteredOutpost) game.Tap(first + "/img_Lock");
  game.Tap(first + "/btn_OutPost");
}

// From the new homeland through the homeland into the first outpost, and on into its level selection.
void OpenTheFirstOutpost(Playtest& game) {
  // What the console's field held in an earlier run goes first.
  game.Tap("TestUI/Panel/TestBtn");
  game.Tap(std::string(kConsole) + "/ConsoleInput");
  // Twelve presses empty a field of up to twelve characters; anything left would stand beside the
  // "9999" entered next.
  for (int i = 0; i < 12; ++i) platform::Input::PressKey(platform::Key::Backspace);
  game.Frames(2);
  game.Tap(std::string(kConsole) + "/Buttons/Close");
  EnterByConsole(game, "9999");
  game.WaitUntil("the homeland", [] { return GameControl::GetCurrentStateId() == GAME_STATE_LEVEL_HOMELAND; });
  game.Wait(1.5f);
  TravelFromTheHomelandToTheFirstOutpost(game);
  game.WaitUntil("the outpost", [] { return GameControl::GetCurrentStateId() == GAME_STATE_OUTPOST; });
  game.Wait(1);
  ReadTheFirstOutpostsGreeting(game);
  game.Wait(0.3f);
  // Made even when no greeting was shown, since the lines read are not looked at here.
  game.TapAt({800, 450});
  game.WaitUntil("the outpost's screen", [] { return IsOpen(UIDefine::UIOutpostView); }, 10);
  game.Wait(1.5f);
}

std::vector<std::string> ReadTheFirstOutpostsGreeting(Playtest& game) {
  std::vector<std::string> lines;
  // With no dialog open on entry the list comes back empty, which tells a caller that no greeting
  // played. Eight lines at most are read, so a dialog that never closes cannot hang the test.
  for (int line = 0; line < 8 && IsOpen(UIDefine::UIDialogBoxView); ++line) {
    lines.push_back(TextAt(game, "UIDialogBoxView/Mask/BG/Board/Text"));
    game.Wait(0.5f);
    game.TapAt({800, 450});
    game.Frames(2);
  }
  return lines;
}

// Returns as soon as the view is open, so callers wait for it to settle before they tap or
// measure.
void OpenTheFirstOutpostsLevelSelection(Playtest& game) {
  OpenTheFirstOutpost(game);
  game.Tap("UIOutpostView/Panel/LeftDown/img_btnLevelSelection/btn_LevelSelectionView/icon");
  game.WaitUntil("the level selection", [] { return IsOpen(UIDefine::UISelectionLevelView); });
}

}  // namespace fern
