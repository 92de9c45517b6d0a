#include "progression/views/ui_level_up_view.h"

#include "core/game_constants.h"
#include "platform/scene/node.h"
#include "progression/views/ui_level_up_model.h"
#include "progression/views/ui_level_up_presenter.h"
#include "ui/core/ui_manager.h"

namespace fern {
namespace {

using namespace GameConstants;

}  // namespace

void UIlevelUpItemView::Refresh(int64_t type, int articleId, int count) {
  for (const Path icon :
       {"img_Icon_Gold", "img_Icon_Physical", "img_Icon_Diamond", "img_Icon_Magic", "img_Icon", "trans_Graphic"}) {
    UIElement::Hide(icon);
  }
  switch (type) {
    case GAMEOBJECT_FIGURE_DIAMOND: Show("img_Icon_Diamond"); break;
    case GAMEOBJECT_FIGURE_HEROIC_MAGIC_VALUE: Show("img_Icon_Magic"); break;
    case GAMEOBJECT_FIGURE_HEROIC_GOLD_COUNT: Show("img_Icon_Gold"); break;
    case GAMEOBJECT_FIGURE_HEROIC_PHYSICAL_VALUE: Show("img_Icon_Physical"); break;
    default:
      if (articleId != -1) SetItem("Pic", articleId);
      break;
  }
  SetText("text_Count", Format("x{0}", count));
  root->SetActive(true);
  m_valid = true;
}

void UIlevelUpItemView::Hide() {
  root->SetActive(false);
  m_valid = false;
}

void UILevelUpView::OnCtor() { m_presenter = MakePresenter<UILevelUpPresenter>(); }

void UILevelUpView::OnLoaded() {
  Hide("Panel/Item");
  OnClick("Panel", {this, &UILevelUpView::Close});
}

void UILevelUpView::OnOpen(const Ptr<IUIModel>& model) {
  args = model.As<UILevelUpModel>();
  if (args) m_presenter->SetModel(args);
}

void UILevelUpView::OnHide() {
  EndPopupProcess(args);
  args = nullptr;
}

void UILevelUpView::RefreshLocalization() {
  SetLocalized("Panel/Part_0/text_Title", "下一级提示");
  SetLocalized("Panel/text_Reward", "任务完成奖励");
  SetLocalized("Panel/text_Continue", "提示继续");
}

void UILevelUpView::SetLevel(int level) const { SetText("Panel/Part_0/text_Level", level); }

void UILevelUpView::RefreshRewards(const Awards& awards) {
  const Ref<Node> content = Child("Panel/Content");
  for (size_t i = 0; i < awards.size(); ++i) {
    if (i >= ItemViews.size()) {
      const Ref<Node> line = Child("Panel/Item")->Clone(content);
      ItemViews.push_back(Make<UIlevelUpItemView>(line));
    }
    ItemViews[i]->Refresh(awards[i].type, awards[i].articleID, awards[i].count);
  }
  for (int i = static_cast<int>(awards.size()); i < content->ChildCount(); ++i) {
    if (i < static_cast<int>(ItemViews.size())) {
      ItemViews[i]->Hide();
    } else {
      content->Child(i)->SetActive(false);
    }
  }
}

Vec3 UILevelUpView::GetContentPos() {
  const Vec2 size = UIManager::GetInstance().GetUIRootSizeData();
  return {size.x * 0.5f, size.y * 0.35f, 0};
}

}  // namespace fern
