#pragma once

#include <string>
#include <vector>

#include "base/enums.h"
#include "base/geometry.h"

namespace fern {

enum class MapEventType { Monster, GoneWithWind };
FERN_ENUM_NAMES(MapEventType, Monster, GoneWithWind)

enum class MapEventManifestation { Manifest1, Manifest2 };
FERN_ENUM_NAMES(MapEventManifestation, Manifest1, Manifest2)

enum class MapEventDropType { Drop, Ad };
FERN_ENUM_NAMES(MapEventDropType, Drop, Ad)

// How a flotage's path is given: in world points, in viewport points, or across a line on the map.
enum class CoordinateSystem { World, Screen, MapLine };
FERN_ENUM_NAMES(CoordinateSystem, World, Screen, MapLine)

enum class PreconditionType { None = 0, HeroOpened = 1, ActivityOpened = 2, HeroLevel = 4 };
FERN_ENUM_NAMES(PreconditionType, None, HeroOpened, ActivityOpened, HeroLevel)

// Another way for a flotage to take once a plot is open.
struct LevelEventPath {
  int groupId = 0;
  float weight = 0;
  Vec3 start;
  Vec3 end;
};

// Something that happens on a map now and then: a monster turns up, or a flotage drifts across.
struct LevelEventData {
  MapEventType eventType = MapEventType::Monster;
  int eventId = 0;
  // The most living monsters of the kind, or the most times that a flotage comes (0 for no limit).
  int upperBounds = 0;
  Vec3 startPosition;

  // Seconds: a first wait, then active phases with pauses between them. A running time of 0 never ends.
  float minDelayTime = 0;
  float maxDelayTime = 0;
  float minSpawnTime = 0;
  float maxSpawnTime = 0;
  float runningTime = 0;
  float coolDownTime = 0;

  // A monster.
  int creatureId = 0;

  // A flotage: who gets it. The ranks stand between underscores; none means everybody.
  PreconditionType precondition = PreconditionType::None;
  int preconditionValue = 0;
  std::string userrank;

  // Its path.
  CoordinateSystem pathcs = CoordinateSystem::World;
  Vec3 endPosition;
  float mainPathWeight = 1;
  std::vector<LevelEventPath> extraPaths;
  float speed = 1;

  // For a path across a line: the line, the stretch of it on which paths start, and how far they run.
  Vec2 linePos1;
  Vec2 linePos2;
  float biasUp = 0;
  float biasDown = 0;
  float pointWidth = 1;
  float moveDistance = 0;

  // What it looks like and what it gives.
  MapEventManifestation manifest = MapEventManifestation::Manifest1;
  int articleId = 0;
  MapEventDropType dropType = MapEventDropType::Drop;
  int dropId = 0;
  int adId = 0;
};

}  // namespace fern
