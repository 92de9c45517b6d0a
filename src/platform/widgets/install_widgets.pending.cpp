/*
 * Gives InstallWidgets an empty body: no registration, no frame steps.
 */
#include "platform/widgets/install_widgets.h"

namespace fern {

void platform::InstallWidgets() {}

}  // namespace fern
