#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/event.h"

namespace fern {

// What the disk did to the archive, as far as the player is told of it.
enum class ArchiveFault {
  Other,
  Damaged,     // the file is no archive any more: cut short, emptied, garbled, or a folder in its place
  DiskFull,    // there is no room to write
  Unwritable,  // the file or its folder may not be written
  Missing,     // an archive that this device has saved the player in is no longer there
};

// A failure of the archive's database, with what it means for the player.
class ArchiveError : public Error {
 public:
  ArchiveError(ArchiveFault kind, const std::string& what) : Error(what), fault(kind) {}

  ArchiveFault fault;
};

// The fault of an exception that may be an ArchiveError.
ArchiveFault FaultOf(const std::exception& failure);

// Whether the archive's writes fail, and why. Each write tells it how it went, from whichever thread it ran on; the
// listeners hear on the main thread whenever that changes, so that the player is told once, and again only after the
// writes have worked in between.
class ArchiveWrites {
 public:
  static void Worked();
  // True for the first failure after writes had worked.
  static bool Failed(ArchiveFault fault);
  // Empty while the writes work.
  static std::optional<ArchiveFault> Failing();
  static Event<void(std::optional<ArchiveFault>)>& OnChange();
};

// What opening a damaged archive mended. The damaged file itself is kept beside, as it was, before the mended one takes
// its place; each table comes from the file where its row is still whole, else from the last whole copy of the
// archive, which every open that finds the file whole makes. A table that neither holds whole starts anew.
struct ArchiveMend {
  std::filesystem::path keptAs;    // the damaged file, as it was
  std::vector<std::string> taken;  // tables read from the last whole copy
  std::vector<std::string> lost;   // tables that start anew
  bool wholeCopy = false;          // nothing in the file was readable: the last whole copy is the archive now
  int64_t copyTime = 0;            // when that copy was made, in seconds since 1970; 0 for none

  // The last mend since it was last taken, once.
  static std::optional<ArchiveMend> Take();
  static void Note(ArchiveMend mend);
};

}  // namespace fern
