/*
 * Builds a registry key from MARK and the next runtime id of the register-entity type.
 */
#include "core/util/register_entity.h"

#include "core/game_constants.h"
#include "persistence/identity_builder.h"

namespace fern {

std::string RegisterHelper::GenerateID() {
  return Format("MARK{0}",
                IdentityBuilder::GetInstance().DistributionRuntimeID(GameConstants::GAME_ID_TYPE_REGISTERENTITY));
}

}  // namespace fern
