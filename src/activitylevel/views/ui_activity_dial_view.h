#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "activitylevel/activity_dial_control.h"
#include "core/util/random_helper.h"
#include "platform/motion/tween.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

class UIActivityDialView;

// The gold turntable's logic: the activity's prizes, the spin's price less the adverts watched, the spin itself and
// the grant of its prize.
class UIActivityDialPresenter : public UIPresenter<UIActivityDialView> {
 public:
  void RequestData() override;
  void RefreshStartBtn();
  void OnBtnStartClick();
  void OnBtnVideoClick();
  void Release();

  int Discount() const { return minusTimes * static_cast<int>(awardNum); }
  int Price() const { return price; }
  int AdId() const { return adId; }
  float AwardNum() const { return awardNum; }
  int MinusTimes() const { return minusTimes; }

 private:
  void Grant(const ActivityGoldTurntableTableData& prize, int slot);
  void IsShowBtnVideo(int adId);

  std::unique_ptr<ActivityGoleTurntable> tableData;
  std::vector<WeightObj> weightObj;
  std::vector<int> ids;
  int activityId = -1;
  int adId = -1;
  int price = 0;
  int minusTimes = 0;
  float awardNum = 0;
  std::optional<ActivityGoldTurntableTableData> data;
};

// The gold turntable: ten prizes round a wheel, the start button with the spin's price or why no spin can be made
// now, and an advert that lowers the price. A spin turns the wheel for five seconds with the bulbs twinkling.
class UIActivityDialView : public UIBaseView {
 public:
  void SetAwardInfo(int activityId, const std::vector<int>& ids, const ActivityGoleTurntable& table);
  void RefrshBtnMsg(int price, int discount);
  void CalculateAdVideoPanel();
  void StartRotate(int slot, int count, const Action<>& done);
  void StopAt(int slot, int count);
  // The bubble names what the stopped wheel gave.
  void ShowPrizeWon(const ActivityGoldTurntableTableData& prize);
  void SetDefault();
  void Twinkle();
  void UpDateTime();
  Vec3 SlotPosition(int slot, bool currency) const;
  Vec3 EndPosition() const;
  bool IsSpinning() const { return isStartRotate; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void Update(float deltaTime) override;
  void OnHide() override;

 private:
  void KeepPrizesUpright();

  Ptr<UIActivityDialPresenter> presenter;
  platform::Tween rotation;
  bool isStartRotate = false;
  bool IsCooling = false;
  float timerCount = 0;
};

}  // namespace fern
