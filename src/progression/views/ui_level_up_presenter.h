#pragma once

#include <vector>

#include "core/score/score_system_data.h"
#include "ui/core/ui_base_presenter.h"

namespace fern {

class UILevelUpModel;
class UILevelUpView;

// Grants the awards of the levels that the popup announces. The grant follows a second after opening, so that the
// currencies fly from the popup, whether or not it is still open.
class UILevelUpPresenter : public UIPresenter<UILevelUpView> {
 public:
  using Awards = std::vector<ScoreSystem_TableData::Award>;

  void SetModel(const Ptr<UILevelUpModel>& model);
  // The articles and creatures of all rows one by one, then each other type summed once, in order of appearance.
  static Awards SummaryData(const UILevelUpModel& model);
  // Grants at once whatever is still waiting for its second: quitting and logging out call this first.
  static void SendPendingAwards();
  // Whether the popup has announced this level of the home map and its awards still wait for their second. The level
  // is recorded as rewarded with its awards, so that a save in between keeps neither.
  static bool IsOwed(int homeLevelId, int level);

 private:
  Ptr<UILevelUpModel> m_model;
};

}  // namespace fern
