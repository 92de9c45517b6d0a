#pragma once

#include <string>
#include <vector>

// What the login service's answers are made of. The numbers cross the bridge.
namespace fern {

enum class QXLoginPlatform {
  QXLogin_PLATFORM_UNKNOW = 0,
  QXLogin_PLATFORM_APPLE = 1,
  QXLogin_PLATFORM_Tourists = 2,
  QXLogin_PLATFORM_Facebook = 3,
};
enum class QXLoginUserType { QXLogin_USER_TYPE_NORMAL = 1, QXLogin_USER_TYPE_Tourists = 2 };
enum class QXLoginUserStatus { QXLogin_USER_STATUS_NORMAL = 1 };
enum class QXLoginOutResultCode { QXLogin_Out_Fail, QXLogin_Out_Succ };
enum class QXUnBindPlatformResultCode { Failed, Success };
enum class QXRevokeAccountResultCode { Failed, Success };
enum class QXRevokePlatformResultCode { Failed, Success };

// Codes other than these come from the plug-in.
struct QXLoginError {
  static constexpr int QXLogin_Error_CODE_2000 = 2000;  // a login or bind result was empty
  static constexpr int QXLogin_Error_CODE_2002 = 2002;  // a login or bind result could not be read
  static constexpr int QXLogin_Error_CODE_2003 = 2003;  // any other result was empty
  static constexpr int QXLogin_Error_CODE_2005 = 2005;  // any other result could not be read, or an id was empty
  static constexpr int QXLogin_Error_CODE_2007 = 2007;  // a successful bind named no user

  std::string ToString() const;

  int code = 0;
  std::string desc;
};

// One platform account that is bound to a user.
struct QXAccountRelatedsJsonBean {
  std::string openid;
  std::string avatar;
  std::string createdAtTime;
  QXLoginPlatform platform{};
  std::string email;
  std::string name;
  std::string updatedAtTime;
};

// A user, as a successful bind describes them.
struct QXBindSuccessBean {
  std::string userID;
  QXLoginUserType userType{};
  std::string gameId;
  QXLoginUserStatus userStatus{};
  QXLoginPlatform lastLoginPlatform{};
  std::string lastLoginTime;
  std::string gamePlayerId;
  std::string gameDeviceId;
  std::vector<QXAccountRelatedsJsonBean> accountRelateds;
};

// A user who has signed in. The session id is a secret: never log it.
struct QXLoginUserBean : QXBindSuccessBean {
  std::string sessionID;
};

// A platform account that already belongs to another user.
struct QXBindFailedBean {
  std::string hasBoundUserId;
  std::string openId;
  QXLoginPlatform platformEnum{};
};

}  // namespace fern
