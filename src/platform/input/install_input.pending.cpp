/*
 * Gives InstallInput an empty body, so that calling it registers nothing.
 */
#include "platform/input/install_input.h"

namespace fern {

void platform::InstallInput() {}

}  // namespace fern
