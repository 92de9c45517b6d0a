/*
 * Keeps the account's record of the last game state, the first start and the login days. The state
 * ID and its parameter are a pair: SetStatusIDAndParameter writes and saves both, and a bad value
 * found by either getter puts both back to their defaults. The single setters, LoginGame and
 * ParseData change the data without saving it, so a caller that needs the change stored has to
 * call Save.
 */
#include "persistence/player/general_game_proxy.h"

#include "ads_analytics/bi_event_helper.h"
#include "core/logger.h"
#include "persistence/messages.h"
#include "platform/app/clock.h"

namespace fern {
namespace {

// Gives the same number for two moments on one UTC date, so logins can be compared by day and not
// by elapsed hours.
int UtcDate(int64_t unixSeconds) { return platform::CivilTime::FromSeconds(unixSeconds).DateNumber(); }

}  // namespace

// The listed name is given apart from the member, so renaming a member leaves the name in the list
// as it was.
void GeneralGameData::ListFields(FieldList& fields) {
  fields.Add("FirstEnterGameDate", FirstEnterGameDate);
  fields.Add("LastLoginGameDate", LastLoginGameDate);
  fields.Add("EntryGameStatusParameter_string", EntryGameStatusParameter_string);
  fields.Add("EntryGameStatusParameter_int", EntryGameStatusParameter_int);
  fields.Add("GameStatusID", GameStatusID);
  fields.Add("firstEnterGameTimeStamp", firstEnterGameTimeStamp);
  fields.Add("JumpGameStatusID", JumpGameStatusID);
  fields.Add("JumpGameStatusParameter_int", JumpGameStatusParameter_int);
  fields.Add("LastLoginGameTimeStamp", LastLoginGameTimeStamp);
  fields.Add("TotleNumberOfDaysLoggedIntoTheGame", TotleNumberOfDaysLoggedIntoTheGame);
  fields.Add("HeroicInstanceOpened", HeroicInstanceOpened);
  fields.Add("FirstEntry_AfterUpdateRenovation", FirstEntry_AfterUpdateRenovation);
}

// A new account, or one from before the field.
void GeneralGameProxy::ParseData() {
  if (data->firstEnterGameTimeStamp <= 0) data->firstEnterGameTimeStamp = platform::Clock::UnixSeconds();
}

void GeneralGameProxy::SetStatusIDAndParameter(int statusID, int parameter) {
  SetJumpGameStatusID(statusID);
  SetJumpGameStatusParameter_int(parameter);
  Save();
}

// Both bounds are valid IDs. A getter that may write: the reset also replaces the parameter, and
// it changes the data without saving.
int GeneralGameProxy::JumpGameStatusID() {
  const int stored = data->JumpGameStatusID;
  if (stored < GameConstants::GAME_STATE_MIN_ID || stored > GameConstants::GAME_STATE_MAX_ID) {
    Logger::Log(
        Logger::StrFormat("@GeneralGameProxy Get JumpGameStatusID = {0}, Handling error JumpGameStatusID!", stored));
    ResetPropertyValue(true);
  }
  Logger::Log(Logger::StrFormat("@GeneralGameProxy Get JumpGameStatusID = {0}", data->JumpGameStatusID));
  return data->JumpGameStatusID;
}

void GeneralGameProxy::SetJumpGameStatusID(int statusID) {
  // Compared before the store, as afterwards the two would be equal and no change would be
  // announced.
  if (statusID != data->JumpGameStatusID) Notify(MSG_GAME_STATUSCHANGED, statusID);
  data->JumpGameStatusID = statusID;
  Logger::Log(Logger::StrFormat("@GeneralGameProxy Set JumpGameStatusID = {0}", statusID));
}

int GeneralGameProxy::JumpGameStatusParameter_int() {
  // A reference, not a copy: after the reset it shows the new value. A stored 0 is therefore
  // returned as 1, the default, and the caller gets no 0.
  const int& parameter = data->JumpGameStatusParameter_int;
  if (parameter == 0) {
    Logger::Log(Logger::StrFormat("@GeneralGameProxy Get JumpGameStatusParameter_int = {0}, Handling error int value!",
                                  parameter));
    // This replaces the state ID too, so an ID read before this call may no longer be the stored
    // one.
    ResetPropertyValue(true);
  }
  Logger::Log(Logger::StrFormat("@GeneralGameProxy Get JumpGameStatusParameter_int = {0}", parameter));
  return parameter;
}

void GeneralGameProxy::SetJumpGameStatusParameter_int(int parameter) {
  data->JumpGameStatusParameter_int = parameter;
  Logger::Log(Logger::StrFormat("@GeneralGameProxy Set JumpGameStatusParameter_int = {0}", parameter));
}

void GeneralGameProxy::ResetPropertyValue(bool sendBI) {
  // Has to come before the assignments, since the "before" values are read from the live fields.
  if (sendBI) {
    BIEventHelper::SendPureEvent("GeneralGameProxy_ResetProperty",
                                 {{"JumpGameStatusID_before", ToText(data->JumpGameStatusID)},
                                  {"JumpGameStatusParameter_int_before", ToText(data->JumpGameStatusParameter_int)},
                                  {"JumpGameStatusID_after", ToText(GeneralGameData::kDefaultStatusID)},
                                  {"JumpGameStatusParameter_int_after", ToText(GeneralGameData::kDefaultParameter)}});
  }
  // Written directly and not through the setters, so a reset sends no MSG_GAME_STATUSCHANGED.
  data->JumpGameStatusID = GeneralGameData::kDefaultStatusID;
  data->JumpGameStatusParameter_int = GeneralGameData::kDefaultParameter;
  Logger::Log(Logger::StrFormat("@GeneralGameProxy ResetPropertyValue gameStatusID = {0}, m_int_parameter = {1}",
                                data->JumpGameStatusID, data->JumpGameStatusParameter_int));
}

void GeneralGameProxy::LoginGame() {
  const int64_t now = platform::Clock::UnixSeconds();
  // With no earlier login the count starts at 1, whatever it held.
  if (data->LastLoginGameTimeStamp <= 0) {
    data->TotleNumberOfDaysLoggedIntoTheGame = 1;
  } else if (UtcDate(data->LastLoginGameTimeStamp) != UtcDate(now)) {
    ++data->TotleNumberOfDaysLoggedIntoTheGame;
  }
  data->LastLoginGameTimeStamp = now;
}

std::optional<DateTime> GeneralGameProxy::GetFirstEnterGameDate() const {
  if (data->firstEnterGameTimeStamp <= 0) return std::nullopt;
  // Seconds become milliseconds in 64 bits: 1600000000 gives 1600000000000, which an int could not
  // hold.
  return DateTime::FromMilliseconds(data->firstEnterGameTimeStamp * 1000);
}

bool GeneralGameProxy::OpenHeroicInstance() {
  // A later call stops here, so it neither writes nor saves.
  if (GetHeroicInstanceOpenedOrNot()) return false;
  data->HeroicInstanceOpened = 1;
  Save();
  return true;
}

void GeneralGameProxy::Save() { SyncAndMark(GameConstants::STORAGE_TABLE_GENERALGAME); }

}  // namespace fern
