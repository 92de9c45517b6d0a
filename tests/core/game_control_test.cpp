#include "core/states/game_control.h"

#include <gtest/gtest.h>

#include "account/notifications/notification_body.h"
#include "config/table_datas.h"
#include "core/game_constants.h"
#include "core/states/application_handlers.h"
#include "core/states/playable_state.h"
#include "map/input/gesture_dispatcher.h"
#include "platform/app/clock.h"

namespace fern {
namespace {

using namespace GameConstants;

// Takes two frames to load.
struct Mode : PlayableState {
  using PlayableState::PlayableState;
  using PlayableState::requests;

  // Keeps the parameter so that a test can compare it after the change.
  void Entry(GameControl& owner, const GameStateParameter& content) override {
    PlayableState::Entry(owner, content);
    enteredWith = content;
  }
  // The 100 seconds are not waited out: the gesture test finds the state loaded after its second
  // Update.
  Routine Load() override { co_await Seconds(100); }
  void OnGestureClick(platform::Node*, Vec2) override { ++clicks; }

  GameStateParameter enteredWith;
  int clicks = 0;
};

// Adds the wanted state ahead of the others, which makes it the one entered first. Binding alone
// enters nothing: the id stays -1 until the first Update.
Ptr<GameControl> StartIn(int first) {
  const Ptr<GameControl> control = Make<GameControl>();
  control->AddState<Mode>(first);
  for (int id = GAME_STATE_MIN_ID; id <= GAME_STATE_MAX_ID; ++id) {
    if (id != first) control->AddState<Mode>(id);
  }
  control->BindingGameState();
  EXPECT_EQ(GameControl::GetCurrentStateId(), -1);
  control->Update();
  return control;
}

// The cast holds because StartIn registers nothing but Mode. The reference belongs to the state
// current at the time of the call, so fetch it again after a change.
Mode& Current(GameControl& control) { return *control.CurrentState().Cast<Mode>(); }

ModeRequests Level(int id, int type) {
  ModeRequests requests;
  requests.toLevelId = id;
  requests.toLevelType = type;
  return requests;
}

TEST(GameControl, GesturesReachAStateOnlyOnceItHasLoaded) {
  const Ptr<GameControl> control = StartIn(GAME_STATE_LEVEL);
  // Entered but not yet loaded: this click is dropped, not stored, which is why the count is 1 and
  // not 2 after the next one.
  GestureDispatcher::onClick(nullptr, {});
  EXPECT_EQ(Current(*control).clicks, 0);
  control->Update();
  GestureDispatcher::onClick(nullptr, {});
  EXPECT_EQ(Current(*control).clicks, 1);
}

TEST(GameControl, RequestsLeadFromModeToMode) {
  // The level selection names its level by its row's map, and enters it by its id, as the level states take it.
  ModeRequests chosen = Level(31, GAME_LEVEL_TYPE_TIME);
  chosen.toLevelName = "level31";
  ModeRequests backAndActivity = Level(501, GAME_LEVEL_TYPE_ACTIVITY);
  // Set beside a valid level request to show that going back wins: the case ends in the world map
  // with an empty parameter.
  backAndActivity.IsClickBack = true;
  ModeRequests outpost;
  outpost.IsToOutpostClick = true;
  outpost.toOutpost = OutpostEntry{4, GAME_STATE_LEVEL_HOMELAND, true};
  // Mostly the requested id becomes the parameter, as 12 does, but the pets' eden is entered with
  // 9997 although 1 was asked for. An activity level may lead to its own state again, where just
  // the parameter 502 shows the new entry. The last two cases stay put: one asks for a pets' eden
  // from a level, the other has id -1.
  const struct {
    int from;
    ModeRequests requests;
    int to;
    GameStateParameter enteredWith;
  } cases[] = {
      {GAME_STATE_HEROIC_INSTANCE, Level(12, GAME_LEVEL_TYPE_HIDE), GAME_STATE_LEVEL, 12},
      {GAME_STATE_HEROIC_INSTANCE, Level(1, GAME_LEVEL_TYPE_PETS_EDEN), GAME_STATE_PETS_EDEN, 9997},
      {GAME_STATE_HEROIC_INSTANCE, outpost, GAME_STATE_OUTPOST, OutpostEntry{4, GAME_STATE_LEVEL_HOMELAND, true}},
      {GAME_STATE_ACTIVITYLEVEL, Level(502, GAME_LEVEL_TYPE_ACTIVITY), GAME_STATE_ACTIVITYLEVEL, 502},
      {GAME_STATE_LEVEL_SELECTION, chosen, GAME_STATE_LEVEL_TIMELIMIT, 31},
      {GAME_STATE_LEVEL_HOMELAND, backAndActivity, GAME_STATE_WORLDMAP, {}},
      {GAME_STATE_LEVEL, Level(9997, GAME_LEVEL_TYPE_PETS_EDEN), GAME_STATE_LEVEL, {}},
      {GAME_STATE_LEVEL, Level(-1, GAME_LEVEL_TYPE_ACTIVITY), GAME_STATE_LEVEL, {}},
  };
  for (const auto& each : cases) {
    // A new control for each case keeps the requests of one from reaching the next.
    const Ptr<GameControl> control = StartIn(each.from);
    Current(*control).requests = each.requests;
    control->Update();
    EXPECT_EQ(GameControl::GetCurrentStateId(), each.to) << "from " << each.from;
    EXPECT_EQ(Current(*control).enteredWith, each.enteredWith) << "from " << each.from;
  }
}

TEST(GameControl, OnlyTheCurrentModeHearsTheRequestToLogOut) {
  const Ptr<GameControl> control = StartIn(GAME_STATE_LEVEL);
  Mode& level = Current(*control);
  // Leaves the level state first, so that a state which is no longer current exists when the
  // logout is asked for.
  level.requests = Level(9998, GAME_LEVEL_TYPE_HEROIC_INSTANCE);
  control->Update();
  GameStateTool::TurnToGameLogout();
  control->Update();
  EXPECT_EQ(GameControl::GetCurrentStateId(), GAME_STATE_LOGOUT);
  // A flag left on the old state would send the player to logout on the next visit.
  EXPECT_FALSE(level.requests.IsClickBackToLogin);
}

TEST(GameControl, RemindsToComeBackEveryThirdDayButNotBeforePlayHasBegun) {
  // The clock stands still, so DateTime::Now gives the same value to the handler and to the
  // checks.
  platform::Clock::UseManual(1'800'000'000'000);
  // Parameter1 of row 225 sets the number of reminders: 2 gives one after 3 days and one after 6.
  TableDatas::LoadCsv("table_baseconfig", "id,Parameter1\n225,2\n");
  NotificationBody body;
  const Ptr<GameControl> signingIn = StartIn(GAME_STATE_LOGIN);
  ApplicationHandlers::OnOpenNotification(body);
  EXPECT_TRUE(body.Msgs.empty());

  // The control in the login state is still alive, so a count of two also shows that it adds none
  // of its own.
  const Ptr<GameControl> playing = StartIn(GAME_STATE_HEROIC_INSTANCE);
  ApplicationHandlers::OnOpenNotification(body);
  ASSERT_EQ(body.Msgs.size(), 2u);
  EXPECT_EQ(body.Msgs[0].dateTime, DateTime::Now().AddDays(3));
  EXPECT_EQ(body.Msgs[1].dateTime, DateTime::Now().AddDays(6));
}

}  // namespace
}  // namespace fern
