/*
 * Plays a celebration effect and closes its view again on a timer. A message reaches the
 * presenter, which restarts the effect in an open view or else opens the view with a model; both
 * ways end in PlayEffect. That call places the effect, starts it over and replaces the pending
 * close.
 */
#include "ui/overlays/ui_play_effect_view.h"

#include "core/time/scheduler.h"
#include "platform/draw/particle_system.h"
#include "ui/core/ui_manager.h"

namespace fern {

void UIPlayEffectView::OnCtor() { m_presenter = MakePresenter<UIPlayEffectPresenter>(); }

void UIPlayEffectView::OnLoaded() {
  if (const Ref<Node> diamonds = TryChild("Panel/vfxzuanget01")) {
    effectDic.Set(EffectType::BUY_DIAMOND, SetupParticle(diamonds));
  }
}

void UIPlayEffectView::OnOpen(const Ptr<IUIModel>& args) {
  if (const auto model = args.As<UIPlayEffectModel>()) PlayEffect(model->effectType);
}

void UIPlayEffectView::PlaceAtTheDiamonds() const {
  const Ref<Node> corner = TryChild("Panel/Corner");
  if (!corner) return;
  Vec3 at = corner->Position();
  UIManager& views = UIManager::GetInstance();
  if (views.PanelIsOpen(UIDefine::UIHeroCoinBarView)) {
    if (const Ptr<UIBaseView> bar = views.GetPanelView(UIDefine::UIHeroCoinBarView)) {
      const Ref<Node> diamonds = bar->TryChild("Panel/Content/Diamond/Image");
      if (diamonds && diamonds->ActiveInHierarchy()) at = diamonds->Position();
    }
  }
  for (const char* part : {"Panel/Shine", "Panel/vfxzuanget01"}) {
    // Only x and y follow the counter; each node keeps its own z.
    if (const Ref<Node> node = TryChild(part)) node->SetPosition(Vec3(at.x, at.y, node->Position().z));
  }
}

void UIPlayEffectView::PlayEffect(EffectType type) {
  PlaceAtTheDiamonds();
  if (const auto* effect = effectDic.Find(type); effect && *effect) {
    (*effect)->Clear();
    (*effect)->Play();
  }
  if (const Ref<Node> shine = TryChild("Panel/Shine")) {
    // Switching it off first makes a shine that is already showing go through activation again.
    shine->SetActive(false);
    shine->SetActive(type == EffectType::BUY_DIAMOND);
  }
  Scheduler& scheduler = Scheduler::GetInstance();
  // The old close must go first: a second diamond effect 3000 ms after the first drops the close
  // due at 5000 and sets one for 8000.
  if (m_schdelerID != kNoTimer) scheduler.Unschedule(m_schdelerID);
  const int64_t delay = type == EffectType::BUY_DIAMOND ? kCloseAfterDiamonds : 0;
  m_schdelerID = scheduler.Schedule(delay, {this, &UIPlayEffectView::OnCloseTimer}, TimeType::LocalTimeConsiderPause);
}

void UIPlayEffectView::OnCloseTimer() {
  // This timer has fired, so its id is forgotten before closing, and a later PlayEffect has no
  // stale id to unschedule.
  m_schdelerID = kNoTimer;
  UIManager::GetInstance().Close(UIDefine::UIPlayEffectView);
}

void UIPlayEffectPresenter::AttachView(UIBaseView& view) {
  UIBasePresenter::AttachView(view);
  subscriptions.Add(MSG_UI_OPEN_PLAYEFFECT_VIEW, {this, &UIPlayEffectPresenter::AA});
}

void UIPlayEffectPresenter::AA(UIPlayEffectModel::EffectType type) {
  UIManager& views = UIManager::GetInstance();
  if (views.PanelIsOpen(UIDefine::UIPlayEffectView)) return View().PlayEffect(type);
  views.Open(UIDefine::UIPlayEffectView, Make<UIPlayEffectModel>(type));
}

}  // namespace fern
