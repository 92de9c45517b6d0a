#include "tutorial/tutorial_trigger.h"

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
  const int completions = player && player->tutorialProxy ? player->tutorialProxy->GetCompletionCount(Id) : 0;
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
