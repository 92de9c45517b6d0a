#pragma once

#include "base/routine.h"
#include "hud/core/hud_view_base.h"

namespace fern {

class FloatUpAndDown;
class NARescueFunction;
class NormalArticle;
namespace platform {
class SpriteRenderer;
class WorldText;
}  // namespace platform

// Over a captive article: the key article that frees it, and whether it has been handed over. A tap starts the
// rescue.
class HUDRescue : public HUDViewBase {
 public:
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void OnUpdate() override;
  void OnHide() override;
  void OnDestroy() override;
  // The key's name is read with each refresh, so a change of language waits for the next.
  void RefreshLocalization() override {}
  void OnClick(const Ref<Node>& go) override;

 private:
  void RegisterEvent();
  void UnRegisterEvent();
  void RequestData();
  void OnReceiveKey(int spriteId);
  // Any article leaving the map may have been the key.
  void SpriteRemoveFromSpriteProxy(int spriteId, int tableId, bool isExitLevel);

  Ref<platform::WorldText> _titleText;
  Ref<platform::SpriteRenderer> _icon;
  Ref<platform::WorldText> _text_count;
  Ptr<HUDModelBase> _model;
  Ref<NormalArticle> _na;
  Ref<NARescueFunction> _function;
  int _needArticleId = 0;
  bool _start = false;
  Subscriptions keyEvents;
};

// How many coins overflow from an article, in a bobbing bubble that fits the number.
class HUDRedundancy : public HUDViewBase {
 public:
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void OnHide() override;
  void SetNum(int num);

 private:
  Routine SetBgSize();

  Ref<FloatUpAndDown> m_tweenFloat;
  Ref<platform::SpriteRenderer> m_spriteBg;
  Ref<platform::WorldText> m_textNum;
  Ref<RunningRoutine> sizing;
};

// Under a dragged creature: what dropping it here would do, collect, build or attack.
class HUDOperatorPreview : public HUDViewBase {
 public:
  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;

  void SwitchCollect();
  void SwitchBuild();
  void SwitchAttack();

 private:
  void ShowOnly(const Ref<Node>& shown);

  Ref<Node> m_goIcon0;
  Ref<Node> m_goIcon1;
  Ref<Node> m_goIcon2;
};

}  // namespace fern
