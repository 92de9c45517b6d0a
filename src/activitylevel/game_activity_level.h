#pragma once

#include "core/bus/subscriptions.h"
#include "core/states/map_mode.h"

namespace fern {

class IHeroBuffController;
class LevelEntity;
class SummonerHeroController;
struct DropEntityData;

// The map of a running activity: it binds the activity's stamina, shows the level activity's main screen or the one of
// every other kind, turns the activity's score drops into its points, and hands the activity's shops their way in and
// out. The map keeps its state between visits until the activity closes.
class GameActivityLevel : public MapMode {
 public:
  GameActivityLevel(int id, GameControl& owner);
  ~GameActivityLevel() override;

  void Entry(GameControl& owner, const GameStateParameter& content) override;
  void Exit(GameControl& owner, const GameStateParameter& content) override;
  void Update(GameControl& owner) override;

  // Null while no map is open.
  const Ptr<LevelEntity>& Level() const { return levelEntity; }
  int LevelId() const { return levelId; }
  int ActivityId() const { return activityId; }

 protected:
  Routine Load() override;
  void OnLoaded() override;
  IGameInput* Played() const override;

 private:
  void OnLevelToLevel(int toLevel);
  void OnDropIllusory(const DropEntityData& drop);

  int levelId = -1;
  int activityId = -1;
  bool m_loadOver = false;
  Ptr<LevelEntity> levelEntity;
  Ptr<SummonerHeroController> summonerHeroController;
  Ptr<IHeroBuffController> heroBuffController;
  // Apart from the others, as it is the last to go on exit.
  Subscriptions drops;
};

}  // namespace fern
