#include "core/states/playable_state.h"

#include <string_view>

#include "core/game_constants.h"
#include "core/messages.h"
#include "core/states/game_control.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kActivity = GAME_STATE_ACTIVITYLEVEL;
constexpr int kHomeland = GAME_STATE_LEVEL_HOMELAND;
constexpr int kLevel = GAME_STATE_LEVEL;
constexpr int kLogout = GAME_STATE_LOGOUT;
constexpr int kNewHome = GAME_STATE_HEROIC_INSTANCE;
constexpr int kOutpost = GAME_STATE_OUTPOST;
constexpr int kPets = GAME_STATE_PETS_EDEN;
constexpr int kRenovation = GAME_STATE_RENOVATION;
constexpr int kSelection = GAME_STATE_LEVEL_SELECTION;
constexpr int kTimed = GAME_STATE_LEVEL_TIMELIMIT;
constexpr int kWorldMap = GAME_STATE_WORLDMAP;

// In place of a fixed level: the target is entered with the level that was asked for.
constexpr int kById = -1;
constexpr int kByName = -2;

// One way out of a mode. It opens on a request that leads to its target.
struct Route {
  int from;
  int to;
  int level = kById;
  std::string_view logLine = {};
};

// Of two open routes, the one listed first is taken.
constexpr Route kRoutes[] = {
    {kWorldMap, kHomeland, kById, "Transition To Homeland"},
    {kWorldMap, kOutpost},
    {kWorldMap, kLogout},

    {kOutpost, kWorldMap},
    {kOutpost, kSelection},
    {kOutpost, kLevel},
    {kOutpost, kTimed},
    {kOutpost, kHomeland},
    {kOutpost, kOutpost},
    {kOutpost, kActivity},
    {kOutpost, kLogout},

    {kSelection, kHomeland, kById, "Transition To Homeland"},
    {kSelection, kLevel, kById, "currentLevelName={0}"},
    {kSelection, kTimed, kById, "currentLevelName={0}"},
    {kSelection, kLogout},

    {kHomeland, kWorldMap},
    {kHomeland, kOutpost},
    {kHomeland, kLogout},
    {kHomeland, kActivity},
    {kHomeland, kNewHome, HeroicInstanceLevelID},

    {kLevel, kLogout},
    {kLevel, kActivity},
    {kLevel, kNewHome, HeroicInstanceLevelID},

    {kTimed, kLogout},
    {kTimed, kActivity},
    {kTimed, kNewHome, HeroicInstanceLevelID},

    {kActivity, kHomeland, kById, "Transition To Homeland"},
    {kActivity, kLogout},
    {kActivity, kNewHome, kById, "Transition To GameHeroicInstance"},
    {kActivity, kPets, kById, "Transition To GamePetsEden"},
    {kActivity, kActivity, kById, "Transition To GameActivityLevel"},
    {kActivity, kRenovation, kById, "Transition To GameRenovation"},
    {kActivity, kLevel},
    {kActivity, kTimed},

    {kNewHome, kLogout},
    {kNewHome, kHomeland, HomeLandLevelID},
    {kNewHome, kOutpost},
    {kNewHome, kActivity},
    {kNewHome, kLevel},
    {kNewHome, kTimed},
    {kNewHome, kPets, PetsEdenLevelID},
    {kNewHome, kRenovation, RenovationLevelID},

    {kPets, kLogout},
    {kPets, kNewHome, HeroicInstanceLevelID},
    {kPets, kActivity},
    {kPets, kRenovation, kById, "Transition To GameRenovation"},
    {kPets, kLevel},
    {kPets, kTimed},

    {kRenovation, kNewHome, HeroicInstanceLevelID},
    {kRenovation, kActivity, kById, "Transition To GameActivityLevel"},
    {kRenovation, kPets, kById, "Transition To GamePetsEden"},
};

int StateOfLevelType(int levelType) {
  switch (levelType) {
    case GAME_LEVEL_TYPE_HOMELAND: return kHomeland;
    case GAME_LEVEL_TYPE_NORMAL:
    case GAME_LEVEL_TYPE_HIDE: return kLevel;
    case GAME_LEVEL_TYPE_TIME: return kTimed;
    case GAME_LEVEL_TYPE_ACTIVITY: return kActivity;
    case GAME_LEVEL_TYPE_HEROIC_INSTANCE: return kNewHome;
    case GAME_LEVEL_TYPE_PETS_EDEN: return kPets;
    case GAME_LEVEL_TYPE_RENOVATION: return kRenovation;
    default: return -1;
  }
}

// The flag that asks for a state without a map; null for the states that a level leads to.
bool ModeRequests::* FlagOf(int state) {
  switch (state) {
    case kWorldMap: return &ModeRequests::IsClickBack;
    case kOutpost: return &ModeRequests::IsToOutpostClick;
    case kSelection: return &ModeRequests::IsClickBackToLevelSelection;
    case kLogout: return &ModeRequests::IsClickBackToLogin;
    default: return nullptr;
  }
}

bool IsOpen(const Route& route, const ModeRequests& requests) {
  if (const auto flag = FlagOf(route.to)) return requests.*flag;
  const bool asked = route.level == kByName ? !requests.toLevelName.empty() : requests.toLevelId != -1;
  return asked && StateOfLevelType(requests.toLevelType) == route.to;
}

GameStateParameter Take(const Route& route, const ModeRequests& requests) {
  if (!route.logLine.empty()) Logger::Log(Logger::StrFormat(route.logLine, requests.toLevelName));
  if (route.to == kOutpost) return requests.toOutpost;
  if (FlagOf(route.to)) return {};
  if (route.level == kByName) return requests.toLevelName;
  return route.level == kById ? requests.toLevelId : route.level;
}

}  // namespace

void PlayableState::Entry(GameControl& owner, const GameStateParameter& content) {
  GameState::Entry(owner, content);
  subscriptions.Add(MSG_GAME_TOLOGOUT, {this, &PlayableState::OnToLogout});
}

void PlayableState::Exit(GameControl& owner, const GameStateParameter& content) {
  GameState::Exit(owner, content);
  subscriptions.Clear();
  requests = {};
}

void PlayableState::BindStateTransiform() {
  for (const Route& route : kRoutes) {
    if (route.from != StateID()) continue;
    AddTransition(route.to, {this, [this, &route] { return IsOpen(route, requests); }},
                  {this, [this, &route] { return Take(route, requests); }});
  }
}

void PlayableState::OnToLogout() { requests.IsClickBackToLogin = true; }

}  // namespace fern
