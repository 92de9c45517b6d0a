/*
 * Decides when a mode is left, for which state, and with what parameter. Each mode picks its own
 * rows from one table of routes and registers a guard and an action per row: IsOpen reads the
 * mode's requests, and Take turns the same requests into what the next state is entered with.
 * Targets come in two kinds: those asked for by a flag, and those asked for by a level whose Type
 * maps to the state. A mode therefore leaves by filling in its requests, and Exit empties them so
 * that an old request opens nothing on the next entry.
 */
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
// The heroic instance goes by this name in the table: routes called ToHeroicInstance and levels of
// the heroic instance Type both lead here.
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
  // Decides what the target is entered with, not whether the route opens. A fixed id replaces the
  // requested one in Take, while the guard still waits for a requested level whose Type leads to
  // the target.
  int level = kById;
  // Empty means that taking the route logs nothing. A {0} in it is filled with the requested level
  // name.
  std::string_view logLine = {};
};

// The ways out of each mode, each by the name of the guard that opens it.
namespace FromWorldMap {
constexpr Route ToHomeland{kWorldMap, kHomeland, kById, "Transition To Homeland"};
constexpr Route WorldMapToOutpost{kWorldMap, kOutpost};
constexpr Route ToLogout{kWorldMap, kLogout};
}  // namespace FromWorldMap
namespace FromOutpost {
constexpr Route ToWorldMap{kOutpost, kWorldMap};
constexpr Route ToLevelSelection{kOutpost, kSelection};
constexpr Route ToGameLevel{kOutpost, kLevel};
constexpr Route ToGameTimeLimitLevel{kOutpost, kTimed};
constexpr Route ToHomeland{kOutpost, kHomeland};
// A route back into the same state: the outpost is entered again with a new parameter. It relies
// on Exit clearing IsToOutpostClick, or the guard would still be open after the new entry.
constexpr Route ToOutpostState{kOutpost, kOutpost};
constexpr Route ToActivityLevel{kOutpost, kActivity};
constexpr Route ToLogout{kOutpost, kLogout};
}  // namespace FromOutpost
namespace FromLevelSelection {
constexpr Route ToHomeland{kSelection, kHomeland, kById, "Transition To Homeland"};
constexpr Route ToGameLevel{kSelection, kLevel, kById, "currentLevelName={0}"};
constexpr Route ToGameTimeLimitLevel{kSelection, kTimed, kById, "currentLevelName={0}"};
constexpr Route ToLogout{kSelection, kLogout};
}  // namespace FromLevelSelection
namespace FromHomeland {
constexpr Route ToWorldMap{kHomeland, kWorldMap};
constexpr Route ToGameOutpost{kHomeland, kOutpost};
constexpr Route ToLogout{kHomeland, kLogout};
constexpr Route ToActivelevel{kHomeland, kActivity};
// A request for id 7 with the heroic instance Type opens this route, but the state is entered with
// HeroicInstanceLevelID, not with 7.
constexpr Route ToHeroicInstance{kHomeland, kNewHome, HeroicInstanceLevelID};
}  // namespace FromHomeland
namespace FromLevel {
constexpr Route ToLogout{kLevel, kLogout};
constexpr Route ToGameActivityLevel{kLevel, kActivity};
constexpr Route ToHeroicInstance{kLevel, kNewHome, HeroicInstanceLevelID};
}  // namespace FromLevel
namespace FromTimeLimitLevel {
constexpr Route ToLogout{kTimed, kLogout};
constexpr Route ToGameActivityLevel{kTimed, kActivity};
constexpr Route ToHeroicInstance{kTimed, kNewHome, HeroicInstanceLevelID};
}  // namespace FromTimeLimitLevel
namespace FromActivityLevel {
constexpr Route ToGameHomeland{kActivity, kHomeland, kById, "Transition To Homeland"};
constexpr Route ToLogout{kActivity, kLogout};
constexpr Route ToGameHeroicInstance{kActivity, kNewHome, kById, "Transition To GameHeroicInstance"};
constexpr Route ToPetsEden{kActivity, kPets, kById, "Transition To GamePetsEden"};
// Leads from one activity level to another. The requested id is handed over, so the state is the
// same but the level can differ.
constexpr Route ToActivityLevel{kActivity, kActivity, kById, "Transition To GameActivityLevel"};
constexpr Route ToRenovation{kActivity, kRenovation, kById, "Transition To GameRenovation"};
constexpr Route Tolevel{kActivity, kLevel};
constexpr Route ToTimeLevel{kActivity, kTimed};
}  // namespace FromActivityLevel
namespace FromHeroicInstance {
constexpr Route ToLogout{kNewHome, kLogout};
// Here the homeland is entered with its fixed id, whereas the routes from the world map, the
// outpost and the activity level pass the requested id on.
constexpr Route ToHomeland{kNewHome, kHomeland, HomeLandLevelID};
constexpr Route ToGameOutpost{kNewHome, kOutpost};
constexpr Route ToActivelevel{kNewHome, kActivity};
constexpr Route Tolevel{kNewHome, kLevel};
constexpr Route ToTimeLevel{kNewHome, kTimed};
constexpr Route ToPetsEden{kNewHome, kPets, PetsEdenLevelID};
constexpr Route ToRenovation{kNewHome, kRenovation, RenovationLevelID};
}  // namespace FromHeroicInstance
namespace FromPetsEden {
constexpr Route ToLogout{kPets, kLogout};
constexpr Route ToHeroicInstance{kPets, kNewHome, HeroicInstanceLevelID};
constexpr Route ToActivelevel{kPets, kActivity};
constexpr Route ToRenovation{kPets, kRenovation, kById, "Transition To GameRenovation"};
constexpr Route Tolevel{kPets, kLevel};
constexpr Route ToTimeLevel{kPets, kTimed};
}  // namespace FromPetsEden
namespace FromRenovation {
constexpr Route ToHeroicInstance{kRenovation, kNewHome, HeroicInstanceLevelID};
constexpr Route ToActivityLevel{kRenovation, kActivity, kById, "Transition To GameActivityLevel"};
constexpr Route ToPetsEden{kRenovation, kPets, kById, "Transition To GamePetsEden"};
}  // namespace FromRenovation

