#pragma once

#include "persistence/base_data.h"

namespace fern {

// The lasting links between the sprites of one map.
class StorageRelationData : public BaseData {};

}  // namespace fern
