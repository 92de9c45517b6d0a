#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "base/ordered_map.h"
#include "core/effects/effect_entity.h"

namespace fern {

// The idle effects, in one queue for each template.
class EffectPools {
 public:
  // The effect that has been idle longest, or a new one.
  Ptr<EffectEntity> Get(std::string_view name);
  // Ignores nothing, and an effect that is idle already.
  void Put(const Ptr<EffectEntity>& entity);
  // Destroys every idle effect.
  void Release();

 private:
  using EffectPool = std::deque<Ptr<EffectEntity>>;

  OrderedMap<std::string, EffectPool> pools;
};

}  // namespace fern
