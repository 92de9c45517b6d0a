/*
 * Passes disposal to the shared resource facade, as a counted pointer to this handle.
 */
#include "assets/runtime/instantiate_operation.h"

#include "assets/resource_facade.h"

namespace fern {

void InstantiateOperation::Dispose() { ResourceFacade::GetInstance().Release(Ptr<InstantiateOperation>(this)); }

}  // namespace fern
