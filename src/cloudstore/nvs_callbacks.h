#pragma once

#include <optional>

#include "base/delegate.h"
#include "cloudstore/nvs_error.h"
#include "cloudstore/nvs_remote_archive_info.h"
#include "cloudstore/tree/nvs_json.h"

// How the storage's operations answer: whether they worked, the error when not, and what they found when they did.
namespace fern {

using NVSResultCallback = Action<bool, const std::optional<NVSError>&>;
using NVSConnectCallback = Action<bool, const std::optional<NVSError>&, const std::optional<NVSRemoteArchiveInfo>&>;
// The value is an object from each asked path to what was found there, or to null.
using NVSQueryCallback = Action<bool, const std::optional<NVSError>&, const NVSJsonValue&>;

}  // namespace fern
