#pragma once

#include "assets/version/upgrade.h"
#include "core/states/game_state.h"

namespace fern {

// The first state: asks the version service whether this client may run. Without an answer the game starts as it is.
class GameAwake : public GameState {
 public:
  GameAwake(int id, GameControl& owner);

  void Entry(GameControl& owner, const GameStateParameter& content) override;
  void BindStateTransiform() override;

 private:
  void OnUpgradeResponse(ConnectStage stage, const Ptr<UpgradeResponse>& response, UpgradeType type);
  void OnTransitionToGameInitAsset();

  bool toGameInitAsset = false;
};

}  // namespace fern
