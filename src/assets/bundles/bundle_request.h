#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "assets/manifests.h"
#include "base/object.h"
#include "platform/app/files.h"
#include "platform/net/http_request.h"

namespace fern {

// Brings one version of a bundle from the content server into the download cache, unless it is there already.
class BundleRequest {
 public:
  BundleRequest(std::string_view baseUrl, const Bundle& bundle);

  // Moves the download along and answers whether it has ended. With `wait` it always has.
  bool Poll(bool wait = false);

  const std::string& Url() const { return url; }
  const platform::Path& File() const { return file; }
  // Empty unless the download failed or its checksum was wrong.
  const std::string& Error() const { return error; }

 private:
  void Accept(const platform::HttpReply& reply);

  std::string url;
  uint32_t crc;
  platform::Path file;
  Ptr<platform::HttpRequest> download;
  std::string error;
  bool done;
};

}  // namespace fern
