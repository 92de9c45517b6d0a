#pragma once

#include <array>
#include <memory>
#include <optional>

#include "core/bus/subscriptions.h"
#include "packs/activity_shop_proxy.h"
#include "packs/activity_shop_rows.h"
#include "shop/pay_type.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_element.h"

namespace fern {

class UIMysteryJarView;

// One jar of the mystery jar window: the front with its points, two previews, its price or its free claim and the
// claim's count-down; the back with the awards it may hold and their chances. Taking a jar drops its article on the
// map.
class UIMysteryJarItemView : public Object {
 public:
  static constexpr const char* AniClipName = "UIMysteryJarViewFlip";

  void Init(const UIElement& go);
  void Refresh(const UIMysteryJarTableData& row);
  void RequestFreeCDStatus();
  void RefreshBuyBtn();
  void OnFreeCDCallback(int bagId, int seconds);
  void SetFreeCD(int seconds);
  void RefreshLocalization();
  void OnBuyBtnClick();
  void OnMsgBtnClick();
  void OnBackSideBtnClick();
  const std::optional<UIMysteryJarTableData>& Data() const { return m_data; }
  PayType CurrentPayType() const { return m_CurrentPayType; }

 private:
  void RefreshFrontSide();
  void RefreshBackSide();
  void RefreshRewardItem(std::string_view cell, int articleId) const;
  void RefreshMsgScrollView();
  void RefreshScoreIcon();
  void SendArticle();
  void WriteTheTake();
  void NotifyBI(float amount);

  UIElement m_go;
  std::optional<UIMysteryJarTableData> m_data;
  PayType m_CurrentPayType = PayType::FREE;
  bool m_alreadyInit = false;
  bool m_allowFlipPanel = true;
  std::string _lastIconName;
  Subscriptions subscriptions;
};

// The mystery jar shop of the current activity: four jars. It opens by itself once the player has spent the jars'
// show time in the activity level, counted over visits.
class UIMysteryJarPresenter : public UIPresenter<UIMysteryJarView> {
 public:
  static inline int ActivityID_MysteryJar = -1;

  void AttachView(UIBaseView& view) override;
  void DetachView(UIBaseView& view) override;
  void RequestData() override;
  bool MysteryJarShopIsOpen();
  UIMysteryJarData& Data() {
    data.Init();
    return data;
  }
  const std::array<Ptr<UIMysteryJarItemView>, 4>& Items() const { return m_itemViewArray; }

 private:
  void StartTheTimer(int activityId);
  void EndTheTimer();
  void ScheduleCallback(int count);
  void AAA(int activityId, bool start);
  void HandMysteryJarShopGoodsCB(int bagId, const Action<const MysteryJarBagData*>& callback);
  void InitItems();
  void RefreshItems();

  UIMysteryJarData data;
  std::array<Ptr<UIMysteryJarItemView>, 4> m_itemViewArray;
  bool m_specialMysteryJar = false;
  bool m_hasInitItems = false;
  int m_SchedulerID = -1;
  int m_Count = 0;
  int m_showTime = -1;
  MysteryJarBagData answer;
  Subscriptions listeners;
};

class UIMysteryJarView : public UIBaseView {
 public:
  std::optional<UIElement> GetItem(int index) const;
  const Ptr<UIMysteryJarPresenter>& Presenter() const { return m_presenter; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void RefreshLocalization() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  Ptr<UIMysteryJarPresenter> m_presenter;
};

}  // namespace fern
