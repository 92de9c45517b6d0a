#pragma once

#include "core/bus/subscriptions.h"
#include "hud/core/hud_view_base.h"

// The panels over the new homeland's articles that produce on a timer, and over the trees that are felled.
namespace fern {

// Over a growing crop: its product, the time left and the harvests; a tap anywhere on it offers to finish growing
// for diamonds.
class HUDCropsPanel_Heroic : public HUDViewBase {
 public:
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void OnHide() override;
  void RefreshLocalization() override;
  void OnClick(const Ref<Node>& go) override;

  void RefreshIcon(int articleId);
  void CropProducing(int spriteId, int CurrentHarvestTimes, int totleHarvestTimes, float producingLeftTime,
                     float producingTotleTime, Action<> CompleteRightTime);

 protected:
  void OnEnterShowingStatusFormHide() override;
  void OnClickObjectWhichIsNotBelongToThisHUD() override;

 private:
  void ApplySlider();

  int m_articleId = 0;
  float m_producingLeftTime = 0;
  float m_progress = 0;
  Subscriptions producing;  // while it shows
};

// Over a miracle that waits to produce: what it may give and the collect button with its energy.
class HUDCollectPanel_Heroic : public HUDViewBase {
 public:
  static constexpr int OrderInLayer = 15;

  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void RefreshLocalization() override;
  void OnClick(const Ref<Node>& go) override;

  void SetIcons(int articleID_0, int articleID_1);
};

// Over a tree that waits: how many fellings are left.
class HUD_Felling_Preview_Heroic : public HUDViewBase {
 public:
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
};

// Over a tapped tree: the product, the fellings left, and the button that starts one for its energy.
class HUD_Felling_Panel_Heroic : public HUDViewBase {
 public:
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void RefreshLocalization() override;
  void OnClick(const Ref<Node>& go) override;

 protected:
  void OnClickObjectWhichIsNotBelongToThisHUD() override;

 private:
  void WriteButton(bool markShortage);
};

// Over a tree being felled: the time left, the free finish near the end, and a mark while an advert is ready.
class HUD_Felling_CD_Heroic : public HUDViewBase {
 public:
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void OnUpdate() override;
  void RefreshLocalization() override;
  void OnClick(const Ref<Node>& go) override;

 private:
  bool AdvertMayShow() const;
  void OnAdReady(int adID);
  void OnAdNotReady();
  void ShowPaused(bool paused);

  int m_adID = 0;
  float _timer = 0;
};

}  // namespace fern
