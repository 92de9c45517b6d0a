#pragma once

#include <string_view>
#include "hud/core/hud_view_base.h"

namespace fern {

class FloatUpAndDown;

// Points at the sprite that the player should tap, as the tool that the tap will use. It steps aside, tilted, while
// another widget stands on the sprite's top.
class HUDGuidanceArrow : public HUDViewBase {
 public:
  enum class eGuidanceArrowStyleType { Arrow, Shovel, Hand, Hammer, InlayTips };
  static constexpr std::string_view ArrowMount = "arrow";
  static constexpr std::string_view TopMount = "top";

  void Init(const Ref<Node>& go) override;
  void Refresh(const Ptr<HUDModelBase>& newModel) override;
  void OnUpdate() override;
  void OnHide() override;
  void OnAddNewFollowThisSpriteHUDCB() {}

  void SwitchArrowStyle();
  // Whether a showing widget other than an arrow stands on the sprite's top.
  bool CheckExitAnotherTopHUD() const;

 private:
  Ref<FloatUpAndDown> m_tween_FloatUpAndDown;
  Ref<Node> m_content;
  Ref<Node> m_spriteArrow;
  Ref<Node> m_mesh_Shovel;
  Ref<Node> m_mesh_Hammer;
  Ref<Node> m_mesh_Hand;
  Ref<Node> m_mesh_InlayTips;
  int m_lastExitAnotherTopHUDStatus = -1;  // 0 or 1 once placed
};

// A tap marker that bobs over a sprite.
class HUDHintArrow : public HUDViewBase {
 public:
  void Init(const Ref<Node>& go) override;
  void OnUpdate() override;

 private:
  Ref<Node> _tapTr;
  float _minY = 0;
  float _maxY = 0.3f;
  float _sign = 1;
  float _speed = 0.5f;
};

}  // namespace fern
