#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "checkin_mail/check_in_control.h"
#include "core/time/scheduled_timer.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_element.h"
#include "ui/core/ui_model.h"

namespace fern {

class UICheckInPresenter;
class UIManager;

// Opened by the store rather than by the player.
class UICheckInModel : public UIModel {
 public:
  bool IsAutomatic = false;
};

// What the reward-choice popup offers, for today's day or for a missed one.
class CheckInSelectedModel : public UIModel {
 public:
  CheckInSelectedComeType cometype = CheckInSelectedComeType::NormalCheckIn;
  int dayId = 0;
  int dayNum = 0;
  int rewardNum = 1;  // how many to pick
  std::vector<CheckInItemMsgData> drops;
  int64_t curVersion = 0;
  int type = 0;  // the track
  int64_t curDayNum = 0;
};

// The make-up popup's price, for the days gathered in the store.
class CheckInMissingRewardModel : public UIModel {
 public:
  int priceType = 0;
  int price = 0;
  int64_t curVersion = 0;
  int type = 0;
};

// One day cell of a track.
class CheckInItem : public UIElement {
 public:
  CheckInItem(const Ref<platform::Node>& node, UICheckInPresenter& presenter);

  void SetData(const CheckInItemData& day, int todayDayNum, bool bought, int64_t version, int type);
  const CheckInItemData& Data() const { return m_data; }
  Vec3 GetPos() const;

 private:
  void SetIcon();
  void SetSatus(bool bought);
  void OnBtnClick();
  void OnBtnReceiveClick();
  void OnReceiveSuccess(bool success);
  void OnOpenBtnClick() const;

  CheckInItemData m_data;
  int m_todayDayNum = 0;
  int64_t m_versoin = 0;
  int m_checkinType = 0;
  // The first item as the cell shows it, once a drop has been rolled to find it.
  std::optional<CheckInItemMsgData> m_shown;
  UICheckInPresenter& presenter;
};

// The daily check-in's window: two tracks of 28 days, today's reward, its doubling advert, the paid track and the
// make-up of missed days. The store does the talking to the web service.
class UICheckInView : public UIBaseView {
 public:
  static constexpr int Count = 28;

  void RefreshLocalization() override;
  std::vector<Ptr<CheckInItem>>& Items(int type) { return type == CheckInControl::kTrackPaid ? payItems : freeItems; }
  Vec3 GetEndPos() const;
  UICheckInPresenter& Presenter() const { return *m_presenter; }
  // Of cell `index` of a track; -1 for today's.
  Vec3 GetStartPos(int type, int index) const;

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;
  void Update(float deltaTime) override;

 private:
  friend class UICheckInPresenter;

  Ptr<UICheckInModel> args;
  std::vector<Ptr<CheckInItem>> freeItems;
  std::vector<Ptr<CheckInItem>> payItems;
  Ptr<UICheckInPresenter> m_presenter;
};

class UICheckInPresenter : public UIPresenter<UICheckInView> {
 public:
  void RequestData() override;
  void Release();

  bool GetIsCanClick() const { return IsCanClick; }
  void SetCanClick(bool canClick) { IsCanClick = canClick; }
  // Refuses, with the tip, once the cycle has run out in the window.
  static bool RefuseRefreshed();

  // Buttons.
  void OnBtnRepairClick();
  void OnBtnReceiveClick();
  void OnBtnVideoClick();
  void OnBtnFreeClick();
  void OnBtnPayClick();
  void OnBtnGoBuyClick();
  void OnBtnBuyClick();
  void OnBtnCloseClick();

  void UpDataCheckMissing();
  // The replies of the two lists.
  void OnFreeList(GetCheckInListResultData list);
  void OnPayList(GetCheckInListResultData list);
  // A list that will not come this opening: the player is told so where the days would be.
  void OnListUnreachable();
  // Asks for both lists again, once something has changed the days behind the window's back: a claim that a restart
  // left open was settled, or the service refused a day or a make-up that the window still offered.
  void ListAgain();
  bool IsAutomatic = false;
  int todayDayNum = 0;
  int checkIntype = 0;

 private:
  CheckInControl& Store() const;
  const std::optional<CheckInItemData>& Today(int type) const { return type == 0 ? todayFreeData : todayPayData; }

  void RefreshItems(int type);
  void SetBtnShow(int type);
  void ShowTrack(int type);
  void AdIsShow();
  void IsShowBtnVideo(int adID);
  void SetBuyBtn();
  void SetCloudTipsShow();
  void StartCountdown();
  void OnCountdown(int left);
  void OnReceiveSuccess(bool success, int type, CheckInItemData today, bool doubled);
  void OnPaid(bool success, int price, int priceType, std::vector<CheckInItemData> paidList, int64_t version,
              int today);
  void OpenMissingRewardView();
  void ListMissing(int type);
  void OnMissingListed(std::optional<ShowCheckInMissingItemResultData> result, int type);
  void OpenMissingPopup();
  void OnSelecteMissingRewardComplete();
  void RefreshCheckInView(CheckInSelectedComeType comeType, int type);
  void TerminateCheckInMissing();

  int64_t version = 0;
  int payType = 0;
  int sumPrice = 0;
  bool isPaid = false;
  int buyType = 0;
  int buyPrice = 0;
  bool FreeCanRepair = false;
  bool PayCanRepair = false;
  int timeStamp = 0;
  ScheduledTimer countdown;
  bool IsCanClick = true;
  std::optional<CheckInItemData> todayFreeData;
  std::optional<CheckInItemData> todayPayData;
  std::vector<CheckInItemData> list_freeData;
  std::vector<CheckInItemData> list_payData;
  bool FreeIsSuccess = false;
  bool PayIsSuccess = false;
  bool missingAsked = false;  // the automatic make-up prompt of this opening has been asked for
  bool StartChinkInMissing = false;
  int missingType = 0;
  std::deque<CheckInRewardItemData> datas;
};

void RegisterCheckInMailViews(UIManager& views);

}  // namespace fern
