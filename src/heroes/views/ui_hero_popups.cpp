/*
 * Holds four hero popups that share one pattern: OnCtor makes the presenter, OnLoaded finds nodes
 * and hooks up buttons, and OnOpen fills them in. The first looks up a plan's name and a hero's
 * head in the tables, and is the one whose presenter does more than keep its view pointer. The
 * skill popup pages through the children of one level node, the display popup instantiates a named
 * animation, and the buff popup plays a timed slide and closes itself.
 */
#include "heroes/views/ui_hero_popups.h"

#include "assets/resource_manager.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/localization.h"
#include "config/table_datas.h"
#include "heroes/views/ui_hero_pop_up_model.h"
#include "platform/draw/particle_system.h"
#include "platform/draw/picture.h"
#include "platform/motion/tweens.h"
#include "platform/scene/node.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "ui/core/ui_define.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

constexpr char kParticle[] = "Panel/Ornament/ui_lightspot_small";
constexpr char kDesc[] = "Panel/Content/text_Desc";
constexpr char kTitle[] = "Panel/text_Title";
constexpr char kIcon[] = "Panel/Content/img_Icon";
constexpr char kHeroAtlas[] = "Hero";

}  // namespace

// The hero popup.

void UIHeroPopUpPresenter::AttachView(UIBaseView& view) {
  UIBasePresenter::AttachView(view);
  m_view = dynamic_cast<UIHeroPopUpView*>(&view);
}

void UIHeroPopUpPresenter::DetachView(UIBaseView& view) {
  UIBasePresenter::DetachView(view);
  m_view = nullptr;
}

void UIHeroPopUpPresenter::SetModel(const Ptr<UIHeroPopUpModel>& model) {
  // Kept even when no view is attached, since RefreshLocalization builds the texts again from it.
  m_model = model;
  if (!m_view || !model) return;
  // A plan that is not found puts an empty name into the sentence.
  m_view->SetDesc(Localize("弹框英雄迷雾界面内容", GetPlanNameByPlanID(model->outPostID).value_or("")));
  m_view->SetHeroIcon(std::string(
      TableDatas::GetData("table_level_cloudgroup", model->groupTableId, "CloudHeadResource").value_or("")));
}

// The plan id is a column and not the row's key, so the rows are walked until the first match. The
// comparison is between texts: plan 12 is sought as "12", and a cell holding "012" would not
// match. A missing table and an unknown plan both give nullopt.
std::optional<std::string> UIHeroPopUpPresenter::GetPlanNameByPlanID(int planId) {
  if (!TableDatas::HasTable(TableName)) return std::nullopt;
  const std::string wanted = ToText(planId);
  for (const auto& id : TableDatas::GetIds(TableName)) {
    if (TableDatas::GetData(TableName, id, PLANID).value_or("") != wanted) continue;
    return Localize(std::string(TableDatas::GetData(TableName, id, "PlanNameKey").value_or("")));
  }
  return std::nullopt;
}

void UIHeroPopUpPresenter::RefreshLocalization() {
  // A language refresh may come before OnOpen has set a model; then there is nothing to rebuild.
  if (m_model) SetModel(m_model);
}

void UIHeroPopUpView::OnCtor() { m_presenter = MakePresenter<UIHeroPopUpPresenter>(); }

void UIHeroPopUpView::OnLoaded() { SetupParticle(Child(kParticle)); }

void UIHeroPopUpView::RefreshLocalization() {
  UIBaseView::RefreshLocalization();
  m_presenter->RefreshLocalization();
  SetTitle(Localize("弹框英雄迷雾界面标题"));
}

void UIHeroPopUpView::OnOpen(const Ptr<IUIModel>& args) {
  if (const Ptr<UIHeroPopUpModel> model = args.As<UIHeroPopUpModel>()) m_presenter->SetModel(model);
}

void UIHeroPopUpView::OnHide() {
  EndPopupProcess(m_presenter->Model());
  m_presenter->OnPanelHide();
}

