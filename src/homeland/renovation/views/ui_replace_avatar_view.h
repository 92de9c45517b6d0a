#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/routine.h"
#include "core/bus/subscriptions.h"
#include "shop/pay_type.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_element.h"

namespace fern {

class UIReplaceAvatarView;
enum class SignalType;

// What the chooser offers, listens for and sends: it opens from a story's avatar signal (the story waits) and from a
// long press on a furnishing whose look may change.
class UIReplaceAvatarPresenter : public UIPresenter<UIReplaceAvatarView> {
 public:
  void AttachView(UIBaseView& view) override;
  void DetachView(UIBaseView& view) override;

  int CurrentSelectIndex() const { return m_currentSelectIndex; }
  // An index outside the list is ignored; another entry than the current one is previewed.
  void SetCurrentSelectIndex(int index);
  void PreviewAvatar(int index) const;
  void CameraFocus() const;
  void OnClickConfirmBtn();
  void OnClickCancleBtn();
  void OnViewHide();
  bool CurrentInPlot = false;
  PayType CurrentPayType = PayType::FREE;
  int CurrentPrice = -1;
  int PuddleID = 0;
  int TaskID = 0;
  const std::vector<int>& ArticleAvatarIDs() const { return m_articleAvatarIDs; }

 private:
  void OnReceiveSignalCB(const std::string& storyName, SignalType type, const std::string& param1,
                         const std::string& param2, const std::string& param3);
  void OnReciveOpenViewMsg(int puddleID);
  bool AddScheduleArticles(std::string_view caller);

  int m_currentSelectIndex = -1;
  std::vector<int> m_articleAvatarIDs;
  Subscriptions subscriptions;
};

// One furnishing of the chooser: its picture in a frame of its quality, its name, and its price in this opening.
class UIReplaceAvatarItemView : public UIElement {
 public:
  static constexpr char TableName[] = "table_design_article";

  UIReplaceAvatarItemView(UIReplaceAvatarView& view, const Ref<Node>& item);
  void Refresh(int index, int renovationArticleID, bool inPlot);
  void SetToggleValue(bool value);
  void SetItemActive(bool active) const { root->SetActive(active); }
  int ArticleId() const { return m_renovationArticleID; }

 private:
  void GetTableData();
  void SetTokenIconAndPrice(PayType payType, int price) const;
  void OnToggleValueChanged(bool value);

  UIReplaceAvatarView* m_view;
  int m_index = 0;
  int m_renovationArticleID = 0;
  int m_imageUIShowID = 0;
  int m_frameLevel = 1;
  PayType m_currentPaytype = PayType::FREE;
  int m_currentPrice = 0;
  PayType m_payType_inPlot = PayType::FREE;
  int m_price_inPlot = 0;
  PayType m_payType_outPlot = PayType::FREE;
  int m_price_outPlot = 0;
  std::string m_nameKey;
};

// The avatar chooser: the furnishings that the schedule allows on one puddle, side by side; the chosen one is
// previewed on the puddle, paid for on confirm and placed there.
class UIReplaceAvatarView : public UIBaseView {
 public:
  void RefreshItemViews(const std::vector<int>& ids, bool inPlot);
  void SelectOneItem(int index, PayType payType, int price);
  const std::vector<std::unique_ptr<UIReplaceAvatarItemView>>& ItemViews() const { return m_itemViews; }
  UIReplaceAvatarPresenter& Presenter() const { return *m_presenter; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  Routine ShowOutOfPlot();

  Ptr<UIReplaceAvatarPresenter> m_presenter;
  std::vector<std::unique_ptr<UIReplaceAvatarItemView>> m_itemViews;
};

}  // namespace fern
