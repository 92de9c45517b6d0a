/*
 * Fetches one file by trying sources in the order its strategy gives, until a copy passes Parse.
 * The cache and the shipped data are read in place; a download goes to a temporary path first and
 * can enter the cache after it has been accepted. The source routines report through `accepted`
 * and `data`, and wait a frame before they end, so OnExecude needs no other result from them.
 */
#include "assets/startup/read_file_task.h"

#include <utility>

#include "assets/runtime/asset_logger.h"
#include "assets/runtime/asset_utils.h"
#include "base/crypto.h"
#include "platform/net/http_request.h"

namespace fern {

using platform::Files;

ReadFileTask::ReadFileTask(CacheStrategy sources, std::string_view baseUrl, std::string_view name,
                           std::string_view streamingFolder, std::string_view expectedHash)
    : strategy(sources),
      fileName(name),
      url(baseUrl),
      hash(expectedHash),
      buildin(Files::ContentFolder() / streamingFolder / name) {}

platform::Path ReadFileTask::GetLocalPath(std::string_view fileName) {
  return Files::DataFolder() / "DataCache" / fileName;
}

platform::Path ReadFileTask::GetTempPath(std::string_view fileName) { return GetLocalPath("Temp") / fileName; }

bool ReadFileTask::Save() const { return Files::Move(GetTempPath(fileName), GetLocalPath(fileName)); }

// The comparison is exact text, so an expected hash must use the same letter case as Md5Hex.
bool ReadFileTask::Parse() { return hash.empty() || hash == Md5Hex(data); }

std::vector<ReadFileTask::Source> ReadFileTask::Sources() const {
  constexpr Source kCache = &ReadFileTask::FromCache;
  constexpr Source kServer = &ReadFileTask::FromServer;
  constexpr Source kShipped = &ReadFileTask::FromShippedData;
  switch (strategy) {
    case CacheStrategy::CacheDownloadStreaming: return {kCache, kServer, kShipped};
    case CacheStrategy::DownloadCacheStreaming: return {kServer, kCache, kShipped};
    case CacheStrategy::CacheStreaming: return {kCache, kShipped};
    case CacheStrategy::Download: return {kServer};
    case CacheStrategy::Streaming: return {kShipped};
  }
  return {};
}

Routine ReadFileTask::OnExecude() {
  for (const Source source : Sources()) {
    co_await (this->*source)();
    if (accepted) co_return;
  }
}

// An unreadable file leaves `data` as it was. When Parse throws, `accepted` stays false, since a
// source is tried only while nothing has been accepted.
void ReadFileTask::ReadFile(const platform::Path& file) {
  OptionalText bytes = Files::Read(file);
  if (!bytes) return;
  data = std::move(*bytes);
  try {
    accepted = Parse();
  } catch (const std::exception& failure) {
    platform::Log::Error(Format("{0} is damaged: {1}", file.string(), failure.what()));
  }
}

Routine ReadFileTask::FromCache() {
  const platform::Path local = GetLocalPath(fileName);
  // An absent cached copy is an ordinary case and is passed over without a log line.
  if (Files::Exists(local)) {
    AssetLogger::LogFormat("Starting Reading {0}", local.native());
    ReadFile(local);
    if (!accepted) AssetLogger::LogFormat("Read {0} Failed!", local.native());
  }
  co_await NextFrame();
}

Routine ReadFileTask::FromServer() {
  platform::HttpOptions options = platform::HttpOptions::Get(AssetUtils::JoinUrl(url, fileName));
  options.timeoutSeconds = AssetUtils::kDownloadTimeout;
  // Writing straight to the cache would replace a good copy before the new one is checked.
  options.downloadTo = GetTempPath(fileName);
  Files::MakeFolder(options.downloadTo.parent_path());
  AssetLogger::LogFormat("Starting Download {0}", options.url);

  Ptr<platform::HttpRequest> request;
  platform::Guarded(options.url, [&] { request = platform::HttpRequest::Send(options); });
  while (request && !request->IsDone()) co_await NextFrame();
  if (request && request->Reply().Succeeded()) ReadFile(options.downloadTo);
  // ReadFile has to come first, because Save moves the file away from the temporary path. A failed
  // move counts as a failed download; without autoSave the file waits there for Save.
  if (accepted && autoSave) accepted = Save();

  if (accepted) {
    AssetLogger::LogFormat("Download {0} Success", options.url);
  } else {
    platform::Log::Error(
        Format("Download {0} Failed! Error : {1}", options.url, request ? request->Reply().error : ""));
    // Stays set even if a later source then supplies the file.
    downloadError = true;
  }
  co_await NextFrame();
}

Routine ReadFileTask::FromShippedData() {
  AssetLogger::LogFormat("Starting Reading {0}", buildin.native());
  ReadFile(buildin);
  AssetLogger::LogFormat(accepted ? "Read {0} Successed!" : "Read {0} Failed!", buildin.native());
  co_await NextFrame();
}

}  // namespace fern
