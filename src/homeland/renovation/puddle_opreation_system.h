#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/bus/subscriptions.h"

namespace fern {

class RenovationRenderSprite;
class RnSpriteSequenceAniData;
enum class SignalType;

enum class PuddleOpreationEvent { BorningDone = 0, DyingDone = 1, PlayActDone = 2 };

// A placement that waits for a sprite to be born, to die or to finish an act.
struct PuddleOpreationStep {
  bool Check(int spriteId, PuddleOpreationEvent event) const { return spriteId == waitSprite && event == waitEvent; }

  int OpreationType = 0;
  int SpriteTableID = -1;
  int PuddleID = 0;
  std::optional<std::string> AniName;
  int waitSprite = -1;
  PuddleOpreationEvent waitEvent = PuddleOpreationEvent::BorningDone;
};

// Removes, adds (or replaces), hides and shows the furnishing of a puddle, with their animations: by the rows of
// table_design_control (as a schedule stage starts, and on a story's skin-change signal) and on the avatar chooser's
// choice. A replaced furnishing is made only once the old one has gone.
class PuddleOpreationSystem : public Object {
 public:
  enum OpreationType { Delete = 1, Add = 2, Hide = 3, Show = 4, PlayAct = 1000 };

  void AddListener();
  void RemoveListener() { subscriptions.Clear(); }
  // From the scene's events: a sprite has been born, destroyed, or has finished its act.
  void CheckStep(int spriteId, PuddleOpreationEvent event);
  const std::vector<PuddleOpreationStep>& Steps() const { return steps; }

  void OnOpreateByTable(int operationId);
  void StartToAddArticle(int puddle, int articleId, const std::string& leaving, const std::string& appearing);

 private:
  void OnAvatarConfirm(int puddle, int articleId, int taskId);
  void OnReceiveSignal(const std::string& storyName, SignalType type, const std::string& param1,
                       const std::string& param2, const std::string& param3);
  void Step_Delete(int puddle, const std::string& animation) const;
  void Step_PlayAct(int puddle, const std::string& animation);
  void StartToHideArticle(int puddle, const std::string& animation);
  void StartToShowArticle(int puddle, const std::string& animation);
  void AddNow(int puddle, int articleId, const std::string& appearing) const;
  void Run(const PuddleOpreationStep& step);

  std::vector<PuddleOpreationStep> steps;
  Subscriptions subscriptions;
};

// Shows the furnishing that the player is looking at in the avatar chooser, in place of the one that stands there.
class PuddlePreviewSystem : public Object {
 public:
  void AddListener();
  void RemoveListener();
  const Ptr<RenovationRenderSprite>& Preview() const { return preview; }

 private:
  void OnAvatarPreview(int puddle, int articleId, int taskId);
  void OnAvatarCancel(int puddle, int taskId);
  void OnAvatarConfirm(int puddle, int articleId, int taskId);
  void RemovePreview();

  Ptr<RenovationRenderSprite> preview;
  Subscriptions subscriptions;
};

}  // namespace fern
