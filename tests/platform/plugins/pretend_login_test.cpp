#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/app/preferences.h"
#include "platform/plugins/pretend_login.h"

namespace fern::platform {
namespace {

bool AllDigits(const std::string& text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// A first sign-in makes a user numbered as the login service numbers them, since the settings show it as the UID; a
// user that an earlier sign-in made stays as it was.
TEST(PretendLogin, AFirstSignInMakesANumberedUserAndKeepsAnEarlierOne) {
  Preferences::SetString("pretend_login_owner_apple", "");
  Preferences::SetString("pretend_login_owner_facebook", "");
  PretendLogin login;
  login.Init(false, {});
  login.Login(3, "device");
  login.Login(1, "device");
  const std::string facebook = Preferences::GetString("pretend_login_owner_facebook");
  const std::string apple = Preferences::GetString("pretend_login_owner_apple");
  EXPECT_TRUE(AllDigits(facebook)) << facebook;
  EXPECT_TRUE(AllDigits(apple)) << apple;
  EXPECT_NE(facebook, apple);

  Preferences::SetString("pretend_login_owner_facebook", "pretend-facebook-user");
  login.Login(3, "device");
  EXPECT_EQ(Preferences::GetString("pretend_login_owner_facebook"), "pretend-facebook-user");
  Preferences::SetString("pretend_login_owner_apple", "");
  Preferences::SetString("pretend_login_owner_facebook", "");
}

}  // namespace
}  // namespace fern::platform
