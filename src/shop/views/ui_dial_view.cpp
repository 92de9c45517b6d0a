/*
 * Runs the stamina turntable window: it draws the prize wheel, picks a weighted prize on a tap,
 * grants it and turns the wheel to it. Opening the window makes the presenter read the prize table
 * and hand prizes and opening times to the view. A tap on Start checks the windows and the day's
 * allowance, books and saves the stamina, and then starts the tween. The wheel is therefore only a
 * show of a result already stored. The presenter's pending amount tells whether that result still
 * has to be animated, and both the end of the spin and the hiding of the window settle it.
 */
#include "shop/views/ui_dial_view.h"

#include <algorithm>

#include "ai/energy/worker_physical_control.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/base_config.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/bus/game_notifycation.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "core/messages.h"
#include "persistence/player.h"
#include "platform/app/random.h"
#include "platform/draw/camera.h"
#include "platform/motion/tweens.h"
#include "platform/scene/node.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "progression/messages.h"
#include "shop/grant_save.h"
#include "shop/worker_physical_shop_control.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ui_common_tools.h"
#include "ui/widgets/ui_image_size_helper.h"

namespace fern {
namespace {

constexpr char kWheel[] = "Panel/Dial/Wheel";
constexpr int kSlots = 8;
constexpr int kBulbs = 6;
// The base setting row that names the prize id of the very first spin.
constexpr int kFirstPrizeRow = 425;
constexpr int kDialArrowTutorial = 1013;
constexpr int64_t kWorkerStamina = 1015;
const Vec2 kIconBox{150, 150};

Player* CurrentPlayer() { return GameServer::GetInstance().player.Get(); }

// Null without a player or before its shop control exists, so callers test the result on each use.
WorkerPhysicalShopControl* Shop() {
  Player* player = CurrentPlayer();
  return player && player->workerPhysicalShopControl ? player->workerPhysicalShopControl.Get() : nullptr;
}

WorkerPhysicalControl* Energy() {
  Player* player = CurrentPlayer();
  return player && player->workerPhysicalControl ? player->workerPhysicalControl.Get() : nullptr;
}

std::string Slot(int slot) { return Format("{0}/Slot_{1}", kWheel, slot); }

}  // namespace

// The prize table.

void PhysicalTurntableData::Read() {
  // The flag is set before reading, so even an empty table is read a single time.
  if (read) return;
  read = true;
  for (const TableRow& row : TableRow::All("table_physical_turntable")) {
    PhysicalTurntableTableData prize{.id = TryParseInt(row.IdText()).value_or(0),
                                     .awardType = row.Int("CurrencyType", 0),
                                     .num = row.Int("Parameter", 0),
                                     .weight = row.Int("Weight", 0),
                                     .iconId = row.Int("Icon", 0)};
    // A repeated id keeps its first row and enters the id list once, so the list and the map stay
    // in step.
    if (!datas.TryAdd(prize.id, prize)) continue;
    ids.push_back(prize.id);
  }
}

// The window.

void UIDialView::OnCtor() { m_presenter = MakePresenter<UIDialPresenter>(); }

void UIDialView::OnLoaded() { OnClick("Panel/Dial/btn_Start", {m_presenter.Get(), &UIDialPresenter::OnBtnStartClick}); }

// The description names the daily allowance, or 0 while there is no player to ask.
void UIDialView::RefreshLocalization() {
  const WorkerPhysicalControl* energy = Energy();
  SetLocalized("Panel/text_Desc", "转盘描述文字101", energy ? energy->DefaultWorkerPhysicalByDial() : 0);
  SetLocalized("Panel/Times/text_Title", "转盘开启时间标题文字");
}

void UIDialView::OnOpen(const Ptr<IUIModel>&) {
  SetDefault();
  StartBigBuldTwinkle();
  StartSmallBuldTwinkle();
  const WorkerPhysicalControl* energy = Energy();
  Show("Panel/Dial/btn_Start/Arrow", energy && energy->IsTutorialArrow());
  m_presenter->RequestData();
}

// The presenter goes first, so a prize still pending is settled before its spin is killed.
// SetDefault then unlocks the buttons that the spin had locked, and the effects are cleared for
// the next opening.
void UIDialView::OnHide() {
  m_presenter->OnPanelHide();
  spin.Kill();
  SetDefault();
  StopEffects();
}

// Start, Close and the background are locked together, so the window cannot be closed by a tap on
// them while the wheel turns.
void UIDialView::SetButtonsClickable(bool clickable) {
  SetInteractable("Panel/Dial/btn_Start", clickable);
  SetInteractable("Panel/btn_Close", clickable);
  SetInteractable("BG", clickable);
}

// Ends the spinning state and restores the Start button. The wheel's angle is left alone, so the
// next spin sets out from where the wheel stands.
void UIDialView::SetDefault() {
  SetButtonsClickable(true);
  spinning = false;
  bulbTimer = 0;
  SetLocalized("Panel/Dial/btn_Start/Text", "按钮开始");
}

// Slots are filled by position in the list, while a spin stops at id - 1, so the table has to list
// ids 1, 2, 3 and so on in order for the wheel to stop at the right picture. Slots past the end of
// the list are hidden, and prizes past the eighth are not drawn.
void UIDialView::SetAwardInfo(const PhysicalTurntableData& table, const std::vector<int>& ids) {
  for (int slot = 0; slot < kSlots; ++slot) {
    const PhysicalTurntableTableData* prize =
        slot < static_cast<int>(ids.size()) ? table.GetTableData(ids[slot]) : nullptr;
    Show(Slot(slot), prize != nullptr);
    if (!prize) continue;
    UIImageSizeHelper::SetImageSize(prize->iconId, Get<platform::Image>(Slot(slot) + "/img_Icon"), Vec3(0, 75, 0),
                                    kIconBox, Child(Slot(slot) + "/trans_GraphicRoot"));
    SetText(Slot(slot) + "/text_Num", Format("x{0}", prize->num));
  }
}

// Status 1 shows a tick and 2 a cross. Status 0 shows neither and takes the other text colour. A
// window without a row in the layout is skipped.
void UIDialView::SetOpeningTime(const OrderedMap<int, int>& slots) {
  for (const auto& [slot, status] : slots) {
    const std::string row = Format("Panel/Times/Rows/Row_{0}", slot);
    if (!TryChild(row)) continue;
    Show(row + "/img_Tick", status == 1);
    Show(row + "/img_Cross", status == 2);
    Get<platform::Text>(row + "/text_Time")->SetColor(status != 0 ? color_0 : color_1);
  }
}

// Ten whole turns and on to the slot, unwrapped: the shortest way there would leave the wheel standing still when the
// prize sits where the last spin stopped, as the first spin's does.
void UIDialView::StartRotate(int slot, int count, const Action<>& callBack) {
  wonSlot = slot;
  // The wheel rests at slot * 360 / count past whole turns. With slot 2 of 8 the angle is -(360 -
  // 90 + 3600) = -3870, which looks the same as 90 degrees.
  const float angle =
      -(SBC_case - static_cast<float>(slot) / static_cast<float>(std::max(count, 1)) * SBC_case + turnsNum * SBC_case);
  spin.Kill();
  spin = platform::TweenLocalRotate(*Child(kWheel), Vec3(0, 0, angle), timer, platform::RotateMode::Unwrapped)
             .SetEase(platform::Ease::OutQuart)
             .OnComplete(Action<>::Unowned([self = Ref<UIDialView>(this), callBack] {
               // The view may be gone by the time the tween completes.
               if (!self) return;
               // SetDefault enables Start and resets its label, so it has to run before the two
               // lines that disable it and mark it as claimed.
               self->SetDefault();
               self->SetInteractable("Panel/Dial/btn_Start", false);
               self->SetLocalized("Panel/Dial/btn_Start/Text", "按钮已领取");
               self->Show("Panel/Glow");
               self->Show("Panel/Fireworks");
               if (self->wonSlot >= 0) self->Show(Slot(self->wonSlot) + "/vfx_UIDialView01");
               callBack();
             }));
}

// Bulbs change only during a spin, once at least 0.1 seconds have gathered. The timer restarts
// from zero, so a long frame causes one change and not several.
void UIDialView::Update(float deltaTime) {
  if (!spinning) return;
  bulbTimer += deltaTime;
  if (bulbTimer < intervalTimer) return;
  StartBigBuldTwinkle();
  StartSmallBuldTwinkle();
  bulbTimer = 0;
}

// Equal weights give every bulb the same chance. Both the lit and the unlit bulbs are written,
// which clears the previous pattern.
void UIDialView::LightBulbs(std::string_view set) {
  std::vector<WeightObj> bulbs;
  for (int bulb = 0; bulb < kBulbs; ++bulb) bulbs.push_back({bulb, 10});
  const int lit = platform::Random::Range(2, 5);
  std::vector<bool> on(kBulbs, false);
  for (const WeightObj& picked : RandomHelper::GetRandomList(bulbs, lit)) on[picked.ID] = true;
  for (int bulb = 0; bulb < kBulbs; ++bulb) Show(Format("Panel/Dial/{0}/Bulb_{1}/img_Bright", set, bulb), on[bulb]);
}

void UIDialView::StartBigBuldTwinkle() { LightBulbs("BigBulbs"); }
void UIDialView::StartSmallBuldTwinkle() { LightBulbs("SmallBulbs"); }

void UIDialView::StopEffects() {
  Hide("Panel/Glow");
  Hide("Panel/Fireworks");
  for (int slot = 0; slot < kSlots; ++slot) Hide(Slot(slot) + "/vfx_UIDialView01");
  wonSlot = -1;
}

// The slot is clamped, so -1, meaning no prize, gives the point of slot 0. Without a rect layout
// the node's own position stands in for the centre of its bounds.
Vec3 UIDialView::GetPos(int slot) const {
  const Ref<platform::Node> icon = Child(Slot(std::clamp(slot, 0, kSlots - 1)) + "/img_Icon");
  const platform::RectLayout* rect = platform::RectLayout::Of(*icon);
  const Vec2 world = rect ? rect->WorldBounds().Center() : Vec2(icon->Position());
  return UIManager::GetInstance().UICamera()->WorldToScreenPoint(Vec3(world, 0));
}

// The presenter.

UIDialPresenter::UIDialPresenter() : dic_id{{50, 1}, {100, 2}, {200, 4}, {150, 8}} {}

// The prizes are gathered on the first request and kept, while the opening times are asked for
// again at each opening.
void UIDialPresenter::RequestData() {
  if (weightObj.empty()) {
    tableData.Read();
    ids = tableData.GetIds();
    // Each id in the list was added along with its row, so the lookup finds one.
    for (int id : ids) weightObj.push_back({id, tableData.GetTableData(id)->weight});
  }
  View().SetAwardInfo(tableData, ids);
  if (const WorkerPhysicalShopControl* shop = Shop()) View().SetOpeningTime(shop->_DialOpeningTime());
}

void UIDialPresenter::OnBtnStartClick() {
  UIDialView& view = View();
  WorkerPhysicalShopControl* shop = Shop();
  WorkerPhysicalControl* energy = Energy();
  if (!shop || !energy || weightObj.empty() || view.Spinning()) return;
  const std::vector<WeightObj> drawn = RandomHelper::GetRandomList(weightObj, 1);
  int id = drawn.front().ID;
  // The first spin skips the window checks below, but not the check of the daily allowance.
  const bool first = !shop->_IsFirstPlayed();
  if (!first) {
    const bool a = energy->IsCanGetPhysicalByDial();
    const bool b = shop->_IsPlayed();
    // When IsCanGetPhysicalByDial is false, _IsCooling is not asked and only an earlier play
    // refuses the spin. When it is true, _IsCooling must also return true for the spin to go on.
    const bool c = a ? shop->_IsCooling() : true;
    if (!c || b) {
      UICommonTools::GetInstance().ShowCommonTips(Localize("转盘关闭系统飘字"));
      UIManager::GetInstance().Close(UIDefine::UIDialView);
      return;
    }
  }
  // With the day's allowance used up there is no prize to give: refused before anything is locked or marked.
  const int limit = energy->DefaultWorkerPhysicalByDial();
  const int today = energy->_TodayHaveAccessPhysicalForDial();
  if (limit - today <= 0) {
    UICommonTools::GetInstance().ShowCommonTips(Localize("转盘关闭系统飘字"));
    UIManager::GetInstance().Close(UIDefine::UIDialView);
    return;
  }
  if (first) {
    // The configured prize replaces the drawn one, and the tutorial arrow goes away for good with
    // this tap.
    id = BaseSetting(kFirstPrizeRow, id);
    energy->SetTutorialArrow(kDialArrowTutorial, false);
    view.Hide("Panel/Dial/btn_Start/Arrow");
    shop->FiretPlayDial();
  }
  const PhysicalTurntableTableData* prize = tableData.GetTableData(id);
  if (!prize) return;

  view.SetButtonsClickable(false);
  view.spinning = true;

  // The daily cap: the prize that fits what is left of the allowance, or the drawn one cut down to it.
  int stamina = prize->num;
  // With 100 left and a prize of 200, the map gives prize 2, and the wheel stops there. With 30
  // left and a prize of 50 the map has no entry, so the wheel keeps the drawn slot and 30 is
  // granted.
  if (today + stamina > limit) {
    if (const auto fits = dic_id.find(limit - today); fits != dic_id.end() && tableData.GetTableData(fits->second)) {
      id = fits->second;
      stamina = tableData.GetTableData(id)->num;
    } else {
      stamina = limit - today;
    }
  }
  num = stamina;
  // The amount is marked as unseen until DialPrizeShown is called, at the end of the spin or when
  // the window hides.
  energy->AddPhysicalByDial(num);
  shop->OnDialPlayed();
  shop->SetDialPrizeUnseen(num);
  // The stamina, the day's allowance used and the mark that the spin was played reach the disk together at the tap,
  // while the wheel turns: a kill before it stops neither takes the stamina back nor gives the spin again.
  SaveTablesNow({GameConstants::STORAGE_TABLE_WORKERPHYSICAL, GameConstants::STORAGE_TABLE_WORKERPHYSICALSHOP}, true);

  // Taken from the final id, after the cap may have changed it, so the wheel and the granted
  // amount agree. Prize 8 gives slot 7.
  index = id - 1;
  view.StartRotate(index, static_cast<int>(ids.size()), {this, &UIDialPresenter::OnSpinEnd});
  view.StartBigBuldTwinkle();
  view.StartSmallBuldTwinkle();
  WorkerPhysicalControl::SendBI(num, energy->IsCanGetPhysicalByDial() ? 0 : 1, -1, -1);
}

// Only the display is left to do here. A zero amount means there is nothing pending, and clearing
// it keeps OnPanelHide from playing the same prize again.
void UIDialPresenter::OnSpinEnd() {
  if (const WorkerPhysicalShopControl* shop = Shop()) View().SetOpeningTime(shop->_DialOpeningTime());
  if (num == 0) return;
  Notify(MSG_COIN_MODIFY_VALUE_ANIMATION, kWorkerStamina, num, View().GetPos(index), Action<float>());
  if (WorkerPhysicalControl* energy = Energy()) energy->PlayAddPhysicalAnimation();
  num = 0;
  if (WorkerPhysicalShopControl* shop = Shop()) shop->DialPrizeShown();
}

// A window closed before its spin ended still lets the currency bar hear of the stamina, which was added at the tap.
void UIDialPresenter::OnPanelHide() {
  if (num != 0) {
    if (WorkerPhysicalControl* energy = Energy()) energy->PlayAddPhysicalAnimation();
    if (WorkerPhysicalShopControl* shop = Shop()) shop->DialPrizeShown();
  }
  num = 0;
  index = -1;
}

}  // namespace fern
