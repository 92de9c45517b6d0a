#pragma once

#include <map>
#include <vector>

#include "base/color.h"
#include "base/ordered_map.h"
#include "core/util/random_helper.h"
#include "platform/motion/tween.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"

namespace fern {

// One prize of the stamina turntable: a row of table_physical_turntable. Every prize is worker stamina.
struct PhysicalTurntableTableData {
  int id = 0;  // its wheel slot is id - 1
  int awardType = 0;
  int num = 0;
  int weight = 0;
  int iconId = 0;
};

// table_physical_turntable, read once, in table order.
class PhysicalTurntableData {
 public:
  void Read();
  const PhysicalTurntableTableData* GetTableData(int id) const { return datas.Find(id); }
  const std::vector<int>& GetIds() const { return ids; }

 private:
  bool read = false;
  OrderedMap<int, PhysicalTurntableTableData> datas;
  std::vector<int> ids;
};

class UIDialPresenter;

// The stamina turntable: eight prizes on a wheel, a spin a window, and the day's four windows with their marks.
class UIDialView : public UIBaseView {
 public:
  static constexpr float turnsNum = 10.0f;
  static constexpr float timer = 5.0f;
  static constexpr float SBC_case = 360.0f;
  static constexpr float intervalTimer = 0.1f;
  static constexpr Color color_0{0.78f, 0.72f, 0.62f, 1};
  static constexpr Color color_1{1, 0.85f, 0.62f, 1};

  void RefreshLocalization() override;
  void Update(float deltaTime) override;

  void SetDefault();
  void SetAwardInfo(const PhysicalTurntableData& table, const std::vector<int>& ids);
  void SetOpeningTime(const OrderedMap<int, int>& slots);
  // Turns the wheel to slot i of n in five seconds, then marks the prize and calls back.
  void StartRotate(int slot, int count, const Action<>& callBack);
  void StartBigBuldTwinkle();
  void StartSmallBuldTwinkle();
  // The screen point of a slot's icon, where its stamina starts to fly.
  Vec3 GetPos(int slot) const;
  bool Spinning() const { return spinning; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;

 private:
  friend class UIDialPresenter;
  void SetButtonsClickable(bool clickable);
  void LightBulbs(std::string_view set);
  void StopEffects();

  Ptr<UIDialPresenter> m_presenter;
  bool spinning = false;
  float bulbTimer = 0;
  int wonSlot = -1;
  platform::Tween spin;
};

class UIDialPresenter : public UIPresenter<UIDialView> {
 public:
  UIDialPresenter();

  void RequestData();
  void OnBtnStartClick();
  void OnPanelHide();

 private:
  void OnSpinEnd();

  PhysicalTurntableData tableData;
  std::vector<int> ids;
  std::vector<WeightObj> weightObj;
  std::map<int, int> dic_id;  // remaining allowance of the day: the prize that fits it
  int num = 0;                // stamina of the pending prize
  int index = -1;             // its slot
};

}  // namespace fern
