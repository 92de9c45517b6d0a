/*
 * Plays the pets' actions in rounds, kind by kind, driven by two countdowns in Update. The kind
 * timer runs only between kinds; once it ends, EnterPetLoop hands over to the pet timer, which
 * plays one pet per tick until the kind is through. Rebuild collects the pets from the map anew
 * when the last kind has been played, so pets that arrive during a round wait for the next.
 */
#include "heroes/pets/ai_pet_animation.h"

#include <algorithm>

#include "config/base_config.h"
#include "config/table_row.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "merge/normal_article.h"
#include "merge/normal_article_table_data.h"
#include "platform/app/clock.h"
#include "platform/app/random.h"
#include "sprites/handles/handle_proxy.h"
#include "sprites/sprite_proxy.h"

namespace fern {

namespace {

constexpr int kPauseRow = 435;
constexpr int kKindRow = 436;
constexpr char kHandle[] = "PetSequenceAnimation";

}  // namespace

AIPetAnimation::AIPetAnimation() {
  // Runs while the intervals are still 0, so both timers start at 0 and the first Update looks for
  // pets without waiting.
  ResetTime();
  isPetLoop = false;
  config_interval_min = BaseConfig(kPauseRow).Float("Parameter1", 0);
  config_interval_max = BaseConfig(kPauseRow).Float("Parameter2", 0);
  config_interval_kind = BaseConfig(kKindRow).Float("Parameter1", 0);
}

void AIPetAnimation::Destroy() { pets.clear(); }

void AIPetAnimation::ResetTime() {
  kindTime = config_interval_kind;
  random_interval = RandomConfig();
  petTime = random_interval;
}

// The upper bound is raised to the lower one when it is smaller: 3 and 1 draw from 3 to 3.
float AIPetAnimation::RandomConfig() const {
  return platform::Random::Range(config_interval_min, std::max(config_interval_min, config_interval_max));
}

// Each call also takes dt off the timer, so it may be asked only once per update; the same goes
// for CheckPetTrigger.
bool AIPetAnimation::CheckKindTrigger(float dt) { return (kindTime -= dt) <= 0; }
bool AIPetAnimation::CheckPetTrigger(float dt) { return (petTime -= dt) <= 0; }

void AIPetAnimation::EnterPetLoop() {
  petIndex = 0;
  random_interval = RandomConfig();
  petTime = random_interval;
  isPetLoop = true;
}

void AIPetAnimation::ExitPetLoop() {
  petIndex = 0;
  isPetLoop = false;
}

bool AIPetAnimation::IsPet(const NormalArticle& article) { return article.TableData().Pet; }

void AIPetAnimation::Update(float dt) {
  if (isPetLoop) {
    if (!CheckPetTrigger(dt)) return;
    // The pause was drawn once in EnterPetLoop and is used again for each pet of this kind.
    petTime = random_interval;
    // With three pets, the first three ticks play them and the fourth leaves the loop.
    if (petIndex < int(pets[kindIndex].size())) {
      PlayAnimation();
      ++petIndex;
    } else {
      ExitPetLoop();
    }
    return;
  }
  if (!CheckKindTrigger(dt)) return;
  // Restarted before the search, so a map without pets is searched again only after the full kind
  // interval.
  ResetTime();
  int next = kindIndex + 1;
  // The cast makes an empty list give -1, so the very first pass rebuilds too. With two kinds,
  // index 0 moves on to 1, and index 1 rebuilds and starts again at 0.
  if (kindIndex >= int(pets.size()) - 1) {
    if (!Rebuild()) return;
    next = 0;
  }
  kindIndex = next;
  EnterPetLoop();
}

// The kinds in the order their ids are first met on the map, each with its pets in the registry's order.
bool AIPetAnimation::Rebuild() {
  pets.clear();
  const GameServer& server = GameServer::GetInstance();
  if (!server.spriteProxy) return false;
  // Keeps the order of first meeting, which the map would lose by sorting its keys: ids 30, 12, 30
  // give 30 and then 12.
  std::vector<int> order;
  std::map<int, std::vector<int>> cachePets;
  for (const Ptr<NormalArticle>& article : server.spriteProxy->GetAllNormalArticle()) {
    if (!IsPet(*article)) continue;
    // Without a handle proxy no pet qualifies, and Rebuild returns false with an empty list.
    if (!server.handleProxy ||
        !server.handleProxy->IsSpriteValidHandle(article->SpriteID(), article->SpriteType(), kHandle)) {
      continue;
    }
    const int id = article->TableData().ArticleID;
    if (!cachePets.contains(id)) order.push_back(id);
    cachePets[id].push_back(article->SpriteID());
  }
  for (int id : order) pets.push_back(std::move(cachePets[id]));
  return !pets.empty();
}

void AIPetAnimation::PlayAnimation() {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  const Ptr<NormalArticle> pet = sprites ? sprites->GetSprite<NormalArticle>(pets[kindIndex][petIndex]) : nullptr;
  // Only ids are kept between rounds, so a pet may have left the map by its turn; its tick then
  // passes without an action.
  if (!pet) return;
  pet->DoAnimation(TableRow("table_article", pet->TableData().ArticleID).Text("SpineAction1"));
  preTime = platform::Clock::RealTimeSinceStartup();
}

}  // namespace fern
