#pragma once

namespace fern {

// Where a data file is looked for, in order: the cache of updated files, the content server, the shipped data.
enum class CacheStrategy { CacheDownloadStreaming, DownloadCacheStreaming, CacheStreaming, Download, Streaming };

}  // namespace fern
