#pragma once

#include "base/ordered_map.h"
#include "ui/core/ui_base_view.h"
#include "ui/overlays/ui_play_effect_model.h"

namespace fern {

class UIPlayEffectPresenter;

// A celebration over everything, such as the shower after diamonds were bought. It closes itself a while after the
// last effect began, so that effects in quick succession share one opening. The shower plays over the diamond counter,
// where the diamonds went: in the middle of the screen it stood over the words of the window that tells of the
// purchase.
class UIPlayEffectView : public UIBaseView {
 public:
  using EffectType = UIPlayEffectModel::EffectType;

  static constexpr int64_t kCloseAfterDiamonds = 5000;  // milliseconds

  void PlayEffect(EffectType type);

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  void OnCloseTimer();
  // Over the currency bar's diamonds where they show, else in the screen's top-right corner.
  void PlaceAtTheDiamonds() const;

  Ptr<UIPlayEffectPresenter> m_presenter;
  OrderedMap<EffectType, Ref<platform::ParticleSystem>> effectDic;
  static constexpr int kNoTimer = -1;  // the scheduler's ids begin at 0
  int m_schdelerID = kNoTimer;         // of the pending close
};

// Hears the request for a celebration from registration on, whether its view is open or not.
class UIPlayEffectPresenter : public UIPresenter<UIPlayEffectView> {
 public:
  void AttachView(UIBaseView& view) override;
  void AA(UIPlayEffectModel::EffectType type);
};

}  // namespace fern
