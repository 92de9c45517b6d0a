#pragma once

#include <string_view>

// The members that the cloud service keeps beside the tables of an archive. No table may bear their names.
namespace fern::NVSReserved {

inline constexpr std::string_view SYNC_KEY = "@sys";
inline constexpr std::string_view ARCHIVE_ID_KEY = "archive_id";
inline constexpr std::string_view ID_KEY = "_id";

constexpr bool IsReserved(std::string_view name) {
  return name == SYNC_KEY || name == ARCHIVE_ID_KEY || name == ID_KEY;
}

}  // namespace fern::NVSReserved
