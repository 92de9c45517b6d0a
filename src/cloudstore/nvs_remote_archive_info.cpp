/*
 * Converts the service's JSON record into an NVSRemoteArchiveInfo, and that into one line of text.
 */
#include "cloudstore/nvs_remote_archive_info.h"

#include <nlohmann/json.hpp>

#include "base/format.h"
#include "cloudstore/tree/nvs_json.h"

namespace fern {

NVSRemoteArchiveInfo NVSRemoteArchiveInfo::FromJson(std::string_view text) {
  const NVSJsonValue record = NVSJSON::Deserialize(text);
  // The values are matched to the fields by position, so they must follow the declaration order;
  // swapping the two times would still compile.
  return {NVSJSON::TextAt(record, "ownerId").value_or(""), NVSJSON::IntegerAt(record, "createTime").value_or(0),
          NVSJSON::IntegerAt(record, "lastTime").value_or(0), NVSJSON::TextAt(record, "deviceId").value_or("")};
}

std::string NVSRemoteArchiveInfo::ToString() const {
  return Format("ownerId = {0} , createTime = {1}, lastTime = {2} , deviceId = {3}", ownerId, createTime, lastTime,
                deviceId);
}

}  // namespace fern
