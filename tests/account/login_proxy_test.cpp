#include <gtest/gtest.h>

#include <vector>

#include "account/bridge/qx_login_manager.h"
#include "account/login_proxy.h"
#include "core/bus/subscriptions.h"
#include "ui/messages.h"
#include "ui/popups/ui_waiting_model.h"

namespace fern {
namespace {

// A platform that cannot sign in is refused and answered false at once, the waiting mask put away again.
TEST(LoginProxy, APlatformThatCannotSignInIsAnsweredFalseAtOnce) {
  for (const QXLoginPlatform platform :
       {QXLoginPlatform::QXLogin_PLATFORM_UNKNOW, QXLoginPlatform::QXLogin_PLATFORM_Tourists}) {
    Object owner;
    std::vector<bool> waiting;
    Subscriptions heard;
    heard.Add(MSG_UI_OPEN_WAITING_VIEW, {&owner, [&](bool open, Ptr<UIWaitingModel>) { waiting.push_back(open); }});
    std::vector<bool> answers;
    LoginProxy::GetInstance().Login(platform, {&owner, [&](bool ok) { answers.push_back(ok); }});
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(waiting, (std::vector<bool>{true, false}));
  }
}

}  // namespace
}  // namespace fern
