/*
 * Builds a sprite's tree and functions, ticks the functions and tears everything down.
 * MakeFunctions fills three lists, of which only functions owns anything; progressing and ticking
 * hold raw pointers into it, so all three are cleared together.
 */
#include "ai/functions/ai_instance.h"

#include <algorithm>

#include "ai/functions/config_ai_function.h"
#include "ai/tree/bt_concrete.h"

namespace fern {

Ptr<IAIFunction> IAIInstance::GetFunction(int64_t functionType) const {
  for (const auto& [bit, function] : functions) {
    if (bit == functionType) return function;
  }
  return nullptr;
}

IAITaskProgress* IAIInstance::GetTaskProgress(int64_t functionType) const {
  // Index i means the same function in both lists, because MakeFunctions appends to them in step.
  for (size_t i = 0; i < functions.size(); ++i) {
    if (functions[i].first == functionType) return progressing[i];
  }
  return nullptr;
}

// The ticker passes over a resting tree without looking at the sprite, so it hears when the sprite's tree changes.
void IAIInstance::MakeTree(ISprite& self, int64_t treeFunctions, std::string_view aiConfig) {
  if (btConcrete) btConcrete->Rouse();
  btConcrete = Make<BTConcrete>(&self, treeFunctions, aiConfig);
}

void IAIInstance::MakeFunctions(ISprite& self, const ConfigAIFunction& registry, int64_t spriteKind,
                                int64_t functionType) {
  functions.clear();
  progressing.clear();
  ticking.clear();
  for (const ConfigAIFunction::Row& row : registry.RowsFor(spriteKind, functionType)) {
    const Ptr<IAIFunction> function = row.create();
    // Init runs before the function is listed, so it can find through GetFunction only those made
    // earlier.
    function->Init(self);
    functions.emplace_back(row.bit, function);
    progressing.push_back(dynamic_cast<IAITaskProgress*>(function.Get()));
    if (auto* updated = dynamic_cast<IAIFunctionUpdate*>(function.Get())) ticking.push_back(updated);
  }
}

// By index, because a function can end its own sprite.
void IAIInstance::UpdateFunctions(float dt) {
  // EndAI empties ticking, and the size, read anew each round, then ends the loop.
  for (size_t i = 0; i < ticking.size(); ++i) ticking[i]->OnUpdate(dt);
}

bool IAIInstance::FunctionsSettled() const {
  return std::ranges::all_of(ticking, [](const IAIFunctionUpdate* function) { return function->Settled(); });
}

void IAIInstance::EndAI(bool isExitLevel) {
  // Loops over a copy, so a callback may change the member list without breaking the iteration.
  for (const auto& [bit, function] : std::vector(functions)) {
    if (isExitLevel) {
      function->OnReleaseLevel();
    } else {
      function->OnDead();
    }
  }
  ticking.clear();
  functions.clear();
  progressing.clear();
  if (btConcrete) btConcrete->Rouse();
  btConcrete = nullptr;
}

}  // namespace fern
