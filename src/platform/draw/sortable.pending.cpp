/*
 * Gives Sortable's Describe and Validate empty bodies, so neither has any effect.
 */
#include "platform/draw/sortable.h"

namespace fern {

void platform::Sortable::Describe(Fields&) {}

void platform::Sortable::Validate() const {}

}  // namespace fern
