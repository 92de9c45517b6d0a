/*
 * Declares the invitation list in three layers. The view holds the presenter, the presenter holds
 * the rows and points back at the view, and a row knows neither: it reports taps through two
 * actions that the presenter hands in. Row indices are what the layers pass between them.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class RecycleScrollView;
class SpineUIController;
class SummonHeroItemData;
class SummonerHeroController;
class UIActivitySummonHeroView;

// One row of the invitation list, bound to whichever pooled object shows it.
class SummonHeroItem : public Object {
 public:
  explicit SummonHeroItem(Ptr<SummonHeroItemData> row) : itemData(std::move(row)) {}

  void SetSelectCallBack(Action<int> select, Action<int> invite);
  void Refresh(const Ref<platform::Node>& go);
  void Hide();
  void SelfOnClick();
  void InviteOnClick();
  // Receives the answer to the MSG_LEVEL_CUR_LEVEL question that InviteOnClick asks.
  void LevelID(int levelId) { _levelId = levelId; }

  Ptr<SummonHeroItemData> itemData;

 private:
  Action<int> SelectCallBack;
  Action<int> InviteCallBack;
  int _levelId = -1;
  // The node now showing this row; null before the first Refresh and after Hide.
  Ref<platform::Node> go;
};

// Stands between the scroll view and the controller's data, and works out what the preview shows.
class UIActivitySummonHeroPresenter : public UIBasePresenter {
 public:
  void AttachView(UIBaseView& view) override;
  void DetachView(UIBaseView& view) override;
  void RequestData() override;

  void RefreshPropsItem(const Ref<platform::Node>& go, int index);
  int ItemsCount() const { return static_cast<int>(scrollItems.size()); }
  void HideItem(int index);
  void SelectCallBack(int index);
  void InviteCallBack(int index);
  void HeroPreview();
  void LoadSpine(const Ptr<SummonHeroItemData>& row);
  void CollectSpeed(const Ptr<SummonHeroItemData>& row);
  const Ptr<SummonerHeroController>& Controller() const { return summonerHeroController; }

 private:
  std::vector<Ptr<SummonHeroItem>> scrollItems;
  // Not owned. Null outside AttachView and DetachView, and also when the attached view is of
  // another type, so it is checked before use.
  UIActivitySummonHeroView* uiSummonHeroView = nullptr;
  Ptr<SummonerHeroController> summonerHeroController;
  Ptr<SpineUIController> spineUIController;
};

// The heroes that may join an activity level: the chosen one's figure and its score bonus, and for diamonds it comes
// onto the activity map.
class UIActivitySummonHeroView : public UIBaseView {
 public:
  void RefreshLocalization() override;
  // Fills the given node with the row, whereas the overload with just an index asks the scroll
  // view to do the redraw.
  void RefreshItem(const Ref<platform::Node>& go, int index);
  void HideItem(int index);
  void RefreshItem(int index);
  void SetScoreTest(const std::string& msg, const std::string& scoreIconAtlas, const std::string& scoreIcon);
  const Ref<platform::Node>& SpineParent() const { return _spineParent; }
  // Valid from OnLoaded on, which sets the pointer dereferenced here.
  RecycleScrollView& List() const { return *itemScrollView; }
  UIActivitySummonHeroPresenter& Presenter() const { return *presenter; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  Ptr<UIActivitySummonHeroPresenter> presenter;
  Ref<RecycleScrollView> itemScrollView;
  Ref<platform::Node> _spineParent;
};

}  // namespace fern
