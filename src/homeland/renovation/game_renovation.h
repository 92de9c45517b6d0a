#pragma once

#include "core/states/map_mode.h"

namespace fern {

class RenovationEntity;

// The decoration mode: one visit to the decorated room of level 9996, run by a fresh RenovationEntity. It loads the
// room in two updates, passes touches on once loaded, and leaves when a screen asks for another map: the new homeland,
// an activity level or the pets' island.
class GameRenovation : public MapMode {
 public:
  GameRenovation(int id, GameControl& owner);
  ~GameRenovation() override;

  void Entry(GameControl& owner, const GameStateParameter& content) override;
  void Exit(GameControl& owner, const GameStateParameter& content) override;
  bool LeadsTo(int levelId) const override;
  void Update(GameControl& owner) override;

  const Ptr<RenovationEntity>& Entity() const { return entity; }
  int LevelID() const { return levelID; }

 protected:
  Routine Load() override;
  void OnLoaded() override;
  IGameInput* Played() const override;

 private:
  void OnLevelToLevel(int levelId);

  int levelID = 0;
  Ptr<RenovationEntity> entity;
};

}  // namespace fern
