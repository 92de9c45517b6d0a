/*
 * Answers asset loads and instantiations with null and ignores nodes handed over for destruction,
 * whatever the arguments are.
 */
#include "assets/resource_manager.h"

namespace fern {

Ptr<Object> ResourceManager::LoadAssets(const std::type_info&, std::string_view) { return nullptr; }

Ref<platform::Node> ResourceManager::Instantiate(std::string_view, const Ref<platform::Node>&) { return nullptr; }

void ResourceManager::DestoryGameObject(const Ref<platform::Node>&) {}

}  // namespace fern
