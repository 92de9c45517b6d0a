#pragma once

#include <string>
#include <vector>

#include "merge/drops/drop_entity_data.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UIActivityModel;
class UIReplacementRewardModel;
class UIScoreRankRewardView;
class UIScoreRankGradingChangeView;
class UIScoreRankGradingView;
class UIPopReplacementRewardView;
class ScoreRankEntityData;

// One of the final place's goods.
class ScoreRankRewardItem : public Object {
 public:
  explicit ScoreRankRewardItem(const Ref<platform::Node>& node) : _tr(node) {}
  void Refresh(const DropEntityData& drop);
  void Destroy();

 private:
  Ref<platform::Node> _tr;
};

class UIScoreRankRewardPresenter : public UIPresenter<UIScoreRankRewardView> {
 public:
  void RequestData() override;
};

// The goods of the final place, handed over as soon as the window shows; closing it shows the grading it earned.
class UIScoreRankRewardView : public UIBaseView {
 public:
  void RefreshReward(const std::vector<DropEntityData>& drops);
  const Ptr<UIActivityModel>& Model() const { return _uIActivityModel; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  void DestroyItem();

  Ptr<UIScoreRankRewardPresenter> presenter;
  Ref<platform::Node> _itemTr;
  std::vector<Ptr<ScoreRankRewardItem>> _itemList;
  Ptr<UIActivityModel> _uIActivityModel;
};

class UIScoreRankGradingChangePresenter : public UIPresenter<UIScoreRankGradingChangeView> {
 public:
  void RequestData() override;
  static void BI(int rankChange, int score);

 private:
  const std::vector<std::string> _titleArr = {"段位文字key04", "段位文字key06", "段位文字key08"};
  const std::vector<std::string> _infoArr = {"段位文字key05", "段位文字key07", "段位文字key09"};
};

// Moves the grading as the final place earned, once per opening, and shows the new one.
class UIScoreRankGradingChangeView : public UIBaseView {
 public:
  void SetTitle(const std::string& key);
  void SetGradingInfo(const std::string& key);
  void SetGradingName(const std::string& key);
  void SetGradingIcon(const std::string& sprite);

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  Ptr<UIScoreRankGradingChangePresenter> presenter;
};

// One grading of the ladder.
class GradingItem : public Object {
 public:
  explicit GradingItem(const Ref<platform::Node>& tr) : _tr(tr) {}
  void Refresh(const std::string& rankName, const std::string& rankIcon, bool showArrow, bool self);
  const Ref<platform::Node>& Tr() const { return _tr; }

 private:
  Ref<platform::Node> _tr;
};

class UIScoreRankGradingPresenter : public UIPresenter<UIScoreRankGradingView> {
 public:
  ScoreRankEntityData* GetEntityData() const;
};

// Every grading from the lowest, the player's own marked.
class UIScoreRankGradingView : public UIBaseView {
 public:
  void Refresh() { RefreshGrading(); }
  void RefreshGrading();
  // 0 at the left end, 1 at the right.
  static float CalculateScrollPosition(int grading, int gradings);

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  Ptr<UIScoreRankGradingPresenter> presenter;
  Ref<platform::Node> _itemTr;
  std::vector<Ptr<GradingItem>> _itemList;
};

class UIPopReplacementRewardPresenter : public UIPresenter<UIPopReplacementRewardView> {
 public:
  void SetData(const Ptr<UIReplacementRewardModel>& model) { _uIReplacementRewardModel = model; }
  void RequestData() override;
  void Hide();

 private:
  void CreateItem();

  Ptr<UIReplacementRewardModel> _uIReplacementRewardModel;
  std::vector<Ref<platform::Node>> _itemList;
};

// What a ranking paid on the player's behalf; it only shows the goods, which were delivered already.
class UIPopReplacementRewardView : public UIBaseView {
 public:
  const Ref<platform::Node>& ItemParent() const { return _itemParent; }
  const Ref<platform::Node>& ItemTr() const { return _itemTr; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  void CloseOnClick();

  Ptr<UIPopReplacementRewardPresenter> presenter;
  Ref<platform::Node> _itemParent;
  Ref<platform::Node> _itemTr;
  Ptr<UIReplacementRewardModel> _model;
};

}  // namespace fern
