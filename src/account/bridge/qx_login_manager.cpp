/*
 * Turns the login plug-in's named text results into typed handler calls. Requests have their ids
 * checked and go to the current plug-in; answers come back through Receive, which picks a method
 * by the result's name. Such a method first makes sure that its handler is installed, then parses
 * the text and passes on either the parsed members or a substituted failure. InitSdk has to run
 * before any request, since it gives the plug-in the Receive callback and sets the debug flag that
 * governs all logging here.
 */
#include "account/bridge/qx_login_manager.h"

#include "account/bridge/qx_login_result.h"
#include "base/errors.h"
#include "base/format.h"
#include "platform/app/log.h"
#include "platform/plugins/login_plugin.h"

namespace fern {
namespace {

using platform::ILoginPlugin;
using platform::LogType;

// The errors that stand for an answer that is empty, and for one that cannot be read.
struct Faults {
  int empty;
  int unreadable;
};
// Login and bind answers use this pair, the other operations the next one. An unreadable login
// thus reports 2002, an unreadable logout 2005.
constexpr Faults kUserFaults{QXLoginError::QXLogin_Error_CODE_2000, QXLoginError::QXLogin_Error_CODE_2002};
constexpr Faults kOutcomeFaults{QXLoginError::QXLogin_Error_CODE_2003, QXLoginError::QXLogin_Error_CODE_2005};

// A faulty text reads as a failure with its error. `subject` names the operation in the description.
QXLoginResult Read(std::string_view text, Faults faults, std::string_view subject, bool* read = nullptr) {
  // Starts with result false and no records, so a caller that only looks at the members sees a
  // failure even before the error is set.
  QXLoginResult failure;
  try {
    if (!text.empty()) {
      QXLoginResult answer = QXLoginResult::Parse(text);
      // Set only after Parse has returned. For an empty or unreadable text the flag keeps the
      // caller's value, which lets the caller tell a bad text from a readable one that lacks a
      // record.
      if (read) *read = true;
      return answer;
    }
    failure.error = {faults.empty, Format("发送{0}JSON出现异常", subject)};
  } catch (const ParseError& error) {
    // The exception ends here, so a malformed answer still reaches the handler as an ordinary
    // error and nothing is thrown back into the plug-in.
    failure.error = {faults.unreadable, error.what()};
  }
  return failure;
}

// Works only for enums whose failure is 0 and whose success is 1, as in the result codes of
// logout, unbinding and both revocations. A new result enum must keep that order.
template <class Code>
Code CodeOf(const QXLoginResult& answer) {
  return static_cast<Code>(answer.result ? 1 : 0);
}

QXLoginError EmptyId() { return {QXLoginError::QXLogin_Error_CODE_2005, "An id is empty"}; }

}  // namespace

void QXLoginManager::InitSdk(bool isDebug) {
  // Set before Init, so that anything the plug-in reports during the call already follows the new
  // setting.
  debug = isDebug;
  ILoginPlugin::Current().Init(isDebug, {this, &QXLoginManager::Receive});
}

void QXLoginManager::Login(QXLoginPlatform platform, std::string_view deviceId) {
  // The handler runs inside this call, before Login returns. A caller must therefore have its own
  // state ready first, as LoginProxy does by storing its callback beforehand.
  if (deviceId.empty() && onLoginInResultAction) return onLoginInResultAction(std::nullopt, EmptyId());
  ILoginPlugin::Current().Login(ToNumber(platform), deviceId);
}

void QXLoginManager::LoginOut() { ILoginPlugin::Current().Logout(); }

void QXLoginManager::BindPlatform(QXLoginPlatform platform, std::string_view userId, std::string_view deviceId,
                                  std::string_view gamerId) {
  // One empty id of the three is enough to refuse the bind with error 2005. LoginProxy has no
  // gamer id to give and passes a filler text to get past this check.
  const bool incomplete = userId.empty() || deviceId.empty() || gamerId.empty();
  if (incomplete && onBindFailedAction) return onBindFailedAction(std::nullopt, EmptyId());
  ILoginPlugin::Current().BindPlatform(ToNumber(platform), userId, deviceId, gamerId);
}

void QXLoginManager::UnBindPlatform(QXLoginPlatform platform, std::string_view userId) {
  if (userId.empty() && onUnBindResultAction)
    return onUnBindResultAction(QXUnBindPlatformResultCode::Failed, EmptyId());
  ILoginPlugin::Current().UnBindPlatform(ToNumber(platform), userId);
}

void QXLoginManager::RevokeAccount(std::string_view userId) {
  if (userId.empty() && onRevokeAccountResultAction)
    return onRevokeAccountResultAction(QXRevokeAccountResultCode::Failed, {}, EmptyId());
  ILoginPlugin::Current().RevokeAccount(userId);
}

void QXLoginManager::RevokePlatform(QXLoginPlatform platform, std::string_view userId) {
  if (userId.empty() && onRevokePlatformResultAction)
    return onRevokePlatformResultAction(QXRevokePlatformResultCode::Failed, EmptyId());
  ILoginPlugin::Current().RevokePlatform(ToNumber(platform), userId);
}

void QXLoginManager::Receive(std::string_view name, std::string_view text) {
  // The plug-in's own log lines return before the debug trace below, which would otherwise write
  // them a second time.
  if (name == "PluginLog") return Log(LogType::Log, text);
  if (name == "PluginWarningLog") return Log(LogType::Warning, text);
  if (name == "PluginErrorLog") return Log(LogType::Error, text);

  // The trace goes through Redacted because login results carry the session id. Logging the raw
  // text here would expose it.
  if (debug) Log(LogType::Log, Format("{0} {1}", name, QXLoginResult::Redacted(text)));
  if (name == "LoginInResult") return LoginInResult(text);
  if (name == "LoginOutResult") return LoginOutResult(text);
  if (name == "BindPlatformSuccessResult") return BindPlatformSuccessResult(text);
  if (name == "BindPlatformFailedResult") return BindPlatformFailedResult(text);
  if (name == "UnBindPlatformResult") return UnBindPlatformResult(text);
  if (name == "RevokeAccountResult") return RevokeAccountResult(text);
  if (name == "RevokePlatformResult") return RevokePlatformResult(text);
  Log(LogType::Error, Format("There is no result named {0}", name));
}

void QXLoginManager::LoginInResult(std::string_view text) {
  if (!HasHandler(!!onLoginInResultAction)) return;
  const QXLoginResult answer = Read(text, kUserFaults, "登录");
  // A missing user is logged but still delivered. The handler has to judge success by the user,
  // since the error may be absent as well.
  if (!answer.user) Log(LogType::Error, "The login result names no user");
  onLoginInResultAction(answer.user, answer.error);
}

void QXLoginManager::LoginOutResult(std::string_view text) {
  if (!HasHandler(!!onLoginOutResultAction)) return;
  const QXLoginResult answer = Read(text, kOutcomeFaults, "注销");
  onLoginOutResultAction(CodeOf<QXLoginOutResultCode>(answer), answer.error);
}

void QXLoginManager::BindPlatformSuccessResult(std::string_view text) {
  // Both handlers are needed, because an answer delivered as a success can still end in the
  // failure handler when it names no user.
  if (!HasHandler(onBindSuccessAction && onBindFailedAction)) return;
  bool read = false;
  const QXLoginResult answer = Read(text, kUserFaults, "绑定", &read);
  if (answer.boundUser) return onBindSuccessAction(*answer.boundUser);
  // A text that was read but names no bound user is missing its record, whatever error it carries.
  const QXLoginError noUser{QXLoginError::QXLogin_Error_CODE_2007, "The bind result names no user"};
  // A readable answer without a user gives 2007 even if it carries an error of its own. An empty
  // text gives 2000 and an unreadable one 2002, both filled in by Read.
  onBindFailedAction(std::nullopt, read ? noUser : answer.error.value_or(noUser));
}

void QXLoginManager::BindPlatformFailedResult(std::string_view text) {
  if (!HasHandler(!!onBindFailedAction)) return;
  const QXLoginResult answer = Read(text, kUserFaults, "绑定");
  if (!answer.bindConflict) Log(LogType::Error, "The failed bind names no other user");
  // The conflict is present only when the answer names both the other user and the open id. Other
  // failures arrive with the error alone.
  onBindFailedAction(answer.bindConflict, answer.error);
}

void QXLoginManager::UnBindPlatformResult(std::string_view text) {
  if (!HasHandler(!!onUnBindResultAction)) return;
  const QXLoginResult answer = Read(text, kOutcomeFaults, "解绑");
  onUnBindResultAction(CodeOf<QXUnBindPlatformResultCode>(answer), answer.error);
}

void QXLoginManager::RevokeAccountResult(std::string_view text) {
  if (!HasHandler(!!onRevokeAccountResultAction)) return;
  const QXLoginResult answer = Read(text, kOutcomeFaults, "注销账号信息");
  // After an empty or unreadable answer the list of platforms is empty, so an empty list does not
  // by itself mean that all were revoked. The code decides.
  onRevokeAccountResultAction(CodeOf<QXRevokeAccountResultCode>(answer), answer.failurePlatforms, answer.error);
}

void QXLoginManager::RevokePlatformResult(std::string_view text) {
  if (!HasHandler(!!onRevokePlatformResultAction)) return;
  const QXLoginResult answer = Read(text, kOutcomeFaults, "注销平台信息");
  onRevokePlatformResultAction(CodeOf<QXRevokePlatformResultCode>(answer), answer.error);
}

// Called before the text is parsed, so an answer that nobody waits for costs no parsing.
bool QXLoginManager::HasHandler(bool installed) const {
  if (!installed) Log(LogType::Error, "Nobody handles this result");
  return installed;
}

void QXLoginManager::Log(LogType type, std::string_view message) const {
  if (debug) platform::Log::Write({type, "[QXLogin]: " + std::string(message), {}});
}

}  // namespace fern
