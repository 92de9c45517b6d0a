/*
 * Reports identity decisions to the web service and records them as analytics events. Agreeing and
 * choosing share one helper, which sends the event, posts the same fields and records the reply
 * under the same event name. The exchange posts by itself, because its caller's handler takes the
 * reply.
 */
#include "account/account_data_controller.h"

#include "account/user.h"
#include "ads_analytics/bi_event_helper.h"
#include "core/logger.h"
#include "net/net_work_helper.h"

namespace fern {
namespace {

constexpr int kTimeoutMilliseconds = 5000;

// A null or empty id goes out as the word null, so the field is never blank.
std::string CheckString(MaybeText text) { return IsNullOrEmpty(text) ? "null" : std::string(*text); }

RequestFields BothIds(MaybeText localId, MaybeText remoteId) {
  return {{"user_id_local", CheckString(localId)}, {"user_id_remote", CheckString(remoteId)}};
}

// Nothing depends on the reply; it is only recorded.
void Inform(const char* path, const char* event, const char* logName, const RequestFields& content) {
  // The lambda keeps the bare pointers, so event and logName must outlive the request. The callers
  // pass string literals.
  const auto onReply = [event, logName](ConnectStage stage, const std::string& reply, int64_t) {
    if (stage == ConnectStage::Wait) return;
    Logger::Log(Logger::StrConcat(logName, " stage[", stage, "] req[", reply, "]"));
    BIEventHelper::SendEvent(event, {{"stage", EnumName(stage)}, {"req", reply}});
  };
  BIEventHelper::SendEvent(event, content);
  NetWorkHelper::PostRequest(path, kTimeoutMilliseconds, content, NetWorkHelper::Callback::Unowned(onReply));
}

}  // namespace

void AccountDataController::OperateAgree() {
  Inform("gamer/exchangeAgree", "operate_exchangeagree", "exchangeagree", BothIds(User::DeviceID(), User::GetUserID()));
}

void AccountDataController::OperateChoose(OperateChooseType type) {
  // Remote sends the user id with type 1, Local the device id with type 0. Reordering the
  // enumerators would change the number sent.
  const OptionalText keptId = type == OperateChooseType::Remote ? User::GetUserID() : User::DeviceID();
  Inform("gamer/choseUseUidFromStorage", "operate_choose", "choseUseUidFromStorage",
         {{"user_id", CheckString(keptId)}, {"type", ToText(ToNumber(type))}});
}

void AccountDataController::OperateExChange(MaybeText localId, MaybeText remoteId,
                                            const NetworkConnect::DelReqHeadDate& onReply) {
  const RequestFields content = BothIds(localId, remoteId);
  BIEventHelper::SendEvent("operate_exchangeuid", content);
  NetWorkHelper::PostRequest("gamer/exchangeUid", kTimeoutMilliseconds, content, onReply);
}

}  // namespace fern
