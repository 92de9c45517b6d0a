#pragma once

#include <string>
#include <string_view>

#include "net/request_fields.h"

namespace fern {

// Who is talking to the cloud archive service. The key only ever goes into signs.
struct NVSCredentials {
  std::string appId;
  std::string appKey;
  std::string deviceId;
};

class NVSNetWorkHeader {
 public:
  // The signed headers of a request or of the live-sync handshake. Empty values are left out.
  static RequestFields Header(const NVSCredentials& credentials, std::string_view archiveId, std::string_view ownerId);
};

}  // namespace fern
