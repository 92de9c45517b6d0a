/*
 * Draws an order board with a row of wanted articles, and a mine's count-down. The board keeps a
 * growing pool of item widgets: a refresh hides them all, then fills, shows and places as many as
 * the model lists, and fits background, tap area and title to that number. A tap is routed by the
 * board type in int_2, with int_1 passed along. The count-down switches between a running clock
 * and a description.
 */
#include "newhome/views/hud_order_marks_heroic.h"

#include <cmath>

#include "activities/messages.h"
#include "activitylevel/hud_activity_order_conversion_item.h"
#include "core/time/time_helper.h"
#include "hud/core/hud_model.h"
#include "hud/messages.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/input/collider.h"
#include "platform/scene/node.h"
#include "platform/text/world_text.h"

namespace fern {

// HUD_MultiIconMark_Heroic: the board.

float HUD_MultiIconMark_Heroic::Position(int totalCount, int index) {
  // Centres the row on 0: three items stand at -1.06, 0 and 1.06, two at -0.53 and 0.53.
  return (static_cast<float>(index) - static_cast<float>(totalCount - 1) * 0.5f) * 1.06f;
}

float HUD_MultiIconMark_Heroic::BGWidth(int totalCount) {
  // One item gives 1.28, and each further one adds 1.16.
  return 0.32f + static_cast<float>(totalCount) * 0.96f + static_cast<float>(totalCount - 1) * 0.2f;
}

float HUD_MultiIconMark_Heroic::TitleWidth(int totalCount) { return static_cast<float>(totalCount - 1) + 1.3f; }

void HUD_MultiIconMark_Heroic::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  RefreshItems();
}

void HUD_MultiIconMark_Heroic::RefreshItems() {
  const Ptr<HUDModel> model = HudModel();
  // Hiding comes first, so items left from a longer list do not linger and a missing model leaves
  // an empty row.
  HideItems();
  if (!model) return;
  const int count = static_cast<int>(model->list_1.size());
  const Ref<Node> content = TryChild("Content");
  const Ref<Node> original = TryChild("Content/Item");
  // A miner's board counts what its window counts, so that its tick means that Hand over takes the articles; an
  // exchange character's board counts every article of the kind, as its own window and check do.
  const auto counted = static_cast<MultiIconMark_Type>(model->int_2) == MultiIconMark_Type::NewOrderMan
                           ? HudActivityOrderConversionItem::Held::Free
                           : HudActivityOrderConversionItem::Held::Registered;
  for (int i = 0; i < count; ++i) {
    // The pool grows by one at most in each pass, which is enough because i rises by one and items
    // are never removed.
    if (i >= static_cast<int>(_itemList.size())) {
      // Without the content node or the template the entry has a null node, yet it still takes its
      // place, so indexes in the pool and the list stay equal.
      Item made{Make<HudActivityOrderConversionItem>(), nullptr};
      if (content && original) {
        made.go = original->Clone(content);
        made.go->SetLocalScale(Vec3(1));
        made.go->SetAsLastSibling();
      }
      made.item->Set(made.go);
      _itemList.push_back(made);
    }
    // Taken after the push_back, which may move the vector's elements and would leave an earlier
    // reference dangling.
    const Item& item = _itemList[static_cast<size_t>(i)];
    item.item->Refresh(model->list_1[static_cast<size_t>(i)].first, model->list_1[static_cast<size_t>(i)].second,
                       counted);
    item.item->Show(true);
    // Old items are placed again too, since the position depends on the count: from two items to
    // three, the first moves from -0.53 to -1.06.
    if (item.go) item.go->SetLocalPosition({Position(count, i), 0, 0});
  }
  if (const Ref<Node> background = TryChild("sprite_Bg")) {
    const Vec2 size(BGWidth(count), BackGround_Height);
    if (const Ref<platform::SpriteRenderer> renderer = background->GetComponent<platform::SpriteRenderer>()) {
      renderer->SetSize(size);
    }
    // The collider gets the size of the background, so the area that takes taps grows and shrinks
    // with the board.
    if (const Ref<platform::BoxCollider> box = background->GetComponent<platform::BoxCollider>()) box->SetSize(size);
  }
  if (const Ref<Node> title = TryChild("text_Title")) {
    // The box is in pixels, a hundred to the unit.
    if (const Ref<platform::WorldText> text = title->GetComponent<platform::WorldText>()) {
      // Only the width follows the count; the box keeps its height.
      text->SetBox({TitleWidth(count) * platform::WorldText::kPixelsPerUnit, text->Box().y});
    }
  }
}

void HUD_MultiIconMark_Heroic::HideItems() {
  for (const Item& item : _itemList) item.item->Show(false);
}

void HUD_MultiIconMark_Heroic::RefreshLocalization() { SetLocalized("text_Title", "超级矿订单key01"); }

void HUD_MultiIconMark_Heroic::OnClick(const Ref<Node>& go) {
  HUDViewBase::OnClick(go);
  const Ptr<HUDModel> model = HudModel();
  if (!model) return;
  // A type that is neither of these two does nothing.
  switch (static_cast<MultiIconMark_Type>(model->int_2)) {
    case MultiIconMark_Type::OrderConversionMan:
      if (model->callback_3) model->callback_3(model->int_1);
      break;
    case MultiIconMark_Type::NewOrderMan: Notify(MSG_ACTIVITY_ORDER_VIEW, model->int_1); break;
  }
}

void HUD_MultiIconMark_Heroic::OnHide() {
  HUDViewBase::OnHide();
  HideItems();
}

void HUD_MultiIconMark_Heroic::OnDestroy() {
  HideItems();
  HUDViewBase::OnDestroy();
}

// The count-down.

void HUD_SuperMine_CD_Heroic::Refresh(const Ptr<HUDModelBase>& newModel) {
  HUDViewBase::Refresh(newModel);
  const Ptr<HUDModel> model = HudModel();
  if (!model) return;
  const bool running = model->float_1 > 0;
  // At 0 or below the text is not written, as it is about to be hidden.
  if (running) SetTimer(model->float_1);
  Show("text_Timer", running);
  Show("HUDClock", running);
  Show("text_Desc", !running);
}

void HUD_SuperMine_CD_Heroic::SetTimer(float timer) {
  // Rounded up, so a clock with 0.4 seconds left reads 1 and never 0 while it runs; 59.2 reads as
  // 60. Refreshes within the same second then stop at the next check.
  const int seconds = static_cast<int>(std::ceil(timer));
  if (seconds == m_lastTimer) return;
  SetText("text_Timer", TimeHelper::FormatTime(TimeHelper::TimeFomatTypeEnum::NO_HOUR, seconds));
  m_lastTimer = seconds;
}

void HUD_SuperMine_CD_Heroic::RefreshLocalization() { SetLocalized("text_Desc", "超级矿订单key08"); }

}  // namespace fern
