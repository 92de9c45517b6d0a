#pragma once

#include "merge/normal_article_table_data.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_element.h"
#include "ui/core/ui_item_list.h"

namespace fern {

class UIManager;
class UITimeLimitPopUpModel;
class UITimeLimitPresenter;

// One advert of those that a lock needs: lit once watched.
class UITimeLimitItemView : public UIElement {
 public:
  using UIElement::UIElement;
  void SetLit(bool lit) const;
};

// Unlocks a big bubble or a balloon by adverts: what it holds, the adverts watched so far, the time that the bubble
// still has, and the button that plays the next advert. The game runs on meanwhile.
class UITimeLimitPopUpView : public UIBaseView {
 public:
  void RefreshLocalization() override;
  void ShowMarks(int total, int lit);
  void ShowCountdown(bool shown, int secondsLeft, int totalSeconds);

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Ptr<UITimeLimitPresenter> m_presenter;
  UIItemList<UITimeLimitItemView> itemViewList;
};

class UITimeLimitPresenter : public UIPresenter<UITimeLimitPopUpView> {
 public:
  void SetModel(const Ptr<UITimeLimitPopUpModel>& model);
  void RequestData() override;
  void ShowVideoButton();
  void OnClickVideoBtn();
  void OnPanelHide();
  int AdID() { return ReadAdID(); }

 private:
  int ReadAdID();
  void BubbleBigInfoFunc(int spriteId, int tableId, NormalArticleTableData::CostType cost, int price, int secondsLeft,
                         int totalSeconds);
  void AdLoadedFunc(int adId);
  void OnAdPlayed(int adId, bool watched);

  Ptr<UITimeLimitPopUpModel> m_model;
  int m_AdID = -1;
};

void RegisterBubbleBigViews(UIManager& views);

}  // namespace fern
