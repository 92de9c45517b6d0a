/*
 * Keeps the player's identity in the preferences: a device id, a login user id, the platform
 * signed in with, and the bindings and open ids of each user. GetUID joins the first two,
 * preferring the login id where the platform allows one. The setters flush to storage at once
 * through SaveText and SaveNumber. Keys for bindings and open ids are built from the user id and
 * the platform's number.
 */
#include "account/user.h"

#include "base/crypto.h"
#include "base/format.h"
#include "platform/app/preferences.h"

namespace fern {
namespace {

using platform::Preferences;
using Platform = User::ePlatformType;

constexpr char PLAYER_ID[] = "player_id";
constexpr char USER_ID_MERGE[] = "user_id_merge";
constexpr char PLATFORM_TYPE_MERGE[] = "platform_type_merge";
constexpr Platform kBindable[] = {Platform::APPLE, Platform::FACEBOOK};

std::string GetUserBindKey(MaybeText userId, Platform type) {
  // User 42 with APPLE gives "merge_userid_42_bind_1". The platform's number is part of the stored
  // key, so reordering ePlatformType would cut players off from their saved bindings.
  return Format("merge_userid_{0}_bind_{1}", userId, ToNumber(type));
}

std::string GetUserOpenIDKey(MaybeText userId, Platform type) {
  return Format("merge_userid_{0}_platform_{1}_openid", userId, ToNumber(type));
}

OptionalText FindText(std::string_view key) {
  // Keeps an absent key apart from a stored empty text.
  return Preferences::HasKey(key) ? OptionalText(Preferences::GetString(key)) : std::nullopt;
}

void SaveText(std::string_view key, std::string_view value) {
  Preferences::SetString(key, value);
  Preferences::Save();
}

void SaveNumber(std::string_view key, int value) {
  Preferences::SetInt(key, value);
  Preferences::Save();
}

// 32 lower-case hexadecimal digits in groups of 8-4-4-4-12.
bool IsGuid(std::string_view text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    // The dashes follow from the groups: 8, then 8+1+4 = 13, 18 and 23; twelve more digits end at
    // 36.
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    const char c = text[i];
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace

std::string User::DeviceID() {
  // The id is made on the first call and saved before it is returned, so later calls give the same
  // one.
  if (!Preferences::HasKey(PLAYER_ID)) SaveText(PLAYER_ID, NewGuid());
  return Preferences::GetString(PLAYER_ID);
}

// Only the device id has a form to check; values under other keys pass.
bool User::IsValidPreference(std::string_view key, std::string_view value) { return key != PLAYER_ID || IsGuid(value); }

OptionalText User::GetUserID() {
  const Platform type = GetPlatformType();
  // The platform decides first: a guest gets no user id even if one is still stored.
  return type == Platform::APPLE || type == Platform::FACEBOOK ? FindText(USER_ID_MERGE) : std::nullopt;
}

void User::SetUserID(std::string_view userId) {
  // An absent key differs from any text, even an empty one, so the first call writes.
  if (FindText(USER_ID_MERGE) != userId) SaveText(USER_ID_MERGE, userId);
}

std::string User::GetUID() {
  const OptionalText userId = GetUserID();
  // The empty test matters, because ClearUserIdAndPlatform leaves an empty text under the key and
  // not an absent one.
  return IsNullOrEmpty(userId) ? DeviceID() : *userId;
}

Platform User::GetPlatformType() { return static_cast<Platform>(Preferences::GetInt(PLATFORM_TYPE_MERGE)); }

void User::SetPlatformType(Platform type) {
  if (type != GetPlatformType()) SaveNumber(PLATFORM_TYPE_MERGE, ToNumber(type));
}

void User::ClearUserIdAndPlatform() {
  SetPlatformType(Platform::NONE);
  SetUserID("");
}

bool User::CheckUserIsBindPlatform(MaybeText userId, Platform type) {
  return Preferences::GetInt(GetUserBindKey(userId, type)) == ToNumber(eBindState::BIND);
}

void User::SetUserBindPlatform(MaybeText userId, Platform type, eBindState state) {
  SaveNumber(GetUserBindKey(userId, type), ToNumber(state));
}

void User::ClearUserBindPlatform(MaybeText userId) {
  // Writes NOTBIND and keeps the keys, whereas ClearUserOpenID removes its keys so that a lookup
  // finds nothing.
  for (Platform type : kBindable) SetUserBindPlatform(userId, type, eBindState::NOTBIND);
}

OptionalText User::GetUserOpenID(MaybeText userId, Platform type) { return FindText(GetUserOpenIDKey(userId, type)); }

void User::SerUserOpenID(MaybeText userId, Platform type, std::string_view openId) {
  SaveText(GetUserOpenIDKey(userId, type), openId);
}

void User::ClearUserOpenID(MaybeText userId) {
  for (Platform type : kBindable) Preferences::DeleteKey(GetUserOpenIDKey(userId, type));
}

}  // namespace fern
