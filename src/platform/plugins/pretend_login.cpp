/*
 * Plays a login service whose whole state is one owner per platform, kept in Preferences so that
 * it outlasts the run. Signing in, binding and revoking all read or change that owner, and a user
 * is simply whichever id owns an account. Results leave through Answer as JSON text in a later
 * dispatcher turn. Except for Logout, each request first passes RefuseOffline, before any owner is
 * touched.
 */
#include "platform/plugins/pretend_login.h"

#include <nlohmann/json.hpp>
#include <string>

#include "platform/app/device.h"
#include "platform/app/dispatcher.h"
#include "platform/app/preferences.h"

namespace fern::platform {
namespace {

using Json = nlohmann::json;

constexpr int kApple = 1;
constexpr int kFacebook = 3;
constexpr int kNoNetwork = 1000;
constexpr int kBoundToAnother = 1200;
constexpr int kNotBound = 1201;

// Any number other than 1 counts as Facebook here, so callers must pass one of the two known
// platforms.
std::string NameOf(int platform) { return platform == kApple ? "apple" : "facebook"; }
std::string OpenIdOf(int platform) { return "pretend-" + NameOf(platform) + "-account"; }
// The user that a first sign-in makes, numbered as the login service numbers its users: the player sees it as the UID.
std::string NewUserOf(int platform) { return platform == kApple ? "30000001" : "30000003"; }
// Part of what is stored: with another text here, the owners already saved would no longer be
// found.
std::string OwnerKey(int platform) { return "pretend_login_owner_" + NameOf(platform); }
// Empty while the account belongs to no user.
std::string OwnerOf(int platform) { return Preferences::GetString(OwnerKey(platform)); }

void SetOwner(int platform, std::string_view userId) {
  Preferences::SetString(OwnerKey(platform), userId);
  Preferences::Save();
}

Json Failure(int code, const char* description) { return {{"code", code}, {"desc", description}}; }

// The platform must have an owner by now, since an empty id would match every account without one.
// A user who owns both accounts gets two entries in "accountRelateds".
Json UserRecord(int platform, std::string_view deviceId) {
  const std::string userId = OwnerOf(platform);
  Json accounts = Json::array();
  for (int related : {kApple, kFacebook}) {
    if (OwnerOf(related) == userId) accounts.push_back({{"platform", related}, {"openid", OpenIdOf(related)}});
  }
  return {{"userID", userId},         {"userType", 1},
          {"userStatus", 1},          {"lastLoginPlatform", platform},
          {"gameDeviceId", deviceId}, {"accountRelateds", accounts}};
}

}  // namespace

void PretendLogin::Init(bool, const Receiver& resultReceiver) { receiver = resultReceiver; }

void PretendLogin::Login(int platform, std::string_view deviceId) {
  if (RefuseOffline("LoginInResult")) return;
  // A new user is made only for an account without an owner. Once 30000001 has bound Facebook,
  // signing in with Facebook gives 30000001 and not 30000003.
  if (OwnerOf(platform).empty()) SetOwner(platform, NewUserOf(platform));
  Answer("LoginInResult", {{"user", UserRecord(platform, deviceId)}});
}

void PretendLogin::Logout() { Answer("LoginOutResult", {{"result", true}}); }

void PretendLogin::BindPlatform(int platform, std::string_view userId, std::string_view deviceId, std::string_view) {
  if (RefuseOffline("BindPlatformFailedResult")) return;
  // Binding again to the same user succeeds; only another owner is a conflict, and its id goes
  // back in "hasBoundUserId".
  if (const std::string owner = OwnerOf(platform); !owner.empty() && owner != userId) {
    const Json conflict = {{"hasBoundUserId", owner}, {"openId", OpenIdOf(platform)}, {"platform", platform}};
    return Answer("BindPlatformFailedResult",
                  {{"bean", conflict}, {"error", Failure(kBoundToAnother, "The account belongs to another user")}});
  }
  SetOwner(platform, userId);
  Answer("BindPlatformSuccessResult", {{"bean", UserRecord(platform, deviceId)}});
}

void PretendLogin::UnBindPlatform(int platform, std::string_view userId) {
  if (RefuseOffline("UnBindPlatformResult")) return;
  const bool owned = OwnerOf(platform) == userId;
  if (owned) SetOwner(platform, "");
  Answer("UnBindPlatformResult", {{"result", owned}});
}

void PretendLogin::RevokeAccount(std::string_view userId) {
  if (RefuseOffline("RevokeAccountResult")) return;
  Json bound = Json::array();
  for (int platform : {kApple, kFacebook}) {
    if (OwnerOf(platform) == userId) bound.push_back(platform);
  }
  // A user who owns both accounts is refused and nothing changes; "failurePlatforms" is then
  // [1,3]. With one account or none, the loop below frees what there is and the answer is true.
  if (bound.size() > 1) {
    return Answer("RevokeAccountResult", {{"result", false}, {"failurePlatforms", bound}});
  }
  for (int platform : {kApple, kFacebook}) {
    if (OwnerOf(platform) == userId) SetOwner(platform, "");
  }
  Answer("RevokeAccountResult", {{"result", true}});
}

void PretendLogin::RevokePlatform(int platform, std::string_view userId) {
  if (RefuseOffline("RevokePlatformResult")) return;
  if (OwnerOf(platform) != userId) {
    return Answer("RevokePlatformResult",
                  {{"result", false}, {"error", Failure(kNotBound, "The account is not bound to this user")}});
  }
  SetOwner(platform, "");
  Answer("RevokePlatformResult", {{"result", true}});
}

// True means that the failure has already been answered under the given name, so the caller must
// return without answering again.
bool PretendLogin::RefuseOffline(const char* result) {
  if (Device::NetworkReachable()) return false;
  Answer(result, {{"error", Failure(kNoNetwork, "There is no network")}});
  return true;
}

void PretendLogin::Answer(const char* result, const Json& content) {
  // The content is turned into text now, as it may be gone when the work runs. The name is kept as
  // a bare pointer, so it must be a literal or live as long.
  Dispatcher::Post({this, [this, result, text = content.dump()] { receiver(result, text); }});
}

}  // namespace fern::platform
