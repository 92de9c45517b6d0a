#pragma once

#include <optional>
#include <string>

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

}  // namespace fern
