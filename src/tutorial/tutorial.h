#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "core/bus/subscriptions.h"
#include "core/singleton.h"
#include "tutorial/trigger.h"
#include "tutorial/tutorial_step.h"

namespace fern {

class TutorialTrigger;
enum class SignalType;

// The guide engine. Features announce moments on MSG_TUTORIAL_TRIGGER; the first row of the trigger table that
// accepts one starts its tutorial, whose steps then show through UITutorialView, move the camera, lift sprites above
// the map's curtain or wait for the player to merge or tap. While one runs, popups wait, screens refuse to navigate and
// the map limits its gestures.
class Tutorial : public SingletonObject<Tutorial> {
 public:
  using Trigger = TutorialTriggerKind;

  struct OperSceneState {
    bool inOperScene = false;
    OperSceneType operSceneType = OperSceneType::None;
  };

  Tutorial();
  ~Tutorial() override;

  // Once, after the tables have loaded.
  void Init();
  // Each game state tells which screen the player is on.
  void ToTutorialScene(TriggerScene scene, int levelId);

  void OnTutorialTrigger(Trigger trigger, int param1, int param2);
  void BeginTutorial(TutorialTrigger* trigger);
  void ToNextStep(int stepId);
  void EndTutorial(bool success, const std::string& info);

  void OnHeroicInstanceLevelChanged(int lastLevel, int curLevel);
  // The talks that finished guides opened and that a closed game cut off before they were read: they join the map's
  // queue again, once a run, behind what the map has asked for as it loaded.
  void TellOwedStories();
  // The developer console's switch: no tutorial starts while it is on.
  void SkipTutorial(bool value) { skipTutorial = value; }
  void ChangeUser() override;

  bool InTutorial() const { return inTutorial; }
  bool InOperScene() const { return operSceneState.inOperScene; }
  OperSceneState CurOperSceneState() const { return operSceneState; }
  Trigger CurTrigger() const;
  // The id of the running tutorial; empty when none runs.
  std::string CurTriggerId() const;
  int LastItemSpriteId() const { return lastItemSpriteId; }

  // Writes its progress and failures to the log.
  static inline bool __DEBUG_LOG__ = false;

 private:
  void SaveCurTutorial();
  // Opens a guide's talk in the map's queue, owed until it has been read to its end.
  void TellStory(const std::string& firstLine);
  void ResetOperScene();
  bool CheckTriggerTime(const TutorialTrigger& trigger, int timeNow) const;
  void RecordTriggerTime(const TutorialTrigger& trigger, int timeNow);
  void CloseActivityUI();
  void SendToBI(const std::string& tutorialId);
  void ShowStep(ContentType kind);
  // Goes to the step's next one, or ends with success after the last.
  void GoOn(const TutorialStep& step);

  // Start handlers of the step kinds.
  void OnHandleClickArea();
  void OnHandleImageText();
  void OnHandleArrowItem();
  void OnHandleChangeLayer();
  void OnHandleWaitMerge();
  void OnHandleLightItem();
  void OnHandleWaitClick();
  void OnHandleRenovationItem();

  void OnTutorialWaitMerge();
  void OnTutorialWaitClick(int spriteId);
  bool WaitsOnAGoneSprite() const;
  void OnSpriteDead(int spriteId);
  void OnRenovationCastSignal(const std::string& storyName, SignalType signalType, const std::string& param1,
                              const std::string& param2, const std::string& param3);
  void SetOperScene(OperSceneType type);

  bool skipTutorial = false;
  std::vector<std::string> storiesOnTheirWay;  // the owed talks asked for in this run, by first line
  bool inTutorial = false;
  OperSceneState operSceneState;
  bool hasChangeLayer = false;
  Ptr<TutorialStep> curStep;
  TutorialTrigger* curTutorial = nullptr;
  int curLevelSceneId = -1;
  TriggerScene curScene = TriggerScene::OTHER;
  int lastItemSpriteId = -1;
  std::vector<std::unique_ptr<TutorialTrigger>> triggers;
  OrderedMap<std::string, int> triggerTime;
  OrderedMap<std::string, int> storyNameToIds;
  Subscriptions subscriptions;
};

}  // namespace fern
