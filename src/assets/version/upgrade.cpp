/*
 * Posts the client's version, language and environment to the version service with a signed
 * header, then hands the stages of the request to the listeners. A successful reply is parsed into
 * an answer; the other stages pass on an empty one.
 */
#include "assets/version/upgrade.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "assets/version/version_utility.h"
#include "base/crypto.h"
#include "config/localization.h"
#include "core/game_constants.h"
#include "core/logger.h"
#include "platform/app/clock.h"
#include "platform/app/settings.h"

namespace fern {

using platform::Settings;

namespace {

constexpr int kTimeoutMilliseconds = 10000;

}  // namespace

void Upgrade::CheckUpgradeInfo(const VersionInfo& client, std::optional<int> resourcesVersion) {
  const bool chinese = Localization::GetInstance().GetLanguageType() == LanguageType::CN;
  const nlohmann::ordered_json body = {
      {"app_id", Settings::Get("version.app_id")},
      {"ver", VersionUtility::ConvertReaddableVersion(client, resourcesVersion)},
      {"env", GameConstants::DEBUG_MODEL ? "1" : "3"},
      {"device", {{"lng", chinese ? "zh" : "en"}, {"idfa", ""}, {"gaid", ""}}},
  };
  NetworkConnect::Instance()->PostRequest(Settings::Get("version.url"), kTimeoutMilliseconds, body.dump(),
                                          "application/json", Header(), {this, &Upgrade::OnUpgradeResponse});
}

RequestFields Upgrade::Header() {
  const std::string time = std::to_string(platform::Clock::UnixSeconds());
  const std::string token = Settings::Get("version.token");
  // The two texts are joined with the lesser one first, by character order and not by number: time
  // "170" with token "abc" gives "170abc". The same time goes out beside the sign.
  return {{"sign", Md5Hex(std::min(time, token) + std::max(time, token))}, {"time", time}};
}

void Upgrade::OnUpgradeResponse(ConnectStage stage, const std::string& text, int64_t) {
  Ptr<UpgradeResponse> response;
  if (stage == ConnectStage::Success) {
    response = UpgradeResponse::Parse(text);
  } else if (stage != ConnectStage::Wait) {
    Logger::LogError(Logger::StrConcat("OnUpgradeResponse connect stage [", stage, "]"));
  }
  // Success with an unreadable text still arrives as Success, so listeners must check the type,
  // which is then Nil.
  onResponse(stage, response, response ? response->Type() : UpgradeType::Nil);
}

}  // namespace fern
