#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/util/fixed_random.h"
#include "progression/level_reward_item_data.h"
#include "progression/ui_box_data.h"
#include "progression/views/ui_level_reward_item.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_model.h"
#include "ui/overlays/ui_effect_fly.h"

namespace fern {

class BaseSprite;
struct TryDropData;
class UIRewardView;
enum class MonitorOperation;
class PlayAnimationByOrder;

// Opens the reward pick of a won level.
class UIRewardModel : public UIModel {
 public:
  UIRewardModel() = default;
  UIRewardModel(std::string level, int stars) : levelId(std::move(level)), levelStar(stars) {}

  std::string levelId;
  int levelStar = 0;
};

struct UIRewardDataModel {
  std::vector<Ptr<LevelRewardItemData>> levelRewardItemDatas;
};

// Gathers what a won level offers: its chest, the free goods of its stars, its fixed offer, and goods standing on its
// map, some free and some for diamonds.
class UIRewardPresenter : public UIPresenter<UIRewardView> {
 public:
  void AttachView(UIBaseView& view) override;
  void RequestData() override;
  void OnBtnDoneClick() const;
  void Release();

  const UIRewardDataModel& Model() const { return model; }
  bool PlayEffect() const { return playEffect; }

  std::string CurrentLevelId;
  int CurrentLevelStar = 0;

  // The kind of a sprite on the map for the offers: its "LevelAppear", or "-1" for one that is never offered.
  static std::string GetSpriteType(const BaseSprite& sprite);

 private:
  void JudgeIsHaveReward();
  void GetRandomRewardNum();
  void GetLevelBoxReward();
  void GetLevelStarFreeReward();
  void GetLevelFixedPayReward();
  void GetRandomReward();
  void GetRandomPayReward(const std::vector<Ptr<BaseSprite>>& rest);
  void AddDatas(int64_t dropItemType, int articleId, LevelRewardPayType payType, LevelRewardStute state, int count,
                int price);
  void GetFreeReward(TryDropData answer);
  void GetFixedReward(TryDropData answer);
  void AddPaidSprite(const BaseSprite& sprite, int award);

  bool playEffect = false;
  FixedRandom random;
  int minRandomNum = 0;
  int maxRandomNum = 0;
  int randomAwardNum = 0;
  int m_boxTypeId = -1;
  int m_zeroStarFreeAward = -1;
  int m_oneStarFreeAward = -1;
  int m_twoStarFreeAward = -1;
  int m_threeStarFreeAward = -1;
  int m_fixedRewardDropId = -1;
  UIRewardDataModel model;
  UIBoxData _data;
};

// The reward pick of a won level: a row of cards to take home, free or for diamonds. "Done" pays for the chosen ones
// and mails them home in one parcel.
class UIRewardView : public UIBaseView {
 public:
  void ShowData(const Ptr<IUIModel>& args) override;
  void RefreshLocalization() override;
  void OnBtnDoneClick();

  int SelectedCount() const { return selected.Count(); }
  int SumPrice() const { return m_SumPrice; }
  int SumDiamond() const { return m_SumDiamond; }
  // The cards in their order on screen.
  const std::vector<UILevelRewardItem*>& Items() const { return m_items; }
  const UILevelRewardViewScrollViewTools& Tools() const { return tools; }
  const UIEffectFly& EffectFly() const { return effectFly; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnOpenAnimationDone() override;
  void Update(float deltaTime) override;
  void OnHide() override;

 private:
  void SetDefault() const;
  void SetStar() const;
  void SetItemData(const std::vector<Ptr<LevelRewardItemData>>& entries);
  void SetNumShow() const;
  void StartEffect();
  bool JudgeDiamondEnough(int price) const;
  void SetDiamondShow(MonitorOperation operation, int price);
  void OnDiamondChanged(int64_t figure, int value);
  void BuyBtnCallBack(int index);
  void CancleBtnCallBack(int index, int firstIndex);
  int GetIndex(int firstIndex) const;
  void Order(int from, int to);
  void OnMoveEnd(int index);
  void SetOrderDefault();
  void SetRaycaster(bool clickable);
  void ShowDiamonds() const;

  UIEffectFly effectFly;
  Ptr<UIRewardPresenter> m_presenter;
  int m_rewardSumNum = 0;
  std::vector<std::unique_ptr<UILevelRewardItem>> pool;
  std::vector<Ref<Node>> m_objs;
  std::vector<UILevelRewardItem*> m_items;
  std::vector<UILevelRewardItem*> m_defaultItems;
  Ref<PlayAnimationByOrder> playAnimation;
  int m_SumPrice = 0;
  int m_SumDiamond = 0;
  int lastIndex = 0;
  UILevelRewardViewScrollViewTools tools;
  LevelRewardSelection selected;
  bool done = false;
};

}  // namespace fern