void UIHeroPopUpView::OnOpenAnimationDone() {
  // Started once the opening animation is over, and stopped after the closing one. The particle
  // may be absent, hence the check.
  if (const Ref<platform::ParticleSystem> particle = SetupParticle(Child(kParticle))) particle->Play();
}

void UIHeroPopUpView::OnCloseAnimationDone() {
  if (const Ref<platform::ParticleSystem> particle = SetupParticle(Child(kParticle))) particle->Stop();
}

// A head that the atlas lacks leaves the template's picture as it was.
void UIHeroPopUpView::SetHeroIcon(const std::string& spriteName) {
  const Ptr<platform::Picture> sprite = ResourceManager::GetInstance().LoadSpriteImage(kHeroAtlas, spriteName);
  if (!sprite) return;
  Get<platform::Image>(kIcon)->SetSprite(sprite);
  // The frame follows the picture, so heads of different proportions are not stretched: one of 100
  // by 80 is shown at 150 by 120.
  Get<platform::RectLayout>(kIcon)->SetSizeDelta(sprite->Size() * 1.5f);
}

void UIHeroPopUpView::SetDesc(const std::string& text) { SetText(kDesc, text); }
void UIHeroPopUpView::SetTitle(const std::string& text) { SetText(kTitle, text); }

// The skill popup.

void UIHeroSkillPresenter::AttachView(UIBaseView& view) {
  UIBasePresenter::AttachView(view);
  m_view = dynamic_cast<UIHeroSkillView*>(&view);
}

void UIHeroSkillPresenter::DetachView(UIBaseView& view) {
  UIBasePresenter::DetachView(view);
  m_view = nullptr;
}

void UIHeroSkillView::OnCtor() { presenter = MakePresenter<UIHeroSkillPresenter>(); }

void UIHeroSkillView::OnLoaded() {
  // The nodes are numbered from 1 and the array from 0, so level1 lands in levels[0].
  for (int k = 0; k < LEVEL_COUNT; ++k) levels[k] = Child(Format("Panel/Content/level{0}", k + 1));
  OnClick("Panel/Left", {this, &UIHeroSkillView::OnLeftBtn});
  OnClick("Panel/Right", {this, &UIHeroSkillView::OnRightBtn});
  OnClick("Panel/Close", {this, &UIHeroSkillView::OnCloseBtn});
}

void UIHeroSkillView::OnOpen(const Ptr<IUIModel>& args) {
  const Ptr<UIHeroSkillModel> model = args.As<UIHeroSkillModel>();
  if (!model) return;
  index = 0;
  // An index past the end shows the last level. The cap is written into the caller's model, not
  // into a copy.
  if (model->TipsIndex > LEVEL_COUNT) model->TipsIndex = LEVEL_COUNT;
  for (int k = 1; k <= LEVEL_COUNT; ++k) {
    const Ref<Node>& level = levels[k - 1];
    level->SetActive(k == model->TipsIndex);
    if (k != model->TipsIndex) continue;
    // Drops the pages of an earlier opening, which may have belonged to another level.
    items.clear();
    for (const Ptr<Node>& page : level->Children()) items.emplace_back(page);
    max = static_cast<int>(items.size());
  }
  Refresh();
}

// Shows the page at index and the arrows that still lead somewhere. With three pages, page 0 has
// the right arrow, page 1 both and page 2 the left one; a single page has neither.
void UIHeroSkillView::Refresh() {
  for (int i = 0; i < static_cast<int>(items.size()); ++i) items[i]->SetActive(i == index);
  Show("Panel/Left", index > 0);
  Show("Panel/Right", index < max - 1);
}

void UIHeroSkillView::OnLeftBtn() {
  index = std::max(0, index - 1);
  Refresh();
}

void UIHeroSkillView::OnRightBtn() {
  // Capped at the last page: with max at 3, a tap at index 2 stays at 2.
  index = std::min(max - 1, index + 1);
  Refresh();
}

