/*
 * Defines a facade that makes no implementation object and updates nothing.
 */
#include "assets/resource_facade.h"

namespace fern {

ResourceFacade::ResourceFacade() = default;

void ResourceFacade::Update() {}

}  // namespace fern
