/*
 * Holds the player's profile and saves it after each change made by the methods here. Names, head
 * parts and awards share one pattern: a request that would change nothing returns early, and
 * otherwise the data is written, then saved, and where others need to know they are told. The
 * award methods only record that an award was taken.
 */
#include "persistence/player/user_data_proxy.h"

#include "account/ui_replace_head_icon_control.h"
#include "account/user.h"
#include "base/lists.h"
#include "core/game_constants.h"
#include "core/logger.h"
#include "persistence/messages.h"
#include "platform/app/random.h"

namespace fern {
namespace {

constexpr int kNameDigits = 6;

// Sets the flag of an award that is given once; false when it was set already.
bool Collect(int& flag, std::string_view award) {
  Logger::Log(Logger::StrConcat("@UserDataProxy Before Collect", award, " = ", flag));
  // Any value but 0 blocks a second award, whereas the getters below report an award as collected
  // only at 1.
  if (flag != 0) return false;
  flag = 1;
  Logger::Log(Logger::StrConcat("@UserDataProxy After Collect", award, " = ", flag));
  return true;
}

}  // namespace

void UserLoginData::ListFields(FieldList& fields) {
  fields.Add("hasLogin", hasLogin);
  fields.Add("userID", userID);
  fields.Add("userType", userType);
  fields.Add("gameID", gameID);
  fields.Add("userStatus", userStatus);
  fields.Add("lastLoginPlatform", lastLoginPlatform);
  fields.Add("lastLoginTime", lastLoginTime);
  fields.Add("gamePlayerID", gamePlayerID);
  fields.Add("sessionID", sessionID);
  fields.Add("gameDeviceID", gameDeviceID);
}

void HeadIconData::ListFields(FieldList& fields) {
  fields.Add("CurrentHeadIconID", CurrentHeadIconID);
  fields.Add("CurentHeadFrameID", CurentHeadFrameID);
  fields.Add("UnlockedHeadIconIDs", UnlockedHeadIconIDs);
}

void UserData::ListFields(FieldList& fields) {
  fields.Add("UserHomeName", UserHomeName);
  fields.Add("UserLoginData", loginData);
  fields.Add("AlreadyCollectFirstBindAward", AlreadyCollectFirstBindAward);
  fields.Add("AnswerQuestionnaireStatus", AnswerQuestionnaireStatus);
  fields.Add("AlreadyCollect_AuthorizedApplicationTracking_Award", AlreadyCollect_AuthorizedApplicationTracking_Award);
  fields.Add("HeadIconData", headIconData);
}

std::string UserDataProxy::GetUserHomeName() {
  if (data->UserHomeName.empty()) {
    std::string name = "player_";
    for (int i = 0; i < kNameDigits; ++i) name += std::to_string(platform::Random::Range(0, 10));
    // Goes through the normal rename, so the made-up name is saved and announced. Later calls find
    // it stored and return the same one.
    ExchangeUserHomeName(name);
  }
  return data->UserHomeName;
}

bool UserDataProxy::ExchangeUserHomeName(std::string_view nickName) {
  // Refusing the present name avoids a needless save and message.
  if (nickName.empty() || nickName == data->UserHomeName) return false;
  data->UserHomeName = nickName;
  // Saved before the message goes out, so the name is already stored when listeners hear of it.
  SaveData();
  Notify(MSG_USERDATA_HOMENAME_EXCHANGE, data->UserHomeName);
  return true;
}

bool UserDataProxy::GetFirstBindAwardIsAlreadyCollect() const {
  const User::ePlatformType platform = User::GetPlatformType();
  // Without a bound platform the award is reported as collected, though the stored flag stays as
  // it is. Once the player binds an account, the flag decides.
  if (platform == User::ePlatformType::NONE || platform == User::ePlatformType::STANDALONE) return true;
  const int flag = data->AlreadyCollectFirstBindAward;
  Logger::Log(Logger::StrConcat("@UserDataProxy GetFirstBindAwardIsAlreadyCollect = ", flag));
  return flag == 1;
}

void UserDataProxy::CollectFirstBindAward() {
  // Stops a repeated call before the message, so the award is announced once.
  if (!Collect(data->AlreadyCollectFirstBindAward, "FirstBindAward")) return;
  Notify(MSG_USERDATA_COLLECT_FIRSTBINDWARED);
  SaveData();
}

bool UserDataProxy::Get_AuthorizedApplicationTrackingAward_IsAlreadyCollect() const {
  return data->AlreadyCollect_AuthorizedApplicationTracking_Award == 1;
}

void UserDataProxy::Collect_AuthorizedApplicationTrackingAward() {
  if (Collect(data->AlreadyCollect_AuthorizedApplicationTracking_Award, "AuthorizedApplicationTrackingAward"))
    SaveData();
}

void UserDataProxy::SetCurrentHeadIconID(int iconID) { ChangeHeadPart(data->headIconData.CurrentHeadIconID, iconID); }

void UserDataProxy::SetCurrentHeadFrameID(int frameID) {
  ChangeHeadPart(data->headIconData.CurentHeadFrameID, frameID);
}

// `part` refers to a field of the stored data, so the assignment changes the profile itself. One
// body serves both icon and frame.
void UserDataProxy::ChangeHeadPart(int& part, int id) {
  // Choosing the same ID again costs neither a save nor a request to the server.
  if (part == id) return;
  part = id;
  SaveData();
  // The call is given no ID, so it comes after the field has its new value.
  UIReplaceHeadIconControl::GetInstance().NotifyServer_HeadIconID();
}

void UserDataProxy::AddNewUnlockHeadIconID(int iconID) {
  StorageList<int>& unlocked = data->headIconData.UnlockedHeadIconIDs;
  // Keeps each icon in the list once, even when it is unlocked again.
  if (Contains(unlocked, iconID)) return;
  unlocked.push_back(iconID);
  SaveData();
}

void UserDataProxy::SaveData() { SyncAndMark(GameConstants::STORAGE_TABLE_USERDATA); }

}  // namespace fern
