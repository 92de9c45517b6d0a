/*
 * Gets the rank through a chain of callbacks: the device information yields an id, the id goes out
 * in a signed POST, and the reply is read into rank. OnReceive takes the outcome, and the early
 * failures in RequestRank and OnDeviceInfo call it directly with Error. The outcome and the
 * player's data may arrive in either order, so both paths end in SendRankReady, which notifies
 * only when both flags are set.
 */
#include "ads_analytics/bi_user_rank.h"

#include <nlohmann/json.hpp>

#include "ads_analytics/bi_event_helper.h"
#include "ads_analytics/messages.h"
#include "ads_analytics/qxd_sdk.h"
#include "base/crypto.h"
#include "base/parse.h"
#include "core/logger.h"
#include "core/util/json_member.h"
#include "core/util/json_text.h"
#include "net/signatures.h"
#include "platform/app/clock.h"
#include "platform/app/random.h"
#include "platform/app/settings.h"

namespace fern {
namespace {

constexpr int kTimeoutMilliseconds = 5000;

int Nonce() { return platform::Random::Range(1, 1000); }

}  // namespace

// Whatever keeps the request from being made counts as its failure, or adverts would wait for ever.
void BIUserRank::RequestRank() {
  Logger::Log("user_rank : send request device info");
  if (!QXDSdk::IsInit()) return OnReceive(ConnectStage::Error, "", 0);
  QXDSdk::getDeviceInfo({this, &BIUserRank::OnDeviceInfo});
}

// Acts only when the flag goes from false to true. After ChangeUser clears it, the next true
// notifies again, because receivedMessage stays set.
void BIUserRank::SetCanReadTable(bool can) {
  if (canReadTable || !can) return;
  canReadTable = true;
  SendRankReady();
}

void BIUserRank::OnDeviceInfo(std::string_view info) {
  Logger::Log("user_rank : get device info : ", info);
  // With exceptions off, bad JSON gives a discarded value that contains no key, so it fails like a
  // missing id.
  const nlohmann::json device = nlohmann::json::parse(info, nullptr, false);
  if (!device.contains("userid_ini")) return OnReceive(ConnectStage::Error, "", 0);
  SendRequest(JsonText(device["userid_ini"]));
}

void BIUserRank::SendRequest(const std::string& deviceId) {
  using platform::Settings;
  const std::string timestamp = ToText(platform::Clock::UnixSeconds());
  const std::string appId = Settings::Get("data.app_id");
  const std::string random = Md5Hex(ToText(Nonce()));
  // The signed texts are the very ones sent beside the signature. Reading the clock or drawing the
  // nonce again here would make them disagree.
  const RequestFields header = {{"sign", SignValues({timestamp, appId, random, Settings::Get("data.secret")})},
                                {"timestamp", timestamp},
                                {"appId", appId},
                                {"random", random}};
  const nlohmann::json body = {{"app_id", appId}, {"device_id", deviceId}, {"num", Nonce()}};

  Logger::Log("user_rank : send request user rank");
  const Ptr<NetworkConnect> network = NetworkConnect::Instance();
  if (!network) return;
  network->PostRequest(Settings::Get("data.url") + "/order/crowd", kTimeoutMilliseconds, body.dump(),
                       "application/json", header, {this, &BIUserRank::OnReceive});
}

void BIUserRank::OnReceive(ConnectStage stage, const std::string& req, int64_t code) {
  // Wait is no outcome; letting it through would mark the rank as answered too early.
  if (stage == ConnectStage::Wait) return;
  if (stage == ConnectStage::Success) {
    Logger::Log("user_rank : receive data : ", req);
    if (!req.empty()) ReadRank(req, code);
  } else {
    const char* why = stage == ConnectStage::Timeout ? "network timeout" : "network error";
    Logger::Log(Format("user_rank : can not get user rank, {2}, defualt rank : {0}, code : {1}", rank, code, why));
  }
  // Must be set before SendRankReady, which tests it. An empty or unreadable reply also counts as
  // an answer and leaves rank as it was.
  receivedMessage = true;
  SendRankReady();
  BIEventHelper::SendEvent("user_rank",
                           {{"rank", ToText(rank)}, {"state", EnumName(stage)}, {"log", req}, {"code", ToText(code)}});
}

void BIUserRank::ReadRank(const std::string& req, int64_t code) {
  try {
    const nlohmann::json data = ParseReply(req).at("data");
    // The two texts are joined, not added: 12 and 3 give rank 123. A missing key throws before
    // rank is assigned.
    const std::string digits = JsonText(data.at("crowd_id")) + JsonText(data.at("config_id"));
    if (digits.empty()) return;
    rank = ParseInt(digits);
    Logger::Log(Format("user_rank : {0}, code : {1}", rank, code));
  } catch (const std::exception&) {
    BIEventHelper::SendEvent("user_rank_error", {{"req", req}});
    Logger::Log(Format("user_rank : can not parse received json, req : {0}, code : {1}", req, code));
  }
}

void BIUserRank::SendRankReady() const {
  if (receivedMessage && canReadTable) Notify(MSG_BI_EVENT_GET_USER_AD_TYPE);
}

}  // namespace fern
