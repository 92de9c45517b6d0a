#pragma once

#include <string>

#include "hud/core/hud_view_base.h"
#include "hud/parts/hud_lock.h"
#include "map/plots/unlock_plot_table_data.h"
#include "shop/pay_type.h"

namespace fern {

class GroupLogic;

// What a locked plot's widget shows, and what a tap on it does.
enum class UnlockPlotState {
  NONE,
  POPULATION,               // the population bar; a tap explains it, or offers the plot for a payment plot
  UNLOCK_BUTTON,            // a tap opens it
  UNLOCK_WITH_POPUP,        // a tap offers it for a price
  UNLOCK_WITH_OUTPOST,      // its outpost plan is passed; a tap opens it
  OUTPOST,                  // a tap tells of the hero and the plan
  NEED_UNLOCK_OTHER_GROUP,  // another plot must open first
  EMBED,                    // an inlay opens it
  DONE,
  PREVIEW,  // waits to be previewed: only the rows of what it needs show
  MAGIC,    // the magic bar
  HERO_GRADE,
  MAGIC_SATISFIED,  // a tap spends the magic and opens it
  ICE_SCORE,        // the ice bar; a tap explains ice
  PET_LEVEL,
  ARTICLE,
  PET_STICK,
  HABITAT,
  UNLOCK_WITH_MONEY,  // a price; a tap offers it
  CODE_CONTROL,
};

// The widget over a locked plot: it works out from the plot's row and the player's progress what opens the plot, shows
// that, and lets the player act on it.
class HUDUnlockPlot : public HUDViewBase {
 public:
  static constexpr std::string_view TemplateName = "HUD_UnlockPlot_new";

  explicit HUDUnlockPlot(GroupLogic& groups) : gl(&groups) {}

  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void OnClick(const Ref<Node>& go) override;

  UnlockPlotState State() const { return m_unlockPlotState; }
  const Ref<Node>& magic_btn_unlock() const { return magicButton; }
  bool PlayUnlockAnimation() const { return false; }

 private:
  void ReadUnlockCondition(int groupId, const std::string& tableId);
  void UpdateUnlockPlotState();
  bool JudgementPlotState(UnlockPlotConditionType condition, float value);
  void OnRefresh();
  void SetActiveRoots(std::initializer_list<std::string_view> shown) const;
  void RefreshOutPost();
  bool GetPreview() const;

  // Taps.
  void OnClick_Population();
  void OnClick_UnlockButton();
  void OnClick_UnlockWithPopUp();
  void OnClick_NeedUnlockOtherGroup();
  void OnClick_OutPost();
  void OnClick_Embed();
  void OnClick_IceButton();

  bool IsPayment() const { return m_plotGroupType == UnlockPlotTableData::PlotGroupType::PAYMENT; }
  ProgressArgs& Progress() const;

  GroupLogic* gl;
  HUDLock::Rows previewLocks;
  HUDLock::Rows unlockLocks;
  Ref<Node> magicButton;
  std::string heroIcon;  // the picture last put on the outpost badge

  UnlockPlotState m_unlockPlotState = UnlockPlotState::NONE;
  PayType m_costType = PayType::DIAMOND;
  float m_costValue = 0;
  UnlockPlotTableData::PlotGroupType m_plotGroupType = {};
  UnlockPlotTableData::Conditions m_unlockConditionDic;
  const UnlockPlotTableData* row = nullptr;
  int m_groupID = -1;
  int m_outPostPlanID = 0;
};

}  // namespace fern
