/*
 * Defines InstallMotion with an empty body, so calling it registers nothing.
 */
#include "platform/motion/install_motion.h"

namespace fern {

void platform::InstallMotion() {}

}  // namespace fern
