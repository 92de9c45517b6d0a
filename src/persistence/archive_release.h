#pragma once

namespace fern {

// Whether the archive being read was last saved by another release, in which a record or a collection may have been
// saved as another kind of value under the same name: it is then read as a new one of the field's own kind. In an
// archive of this release such a value is damage, and its load fails. The version check at each load says which.
void ReadingAnotherReleasesArchive(bool another);
bool IsReadingAnotherReleasesArchive();

}  // namespace fern