// Of two open routes, the one listed first is taken.
constexpr Route kRoutes[] = {
    FromWorldMap::ToHomeland,
    FromWorldMap::WorldMapToOutpost,
    FromWorldMap::ToLogout,

    FromOutpost::ToWorldMap,
    FromOutpost::ToLevelSelection,
    FromOutpost::ToGameLevel,
    FromOutpost::ToGameTimeLimitLevel,
    FromOutpost::ToHomeland,
    FromOutpost::ToOutpostState,
    FromOutpost::ToActivityLevel,
    FromOutpost::ToLogout,

    FromLevelSelection::ToHomeland,
    FromLevelSelection::ToGameLevel,
    FromLevelSelection::ToGameTimeLimitLevel,
    FromLevelSelection::ToLogout,

    FromHomeland::ToWorldMap,
    FromHomeland::ToGameOutpost,
    FromHomeland::ToLogout,
    FromHomeland::ToActivelevel,
    FromHomeland::ToHeroicInstance,

    FromLevel::ToLogout,
    FromLevel::ToGameActivityLevel,
    FromLevel::ToHeroicInstance,

    FromTimeLimitLevel::ToLogout,
    FromTimeLimitLevel::ToGameActivityLevel,
    FromTimeLimitLevel::ToHeroicInstance,

    FromActivityLevel::ToGameHomeland,
    FromActivityLevel::ToLogout,
    FromActivityLevel::ToGameHeroicInstance,
    FromActivityLevel::ToPetsEden,
    FromActivityLevel::ToActivityLevel,
    FromActivityLevel::ToRenovation,
    FromActivityLevel::Tolevel,
    FromActivityLevel::ToTimeLevel,

    FromHeroicInstance::ToLogout,
    FromHeroicInstance::ToHomeland,
    FromHeroicInstance::ToGameOutpost,
    FromHeroicInstance::ToActivelevel,
    FromHeroicInstance::Tolevel,
    FromHeroicInstance::ToTimeLevel,
    FromHeroicInstance::ToPetsEden,
    FromHeroicInstance::ToRenovation,

    FromPetsEden::ToLogout,
    FromPetsEden::ToHeroicInstance,
    FromPetsEden::ToActivelevel,
    FromPetsEden::ToRenovation,
    FromPetsEden::Tolevel,
    FromPetsEden::ToTimeLevel,

    FromRenovation::ToHeroicInstance,
    FromRenovation::ToActivityLevel,
    FromRenovation::ToPetsEden,
};

