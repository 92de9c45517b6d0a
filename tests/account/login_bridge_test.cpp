/*
 * Feeds raw message names and JSON texts to the login manager and checks which handler answers and
 * with what. The fixture hooks the manager's four result actions, and each of them boils its
 * arguments down to one string in a shared field, so a test can call the manager and compare that
 * field straight away. Two further tests check that session ids stay out of the log and which id a
 * player goes by.
 */
#include <gmock/gmock.h>

#include "account/bridge/qx_login_manager.h"
#include "account/user.h"
#include "base/format.h"
#include "platform/app/log.h"

namespace fern {
namespace {

using MaybeError = QXLoginManager::MaybeError;

// Writes down what each handler hears.
class LoginBridge : public testing::Test, public Object {
 protected:
  // The manager is a singleton that outlives each test, so every fixture assigns all four actions
  // anew and they write to the fixture now running.
  LoginBridge() {
    service.onLoginInResultAction = {this, [this](const std::optional<QXLoginUserBean>& user, const MaybeError& error) {
                                       Hear(user ? user->userID : "nobody", error);
                                     }};
    service.onLoginOutResultAction = {
        this, [this](QXLoginOutResultCode code, const MaybeError& error) { Hear(ToText(code), error); }};
    service.onBindSuccessAction = {this, [this](const QXBindSuccessBean& user) { Hear("bound " + user.userID, {}); }};
    service.onBindFailedAction = {this, [this](const std::optional<QXBindFailedBean>& other, const MaybeError& error) {
                                    Hear(other ? "taken by " + other->hasBoundUserId : "unbound", error);
                                  }};
  }

  // Replaces the last text instead of adding to it, so only the latest answer counts. An error's
  // code follows the text: no user with code 1001 gives "nobody 1001".
  void Hear(const std::string& what, const MaybeError& error) {
    heard = error ? Format("{0} {1}", what, error->code) : what;
  }

  QXLoginManager& service = QXLoginManager::GetInstance();
  std::string heard;
};

TEST_F(LoginBridge, EveryAnswerReachesAHandler) {
  // Name, text, and what is heard. A bind success without a usable user id is told to the failure
  // handler with 2007, even when the message carries an error code of its own such as 1200. A bind
  // failure with an error loses its bean, so "u2" is not heard there.
  const std::array<const char*, 3> cases[] = {
      {"LoginInResult", R"({"user":{"userID":"u1","accountRelateds":null}})", "u1"},
      {"LoginInResult", R"({"user":{"userID":""},"error":{"code":1001}})", "nobody 1001"},
      {"LoginInResult", "", "nobody 2000"},
      {"LoginInResult", "<html>", "nobody 2002"},
      {"LoginInResult", R"({"user":{"userID":[]}})", "nobody 2002"},
      {"LoginOutResult", R"({"result":true})", "1"},
      {"LoginOutResult", "", "0 2003"},
      {"LoginOutResult", "[", "0 2005"},
      {"BindPlatformSuccessResult", R"({"bean":{"userID":"u1"}})", "bound u1"},
      {"BindPlatformSuccessResult", R"({"bean":{"userID":""}})", "unbound 2007"},
      {"BindPlatformSuccessResult", R"({"error":{"code":1200}})", "unbound 2007"},
      {"BindPlatformSuccessResult", "", "unbound 2000"},
      {"BindPlatformSuccessResult", "{", "unbound 2002"},
      {"BindPlatformFailedResult", R"({"bean":{"hasBoundUserId":"u2","openId":"o"}})", "taken by u2"},
      {"BindPlatformFailedResult", R"({"bean":{"hasBoundUserId":"u2"},"error":{"code":1200}})", "unbound 1200"},
  };
  for (const auto& [name, text, expected] : cases) {
    service.Receive(name, text);
    EXPECT_EQ(heard, expected) << name << text;
  }
  // Fails without any message being received. The field still holds "unbound 1200" from the last
  // case, so a silent call could not pass.
  service.Login(QXLoginPlatform::QXLogin_PLATFORM_Facebook, "");
  EXPECT_EQ(heard, "nobody 2005");
}

TEST_F(LoginBridge, TheSessionIdIsNeverLogged) {
  std::string log;
  platform::Log::OnEntry().Add({this, [&](const platform::LogEntry& entry) { log += entry.message; }});
  service.InitSdk(true);
  service.Receive("LoginInResult", R"({"user":{"userID":"u1","sessionID":"secret"}})");
  // Cut off before its closing braces, so the path for unreadable text is held to the same rule.
  service.Receive("LoginInResult", R"({"user":{"sessionID":"secret")");
  // Shows that the log was really captured; without it the next check would pass on an empty log.
  EXPECT_THAT(log, testing::HasSubstr("u1"));
  EXPECT_THAT(log, testing::Not(testing::HasSubstr("secret")));
}

TEST(User, IsTheDeviceUnlessSignedInWithAPlatform) {
  const std::string device = User::DeviceID();
  EXPECT_FALSE(User::GetLastGameIsLogin());
  User::SetUserID("u1");
  // A stored id counts as signed in even here, yet the device id is still the one given out.
  User::SetPlatformType(User::ePlatformType::STANDALONE);
  EXPECT_TRUE(User::GetLastGameIsLogin());
  EXPECT_EQ(User::GetUID(), device);
  User::SetPlatformType(User::ePlatformType::FACEBOOK);
  EXPECT_EQ(User::GetUID(), "u1");
  User::ClearUserIdAndPlatform();
  EXPECT_EQ(User::GetUID(), device);
}

}  // namespace
}  // namespace fern
