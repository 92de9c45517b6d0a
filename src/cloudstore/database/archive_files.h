#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/enums.h"
#include "base/text.h"
#include "cloudstore/nvs_error.h"
#include "cloudstore/tree/nvs_json.h"

namespace fern {

enum class CHECKOUTARCHIVE_CODE {
  CHECKOUTARCHIVE_SUCCESS = 0,
  NOT_INIT = 30001,
  NETWORK_ERROR = 30002,
  JSON_DESERIALIZE_ERROR = 30003,
  ARCHIVE_ID_IS_NULL = 30004,
};
FERN_ENUM_NAMES(CHECKOUTARCHIVE_CODE, CHECKOUTARCHIVE_SUCCESS, NOT_INIT, NETWORK_ERROR, JSON_DESERIALIZE_ERROR,
                ARCHIVE_ID_IS_NULL)

enum class MERGESNAPSHOT_CODE {
  MERGESNAPSHOT_SUCCESS = 0,
  NOT_FOUND_SNAPSHOT = 30001,
  SNAPSHOT_OVERWRITE_ERROR = 30002,
  ARCHIVE_ID_IS_NULL = 30003,
};
FERN_ENUM_NAMES(MERGESNAPSHOT_CODE, MERGESNAPSHOT_SUCCESS, NOT_FOUND_SNAPSHOT, SNAPSHOT_OVERWRITE_ERROR,
                ARCHIVE_ID_IS_NULL)

enum class CLEARLOCALARCHIVE_CODE {
  CLEAR_SUCCESS = 0,
  CAN_NOT_CLEAR_AFTER_INITIALIZE = 30001,
  DELETE_ARCHIVE_DB_ERROR = 30002,
};

// The archive databases as files in the player's data folder. An id comes from outside, so wherever one becomes a file
// name, a separator, ".." or a control character in it throws ArgumentError.
class ArchiveFiles {
 public:
  // The database that is used while no archive id is known.
  static constexpr std::string_view TMP_ARCHIVE = "tmp_archive";
  static constexpr std::string_view ARCHIVE_SNAPSHOT_TAIL = "_snapshot";

  // Makes the folder if it is missing.
  static std::filesystem::path SetupDBDir();
  static std::filesystem::path PathOf(std::string_view name);
  // The id, or the unnamed archive's name for none.
  static std::string NameOf(MaybeText archiveId);
  // Throws ArgumentError for an id that a player's archive may not have.
  static void IsArchiveIdNameIllegal(std::string_view archiveId);

  static bool isDBExist(std::string_view name);
  static bool isArchiveEmpty(MaybeText archiveId);
  // Moves a database to a name that is free; throws Error when it cannot.
  static void TranslateArchive(std::string_view sourceId, std::string_view newId);
  // The same where there is something to move and the name is free; otherwise nothing.
  static void RenameArchive(std::string_view oldName, std::string_view newName);

  // These give the error, if there is one.
  static std::optional<NVSError> WriteSnapshot(std::string_view archiveId, const NVSJsonValue& archive);
  static std::optional<NVSError> MergeArchiveSnapshot(std::string_view archiveId);
  static std::optional<NVSError> ClearLoaclArchive(MaybeText archiveId);

  template <NamedEnum Code>
  static NVSError ErrorOf(Code code) {
    return {ToNumber(code), EnumName(code)};
  }
};

}  // namespace fern
