#pragma once

#include <string>
#include <vector>

#include "base/delegate.h"
#include "merge/drops/drop_entity_data.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_element.h"
#include "ui/core/ui_item_list.h"

namespace fern {

class UIBeachRewardModel;
class UIBeachRewardPresenter;
class UIManager;

// One reward on offer: its picture, name and count, a look at what it is, and the advert button that chooses it.
class UIBeachRewardItem : public UIElement {
 public:
  explicit UIBeachRewardItem(const Ref<platform::Node>& node);

  void Refresh(const DropEntityData& reward, int index);
  void SetVideoButton(bool shown, const Action<int>& onChoose);
  // In the button's place while no advert can play: why, and when the next one comes. Empty hides it.
  void SayWhyNoAdvert(const std::string& text);

 private:
  void OnSearchBtnClick() const;
  void OnVideoBtnClick() const;

  DropEntityData m_data;
  int m_index = 0;
  Action<int> m_onVideoBtnClick;
};

// The rewards that an advert of a flotage offers, to pick one before the advert plays. It pauses the game.
class UIBeachRewardView : public UIBaseView {
 public:
  void RefreshLocalization() override;
  void RefreshRewardContent(const std::vector<DropEntityData>& rewards);
  UIItemList<UIBeachRewardItem>& Items() { return itemViewList; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  Ptr<UIBeachRewardPresenter> m_presenter;
  UIItemList<UIBeachRewardItem> itemViewList;  // kept across openings; those not needed are hidden
};

class UIBeachRewardPresenter : public UIPresenter<UIBeachRewardView> {
 public:
  void AttachView(UIBaseView& view) override;
  void SetModel(const Ptr<UIBeachRewardModel>& model);
  void OnClickVideoBtn(int index);
  void OnClose();

 private:
  bool Shows(int adId) const;  // while open, for its own advert
  void ShowAdverts();
  void SayWhyNoAdvert(int secondsLeft);

  Ptr<UIBeachRewardModel> m_model;
};

void RegisterSpecialViews(UIManager& views);

}  // namespace fern
