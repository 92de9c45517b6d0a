#include "persistence/identity_builder.h"

namespace fern {

int IdentityBuilder::DistributionRuntimeID(int) { return 0; }

}  // namespace fern
