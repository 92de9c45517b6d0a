/*
 * Drives start-up as nested coroutines: Start steps the root task, which steps the check task, and
 * progress is passed upwards once per frame. The check task prepares asset access, updates the
 * data files, fetches the version record, and ends by choosing where data files are read from.
 * That order matters, because the version record is what vouches for the files in the cache.
 */
#include "assets/startup/hotfix_tasks.h"

#include "assets/asset_settings.h"
#include "assets/messages.h"
#include "assets/runtime/asset_manager.h"
#include "assets/startup/bundle_tasks.h"
#include "assets/startup/game_init_asset.h"
#include "assets/startup/read_file_task.h"
#include "assets/startup/remote_init_streaming_task.h"
#include "assets/version/game_version.h"

namespace fern {

namespace {

// Per cent of the loading bar.
constexpr float kStarted = 2;
constexpr float kAssetsReady = 10;
constexpr float kDataFilesReady = 90;

}  // namespace

Routine TaskOperation::Start() {
  HotfixTaskGroup root;
  for (Routine running = root.Execude(); !running.Finished();) {
    running.Step();
    // Published after the step and before the wait, so the bar shows the current frame's value.
    GameInitAsset::loadingProgress = root.normalProgress();
    co_await NextFrame();
  }
}

Routine HotfixTaskGroup::OnExecude() {
  CheckHotfixTask check;
  for (Routine running = check.Execude(); running.Step();) {
    progress = check.normalProgress();
    co_await NextFrame();
  }
  // The loop body does not run after the final step, so the finished value is set here.
  progress = 1;
}

Routine CheckHotfixTask::OnExecude() {
  progress = kStarted;
  co_await InitAssets();

  progress = kAssetsReady;
  co_await UpdateDataFiles();
  progress = kDataFilesReady;
  co_await NextFrame();

  // A failed data update leaves the old version record in place, so the cache does not claim a
  // number whose files did not arrive.
  if (AssetSettings::Current().MUST_DOWNLOAD && !isError) co_await DownloadResourcesVersion();
  // The cache may hold what an earlier client downloaded.
  if (!GameVersion::GetInstance().AssertVersion())
    AssetManager::GetInstance().streamingStrategy = CacheStrategy::Streaming;
  progress = totalProgress;
  co_await NextFrame();
}

Routine CheckHotfixTask::InitAssets() {
  if (AssetSettings::Current().ACTIVE_HOTFIX_BUNDLE) {
    RemoteInitBundleTask remote;
    co_await remote.Execude();
  } else if (AssetSettings::Current().USE_STREAMING_BUNDLE) {
    LocalInitBundleTask local;
    co_await local.Execude();
  }
  // Loose files also stand in for bundles whose manifests could not be read.
  if (AssetManager& manager = AssetManager::GetInstance(); !manager.IsInited()) manager.Init();
}

Routine CheckHotfixTask::UpdateDataFiles() {
  const bool active = AssetSettings::Current().ACTIVE_HOTFIX_STREAMING;
  AssetManager::GetInstance().streamingStrategy = active ? CacheStrategy::CacheStreaming : CacheStrategy::Streaming;
  if (!active) co_return;

  RemoteInitStreamingTask update;
  for (Routine running = update.Execude(); running.Step();) {
    // Maps the update onto the 10 to 90 stretch of the bar: half done gives 10 + 80 * 0.5 = 50.
    progress = kAssetsReady + (kDataFilesReady - kAssetsReady) * update.normalProgress();
    co_await NextFrame();
  }
  isError = update.isError;
}

Routine CheckHotfixTask::DownloadResourcesVersion() {
  ReadJsonFileTask<ResourcesVersion> download(CacheStrategy::Download,
                                              AssetSettings::Current().cdn_resources_version_url,
                                              AssetConstants::RESOURCES_VERSION_NAME, "");
  co_await download.Execude();
  if (download.downloadError) co_return;
  GameVersion& version = GameVersion::GetInstance();
  // The accepted download has already been moved into the cache, which is where this reads the
  // record from.
  version.TryLoadResourcesVersion();
  Notify(MSG_UI_NOTIFY_VESION_NUMBER, version.CompleteFullVersion());
}

}  // namespace fern
