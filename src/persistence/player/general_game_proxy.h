#pragma once

#include <cstdint>
#include <optional>

#include "base/text.h"
#include "core/game_constants.h"
#include "core/time/date_time.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"

namespace fern {

// Times are Unix seconds.
class GeneralGameData : public BaseData {
 public:
  static constexpr int kDefaultStatusID = GameConstants::GAME_STATE_OUTPOST;
  static constexpr int kDefaultParameter = 1;

  void ListFields(FieldList& fields) override;

  // Earlier releases wrote these five; they are only carried along.
  OptionalText FirstEnterGameDate;
  OptionalText LastLoginGameDate;
  OptionalText EntryGameStatusParameter_string;
  int EntryGameStatusParameter_int = 0;
  int GameStatusID = 0;

  int64_t firstEnterGameTimeStamp = 0;
  int JumpGameStatusID = kDefaultStatusID;
  int JumpGameStatusParameter_int = kDefaultParameter;
  int64_t LastLoginGameTimeStamp = 0;
  int TotleNumberOfDaysLoggedIntoTheGame = 0;
  int HeroicInstanceOpened = 0;
  bool FirstEntry_AfterUpdateRenovation = false;
};

// Facts of the whole account: the mode last played, the first start, the login days.
class GeneralGameProxy : public StorageOf<GeneralGameData> {
 public:
  // The game state last entered, and its level or outpost. Reading a value that makes no sense resets both.
  void SetStatusIDAndParameter(int statusID, int parameter);
  int JumpGameStatusID();
  void SetJumpGameStatusID(int statusID);
  int JumpGameStatusParameter_int();
  void SetJumpGameStatusParameter_int(int parameter);
  void ResetPropertyValue(bool sendBI);

  // Counts a login day when the UTC date is not that of the last login.
  void LoginGame();
  int GetLoginGameTotleNumOfDays() const { return data->TotleNumberOfDaysLoggedIntoTheGame; }
  int64_t GetFirstEnterGameTimeStamp() const { return data->firstEnterGameTimeStamp; }
  // In UTC; nothing when it is not known.
  std::optional<DateTime> GetFirstEnterGameDate() const;

  bool GetHeroicInstanceOpenedOrNot() const { return data->HeroicInstanceOpened == 1; }
  // True the first time only.
  bool OpenHeroicInstance();
  void EnterRenovationState() { data->FirstEntry_AfterUpdateRenovation = true; }
  bool GetEnterRenovationState() const { return data->FirstEntry_AfterUpdateRenovation; }

  void Save();

 private:
  void ParseData() override;
};

}  // namespace fern
