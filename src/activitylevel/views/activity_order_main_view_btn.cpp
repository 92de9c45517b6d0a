/*
 * Keeps a column of order buttons in step with the map. RequestData takes the spines from GetData,
 * clones the column's first child where a button is lacking, and hands each spine to a button
 * through SetData, which leads to Refresh. Messages subscribed in OnOpen either rebuild the column
 * or refresh matching buttons in place, until OnHide clears them. Set must have supplied the
 * column node first, since RequestData returns at once without it.
 */
#include "activitylevel/views/activity_order_main_view_btn.h"

#include <algorithm>

#include "activitylevel/activity_order_spine.h"
#include "activitylevel/messages.h"
#include "activitylevel/na_activity_order_conversion_function.h"
#include "base/format.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "merge/normal_article.h"
#include "persistence/player.h"
#include "persistence/player/statistic_proxy.h"
#include "platform/scene/node.h"
#include "sprites/messages.h"
#include "sprites/sprite_proxy.h"
#include "ui/widgets/ui_arrow_control.h"

namespace fern {
namespace {

// One bit of activityOrderConversion: OnClick sets it with |= so that the value's other bits stay
// as they are.
constexpr int kTappedBit = 1;

// Null while the player, its statistics or their data are absent; Refresh then starts the arrow as
// if nothing had been tapped.
StatisticsData* Statistics() {
  const Ptr<Player>& player = GameServer::GetInstance().player;
  return player && player->statistics ? player->statistics->data.Get() : nullptr;
}

int Living(int tableId) {
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  return sprites ? sprites->GetCount(tableId) : 0;
}

}  // namespace

ActivityOrderMainViewBtn::ActivityOrderMainViewBtn(const Ref<platform::Node>& tr) : element(tr) {
  element.OnClick("", {this, &ActivityOrderMainViewBtn::OnClick});
}

void ActivityOrderMainViewBtn::SetData(const Ptr<ActivityOrderSpine>& spine) {
  _activityOrderSpine = spine;
  Refresh();
}

// OnChange calls this on each button in turn, and the table id picks out the one concerned.
void ActivityOrderMainViewBtn::NeedRefresh(int tableId) {
  if (_activityOrderSpine && _activityOrderSpine->SpineTableId() == tableId) Refresh();
}

// Each article counts at most what is asked of it.
void ActivityOrderMainViewBtn::Refresh() {
  if (!_activityOrderSpine) return;
  element.SetItem("Mask/iconBG/icon", _activityOrderSpine->SpineTableId());
  int need = 0;
  int have = 0;
  for (const auto& [tableId, count] : _activityOrderSpine->GetOrderInput()._idAndCountList) {
    need += count;
    // An order for 3 and 2 with 5 and 1 on the map counts min(3, 5) + min(2, 1) = 4 of 5, so a
    // surplus of one article cannot cover a lack of another.
    have += std::min(count, Living(tableId));
  }
  element.Show("RedPoint", have >= need);
  element.SetText("text_count", Format("{0}/{1}", have, need));
  Show(true);
  if (have < need) return;
  const Ref<UIArrowControl> arrow = element.Child("OpenArrow")->GetComponent<UIArrowControl>();
  if (!arrow) return;
  const StatisticsData* statistics = Statistics();
  if (statistics && (statistics->activityOrderConversion & kTappedBit) != 0) {
    arrow->HideArrow();
  } else {
    arrow->StartTween();
  }
}

void ActivityOrderMainViewBtn::Show(bool value) {
  const Ref<platform::Node>& go = element.Root();
  // A node already in the wanted state is left alone, so the arrow is stopped only on a real
  // change from shown to hidden.
  if (!go || go->ActiveSelf() == value) return;
  go->SetActive(value);
  if (!value) {
    if (const Ref<UIArrowControl> arrow = element.Child("OpenArrow")->GetComponent<UIArrowControl>())
      arrow->HideArrow();
  }
}

void ActivityOrderMainViewBtn::OnClick() {
  if (!_activityOrderSpine) return;
  NAActivityOrderConversionFunction::OpenWindow(ActivityOrderOpenType::AddSprite, _activityOrderSpine->SpineTableId());
  // The bit is not kept per spine: after one tap, Refresh hides the arrow on other ready buttons
  // too.
  if (StatisticsData* statistics = Statistics()) statistics->activityOrderConversion |= kTappedBit;
  if (const Ref<UIArrowControl> arrow = element.Child("OpenArrow")->GetComponent<UIArrowControl>()) arrow->HideArrow();
}

// The column.

void ActivityOrderMainViewBtnController::Set(const Ref<platform::Node>& tr) {
  _tr = tr;
  // The first child is the pattern that RequestData clones. It stays in the column, switched off,
  // and is not itself a button.
  if (_tr && !_tr->Children().empty()) _tr->Children().front()->SetActive(false);
}

void ActivityOrderMainViewBtnController::OnOpen() {
  subscriptions.Add(MSG_SPRITE_ADDED, {this, &ActivityOrderMainViewBtnController::OnSpriteAdded});
  subscriptions.Add(MSG_SPINE_CONVERSION_CHANGE_ORDER, {this, &ActivityOrderMainViewBtnController::OnChange});
  subscriptions.Add(MSG_SPINE_CONVERSION_REFRESH, {this, &ActivityOrderMainViewBtnController::OnChange});
  RequestData();
}

void ActivityOrderMainViewBtnController::Update() {
  // OnHide does not reset _start, so this request is made once in the controller's life and later
  // openings rely on OnOpen. Until it has run, OnSpriteAdded ignores new sprites.
  if (_start) return;
  _start = true;
  RequestData();
}

void ActivityOrderMainViewBtnController::OnHide() {
  HideAllItem();
  subscriptions.Clear();
}

void ActivityOrderMainViewBtnController::HideAllItem() {
  for (const Ptr<ActivityOrderMainViewBtn>& item : _itemList) item->Show(false);
}

std::vector<Ptr<ActivityOrderSpine>> ActivityOrderMainViewBtnController::GetData() const {
  std::vector<Ptr<ActivityOrderSpine>> spines;
  const Ptr<SpriteProxy>& sprites = GameServer::GetInstance().spriteProxy;
  if (!sprites) return spines;
  for (const Ptr<ActivityOrderSpineActivity>& row :
       ActivityOrderGroupTable::GetInstance().GetOrderSpines(ActivityOrderSpine::ActivityId())) {
    for (const Ptr<NormalArticle>& article : sprites->GetSprites<NormalArticle>(row->SpineTableId())) {
      const auto function = article->GetFunction<NAActivityOrderConversionFunction>(
          GameConstants::ARTICLE_FUNCTION_ACTIVITY_ORDER_CONVERSION);
      if (function) spines.push_back(function->GetActivityOrderSpine());
      // The first article stands for its whole row, whether or not it carries the function, so a
      // character on the map twice still gets one button.
      break;
    }
  }
  // Ready orders come first, then lower table ids: a ready 205, a waiting 101 and a ready 103 end
  // up as 103, 205, 101.
  std::ranges::sort(spines, [](const Ptr<ActivityOrderSpine>& a, const Ptr<ActivityOrderSpine>& b) {
    const bool readyA = a->CheckOrder();
    const bool readyB = b->CheckOrder();
    if (readyA != readyB) return readyA;
    return a->SpineTableId() < b->SpineTableId();
  });
  return spines;
}

void ActivityOrderMainViewBtnController::RequestData() {
  if (!_tr || _tr->Children().empty()) return;
  // Hiding first covers a list that has shrunk: with five buttons and three spines, SetData shows
  // three again and two stay hidden for later reuse.
  HideAllItem();
  const std::vector<Ptr<ActivityOrderSpine>> spines = GetData();
  for (size_t i = 0; i < spines.size(); ++i) {
    if (i >= _itemList.size()) {
      const Ref<platform::Node> copy = _tr->Children().front()->Clone(_tr);
      _itemList.push_back(Make<ActivityOrderMainViewBtn>(copy));
    }
    _itemList[i]->SetData(spines[i]);
  }
}

// Asks whether the id is in the current activity's rows, not whether the column already has it, so
// a second copy of a character also causes a rebuild.
bool ActivityOrderMainViewBtnController::IsAddNewSpine(int tableId) const {
  const auto rows = ActivityOrderGroupTable::GetInstance().GetOrderSpines(ActivityOrderSpine::ActivityId());
  return std::ranges::any_of(rows, [tableId](const auto& row) { return row->SpineTableId() == tableId; });
}

void ActivityOrderMainViewBtnController::OnSpriteAdded(int, int tableId) {
  if (_start && IsAddNewSpine(tableId)) RequestData();
}

void ActivityOrderMainViewBtnController::OnChange(int, int tableId) {
  for (const Ptr<ActivityOrderMainViewBtn>& item : _itemList) item->NeedRefresh(tableId);
}

}  // namespace fern
