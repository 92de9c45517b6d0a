/*
 * Reads nothing, so the stored size stays as it was.
 */
#include "ai/characters/cs_transport_function.h"

namespace fern {

void CSTransportFunction::ReadData() {}

}  // namespace fern
