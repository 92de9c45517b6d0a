#include "ui/overlays/little_tips_content.h"

#include <algorithm>

#include "base/parse.h"
#include "config/table_datas.h"
#include "platform/draw/screen.h"
#include "platform/widgets/rect_layout.h"
#include "ui/widgets/quality_system.h"
#include "ui/widgets/ui_arrow_control.h"

namespace fern {
namespace {

constexpr float kSmallestMove = 0.01f;
// What an article's tip keeps between its bubble and the screen's edge, and between its tail and the bubble's corners,
// in logical pixels.
constexpr float kScreenMargin = 8;
constexpr float kTailCorner = 40;

constexpr char kArticleBubble[] = "Panel_right/Content";
constexpr char kArticleTail[] = "Panel_right/Content/Tail";

// Along one axis: the move that brings [low, high) inside [areaLow, areaHigh), or none for one too large.
float IntoSpan(float low, float high, float areaLow, float areaHigh) {
  if (high - low > areaHigh - areaLow) return 0;
  if (low < areaLow) return areaLow - low;
  if (high > areaHigh) return areaHigh - high;
  return 0;
}

enum PointerSide { kUp, kLeft, kDown };

// The article or creature that a tip shows: shop goods stand for the item that they are.
int ShownItem(int id, bool shopGoods) {
  return shopGoods ? ParseInt(TableDatas::GetData("table_shop", id, "IDOrNumber_GoodsType")) : id;
}

}  // namespace

void UILittleTips_Numbers::Init(const Ref<Node>& item) {
  LittleTipsContent::Init(item);
  m_first = -1;
  m_second = -1;
}

void UILittleTips_Numbers::ShowNumbers(std::string_view textKey, int first, int second) {
  key = textKey;
  m_first = first;
  m_second = second;
  RefreshLocalization();
  Show("");
}

void UILittleTips_Numbers::RefreshLocalization() {
  if (m_first != -1 && m_second != -1) SetLocalized("text", key, m_first, m_second);
}

void UILittleTips_UpgradeSlider::Refresh(const UILittleTipsModel& model) {
  ShowNumbers("tips家园积分", model.currentScore, model.nextLevelScore);
}

void UILittleTips_Score::Refresh(const UILittleTipsModel& model) {
  ShowNumbers("tips任务", model.currentScore, model.totleScore);
}

void UILittleTips_Article::Init(const Ref<Node>& item) {
  LittleTipsContent::Init(item);
  m_ID = -1;
  if (const Ref<Node> bubble = TryChild(kArticleBubble)) contentRest = bubble->LocalPosition();
  if (const Ref<Node> tail = TryChild(kArticleTail)) tailRest = tail->LocalPosition();
}

void UILittleTips_Article::Refresh(const UILittleTipsModel& model) {
  m_ID = model.ID;
  m_transTraget = model.trans;
  m_needUpdatePos = model.needUpdatePos;
  m_isShopGoods = model.isShopGoods;
  SetDesc(m_ID);
  SetIcon(m_ID);
  SetPos();
  KeepOnScreen();
  Show("");
}

void UILittleTips_Article::RefreshLocalization() {
  if (m_ID != -1) SetDesc(m_ID);
}

// Goods of the shop go by the shop's name for them, and are described as the item that they are.
void UILittleTips_Article::SetDesc(int id) const {
  QualitySystem& quality = QualitySystem::GetInstance();
  const int item = ShownItem(id, m_isShopGoods);
  if (m_isShopGoods) {
    SetLocalized("Panel_right/Content/text_Desc_0", TableDatas::GetData("table_shop", id, "GoodsNameKey").value_or(""));
  } else {
    SetLocalized("Panel_right/Content/text_Desc_0", quality.GetSpriteNameKey(item));
  }
  SetLocalized("Panel_right/Content/text_Desc_1", quality.GetSpriteDescKey(item));
}

void UILittleTips_Article::SetIcon(int id) const {
  SetItem("Panel_right/Content/img_bg", ShownItem(id, m_isShopGoods));
}

void UILittleTips_Article::Update() {
  if (m_needUpdatePos) SetPos();
}

void UILittleTips_Article::SetPos() {
  if (!m_transTraget || glm::distance(m_transTraget->Position(), m_previousPos) < kSmallestMove) return;
  root->SetPosition(m_transTraget->Position());
  m_previousPos = root->Position();
  KeepOnScreen();
}

void UILittleTips_Article::KeepOnScreen() const {
  const Ref<Node> bubble = TryChild(kArticleBubble);
  const platform::RectLayout* layout = bubble ? platform::RectLayout::Of(*bubble) : nullptr;
  if (!layout) return;
  const Ref<Node> tail = TryChild(kArticleTail);
  bubble->SetLocalPosition(contentRest);
  if (tail) tail->SetLocalPosition(tailRest);
  const Rect local = layout->LocalRect();
  const Vec2 low = layout->LocalToScreen(local.Min());
  const Vec2 high = layout->LocalToScreen(local.Max());
  const Vec2 screen = platform::Screen::Size();
  const Vec2 shift{IntoSpan(std::min(low.x, high.x), std::max(low.x, high.x), kScreenMargin, screen.x - kScreenMargin),
                   IntoSpan(std::min(low.y, high.y), std::max(low.y, high.y), kScreenMargin, screen.y - kScreenMargin)};
  if (shift == Vec2(0) || local.width <= 0 || local.height <= 0) return;
  // From the screen's pixels to the bubble's own units, which its parent's are.
  const Vec2 by = shift * Vec2(local.width, local.height) / glm::abs(high - low);
  bubble->SetLocalPosition(contentRest + Vec3(by, 0));
  // The tail goes back along the bubble's side towards the target, short of its corners.
  if (tail) {
    const float reach = std::max(0.f, local.height / 2 - kTailCorner);
    tail->SetLocalPosition(tailRest + Vec3(0, std::clamp(-by.y, -reach, reach), 0));
  }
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

void UILittleTips_Arrow::Init(const Ref<Node>& item) {
  LittleTipsContent::Init(item);
  arrowControl = Get<UIArrowControl>("Panel");
}

void UILittleTips_Arrow::Refresh(const UILittleTipsModel& model) {
  if (model.trans) root->SetPosition(model.trans->Position());
  Child("Panel/Image")->SetLocalEulerAngles({0, static_cast<float>(model.arrowsDir) * 180, 0});
  arrowControl->StartTween();
}

void UILittleTips_Arrow::OnHide() {
  Child("Panel/Image")->SetLocalEulerAngles({});
  arrowControl->HideArrow();
}

}  // namespace fern
