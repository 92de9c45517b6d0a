/*
 * Turns a level's monster event into a timer that hands the incident itself to the map's trigger.
 */
#include "ai/monsters/monster_incident.h"

#include "core/time/time_counter.h"
#include "map/asset/level_event_data.h"

namespace fern {

MonsterIncident::MonsterIncident(const LevelEventData& event, const Action<IncidentBase&>& trigger)
    : IncidentBase(event.eventId),
      creatureId(event.creatureId),
      position(event.startPosition),
      upperBounds(event.upperBounds),
      trigger(trigger) {
  // The timer calls back into this object through a bound method and moves on only when Update is
  // called.
  counter = Make<TimeCounter>(event.minSpawnTime, event.maxSpawnTime, event.minDelayTime, event.maxDelayTime,
                              event.runningTime, event.coolDownTime, Action<>{this, &MonsterIncident::OnTimeUp});
}

void MonsterIncident::Update() { counter->Update(); }

void MonsterIncident::OnTimeUp() { trigger(*this); }

}  // namespace fern
