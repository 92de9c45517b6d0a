#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "ai/functions/ai_function.h"
#include "ai/tree/sprite_bt_update_manager.h"

namespace fern {

class ConfigAIFunction;

// The part of a sprite that thinks: its behaviour tree and its abilities.
class IAIInstance : public IBTNeedUpdate {
 public:
  using Entry = std::pair<int64_t, Ptr<IAIFunction>>;

  BTConcrete* GetBTBase() const final { return btConcrete.Get(); }

  // The function under exactly this bit; empty when the sprite has none, or when it is no T.
  Ptr<IAIFunction> GetFunction(int64_t functionType) const;
  template <class T>
  Ptr<T> GetFunction(int64_t functionType) const {
    return GetFunction(functionType).As<T>();
  }
  // GetFunction<IAITaskProgress> without the cast, which was made once with the function: every working sprite's
  // progress asks for it each frame.
  IAITaskProgress* GetTaskProgress(int64_t functionType) const;
  // By bit, in the registry's order.
  const std::vector<Entry>& Functions() const { return functions; }
  // Every function that is a T.
  template <class T>
  std::vector<Ptr<T>> FunctionsOf() const {
    std::vector<Ptr<T>> found;
    for (const auto& [bit, function] : functions) {
      if (Ptr<T> match = function.template As<T>()) found.push_back(match);
    }
    return found;
  }

 protected:
  // Setting up, in this order.
  void MakeTree(ISprite& self, int64_t treeFunctions, std::string_view aiConfig);
  void MakeFunctions(ISprite& self, const ConfigAIFunction& registry, int64_t spriteKind, int64_t functionType);

  void UpdateFunctions(float dt);
  // Whether every ticking function is settled (see IAIFunctionUpdate::Settled).
  bool FunctionsSettled() const;
  // Tells every function why it ends, then drops them and the tree.
  void EndAI(bool isExitLevel);

 private:
  // The two that a sprite's every frame reads come first, so that they share a cache line.
  Ptr<BTConcrete> btConcrete;
  std::vector<IAIFunctionUpdate*> ticking;
  std::vector<Entry> functions;
  std::vector<IAITaskProgress*> progressing;  // for each function, in its place, or null
};

}  // namespace fern
