#pragma once

#include <vector>

#include "ai/functions/ai_function.h"
#include "ai/functions/ai_function_roles.h"

namespace fern {

class NormalArticle;

// A construction site that creatures build. While at least one bound creature has arrived, the saved build time runs
// down at the pace of those at work. When it has run out, or the player has paid to finish it, every creature is told
// and released, and the site owes the article of its row at its death.
class NABuildFunction : public IAIFunction, public IAIFunctionNABuild {
 public:
  struct Worker {
    int ID = 0;
    bool IsWorking = false;  // false while it walks there
  };

  FunctionResultType Build() override;
  bool IsDone() override;
  void Init(ISprite& sprite) override;
  void Interrupt() override;
  void OnDead() override { Interrupt(); }
  void BindCA(int id, DecisionReason reason) override;
  void ReadyCA(int id) override;
  void UnBindCA(int id) override;
  bool IsBinderNotLimit(bool justIncludeDoing) override;
  void TaskProgress(int normalArticleID, int characterSpriteID, const ProgressArgs& progressArgs,
                    FunctionResultType res) override;
  void OnUpdate(float dt) override;

  bool CanBeBuilt(bool includeDoing) const;
  // Paid for by the player through the building's widget.
  void CompleteRightNow(std::string);
  DecisionReason Reason() const { return dReason; }
  const std::vector<Worker>& Workers() const { return workers; }

 private:
  int GetWorkingCount() const;
  Worker* GetWorker(int id);
  float AdjustTime(float seconds) const;
  void UnbindAll();

  NormalArticle* owner = nullptr;
  std::vector<Worker> workers;
  bool isForceComplete = false;
  DecisionReason dReason{};
  bool HasDrop = false;
};

}  // namespace fern
