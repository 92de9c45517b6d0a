#include "ui/overlays/little_tips_content.h"

#include "base/parse.h"
#include "config/table_datas.h"
#include "ui/widgets/item_names.h"
#include "ui/widgets/ui_arrow_control.h"

namespace fern {
namespace {

constexpr float kSmallestMove = 0.01f;

enum PointerSide { kUp, kLeft, kDown };

}  // namespace

void UILittleTips_Score::Refresh(const UILittleTipsModel& model) {
  const bool upgrade = model.tipsType == UILittleTipsModel::TipsType::UPGRADE_SLIDER;
  key = upgrade ? "tips家园积分" : "tips任务";
  current = model.currentScore;
  goal = upgrade ? model.nextLevelScore : model.totleScore;
  RefreshLocalization();
}

void UILittleTips_Score::RefreshLocalization() { SetLocalized("text", key, current, goal); }

void UILittleTips_Article::Refresh(const UILittleTipsModel& model) {
  m_ID = model.ID;
  m_isShopGoods = model.isShopGoods;
  m_needUpdatePos = model.needUpdatePos;
  m_transTraget = model.trans;
  RefreshLocalization();
  SetItem("img_bg", m_isShopGoods ? ParseInt(TableDatas::GetData("table_shop", m_ID, "IDOrNumber_GoodsType")) : m_ID);
  SetPos();
}

void UILittleTips_Article::RefreshLocalization() {
  const ItemNames names = m_isShopGoods
                              ? ItemNames{TableDatas::GetData("table_shop", m_ID, "GoodsNameKey").value_or(""), ""}
                              : ItemNames::Of(m_ID);
  SetLocalized("text_Desc_0", names.nameKey);
  SetLocalized("text_Desc_1", names.descriptionKey);
}

void UILittleTips_Article::Update() {
  if (m_needUpdatePos) SetPos();
}

void UILittleTips_Article::SetPos() {
  if (!m_transTraget || glm::distance(m_transTraget->Position(), m_previousPos) < kSmallestMove) return;
  root->SetPosition(m_transTraget->Position());
  m_previousPos = root->Position();
}

void UILittleTips_ShowText::Refresh(const UILittleTipsModel& model) {
  SetText("Panel/text", model.textShow);
  Show("img_Arrow_Up", model.ID == kUp);
  Show("img_Arrow_Left", model.ID == kLeft);
  Show("img_Arrow_Down", model.ID == kDown);
  if (!model.trans) return;
  const Vec3 offset = model.ID == kUp ? Vec3(-1, -1, 0) : model.ID == kDown ? Vec3(-1, 1, 0) : Vec3(0);
  root->SetPosition(model.trans->Position() + offset);
}

void UILittleTips_Arrow::Refresh(const UILittleTipsModel& model) {
  if (model.trans) root->SetPosition(model.trans->Position());
  Child("Panel/Image")->SetLocalEulerAngles({0, static_cast<float>(model.arrowsDir) * 180, 0});
  Get<UIArrowControl>("Panel")->StartTween();
}

void UILittleTips_Arrow::OnHide() {
  Child("Panel/Image")->SetLocalEulerAngles({});
  Get<UIArrowControl>("Panel")->HideArrow();
}

}  // namespace fern
