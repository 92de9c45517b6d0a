/*
 * Declares four small hero pop-ups: a notice with icon, title and text, a pager through skill
 * pictures, a player for one skill animation, and a word that slides past. Each view holds its
 * presenter by Ptr, while the presenter keeps a plain pointer back to the view and gets it through
 * AttachView and DetachView. The models carry the arguments a pop-up is opened with. The notice's
 * presenter also holds its model, which is set from outside and dropped on hide.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/motion/tween.h"
#include "ui/core/ui_base_presenter.h"
#include "ui/core/ui_base_view.h"
#include "ui/core/ui_model.h"

namespace fern {

class UIHeroPopUpModel;
class UIHeroPopUpView;
class UIHeroSkillView;
class UIHeroSkillDisplayView;
class UIHeroBuffShowView;

// Tells of the hero behind a plot that the fog still covers, and of the outpost plan that frees it.
class UIHeroPopUpPresenter : public UIBasePresenter {
 public:
  static constexpr char TableName[] = "table_outpost";
  static constexpr char PLANID[] = "PlanID";
  static constexpr char PLANNAME[] = "PlanName";

  void AttachView(UIBaseView& view) override;
  void DetachView(UIBaseView& view) override;
  // Nothing is fetched here, because the model is handed in through SetModel.
  void RequestData() override {}

  void SetModel(const Ptr<UIHeroPopUpModel>& model);
  // The plan's name in the player's language; none when no outpost has that plan.
  static std::optional<std::string> GetPlanNameByPlanID(int planId);
  void RefreshLocalization();
  // After this Model() returns null until the next SetModel, so callers must check it before use.
  void OnPanelHide() { m_model = nullptr; }
  const Ptr<UIHeroPopUpModel>& Model() const { return m_model; }

 private:
  Ptr<UIHeroPopUpModel> m_model;
  // Does not own the view: the view holds this presenter by Ptr, so the pointer is good only while
  // the view lives.
  UIHeroPopUpView* m_view = nullptr;
};

class UIHeroPopUpView : public UIBaseView {
 public:
  void RefreshLocalization() override;
  void SetHeroIcon(const std::string& spriteName);
  void SetDesc(const std::string& text);
  void SetTitle(const std::string& text);

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  void OnHide() override;
  void OnOpenAnimationDone() override;
  void OnCloseAnimationDone() override;

 private:
  Ptr<UIHeroPopUpPresenter> m_presenter;
};

// Pages through the skill pictures of one of the three skill levels.
class UIHeroSkillModel : public UIModel {
 public:
  // Stays 1 unless the opener sets it, while the view's own index starts at 0, so do not take one
  // for the other.
  int TipsIndex = 1;
};

class UIHeroSkillPresenter : public UIBasePresenter {
 public:
  void AttachView(UIBaseView& view) override;
  void DetachView(UIBaseView& view) override;

 private:
  UIHeroSkillView* m_view = nullptr;
};

class UIHeroSkillView : public UIBaseView {
 public:
  // Also fixes the size of the levels array, whose valid places are therefore 0 to 2.
  static constexpr int LEVEL_COUNT = 3;

  void OnLeftBtn();
  void OnRightBtn();
  void OnCloseBtn();
  // For tests.
  int Index() const { return index; }
  int Max() const { return max; }

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  void Refresh();

  Ptr<UIHeroSkillPresenter> presenter;
  int index = 0;
  int max = 0;
  std::array<Ref<Node>, LEVEL_COUNT> levels;
  // Grows at run time, unlike levels, so its size must be asked for and not assumed.
  std::vector<Ref<Node>> items;
};

// Plays one skill's animation.
class UIHeroSkillDisplayModel : public UIModel {
 public:
  std::string animationName;
};

class UIHeroSkillDisplayPresenter : public UIBasePresenter {
 public:
  void AttachView(UIBaseView& view) override;
  void DetachView(UIBaseView& view) override;

 private:
  UIHeroSkillDisplayView* m_view = nullptr;
};

class UIHeroSkillDisplayView : public UIBaseView {
 public:
  void OnCloseBtn();

 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;

 private:
  Ptr<UIHeroSkillDisplayPresenter> presenter;
  Ref<Node> animationRoot;
};

// Slides a short word in, holds it a second, slides it out and closes itself.
class UIHeroBuffShowModel : public UIModel {};

class UIHeroBuffShowPresenter : public UIBasePresenter {
 public:
  void AttachView(UIBaseView& view) override;
  void DetachView(UIBaseView& view) override;

 private:
  UIHeroBuffShowView* m_view = nullptr;
};

class UIHeroBuffShowView : public UIBaseView {
 protected:
  void OnCtor() override;
  void OnLoaded() override;
  void OnOpen(const Ptr<IUIModel>& args) override;
  // Left empty on purpose of overriding: whatever the base class does on hide does not run for
  // this pop-up.
  void OnHide() override {}

 private:
  Ptr<UIHeroBuffShowPresenter> presenter;
  Vec2 anchorPos;
  Ref<Node> targetTransform;
  Ref<Node> dialog;
  Ref<Node> text;
  // Held as a member so that the slide can still be reached after the call that starts it has
  // returned.
  platform::Tween sliding;
};

}  // namespace fern
