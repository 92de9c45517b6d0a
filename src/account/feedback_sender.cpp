#include "account/feedback_sender.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "config/localization.h"
#include "core/logger.h"
#include "net/net_work_helper.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using Stage = NetworkConnect::ConnectStage;

constexpr int64_t kAccepted = 200;

}  // namespace

// Anything but an envelope whose code is 200 is a failure. The code is compared as the whole number it is, so that
// one beyond an int's range is not cut down to 200.
bool FeedbackSender::Accepted(const std::string& reply) {
  const nlohmann::json json = nlohmann::json::parse(reply, nullptr, false);
  if (!json.is_object() || !json.contains("code")) return false;
  const nlohmann::json& code = json["code"];
  if (code.is_number_unsigned()) return code.get<uint64_t>() == static_cast<uint64_t>(kAccepted);
  return code.is_number_integer() && code.get<int64_t>() == kAccepted;
}

void FeedbackSender::Send(const std::string& type, const std::string& content, const Action<bool>& answer) {
  if (content.empty()) {
    UICommonTools::GetInstance().ShowCommonTips(Localize("好评反馈系统飘字101"));
    return answer(false);
  }
  NetWorkHelper::UserPostRequest(
      "feedback/send", kTimeout, {{"type", type}, {"content", content}},
      Action<Stage, const std::string&, int64_t>::Unowned([answer](Stage stage, const std::string& reply, int64_t) {
        if (stage == Stage::Wait) return;
        const bool taken = stage == Stage::Success && Accepted(reply);
        if (stage == Stage::Success && !taken) Logger::LogWarning("feedback/send was refused: ", reply);
        UICommonTools::GetInstance().ShowCommonTips(Localize(taken ? "好评反馈系统飘字100" : "活动商店联网提示100"));
        answer(taken);
      }));
}

}  // namespace fern
