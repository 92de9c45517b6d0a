#pragma once

#include <cstdint>
#include <string>

namespace fern {

// Why an operation of the storage failed. The code is an HTTP status (0 when no reply came), the code of a live-sync
// reply, or one of the archive-file codes.
struct NVSError {
  int64_t m_ErrorCode = 0;
  std::string m_Message;

  std::string ToString() const;
};

}  // namespace fern
