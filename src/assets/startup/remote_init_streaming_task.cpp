/*
 * Compares the list of data files on hand with the server's, downloads what changed to temporary
 * paths, and starts moving files into the cache only after all downloads are accepted. The
 * downloads run side by side, and one failure ends the update before anything is moved.
 */
#include "assets/startup/remote_init_streaming_task.h"

#include <algorithm>

#include "assets/asset_settings.h"
#include "assets/startup/task_groups.h"

namespace fern {

namespace {

using ReadFileList = ReadJsonFileTask<std::vector<RawAsset>>;

constexpr float kListsRead = 10;

}  // namespace

Routine RemoteInitStreamingTask::OnExecude() {
  if (AssetSettings::Current().MUST_DOWNLOAD) co_await Update();
  progress = totalProgress;
  co_await NextFrame();
}

Routine RemoteInitStreamingTask::Update() {
  ReadFileList local(CacheStrategy::CacheStreaming, "", AssetConstants::STREAMMING_SUMMARY_NAME, "");
  co_await local.Execude();
  progress = kListsRead;
  co_await NextFrame();

  const std::string url = AssetSettings::Current().cdn_streaming_url;
  ReadFileList current(CacheStrategy::Download, url, AssetConstants::STREAMMING_SUMMARY_NAME, "");
  // Saving now would mark files as current that have not arrived yet.
  current.autoSave = false;
  co_await current.Execude();
  isError = current.downloadError;
  if (isError) co_return;

  Downloads downloads;
  for (const RawAsset& file : ChangedFiles(local.asset, current.asset)) {
    // The hash from the new list makes the task reject a file that does not match it.
    downloads.push_back(Make<ReadFileTask>(CacheStrategy::Download, url, file.name, "", file.hash));
    downloads.back()->autoSave = false;
  }
  if (!downloads.empty()) co_await Download(downloads);
  if (!isError) Commit(downloads, current);
}

Routine RemoteInitStreamingTask::Download(const Downloads& downloads) {
  ParallelTaskGroup group({downloads.begin(), downloads.end()});
  for (Routine running = group.Execude(); !isError && running.Step();) {
    // Half of the files done gives 10 + 90 * 0.5 = 55.
    progress = kListsRead + (totalProgress - kListsRead) * group.normalProgress();
    // The read tasks do not set isError, so the group's own error flag would miss a failed
    // download.
    isError = std::ranges::any_of(downloads, [](const Ptr<ReadFileTask>& task) { return task->downloadError; });
    co_await NextFrame();
  }
}

// The list goes last, so that whatever was not saved is fetched again at the next start.
void RemoteInitStreamingTask::Commit(const Downloads& downloads, const ReadFileTask& list) {
  const bool saved = std::ranges::all_of(downloads, [](const Ptr<ReadFileTask>& task) { return task->Save(); });
  if (!saved || !list.Save()) Fail("The updated data files cannot be saved");
}

}  // namespace fern
