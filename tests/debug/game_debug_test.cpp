/*
 * Runs the game's state machine from the debug state and checks that a long press leaves it for
 * the start-up state. Start registers both states before binding them, and the updates then carry
 * the machine into the first.
 */
#include "debug/game_debug.h"

#include <gtest/gtest.h>

#include "core/game_constants.h"
#include "core/states/game_awake.h"
#include "core/states/game_control.h"
#include "map/input/gesture_dispatcher.h"
#include "tests/support/interface.h"
#include "ui/core/ui_define.h"

namespace fern {
namespace {

using namespace GameConstants;

class DebugState : public InterfaceTest {
 protected:
  // The debug state first, so that the game starts in it, and the state it leaves for.
  template <class Awake>
  void Start() {
    control = Make<GameControl>();
    control->AddState<GameDebug>(GAME_STATE_DEBUG);
    control->AddState<Awake>(GAME_STATE_AWAKE);
    control->BindingGameState();
    control->Update();
    Wait(0.5f);
    control->Update();
  }

  void LongPress() {
    // The gesture is raised directly, without a touch; the updates after it let a change of state
    // take place.
    GestureDispatcher::onLongPress(nullptr, Vec2(200, 200));
    control->Update();
    control->Update();
  }

  Ptr<GameControl> control;
};

TEST_F(DebugState, ItShowsTheConsoleAndALongPressStartsTheGameAgain) {
  Start<GameAwake>();
  ASSERT_EQ(GameControl::GetCurrentStateId(), GAME_STATE_DEBUG);
  EXPECT_TRUE(views.PanelIsOpen(UIDefine::TestUI));
  control->Update();
  EXPECT_EQ(GameControl::GetCurrentStateId(), GAME_STATE_DEBUG) << "it waits";
  LongPress();
  EXPECT_EQ(GameControl::GetCurrentStateId(), GAME_STATE_AWAKE);
}

TEST_F(DebugState, WithoutTheStartUpStateALongPressLeadsNowhere) {
  // The start-up id is registered here too, but with a plain GameState behind it instead of
  // GameAwake, and the press must leave the debug state in place.
  Start<GameState>();
  LongPress();
  EXPECT_EQ(GameControl::GetCurrentStateId(), GAME_STATE_DEBUG);
}

}  // namespace
}  // namespace fern
