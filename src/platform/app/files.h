#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fern::platform {

using Path = std::filesystem::path;

// The game's folders, and whole-file reads and writes. Nothing here throws; any thread may call.
class Files {
 public:
  // The player's own, writable. Until one is set it is a temporary folder that goes when the process ends.
  static Path DataFolder();
  static void SetDataFolder(const Path& folder);
  // The packed content that came with the game, read-only. Until one is set it is "data" beside the program.
  static Path ContentFolder();
  static void SetContentFolder(const Path& folder);
  static Path ProgramFolder();
  // Where the player's data goes unless the command line says otherwise.
  static Path UserDataFolder();
  // A new empty folder that goes when the process ends.
  static Path MakeTemporaryFolder();
  // Deletes at once the temporary folders that this process made, not those that it inherited by a fork: a forked
  // child that leaves by `_Exit`, which skips the deletion at exit, calls it first.
  static void DeleteOwnTemporaryFolders();

  static bool Exists(const Path& path);
  static std::optional<std::string> Read(const Path& file);
  // Makes the folders, and replaces the file in one step, so that a crash leaves the old bytes or the new.
  static bool Write(const Path& file, std::string_view bytes);
  // Deletes the drafts that a `Write` of the file cut short by a crash or a kill left beside it; they never hold the
  // file's bytes, only what was on its way to it. True when none is left.
  static bool DeleteDrafts(const Path& file);
  static bool Copy(const Path& from, const Path& to);
  static bool Move(const Path& from, const Path& to);
  // A file, or a folder with everything in it. True when it is gone.
  static bool Delete(const Path& path);
  static bool MakeFolder(const Path& folder);
  // Every file below the folder, sorted.
  static std::vector<Path> List(const Path& folder);
  // The path of a name that came from outside; nothing when it would lead out of the folder.
  static std::optional<Path> Inside(const Path& folder, std::string_view relativeName);
};

}  // namespace fern::platform
