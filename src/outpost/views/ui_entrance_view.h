#pragma once

#include <vector>

#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class ActivityBundle;
class EntranceItem;
class UIEntranceView;

class UIEntrancePresenter : public UIPresenter<UIEntranceView> {
 public:
  void RequestData() override;
};

// The map chooser: a card for each home map (the new homeland 9998, the pets' island 9997, the home decoration 9996),
// then a card for each running activity that has a map of its own. Opened without a model by the world-map buttons of
// the home maps' main screens.
//
// The cards lie under "Panel/CardPanel/Scroll View/Viewport/Content": "FirstHomeCard", "SecondHomeCard",
// "HomeDecorationCard", and "ActivityCard", the hidden template of activity cards. The activities are the bundles of
// OperationalActivities: the chooser gives a card to each that has started and whose map (ActivityInfo::LevelId) is
// neither -1 nor the new homeland, in their order, and makes more activity cards as more of them run. A card's go
// asks the web service to record the entry, then travels to the activity's map.
class UIEntranceView : public UIBaseView {
 public:
  ~UIEntranceView() override;

  // The map the player is on: 9996 in the decoration mode, otherwise the open map's level; -1 without a map.
  static int CurrentLevelID();
  void RefreshHomeItem(int entryLevelId);
  void SetActivityItemMsg();
  void RefreshActivityItems(const std::vector<Ptr<ActivityBundle>>& activities, int entryLevelId);
  void SetItemsBtnInteractable(bool interactable);

  // For tests: the activities' cards as they stand.
  const std::vector<Ptr<EntranceItem>>& ActivityCards() const { return m_objActivityItems; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;
  void Update(float deltaTime) override;

 private:
  void PlaceRow();

  Ptr<UIEntrancePresenter> m_presenter;
  Ref<Node> m_tranParent;
  Ref<Node> m_objFirstHomeCard;
  Ref<Node> m_objSecondHomeCard;
  Ref<Node> m_objHomeDecorationCard;
  Ref<Node> m_objActivityCardProfab;
  Ptr<EntranceItem> m_itemFirstHomeCard;
  Ptr<EntranceItem> m_itemSecondHomeCard;
  Ptr<EntranceItem> m_itemHomeDecorationCard;
  std::vector<Ref<Node>> m_objActivityCards;
  std::vector<Ptr<EntranceItem>> m_objActivityItems;
};

class UIEntranceUnlockExplainView;

class UIEntranceUnlockExplainPresenter : public UIPresenter<UIEntranceUnlockExplainView> {
 public:
  void OnCloseBtnClick() const;
};

// Tells at which home level the pets' island or the home decoration opens; the enable button of its card opens it.
class UIEntranceUnlockExplainView : public UIBaseView {
 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  Ptr<UIEntranceUnlockExplainPresenter> m_presenter;
  bool m_decoration = false;  // the card that opened it is the home decoration's
};

}  // namespace fern
