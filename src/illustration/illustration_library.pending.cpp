/*
 * Answers 0 for both counts without reading any entry.
 */
#include "illustration/illustration_library.h"

namespace fern {

int IllustrationLibrary::UnlockedCount() const { return 0; }

int IllustrationLibrary::UnclickedCount() const { return 0; }

}  // namespace fern
