/*
 * Reads the login plug-in's JSON into typed records and prepares it for logging. Parse fills one
 * answer from whichever members are present, through small readers that leave a field at its
 * default when its member is missing or null. A member of the wrong kind ends the whole parse with
 * ParseError, so no half-read answer gets out. Redacted works on its own parsed copy and leaves
 * the caller's text untouched.
 */
#include "account/bridge/qx_login_result.h"

#include <nlohmann/json.hpp>

#include "base/errors.h"
#include "core/util/json_member.h"

namespace fern {
namespace {

using Json = nlohmann::json;

// Null when the member is missing, or `object` is itself null.
const Json& Member(const Json& object, const char* name) {
  // Static because a reference to it is returned and must stay valid after the call.
  static const Json absent;
  if (object.is_null()) return absent;
  if (!object.is_object()) throw ParseError(std::string("No object holds the member ") + name);
  const auto found = object.find(name);
  return found == object.end() ? absent : *found;
}

template <class T>
void Read(const Json& object, const char* name, T& field) {
  if (const Json& member = Member(object, name); !member.is_null()) field = JsonGet<T>(member);
}

QXAccountRelatedsJsonBean ReadAccount(const Json& json) {
  QXAccountRelatedsJsonBean account;
  Read(json, "openid", account.openid);
  Read(json, "avatar", account.avatar);
  Read(json, "createdAtTime", account.createdAtTime);
  Read(json, "platform", account.platform);
  Read(json, "email", account.email);
  Read(json, "name", account.name);
  Read(json, "updatedAtTime", account.updatedAtTime);
  return account;
}

std::optional<QXLoginUserBean> ReadUser(const Json& json) {
  QXLoginUserBean user;
  Read(json, "userID", user.userID);
  // The id is read first, since without it the record counts as absent and the remaining members
  // are not looked at.
  if (user.userID.empty()) return std::nullopt;
  Read(json, "userType", user.userType);
  Read(json, "gameId", user.gameId);
  Read(json, "userStatus", user.userStatus);
  Read(json, "lastLoginPlatform", user.lastLoginPlatform);
  Read(json, "lastLoginTime", user.lastLoginTime);
  Read(json, "gamePlayerId", user.gamePlayerId);
  Read(json, "sessionID", user.sessionID);
  Read(json, "gameDeviceId", user.gameDeviceId);
  // A null or missing list yields no iterations. A null element yields an account with default
  // fields, whose platform 0 LoginProxy later skips; a number or text in the list throws.
  for (const Json& account : Member(json, "accountRelateds")) user.accountRelateds.push_back(ReadAccount(account));
  return user;
}

std::optional<QXBindFailedBean> ReadConflict(const Json& json) {
  QXBindFailedBean conflict;
  Read(json, "hasBoundUserId", conflict.hasBoundUserId);
  Read(json, "openId", conflict.openId);
  Read(json, "platform", conflict.platformEnum);
  if (conflict.hasBoundUserId.empty() || conflict.openId.empty()) return std::nullopt;
  return conflict;
}

std::optional<QXLoginError> ReadError(const Json& json) {
  // Only a missing or null error means no error. An empty object gives an error with code 0.
  if (json.is_null()) return std::nullopt;
  QXLoginError error;
  Read(json, "code", error.code);
  Read(json, "desc", error.desc);
  return error;
}

void HideSessions(Json& json) {
  if (!json.is_structured()) return;
  // The check comes first because assigning by key would add the member to objects that lack it.
  // The loop then reaches sessions nested at any depth, in arrays too.
  if (json.contains("sessionID")) json["sessionID"] = "***";
  for (Json& member : json) HideSessions(member);
}

}  // namespace

// Gives, for example, {"code":2005,"desc":"An id is empty"}.
std::string QXLoginError::ToString() const { return Json{{"code", code}, {"desc", desc}}.dump(); }

// The reader's own messages quote the text, and so could quote the session id. They are not passed on.
QXLoginResult QXLoginResult::Parse(std::string_view text) {
  const Json json = ParseReply(text, false);
  if (!json.is_object()) throw ParseError("The login plug-in's answer is no JSON object");
  try {
    QXLoginResult answer;
    Read(json, "result", answer.result);
    Read(json, "failurePlatforms", answer.failurePlatforms);
    answer.error = ReadError(Member(json, "error"));
    answer.user = ReadUser(Member(json, "user"));
    // A bind answer uses the same member for a user or a conflict, so it is read both ways and the
    // ids present decide which one exists. Storing it as a QXBindSuccessBean drops the session id.
    answer.boundUser = ReadUser(Member(json, "bean"));
    answer.bindConflict = ReadConflict(Member(json, "bean"));
    return answer;
  } catch (const Json::exception&) {
    throw ParseError("The login plug-in's answer has a member of the wrong kind");
  }
}

std::string QXLoginResult::Redacted(std::string_view text) {
  Json json = ParseReply(text, false);
  // Only the size is given, as an unreadable text may still hold the session id.
  if (!json.is_object()) return "(" + std::to_string(text.size()) + " unreadable bytes)";
  HideSessions(json);
  return json.dump();
}

}  // namespace fern