// Has no case for the world map, the outpost, the level selection or logout: those are asked for
// by a flag, and FlagOf and this function divide the targets between them. A new level Type needs
// a case here before a request for it can open a route.
int StateOfLevelType(int levelType) {
  switch (levelType) {
    case GAME_LEVEL_TYPE_HOMELAND: return kHomeland;
    // Both Types are played in the same state, so one route to kLevel serves them.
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

// Only reads the requests, so it can be tested any number of times before the route is taken.
bool IsOpen(const Route& route, const ModeRequests& requests) {
  // For a flagged target the flag alone decides, and the level fields are not looked at.
  if (const auto flag = FlagOf(route.to)) return requests.*flag;
  const bool asked = route.level == kByName ? !requests.toLevelName.empty() : requests.toLevelId != -1;
  // Both halves are needed. An id whose Type is not filled in yet keeps the route shut, which lets
  // a mode store the id early and set the Type at the moment it wants to leave.
  return asked && StateOfLevelType(requests.toLevelType) == route.to;
}

// Gives the parameter by value, so it does not depend on the requests that Exit resets.
GameStateParameter Take(const Route& route, const ModeRequests& requests) {
  if (!route.logLine.empty()) Logger::Log(Logger::StrFormat(route.logLine, requests.toLevelName));
  // Must come before the flag test: the outpost has a flag too, and would otherwise be entered
  // with an empty parameter.
  if (route.to == kOutpost) return requests.toOutpost;
  if (FlagOf(route.to)) return {};
  if (route.level == kByName) return requests.toLevelName;
  // With a requested id of 12, a kById route gives 12 and a route with a fixed level gives that
  // level.
  return route.level == kById ? requests.toLevelId : route.level;
}

}  // namespace

void PlayableState::Entry(GameControl& owner, const GameStateParameter& content) {
  // The base goes first, then the mode starts to listen. As Exit clears the subscriptions,
  // entering the mode again does not leave two of them for the same message.
  GameState::Entry(owner, content);
  subscriptions.Add(MSG_GAME_TOLOGOUT, {this, &PlayableState::OnToLogout});
}

void PlayableState::Exit(GameControl& owner, const GameStateParameter& content) {
  GameState::Exit(owner, content);
  subscriptions.Clear();
  // Back to no level and no flags. What was asked of this mode must not send the player away again
  // when the mode is next entered.
  requests = {};
}

// Registers the rows in table order, which is what gives the earlier route precedence: an activity
// level asked for both the homeland and logout has the homeland listed first.
void PlayableState::BindStateTransiform() {
  for (const Route& route : kRoutes) {
    if (route.from != StateID()) continue;
    // The lambdas keep a reference to the row, which stays good because kRoutes is a constant with
    // static storage. They read the requests through this when they run, not as they are at
    // binding.
    AddTransition(route.to, {this, [this, &route] { return IsOpen(route, requests); }},
                  {this, [this, &route] { return Take(route, requests); }});
  }
}

// Only raises the flag; the mode is left when the guard of its logout route is tested. The call
// through the member pointer is virtual, so an override in a mode receives the message.
void PlayableState::OnToLogout() { requests.IsClickBackToLogin = true; }

}  // namespace fern
