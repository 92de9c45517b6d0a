#include <gmock/gmock.h>

#include "ai/monsters/monster_incident.h"
#include "map/asset/level_event_data.h"
#include "platform/app/clock.h"

namespace fern {
namespace {

using platform::Clock;

// A monster event that waits 5 s, spawns every 10 s for 25 s, and rests 30 s.
TEST(MonsterIncident, SpawnsOnItsRhythmAtItsPoint) {
  Clock::UseManual(1'800'000'000'000);
  Clock::BeginFrame();
  LevelEventData event;
  event.eventId = 7;
  event.creatureId = 982;
  event.upperBounds = 3;
  event.startPosition = Vec3(1.5f, -2, 0);
  event.minDelayTime = event.maxDelayTime = 5;
  event.minSpawnTime = event.maxSpawnTime = 10;
  event.runningTime = 25;
  event.coolDownTime = 30;

  Object owner;
  std::vector<float> spawnedAt;
  float second = 0;
  const auto first =
      Make<MonsterIncident>(event, Action<IncidentBase&>{&owner, [&](IncidentBase& fired) {
                                                           auto& monster = dynamic_cast<MonsterIncident&>(fired);
                                                           EXPECT_EQ(monster.CreatureId(), 982);
                                                           EXPECT_EQ(monster.Position(), Vec3(1.5f, -2, 0));
                                                           EXPECT_EQ(monster.UpperBounds(), 3);
                                                           spawnedAt.push_back(second);
                                                         }});
  for (int frame = 1; frame <= 320; ++frame) {
    second = static_cast<float>(frame) / 4;
    Clock::Advance(0.25);
    Clock::BeginFrame();
    first->Update();
  }
  // Twice in a phase of 25 s, at 10 and 20 s into it; the phase ends on the frame after 25 s and rests 30 s.
  EXPECT_THAT(spawnedAt, testing::ElementsAre(15, 25, 70.25f));
  EXPECT_EQ(first->eventId, 7);
  const auto second_incident = Make<MonsterIncident>(event, Action<IncidentBase&>{});
  EXPECT_EQ(second_incident->Id, first->Id + 1) << "every incident takes the next number";
}

}  // namespace
}  // namespace fern
