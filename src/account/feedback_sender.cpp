#include "account/feedback_sender.h"

#include <nlohmann/json.hpp>

#include "config/localization.h"
#include "core/logger.h"
#include "net/net_work_helper.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {
namespace {

using Stage = NetworkConnect::ConnectStage;

constexpr int kAccepted = 200;

// The service's envelope says whether it took the words; anything else is a failure.
bool Accepted(const std::string& reply) {
  const nlohmann::json json = nlohmann::json::parse(reply, nullptr, false);
  return json.is_object() && json.contains("code") && json["code"].is_number_integer() &&
         json["code"].get<int>() == kAccepted;
}

}  // namespace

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
