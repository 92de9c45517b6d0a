/*
 * Downloads one bundle file into a cache folder named after the bundle, under its hash as file
 * name. A new version therefore gets a file of its own, and a file already there makes the request
 * done from the start.
 */
#include "assets/bundles/bundle_request.h"

#include "assets/runtime/asset_utils.h"
#include "base/crypto.h"

namespace fern {

using platform::Files;

BundleRequest::BundleRequest(std::string_view baseUrl, const Bundle& bundle)
    : url(AssetUtils::JoinUrl(baseUrl, bundle.bundleName)),
      crc(bundle.crc),
      file(Files::DataFolder() / "BundleCache" / bundle.bundleName / bundle.hash),
      done(Files::Exists(file)) {}

bool BundleRequest::Poll(bool wait) {
  if (done) return true;
  platform::HttpOptions options = platform::HttpOptions::Get(url);
  options.timeoutSeconds = AssetUtils::kDownloadTimeout;
  if (!download && !wait) download = platform::HttpRequest::Send(options);

  if (download && download->IsDone()) {
    Accept(download->Reply());
  } else if (wait) {
    // A download still under way is given up and sent again as a blocking request; one that has
    // already ended is accepted above instead.
    if (download) download->Abort();
    Accept(platform::HttpRequest::SendAndWait(options));
  }
  return done;
}

void BundleRequest::Accept(const platform::HttpReply& reply) {
  // Failures end the request as well, so it is not tried again. The checksum comes before the
  // write to keep a damaged body out of the cache, where the constructor takes an existing file as
  // finished.
  done = true;
  if (!reply.Succeeded()) {
    error = reply.error.empty() ? "HTTP " + std::to_string(reply.status) : reply.error;
  } else if (Crc32(reply.body) != crc) {
    error = "the checksum is wrong";
  } else if (!Files::Write(file, reply.body)) {
    error = "the download cannot be saved";
  }
}

}  // namespace fern
