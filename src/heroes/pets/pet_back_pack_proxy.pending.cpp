/*
 * Answers each lookup with null and keeps nothing to release.
 */
#include "heroes/pets/pet_back_pack_proxy.h"

namespace fern {

Ptr<ParcelSpriteData> PetBackPackProxy::GetData(int) const { return nullptr; }

void PetBackPackProxy::Release() {}

}  // namespace fern
