/*
 * Runs one drifting event: Update drives a TimeCounter, whose callback OnTimeup checks the event's
 * conditions and passes the incident to the trigger it was built with. SetFactor rescales that
 * counter from the factor table. The path is worked out separately, when a caller asks GetPath, so
 * a firing carries no position of its own.
 */
#include "specials/incidents/flotage_incident.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "activities/operational_activities.h"
#include "ads_analytics/ad_system.h"
#include "ads_analytics/bi_user_rank.h"
#include "base/format.h"
#include "base/text.h"
#include "core/game_server.h"
#include "core/score/score_system_control.h"
#include "core/time/time_counter.h"
#include "level/level_persistent_controller.h"
#include "persistence/player.h"
#include "persistence/player/general_game_proxy.h"
#include "platform/app/random.h"
#include "platform/draw/camera.h"
#include "specials/incidents/incident_factor_table.h"

namespace fern {
namespace {

// A zero vector stays zero here, since normalizing it would divide by its length of 0.
Vec2 Unit(Vec2 v) { return glm::length(v) > 0 ? glm::normalize(v) : Vec2(0); }

}  // namespace

// The factor table is held by reference and must outlive every later SetFactor call, while cfg is
// the incident's own copy of the event.
FlotageIncident::FlotageIncident(const LevelEventData& event, const Incident::IncidentFactorTable& factors,
                                 const Action<IncidentBase&>& trigger)
    : IncidentBase(event.eventId),
      pathcs(event.pathcs),
      startPosition(event.startPosition),
      endPostion(event.endPosition),
      speed(event.speed),
      manifestation(event.manifest),
      articleId(event.articleId),
      dropId(event.dropId),
      dropType(event.dropType),
      adId(event.adId),
      upperBounds(event.upperBounds),
      cfg(event),
      table(factors),
      trigger(trigger) {
  counter = Make<TimeCounter>(event.minSpawnTime, event.maxSpawnTime, event.minDelayTime, event.maxDelayTime,
                              event.runningTime, event.coolDownTime, Action<>{this, &FlotageIncident::OnTimeup});
}

void FlotageIncident::Update() { counter->Update(); }

void FlotageIncident::SetFactor(float share) {
  // The order is trigger, running, cool-down, as GetFactors returns them. The values replace the
  // previous ones, so repeated calls do not compound.
  const auto [triggerFactor, runningFactor, cooldownFactor] = table.GetFactors(cfg.eventId, share);
  counter->triggerFactor = triggerFactor;
  counter->runningFactor = runningFactor;
  counter->cooldownFactor = cooldownFactor;
}

// A firing that nobody may see now is lost; the rhythm goes on.
void FlotageIncident::OnTimeup() {
  if (dropType == MapEventDropType::Ad && AdSystem::GetInstance().AdIsReachUpperLimit(adId)) return;
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (cfg.precondition == PreconditionType::HeroOpened &&
      !(player && player->generalGameProxy->GetHeroicInstanceOpenedOrNot())) {
    return;
  }
  // The underscores on both sides keep rank 1 from matching inside "_12_". An empty userrank lets
  // every rank through.
  if (!cfg.userrank.empty() && !ContainsText(cfg.userrank, Format("_{0}_", BIUserRank::GetInstance().rank))) return;
  if (cfg.precondition == PreconditionType::ActivityOpened) {
    const Ptr<OperationalActivities>& activities = GameServer::GetInstance().operationalActivities;
    if (!activities || !activities->HasBuff(static_cast<ActivityBuffType>(cfg.preconditionValue))) return;
  }
  // The level itself is enough: with preconditionValue 5, level 5 fires and level 4 does not.
  // Without a player the condition fails.
  if (cfg.precondition == PreconditionType::HeroLevel &&
      !(player && player->scoreSystem->HeroicInstanceLevel() >= cfg.preconditionValue)) {
    return;
  }
  trigger(*this);
}

std::pair<Vec3, Vec3> FlotageIncident::GetPath(const LevelPersistentController& save) {
  if (pathcs == CoordinateSystem::MapLine) return GetMaplinePath();
  validPaths.clear();
  // Locked paths are left out of the total as well as the list, so their share of the chance
  // passes to the paths that remain.
  float total = cfg.mainPathWeight;
  for (const LevelEventPath& path : cfg.extraPaths) {
    if (!save.IsUnlocked(path.groupId)) continue;
    validPaths.push_back(path);
    total += path.weight;
  }
  float draw = platform::Random::Range(0.f, total);
  for (const LevelEventPath& path : validPaths) {
    // With a main weight of 5 and extra weights of 2 and 3, the total is 10. A draw of 1 takes the
    // first extra path; 4 becomes 2 after the first and takes the second; 7 runs past both and
    // falls through to the main path.
    if (draw < path.weight) return {path.start, path.end};
    draw -= path.weight;
  }
  return {startPosition, endPostion};
}

// Across a line of the map, starting somewhere along the stretch of it that the view looks at.
std::pair<Vec3, Vec3> FlotageIncident::GetMaplinePath() const {
  const Vec2 d = Unit(cfg.linePos2 - cfg.linePos1);
  const Ref<platform::Camera> camera = platform::Camera::Main();
  const Vec2 c = camera ? Vec2(camera->ViewportToWorldPoint(Vec3(0.5f, 0.5f, 0))) : Vec2(0);
  // The foot of the perpendicular from the view's centre to the line. For a line from (0,0) to
  // (10,0) and a centre at (4,3), p is (4,0) and n is (0,1), so the drift heads from the line
  // towards the centre.
  const Vec2 p = cfg.linePos1 + d * glm::dot(d, c - cfg.linePos1);
  const Vec2 n = Unit(c - p);
  // Whole slots only: a summed bias of 7 with a pointWidth of 2 gives 3. A width of 0 skips the
  // division and leaves k at 0.
  const int slots = cfg.pointWidth > 0 ? static_cast<int>(std::trunc((cfg.biasUp + cfg.biasDown) / cfg.pointWidth)) : 0;
  const int k = slots > 0 ? platform::Random::Range(0, slots) : 0;
  const Vec2 start = p + d * cfg.biasDown + d * (static_cast<float>(k) * cfg.pointWidth);
  const Vec2 end = start + n * cfg.moveDistance;
  return {Vec3(start, 0), Vec3(end, 0)};
}

}  // namespace fern

namespace fern {

std::array<float, 3> FlotageIncident::Factors() const {
  // Without a counter the factors are neutral.
  if (!counter) return {1, 1, 1};
  return {counter->triggerFactor, counter->runningFactor, counter->cooldownFactor};
}

}  // namespace fern
