#pragma once

#include "ui/core/ui_element.h"
#include "ui/overlays/ui_little_tips_model.h"

namespace fern {

class UIArrowControl;

// One kind of little tip, bound to its slot of the tips view. It is only given models of its own kind.
class LittleTipsContent : public UIElement {
 public:
  using UIElement::UIElement;

  // Once, when the view is loaded.
  virtual void Init(const Ref<Node>& item) { root = item; }
  virtual void Refresh(const UILittleTipsModel& model) = 0;
  // These reach the kind on show.
  virtual void RefreshLocalization() {}
  virtual void Update() {}
  virtual void OnHide() {}
};

// A line with two numbers, at its slot's own place on the screen. Each kind says which two, and in which words.
class UILittleTips_Numbers : public LittleTipsContent {
 public:
  using LittleTipsContent::LittleTipsContent;
  void Init(const Ref<Node>& item) override;
  void RefreshLocalization() override;

 protected:
  void ShowNumbers(std::string_view textKey, int first, int second);

 private:
  std::string_view key;
  int m_first = -1;  // both -1 until the first refresh
  int m_second = -1;
};

// The home score against the next home level's, beside the player-level slider.
class UILittleTips_UpgradeSlider : public UILittleTips_Numbers {
 public:
  using UILittleTips_Numbers::UILittleTips_Numbers;
  void Refresh(const UILittleTipsModel& model) override;
};

// A task's score against its total.
class UILittleTips_Score : public UILittleTips_Numbers {
 public:
  using UILittleTips_Numbers::UILittleTips_Numbers;
  void Refresh(const UILittleTipsModel& model) override;
};

// An article's or a creature's picture, name and description, beside it.
class UILittleTips_Article : public LittleTipsContent {
 public:
  using LittleTipsContent::LittleTipsContent;
  void Init(const Ref<Node>& item) override;
  void Refresh(const UILittleTipsModel& model) override;
  void RefreshLocalization() override;
  void Update() override;
  // Follows the target once it has moved a little.
  void SetPos();

 private:
  void SetDesc(int id) const;
  void SetIcon(int id) const;
  // The bubble opens to the right of the target: by a target near the screen's edge it slides in, by as little as it
  // takes, to show whole, its tail still at the target's height as far as its side reaches.
  void KeepOnScreen() const;

  int m_ID = -1;
  bool m_isShopGoods = false;
  bool m_needUpdatePos = false;
  Ref<Node> m_transTraget;
  Vec3 m_previousPos{0};
  // Where the bubble and its tail stand in the template.
  Vec3 contentRest{0};
  Vec3 tailRest{0};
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
  void Init(const Ref<Node>& item) override;
  void Refresh(const UILittleTipsModel& model) override;
  void OnHide() override;

 private:
  Ref<UIArrowControl> arrowControl;
};

}  // namespace fern
