/*
 * Chooses between the content server and the shipped bundles, then sets up the asset manager. If
 * hot fixes are off or the config cannot be fetched, it falls back to the shipped bundles or a
 * plain Init. Once the config has arrived there is no fallback: an unreadable list throws. The
 * shaders are cached last, when the manager knows its bundles.
 */
#include "assets/startup/hotfix_operation.h"

#include <nlohmann/json.hpp>

#include "assets/asset_settings.h"
#include "assets/runtime/asset_logger.h"
#include "assets/runtime/asset_manager.h"
#include "assets/runtime/asset_utils.h"
#include "assets/startup/bundle_tasks.h"
#include "base/errors.h"
#include "core/util/json_member.h"
#include "platform/app/application.h"
#include "platform/net/http_request.h"

namespace fern {

namespace {

using namespace AssetConstants;
using AssetUtils::JoinUrl;

// The config is the first thing asked of the server, so a short limit keeps an unreachable one
// from holding up the fallback.
constexpr float kConfigTimeout = 2;
// A hot fix that became active before this Unix time is the current one.
constexpr int64_t kActiveBefore = 1620382136;

// The address is taken by value because the routine may outlive the caller's string. The reply is
// a reference and must live until the routine ends; the callers here await it with the reply in
// their own frame.
Routine Fetch(std::string url, float timeoutSeconds, platform::HttpReply& reply) {
  platform::HttpOptions options = platform::HttpOptions::Get(url);
  options.timeoutSeconds = timeoutSeconds;
  const Ptr<platform::HttpRequest> request = platform::HttpRequest::Send(options);
  while (!request->IsDone()) co_await NextFrame();
  reply = request->Reply();
}

template <class Record>
Routine GetSummary(std::string url, std::vector<Record>& list) {
  platform::HttpReply reply;
  co_await Fetch(url, 0, reply);
  try {
    // Throwing inside the try gives a failed request the same message, with the address, as a list
    // that cannot be parsed.
    if (!reply.Succeeded()) throw Error(reply.error);
    ParseManifest(reply.body, list);
  } catch (const std::exception& failure) {
    throw Error(Format("{0} cannot be read: {1}", url, failure.what()));
  }
}

std::string HotfixFolder(std::string_view versionFolder, const nlohmann::json& version) {
  // The version may be a JSON string or a number. dump() would put quotes around a string, so a
  // string is read with get, while the number 12 becomes "12".
  return JoinUrl(versionFolder,
                 HOTFIX_NAME_FORMAT + (version.is_string() ? version.get<std::string>() : version.dump()));
}

Routine CacheShader() {
  // The task lives in this routine's frame, which satisfies the rule that it outlive its own
  // routine.
  CacheShaderTask task;
  co_await task.Execude();
}

}  // namespace

Routine HotfixOperation::Start() {
  if (!AssetSettings::Current().ACTIVE_HOTFIX_BUNDLE) co_return co_await InitWithoutServer();

  // Version "1.2.3" gives the folder "v_1_2_3".
  const std::string versionFolder =
      JoinUrl(AssetSettings::Current().cdn_bundle_url, "v_" + ReplaceAll(platform::Application::Version(), ".", "_"));
  platform::HttpReply reply;
  co_await Fetch(JoinUrl(versionFolder, HOT_FIX_CONFIG_NAME), kConfigTimeout, reply);
  if (!reply.Succeeded()) {
    AssetLogger::LogErrorFormat("Can not connect cdn : {0}", reply.error);
    co_return co_await InitWithoutServer();
  }

  AssetLogger::LogFormat("{0}", reply.body);
  const nlohmann::json config = ParseReply(reply.body);
  // The comparison is strict: a timestamp of 1620382135 picks current_version, while 1620382136
  // picks last_version.
  const bool active = JsonGet<int64_t>(config.at("active_timestamp")) < kActiveBefore;
  co_await InitFromServer(HotfixFolder(versionFolder, config.at("base_version")),
                          HotfixFolder(versionFolder, config.at(active ? "current_version" : "last_version")));
}

Routine HotfixOperation::InitWithoutServer() {
  if (AssetSettings::Current().USE_STREAMING_BUNDLE) co_await InitWithStreamingBundle();
  // The manager is still uninitialised if streaming is off or its manifests could not be read.
  // Init without lists then makes sure that those waiting for IsInited can go on.
  if (AssetManager& manager = AssetManager::GetInstance(); !manager.IsInited()) manager.Init();
}

Routine HotfixOperation::InitWithStreamingBundle() {
  LocalInitBundleTask task;
  co_await task.Execude();
  if (!task.isError) co_await CacheShader();
}

Routine HotfixOperation::InitFromServer(std::string baseFolder, std::string hotfixFolder) {
  std::vector<Asset> assets;
  std::vector<Bundle> shipped;
  std::vector<Bundle> current;
  AssetLogger::LogFormat("{0}", JoinUrl(hotfixFolder, BUNDLE_SUMMARY_NAME));
  co_await GetSummary(JoinUrl(hotfixFolder, ASSET_SUMMARY_NAME), assets);
  // The base folder supplies just the list to compare against; the assets and the current bundles
  // come from the hot fix folder.
  co_await GetSummary(JoinUrl(baseFolder, BUNDLE_SUMMARY_NAME), shipped);
  co_await GetSummary(JoinUrl(hotfixFolder, BUNDLE_SUMMARY_NAME), current);
  AssetManager::GetInstance().Init(assets, shipped, current, hotfixFolder);

  CacheBundleTask bundles(hotfixFolder, ChangedBundles(shipped, current));
  co_await bundles.Execude();
  // The shaders are tried even if some downloads failed, since CacheBundleTask records a failure
  // without throwing.
  co_await CacheShader();
  if (!bundles.isError) AssetLogger::LogFormat("初始化Asset成功");
}

}  // namespace fern
