/*
 * Shows the head icons to choose from and saves the choice when the screen hides. The view hands
 * opening and hiding to its presenter, which fills the view's items and notes the icon id from
 * each MSG_HEADICON_REPLACE. Nothing is saved before Hide.
 */
#include "account/views/ui_replace_head_icon_view.h"

#include "account/messages.h"
#include "account/ui_replace_head_icon_control.h"
#include "account/views/ui_head_icon_part_view.h"
#include "base/format.h"
#include "core/bus/game_notifycation.h"

namespace fern {

void UIReplaceHeadIconView::OnCtor() { m_presenter = MakePresenter<UIReplaceHeadIconPresenter>(); }

void UIReplaceHeadIconView::OnOpen(const Ptr<IUIModel>&) { m_presenter->Open(); }

void UIReplaceHeadIconView::OnHide() { m_presenter->Hide(); }

void UIReplaceHeadIconPresenter::Open() {
  UIReplaceHeadIconView& view = View();
  UIReplaceHeadIconControl& control = UIReplaceHeadIconControl::GetInstance();
  const UIReplaceHeadIconData& data = control.Data();
  const UIReplaceHeadFrameTableData* frame = data.Frame(control.GetCurrentHeadFrameID());
  if (!frame) frame = data.Frame(data.HeadFrame_DefaultID);
  m_choice = 0;
  // Clearing first keeps a second Open without a Hide between from subscribing twice.
  whileOpen.Clear();
  whileOpen.Add(MSG_HEADICON_REPLACE, {this, [this](int iconId) { m_choice = iconId; }});
  size_t i = 0;
  for (const auto& [id, icon] : data.headIconTableDatasDic) {
    // Items are reused between openings and cloned only when they run short: 5 items and 7 icons
    // make 2 clones.
    if (i == view.items.size()) {
      const Ref<platform::Node> prototype = view.Child(UIReplaceHeadIconView::kItemTemplate);
      const Ref<platform::Node> node = prototype->Clone(prototype->Parent());
      node->SetName(Format("HeadIcon{0}", id));
      view.items.push_back(Make<UIHeadIconPartView>(
          node,
          UIHeadIconPartView::Options{.enableClick = true, .showRedPoint = true, .replaceHeadIconViewItem = true}));
    }
    if (frame) view.items[i]->Refresh(icon, *frame);
    ++i;
  }
  // Items left over are hidden, not removed, so a later opening can use them.
  for (; i < view.items.size(); ++i) view.items[i]->Hide();
}

void UIReplaceHeadIconPresenter::Hide() {
  whileOpen.Clear();
  // 0 means that no icon was picked, and the saved one stays.
  if (m_choice != 0) UIReplaceHeadIconControl::GetInstance().SaveHeadIconID_FinalSelect(m_choice);
  m_choice = 0;
  Notify(MSG_HEADICON_HIDE_REDPOINT);
}

}  // namespace fern
