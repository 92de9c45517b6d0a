#include "assets/resource_manager.h"

namespace fern {

Ptr<Object> ResourceManager::LoadAssets(const std::type_info&, std::string_view) { return nullptr; }

}  // namespace fern
