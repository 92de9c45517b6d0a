/*
 * Picks the registry's sprites that can catch up on time spent away, and feeds them that time in
 * slices of at most five seconds. Accelerate chooses the participants and limits the time;
 * ElapseTime goes round them and drops each one that wants no more.
 */
#include "sprites/life/sprite_accelerate_elapse_time.h"

#include <algorithm>
#include <limits>

#include "ai/functions/ai_function.h"
#include "ai/tree/sprite_bt_update_manager.h"
#include "config/base_config.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "merge/normal_article.h"
#include "merge/normal_article_table_data.h"
#include "sprites/sprite_proxy.h"

namespace fern {
namespace {

using namespace GameConstants;

constexpr int kSlice = 5;
constexpr int kExcludedTypesRow = 19;

// Only a sprite with a behaviour tree takes part. The excluded type bits are tested on a
// NormalArticle alone; any other sprite that gets this far is accepted.
bool TakesPart(const Ptr<BaseSprite>& sprite, int64_t excludedTypes) {
  if (!sprite->IsType(GAMEOBJECT_SPRITE_ARTICLE | GAMEOBJECT_SPRITE_BIOLOGY)) return false;
  const Ptr<IBTNeedUpdate> thinker = sprite.As<IBTNeedUpdate>();
  if (!thinker || !thinker->GetBTBase()) return false;
  const Ptr<NormalArticle> article = sprite.As<NormalArticle>();
  return !article || (article->TableData().ArticleType & excludedTypes) == 0;
}

}  // namespace

void SpriteAccelerateElapseTime::Accelerate(int64_t elapseTime) {
  const Ptr<SpriteProxy>& registry = GameServer::GetInstance().spriteProxy;
  if (elapseTime <= 0 || !registry) return;

  const int64_t excludedTypes = BaseSetting(kExcludedTypesRow);
  std::vector<Ptr<IAccelerateElapseTime>> participants;
  for (const Ptr<BaseSprite>& sprite : registry->GetAllSprites()) {
    const Ptr<IAccelerateElapseTime> participant = sprite.As<IAccelerateElapseTime>();
    if (participant && TakesPart(sprite, excludedTypes)) participants.push_back(participant);
  }
  // Limited before the cast, because a count of seconds beyond the int range would not survive the
  // narrowing.
  ElapseTime(std::move(participants), static_cast<int>(std::min<int64_t>(elapseTime, std::numeric_limits<int>::max())));
}

void SpriteAccelerateElapseTime::ElapseTime(std::vector<Ptr<IAccelerateElapseTime>> accelerateList, int elapseTime) {
  // With 12 seconds the rounds pass 12, 7 and 2 as the time remaining and 5, 5 and 2 as the step;
  // the next subtraction gives -3 and ends the loop.
  for (int remaining = elapseTime; remaining > 0 && !accelerateList.empty(); remaining -= kSlice) {
    for (size_t i = accelerateList.size(); i-- > 0;) {
      Ptr<IAccelerateElapseTime>& entry = accelerateList[i];
      // The first argument is true in the first round only, and marks the beginning of the
      // catch-up.
      if (!entry->AccelerateElapseTime(remaining == elapseTime, remaining, std::min(remaining, kSlice)))
        entry = nullptr;
    }
    // Finished entries are only emptied during the walk and erased after it, so the indices hold
    // while participants run and the rest keep their order.
    std::erase_if(accelerateList, [](const Ptr<IAccelerateElapseTime>& entry) { return !entry; });
  }
}

}  // namespace fern
