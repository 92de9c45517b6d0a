#pragma once

#include <vector>

#include "illustration/views/ui_illustration_chain_items.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class RecycleScrollView;
class UIIllustrationView;
namespace platform {
class ParticleSystem;
}

// A tab of the book along the top.
class UIIllustrationTabItem : public UIElement {
 public:
  using ClickCB = Action<int, int>;

  void Init(int levelId, int tab, int index, const ClickCB& cb);
  void Refresh(const Ref<Node>& go, bool selected);
  void Hide();
  void RefreshLocalization() const;

  int LevelID = 0;
  int Tab = 0;
  int Index = 0;

 private:
  void SetSelected(bool selected) const;
  void SetRedNum() const;
  void OnClick();

  ClickCB clickCallBack;
};

// A sub-tab of the selected tab, down the left.
class UIIllustrationSubtabItem : public UIElement {
 public:
  using ClickCB = Action<int, int, int>;

  void Init(int levelId, int tab, int subtab, int index, const ClickCB& cb);
  void Refresh(const Ref<Node>& go, bool selected);
  void Hide();
  void Shake() const;

  int LevelID = 0;
  int Tab = 0;
  int Subtab = 0;
  int Index = 0;

 private:
  void SetSelected(bool selected) const;
  void SetImage() const;
  void SetRedNum() const;
  void OnClick();

  ClickCB clickCallBack;
};

// Chooses what the book shows: which tab, sub-tab and chain, and where to go on opening. Unlocks a tapped member and
// pays its reward.
class UIIllustrationPresenter : public UIPresenter<UIIllustrationView> {
 public:
  void RequestData();
  void ClearData();
  void CorrectLevelID();
  bool TryGetAimByChainID(int chainId, int& tabId, int& subtabId) const;
  void RequestTab();
  void RequestSubtab();
  void RequestChain();
  int GetTabIndex(int id) const;
  int GetSubtabIndex(int id) const;
  int GetChainIndex(int id) const;
  int GetCanUnlockTabIndex() const;
  int GetCanUnlockSubtabIndex() const;
  int GetCanUnlockChainIndex() const;
  int CurTabID() const { return TabIDs.at(CurTabIndex); }
  int CurSubtabID() const { return SubtabIDs.at(CurSubtabIndex); }

  void OnTabClick(int tabId, int tabIndex);
  void OnSubtabClick(int tabId, int subtabId, int subtabIndex);
  void OnChainItemClick(int chainId, int tableId, int index, Vec2 screen, UIIllustrationItem::Status status);

  int LevelID = 0;
  int CurTabIndex = 0;
  int CurSubtabIndex = 0;
  int EnterChainID = -1;
  int GoToChainIndex = 0;
  std::vector<int> TabIDs;
  std::vector<int> SubtabIDs;
  std::vector<int> ChainIDs;
};

// The collection book of the open map: tabs along the top, their sub-tabs down the left, and the chains of the
// chosen sub-tab with their members, any of which that waits can be unlocked for its reward.
class UIIllustrationView : public UIBaseView {
 public:
  void Refresh(bool resetTab, bool resetSubtab, bool resetChain);
  void Clear(bool tab, bool subtab, bool chain);
  void RefreshTab(int index);
  void RefreshSubtab(int index);
  void RefreshChain(int index);
  void TabGoToItem(int index);
  void SubtabGoToItem(int index);
  void ChainGoToItem(int index);
  void ScrollUpSubView();
  void ScrollUpChainView();
  void PlayEffect(Vec2 screen);
  void ShakeSubtabItem(int index);

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  void RefreshTabs(bool reset);
  void RefreshSubtabs(bool reset);
  void RefreshChains(bool reset);
  void RefreshTabItem(Ref<Node> go, int index);
  void RefreshSubtabItem(Ref<Node> go, int index);
  void RefreshChainItem(Ref<Node> go, int index);
  void HideTabItem(int index);
  void HideSubtabItem(int index);
  void HideChainItem(int index);
  void ChainItemInfo(int index, Vec2& size, std::string& type);
  Ptr<IUIIllustrationChainItem> GetChainItem(int chainId) const;
  void ScrollUpTabView();
  void AfterOpening();

  Ptr<UIIllustrationPresenter> presenter;
  Ref<RecycleScrollView> tabView;
  Ref<RecycleScrollView> subtabView;
  Ref<RecycleScrollView> chainView;
  float viewWidth = 0;
  std::vector<Ptr<UIIllustrationTabItem>> tabItems;
  std::vector<Ptr<UIIllustrationSubtabItem>> subtabItems;
  std::vector<Ptr<IUIIllustrationChainItem>> chainItems;
  Ref<platform::ParticleSystem> unlockEffect;
};

}  // namespace fern
