#pragma once

#include "ui/core/ui_element.h"
#include "ui/overlays/ui_little_tips_model.h"

namespace fern {

// One kind of little tip, made on its slot of the tips view. It is only given models of its own kind.
class LittleTipsContent : public UIElement {
 public:
  using UIElement::UIElement;

  virtual void Refresh(const UILittleTipsModel& model) = 0;
  // These reach the kind on show.
  virtual void RefreshLocalization() {}
  virtual void Update() {}
  virtual void OnHide() {}
};

// A line with two scores, at its own place on the screen.
class UILittleTips_Score : public LittleTipsContent {
 public:
  using LittleTipsContent::LittleTipsContent;
  void Refresh(const UILittleTipsModel& model) override;
  void RefreshLocalization() override;

 private:
  std::string_view key;
  int current = 0;
  int goal = 0;
};

// An article's or a creature's picture, name and description.
class UILittleTips_Article : public LittleTipsContent {
 public:
  using LittleTipsContent::LittleTipsContent;
  void Refresh(const UILittleTipsModel& model) override;
  void RefreshLocalization() override;
  void Update() override;

 private:
  void SetPos();

  int m_ID = -1;
  bool m_isShopGoods = false;
  bool m_needUpdatePos = false;
  Ref<Node> m_transTraget;
  Vec3 m_previousPos{0};
};

// A ready-made text, with a pointer on one side.
class UILittleTips_ShowText : public LittleTipsContent {
 public:
  using LittleTipsContent::LittleTipsContent;
  void Refresh(const UILittleTipsModel& model) override;
};

// An arrow that nudges towards its target.
class UILittleTips_Arrow : public LittleTipsContent {
 public:
  using LittleTipsContent::LittleTipsContent;
  void Refresh(const UILittleTipsModel& model) override;
  void OnHide() override;
};

}  // namespace fern
