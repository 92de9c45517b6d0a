#pragma once

#include "core/states/map_mode.h"

namespace fern {

class IHeroBuffController;
class LevelEntity;

// A level played for its goal and stars, normal or hidden. It runs the level's map, shows the level screen, and leaves
// for the new homeland, an activity level or logout when asked.
class GameLevel : public MapMode {
 public:
  GameLevel(int id, GameControl& owner);
  ~GameLevel() override;

  void Entry(GameControl& owner, const GameStateParameter& content) override;
  void Exit(GameControl& owner, const GameStateParameter& content) override;
  void Update(GameControl& owner) override;

  int LevelId() const { return levelId; }
  // Null while no map is open.
  const Ptr<LevelEntity>& Level() const { return levelEntity; }

  // Whether a level state can go to this level: only the new homeland and activity levels lie beyond a level.
  static bool CanLeaveFor(GameControl& owner, int levelId);

 protected:
  Routine Load() override;
  void OnLoaded() override;
  IGameInput* Played() const override;

  void OnLevelToLevel(int targetLevelId);

  Ptr<LevelEntity> levelEntity;
  Ptr<IHeroBuffController> heroBuffController;
  int levelId = 0;
};

}  // namespace fern
