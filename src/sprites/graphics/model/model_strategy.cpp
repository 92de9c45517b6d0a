/*
 * Loads models through the controller, then reports completion.
 */
#include "sprites/graphics/model/model_strategy.h"

namespace fern {

Ref<platform::Node> ModelStrategy::GetSceneObject() const { return controller->EngineObject(); }

void ModelCommonStrategy::LoadResource(std::string_view resName, const Ref<platform::Node>& go,
                                       const Action<>& loadOver) {
  controller->LoadResources(resName, go);
  // Called even when no model could be made, since LoadResources returns no result.
  if (loadOver) loadOver();
}

void ModelCharacterStrategy::LoadResource(std::string_view resName, const Ref<platform::Node>& go,
                                          const Action<>& loadOver) {
  controller->LoadResources(resName, go);
  // Turned before the callback, which therefore finds the default facing in place.
  controller->SetDegree(defaultDir);
  if (loadOver) loadOver();
}

}  // namespace fern
