#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_list.h"

namespace fern {

// The login service's user record. It is part of every archive, but the game leaves it blank.
class UserLoginData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  bool hasLogin = false;
  OptionalText userID;
  int userType = 0;
  OptionalText gameID;
  int userStatus = 0;
  int lastLoginPlatform = 0;
  OptionalText lastLoginTime;
  OptionalText gamePlayerID;
  OptionalText sessionID;
  OptionalText gameDeviceID;
};

class HeadIconData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  int CurrentHeadIconID = 0;  // 0 until one has been chosen
  int CurentHeadFrameID = 0;
  StorageList<int> UnlockedHeadIconIDs;
};

// The three flags are 1 once the thing has happened.
class UserData : public BaseData {
 public:
  void ListFields(FieldList& fields) override;

  std::string UserHomeName;
  UserLoginData loginData;
  int AlreadyCollectFirstBindAward = 0;
  int AnswerQuestionnaireStatus = 0;
  int AlreadyCollect_AuthorizedApplicationTracking_Award = 0;
  HeadIconData headIconData;
};

// The player's profile: home name, head icon, and the awards that are given once.
class UserDataProxy : public StorageOf<UserData> {
 public:
  // Makes a name up for a player who has none.
  std::string GetUserHomeName();
  // False for an empty name and for the present one.
  bool ExchangeUserHomeName(std::string_view nickName);

  // A guest has nothing to collect. The caller hands the award out.
  bool GetFirstBindAwardIsAlreadyCollect() const;
  void CollectFirstBindAward();
  bool Get_AuthorizedApplicationTrackingAward_IsAlreadyCollect() const;
  void Collect_AuthorizedApplicationTrackingAward();
  bool HasAnsweredQuestionnaire() const { return data->AnswerQuestionnaireStatus == 1; }
  void SetHasAnsweredQuestionnaire(bool answered) { data->AnswerQuestionnaireStatus = answered ? 1 : 0; }

  // A change of icon or frame is saved and sent to the web service.
  int CurrentHeadIconID() const { return data->headIconData.CurrentHeadIconID; }
  void SetCurrentHeadIconID(int iconID);
  int CurrentHeadFrameID() const { return data->headIconData.CurentHeadFrameID; }
  void SetCurrentHeadFrameID(int frameID);
  std::vector<int> GetUnlockedHeadIconIDs() const { return data->headIconData.UnlockedHeadIconIDs; }
  void AddNewUnlockHeadIconID(int iconID);

  void SaveData();

 private:
  void ChangeHeadPart(int& part, int id);
};

}  // namespace fern
