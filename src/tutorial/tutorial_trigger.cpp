#include "tutorial/tutorial_trigger.h"

#include <algorithm>
#include <string>

#include "config/table_row.h"
#include "core/game_server.h"
#include "persistence/player.h"
#include "tutorial/tutorial_help.h"
#include "tutorial/tutorial_proxy.h"

namespace fern {

bool TutorialTrigger::CheckCondition(TutorialTriggerKind trigger, int param1, int param2, TriggerScene scene,
                                     int levelId) const {
  if (!triggerCondition || !triggerCondition->CheckCondition(trigger, param1, param2)) return false;
  if (!sceneCondition->CheckCondition(scene, levelId)) return false;
  const Ptr<Player>& player = GameServer::GetInstance().player;
  if (!player || !player->tutorialProxy) return countCondition->CheckCondition(0);
  // Two related tutorials are completed together, so their counts agree; a save made before the two were related
  // counts only the one it had, and the other reads that count too, so that what was told is not told again.
  int completions = player->tutorialProxy->GetCompletionCount(Id);
  if (RelateId != -1) {
    completions = std::max(completions, player->tutorialProxy->GetCompletionCount(std::to_string(RelateId)));
  }
  return countCondition->CheckCondition(completions);
}

TutorialTriggerKind TutorialTrigger::Trigger() const {
  return triggerCondition ? triggerCondition->Trigger : TutorialTriggerKind::NONE;
}

std::unique_ptr<TutorialTrigger> CreateTutorialTrigger(const std::string& id) {
  const TableRow row(TutorialHelp::kTriggerTable, id);
  auto trigger = std::make_unique<TutorialTrigger>();
  trigger->Id = id;
  trigger->FirstStepId = row.Int("FirstStepId");
  trigger->RelateId = row.Int("RelateId");
  const int kind = row.Int("Trigger");
  trigger->Param1 = row.Int("Param1");
  trigger->Param2 = row.Int("Param2");
  const int scene = row.Int("TriggerScene");
  const int level = row.Int("TriggerLevel");
  const int count = row.Int("TriggerCount");
  trigger->CDTime = row.Int("CDTime");
  trigger->SaveImmediately = row.Int("SaveImmediately") == TutorialHelp::On;
  trigger->triggerCondition = MakeTriggerCondition(id, kind, trigger->Param1, trigger->Param2);
  trigger->sceneCondition = std::make_unique<SceneCondition>(level, scene);
  trigger->countCondition = std::make_unique<CountCondition>(count);
  return trigger;
}

}  // namespace fern
