#pragma once

#include <vector>

#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_item_list.h"

namespace fern {

class NormalArticle;
class UIMiracleUpInfoView;
class UIMiracleLevelRewardView;
class UIMiracleUpInfoSpecificationModel;
class UIMiracleUpLevelView;
class UIModelMiracleUpInfo;
struct DropProbability;

// What the miracle screens read of a miracle: its star rule, its stars, and what a star row gives.
struct MiracleStars {
  // Empty when the sprite is no miracle on this map.
  static Ptr<NormalArticle> Find(int spriteId);
  explicit MiracleStars(const NormalArticle& miracle);

  int rule = 0;
  std::vector<int> rows;  // the rule's rows, the star level k at index k
  int level = 0;
  float remainderLevel = 0;
  int remainderEmpirical = 0;
};

// The most that the repositories of a preview can give: the sum of their largest counts.
class MiracleRewardGroupCount {
 public:
  static int Max(const DropProbability& probability, std::initializer_list<int> groupResp);
};

// A miracle has gained a star: its stars on an arc, filled up to where it stands now.
class UIMiracleUpLevelPresenter : public UIPresenter<UIMiracleUpLevelView> {
 public:
  void Show(const Ptr<UIModelMiracleUpInfo>& model);
};

class UIMiracleUpLevelView : public UIBaseView {
 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  friend class UIMiracleUpLevelPresenter;
  // Makes n stars, keeping those of the last opening when the count is the same.
  void MakeStars(int count);

  Ptr<UIMiracleUpLevelPresenter> presenter;
  Ref<platform::Node> levelParent;
  Ref<platform::Node> starTemplate;
  std::vector<Ref<platform::Node>> _starList;
};

// The same frame, which nothing fills: it only finds its miracle.
class UIMiracleCollectionView : public UIBaseView {
 protected:
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  Ptr<NormalArticle> na;
};

// A miracle that rests after its harvest: its stars and experience, what its present star gives, and the time until
// the next harvest, which diamonds end at once.
class UIMiracleUpInfoPresenter : public UIPresenter<UIMiracleUpInfoView> {
 public:
  void Show(const Ptr<UIModelMiracleUpInfo>& model);
  void Refresh();
  void OnBuy();
  void OnExpInfo();
  void OnAwardInfo();

 private:
  void OnRewards(const DropProbability& probability);

  Ptr<UIModelMiracleUpInfo> _uIModelMiracleUpInfo;
  Ptr<NormalArticle> na;
  double lastTime = 0;
  double lastPriceTime = -100;
};

class UIMiracleUpInfoView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void Update(float deltaTime) override;

 private:
  friend class UIMiracleUpInfoPresenter;
  Ptr<UIMiracleUpInfoPresenter> presenter;
  UIItemList<> group1;
  UIItemList<> group2;
};

// The block of one star on the level-reward screen: its stars, whether the wonder has reached it, and what it may give.
class MiracleLevelRewardGroup : public Object {
 public:
  MiracleLevelRewardGroup(int currentLevel, int id, const Ref<platform::Node>& block)
      : _currentLevel(currentLevel), _id(id), _tr(block) {}
  void Refresh();
  const Ref<platform::Node>& Node() const { return _tr; }

 private:
  void OnRewards(const DropProbability& probability);

  int _currentLevel;
  int _id;  // the star's row
  Ref<platform::Node> _tr;
  bool _lock = false;
  int _star = 0;
  UIItemList<> rewards;
};

// Every star of a wonder, with what it may give.
class UIMiracleLevelRewardPresenter : public UIPresenter<UIMiracleLevelRewardView> {
 public:
  void Show(const Ptr<UIModelMiracleUpInfo>& model);
  void Hide();
  void OnClose();

 private:
  Ptr<UIModelMiracleUpInfo> model;
  std::vector<Ptr<MiracleLevelRewardGroup>> _groupList;
};

class UIMiracleLevelRewardView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override { presenter->Hide(); }

 private:
  friend class UIMiracleLevelRewardPresenter;
  Ptr<UIMiracleLevelRewardPresenter> presenter;
  UIItemList<> blocks;
};

// How a wonder is raised: the pieces of its chain, each with the experience it gives, and the stars reached.
class UIMiracleUpInfoSpecificationView : public UIBaseView {
 public:
  void RefreshLocalization() override;

 protected:
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override { model = nullptr; }

 private:
  void Redraw();
  void OnClose();

  Ptr<UIMiracleUpInfoSpecificationModel> model;
  UIItemList<> scrollItems;
};

}  // namespace fern
