#pragma once

#include <string>
#include <vector>

#include "progression/level_reward_item_data.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_model.h"

namespace fern {

struct TryDropData;
class UITimeLevelRewardView;

// Opens the reward screen of a won time-limited level.
class UITimeLevelRewardModel : public UIModel {
 public:
  std::string levelId;
  int levelStar = 0;
  int useTime = 0;
};

// The free reward of the stars won, rolled on the open map, and what doubling it costs.
class UITimeLevelRewardViewPresenter : public UIPresenter<UITimeLevelRewardView> {
 public:
  void RequestData() override;
  // Pays for the doubled copy; false when it was not paid.
  bool OnDoubleRewardClick() const;
  void OnBtnDoneClick() const;
  void Release() { entries.clear(); }

  std::string CurrentLevelId;
  int CurrentLevelStar = 0;
  int CurentUseTime = 0;
  int Price() const { return _price; }
  const std::vector<Ptr<LevelRewardItemData>>& Entries() const { return entries; }

 private:
  void GetFreeReward(TryDropData answer);
  void GetDoublePrice();

  int _price = -1;
  std::vector<Ptr<LevelRewardItemData>> entries;
};

// Hands out a won time-limited level's free reward, shown twice: in colour, mailed home at once, and grey, mailed
// when the player pays to double it.
class UITimeLevelRewardView : public UIBaseView {
 public:
  void ShowData(const Ptr<IUIModel>& args) override;
  void SetDoublePrice(int price) const;
  void RefreshLocalization() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  void SetItemData(const std::vector<Ptr<LevelRewardItemData>>& entries);
  void OnDoubleRewardClick();
  void Mail(size_t index) const;

  Ptr<UITimeLevelRewardViewPresenter> m_presenter;
  std::vector<Ref<Node>> m_rewardItemList;
  std::string m_mailBundleID;
  bool doubled = false;
};

}  // namespace fern
