/*
 * Prepares the bundles at start-up. The two init tasks read the manifests together, and a missing
 * one fails the task before the asset manager is touched. The remote task then fetches the bundles
 * that differ between the shipped and the current list, followed by the shader materials, and
 * folds the progress and errors of both subtasks into its own.
 */
#include "assets/startup/bundle_tasks.h"

#include <utility>

#include "assets/asset_settings.h"
#include "assets/bundles/bundle_operation.h"
#include "assets/bundles/bundle_request.h"
#include "assets/runtime/asset_logger.h"
#include "assets/runtime/asset_manager.h"
#include "assets/runtime/asset_utils.h"
#include "assets/startup/read_file_task.h"
#include "assets/startup/task_groups.h"
#include "platform/assets/asset_store.h"
#include "platform/draw/material.h"

namespace fern {

namespace {

using namespace AssetConstants;
using ReadAssetList = ReadJsonFileTask<std::vector<Asset>>;
using ReadBundleList = ReadJsonFileTask<std::vector<Bundle>>;

// The manifests account for 10 of the remote task's 100 units, and the bundles and shaders for the
// other 90.
constexpr float kManifestsRead = 10;
constexpr float kProgressPerBundle = 10;

// Reads manifests side by side, and says in `failure` which of them no source had.
Routine ReadManifests(std::vector<Ptr<ReadFileTask>> readers, std::string& failure) {
  // The group runs tasks of the base type, while the readers stay at hand to be asked for their
  // results.
  ParallelTaskGroup group({readers.begin(), readers.end()});
  co_await group.Execude();
  for (const Ptr<ReadFileTask>& reader : readers) {
    // The loop goes on after a miss, so one message names all the manifests that failed.
    if (!reader->Succeeded()) failure += Format("The manifest {0} cannot be read. ", reader->fileName);
  }
}

}  // namespace

Routine LocalInitBundleTask::OnExecude() {
  const auto assets = Make<ReadAssetList>(CacheStrategy::Streaming, "", ASSET_SUMMARY_NAME, ASSET_BUNDLE_PATH);
  const auto bundles = Make<ReadBundleList>(CacheStrategy::Streaming, "", BUNDLE_SUMMARY_NAME, ASSET_BUNDLE_PATH);
  std::string failure;
  co_await ReadManifests({assets, bundles}, failure);
  if (!failure.empty()) co_return Fail(failure);
  AssetManager::GetInstance().Init(assets->asset, bundles->asset);
}

Routine RemoteInitBundleTask::OnExecude() {
  const std::string url = AssetSettings::Current().cdn_bundle_url;
  const CacheStrategy strategy =
      AssetSettings::Current().MUST_DOWNLOAD ? CacheStrategy::DownloadCacheStreaming : CacheStrategy::CacheStreaming;
  const auto assets = Make<ReadAssetList>(strategy, url, ASSET_SUMMARY_NAME, ASSET_BUNDLE_PATH);
  const auto current = Make<ReadBundleList>(strategy, url, BUNDLE_SUMMARY_NAME, "");
  // The list that shipped with the game is read from the shipped data alone, as it is the base
  // that the current list is compared with.
  const auto shipped = Make<ReadBundleList>(CacheStrategy::Streaming, "", BASE_BUNDLE_SUMMARY_NAME, "");
  std::string failure;
  co_await ReadManifests({assets, current, shipped}, failure);
  if (!failure.empty()) co_return Fail(failure);

  progress = kManifestsRead;
  // Init comes before the downloads, so code waiting for IsInited can go on while bundles are
  // still being fetched.
  AssetManager::GetInstance().Init(assets->asset, shipped->asset, current->asset, url);
  co_await CacheBundles(ChangedBundles(shipped->asset, current->asset));
  progress = totalProgress;
  if (!isError) AssetLogger::LogFormat("RemoteInitBundleTask Successed");
}

Routine RemoteInitBundleTask::CacheBundles(std::vector<Bundle> changed) {
  const Ptr<BaseTask> bundles = Make<CacheBundleTask>(AssetSettings::Current().cdn_bundle_url, std::move(changed));
  const Ptr<BaseTask> shaders = Make<CacheShaderTask>();
  SquenceTaskGroup group(true, {bundles, shaders});
  // The group is stepped by hand instead of awaited, so that progress can be updated between its
  // steps.
  for (Routine running = group.Execude(); running.Step();) {
    // A group that is half done gives 10 + 90 * 0.5 = 55.
    progress = kManifestsRead + (totalProgress - kManifestsRead) * group.normalProgress();
    co_await NextFrame();
  }
  // The subtasks record failures on themselves, so they are copied here, where the owner of this
  // task looks.
  isError = bundles->isError || shaders->isError;
  error = bundles->error + shaders->error;
}

// The total grows with the list: three bundles make 30 units.
CacheBundleTask::CacheBundleTask(std::string_view url, std::vector<Bundle> bundles)
    : BaseTask(kProgressPerBundle * bundles.size()), useHotfixUrl(url), cdnBundles(std::move(bundles)) {}

Routine CacheBundleTask::OnExecude() {
  AssetLogger::LogFormat("cdn bundle count {0}", cdnBundles.size());
  for (const Bundle& bundle : cdnBundles) {
    BundleRequest request(useHotfixUrl, bundle);
    while (!request.Poll()) co_await NextFrame();
    // There is no co_return, so the loop goes on to the next bundle. Progress counts the failed
    // one too, and `error` keeps the last failure.
    if (!request.Error().empty()) Fail(Format("Download {0} Failed! Error : {1}", request.Url(), request.Error()));
    progress += kProgressPerBundle;
  }
}

Routine CacheShaderTask::OnExecude() {
  // The flag is shared by all instances, so a second task in the same run ends here without
  // loading anything.
  if (completed) co_return;
  AssetLogger::LogFormat("加载AB ： {0}", SHASER_BUNDLE_NAME);
  BundleOperation operation(SHASER_BUNDLE_NAME);
  while (operation.MoveNext(false)) co_await NextFrame();
  // `completed` stays false on this path, so a later task can try again.
  if (!operation.bundle) co_return Fail(Format("The bundle {0} cannot be loaded", SHASER_BUNDLE_NAME));

  // All loads are started before the first is waited for, so they can overlap. Waiting in list
  // order costs nothing, since the slowest one decides the end.
  std::vector<Ptr<platform::AssetRequest>> requests;
  for (const std::string& path : operation.bundle->Paths()) {
    requests.push_back(platform::AssetStore::LoadAsync<platform::Material>(AssetUtils::BareName(path)));
  }
  std::vector<Ptr<Object>> shaders;
  for (const Ptr<platform::AssetRequest>& request : requests) {
    while (!request->IsDone()) co_await NextFrame();
    // A path that yields no asset is skipped and does not fail the task.
    if (const Ptr<Object> shader = request->Asset<Object>()) shaders.push_back(shader);
  }
  AssetManager::GetInstance().CacheShaders(shaders);
  progress = totalProgress;
  completed = true;
}

}  // namespace fern
