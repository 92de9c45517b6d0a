#pragma once

#include <filesystem>

#include "cloudstore/legacy/cross_platform.h"

namespace fern {

// The desktop's legacy reader: it opens the old database files itself, and never changes them.
class NVSPC : public ICrossPlatform {
 public:
  static std::filesystem::path LegacyFolder();

  // Answers on the main thread. A folder that does not exist holds no archives.
  void ReadV0Archive(Callback callback) override;
};

}  // namespace fern