void UIHeroSkillView::OnCloseBtn() { UIManager::GetInstance().Close(UIDefine::UIHeroSkillView); }

// The skill display popup.

void UIHeroSkillDisplayPresenter::AttachView(UIBaseView& view) {
  UIBasePresenter::AttachView(view);
  m_view = dynamic_cast<UIHeroSkillDisplayView*>(&view);
}

void UIHeroSkillDisplayPresenter::DetachView(UIBaseView& view) {
  UIBasePresenter::DetachView(view);
  m_view = nullptr;
}

void UIHeroSkillDisplayView::OnCtor() { presenter = MakePresenter<UIHeroSkillDisplayPresenter>(); }

void UIHeroSkillDisplayView::OnLoaded() {
  animationRoot = TryChild("Panel/Root");
  OnClick("Panel/Close", {this, &UIHeroSkillDisplayView::OnCloseBtn});
}

void UIHeroSkillDisplayView::OnOpen(const Ptr<IUIModel>& args) {
  const Ptr<UIHeroSkillDisplayModel> model = args.As<UIHeroSkillDisplayModel>();
  // The root was looked up as optional in OnLoaded, so a template without it opens with no
  // animation.
  if (!model || !animationRoot) return;
  // Clears the animation of an earlier opening, which would otherwise play beneath the new one.
  for (const Ref<Node>& child : animationRoot->ChildList()) child->Destroy();
  ResourceManager::GetInstance().Instantiate(model->animationName, animationRoot);
}

void UIHeroSkillDisplayView::OnCloseBtn() { UIManager::GetInstance().Close(UIDefine::UIHeroSkillDisplayView); }

// The buff show popup.

void UIHeroBuffShowPresenter::AttachView(UIBaseView& view) {
  UIBasePresenter::AttachView(view);
  m_view = dynamic_cast<UIHeroBuffShowView*>(&view);
}

void UIHeroBuffShowPresenter::DetachView(UIBaseView& view) {
  UIBasePresenter::DetachView(view);
  m_view = nullptr;
}

void UIHeroBuffShowView::OnCtor() { presenter = MakePresenter<UIHeroBuffShowPresenter>(); }

void UIHeroBuffShowView::OnLoaded() {
  targetTransform = Child("Content/BuffShow");
  dialog = Child("Content/BuffShow/Dialog");
  text = Child("Content/BuffShow/Dialog/Text");
  // Read at load, before any slide has moved the panel, because the closing tween returns to it.
  // Reading it in OnOpen could catch a position halfway through a slide.
  anchorPos = Get<platform::RectLayout>("Content/BuffShow")->AnchoredPosition();
}

void UIHeroBuffShowView::OnOpen(const Ptr<IUIModel>&) {
  SetText("Content/BuffShow/Dialog/Text", Localize("英雄界面内容"));
  platform::RectLayout& slider = *Get<platform::RectLayout>("Content/BuffShow");
  // If the popup opens again in mid-run, the old sequence would pull the same panel about and
  // close the popup too early.
  sliding.Kill();
  // The steps run one after another: 0.2 s in, the dialog for 1 s, a pause of 0.2 s and 0.2 s
  // back, so the popup closes itself after about 1.6 s. Closing comes last, when the panel is back
  // at its starting place for the next opening.
  sliding = platform::MakeSequence()
                .Append(platform::TweenAnchoredMoveX(slider, -200, 0.2f).SetEase(platform::Ease::InSine))
                .AppendCallback({this, [this] { dialog->SetActive(true); }})
                .AppendInterval(1)
                .AppendCallback({this, [this] { dialog->SetActive(false); }})
                .AppendInterval(0.2f)
                .Append(platform::TweenAnchoredMoveX(slider, anchorPos.x, 0.2f).SetEase(platform::Ease::InSine))
                .AppendCallback({this, [] { UIManager::GetInstance().Close(UIDefine::UIHeroBuffShowView); }});
}

}  // namespace fern
