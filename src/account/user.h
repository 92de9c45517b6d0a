#pragma once

#include <string>
#include <string_view>

#include "base/enums.h"
#include "base/text.h"

namespace fern {

// Who is playing. All of it is kept in the phone's preferences, so that it is known before any archive is open.
class User {
 public:
  enum class ePlatformType { NONE, APPLE, STANDALONE, FACEBOOK };  // STANDALONE is the guest
  enum class eBindState { NOTBIND, BIND };

  // Made once for each installation.
  static std::string DeviceID();
  // False for a stored value that cannot be right, such as a device id that is no GUID: the preferences that hold it
  // are as damaged as a garbled file.
  static bool IsValidPreference(std::string_view key, std::string_view value);
  // The login service's id; absent unless the player has signed in with Apple or Facebook.
  static OptionalText GetUserID();
  static void SetUserID(std::string_view userId);
  // The user id, or else the device id.
  static std::string GetUID();

  static ePlatformType GetPlatformType();
  static void SetPlatformType(ePlatformType type);
  // Whether the last game had signed in, as a guest or otherwise.
  static bool GetLastGameIsLogin() { return GetPlatformType() != ePlatformType::NONE; }
  static void ClearUserIdAndPlatform();

  // The platform accounts that are bound to a user.
  static bool CheckUserIsBindPlatform(MaybeText userId, ePlatformType type);
  static void SetUserBindPlatform(MaybeText userId, ePlatformType type, eBindState state);
  static void ClearUserBindPlatform(MaybeText userId);
  static OptionalText GetUserOpenID(MaybeText userId, ePlatformType type);
  static void SerUserOpenID(MaybeText userId, ePlatformType type, std::string_view openId);
  static void ClearUserOpenID(MaybeText userId);

  static bool IsShowDeleteAccountBtn() { return false; }
};

FERN_ENUM_NAMES(User::ePlatformType, NONE, APPLE, STANDALONE, FACEBOOK)

}  // namespace fern
