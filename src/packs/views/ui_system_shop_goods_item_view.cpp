/*
 * Fills the cell of one goods: Init finds the child nodes, and Refresh keeps the data and derives
 * the frame, icon, count and name from it. The kept data lets the name be written again when the
 * language changes. The gift packs' cell runs the base method first in each override, then adds
 * the level badge, the search icon and the tap. Destroy clears hasData and the subscription, after
 * which neither a tap nor a language change has an effect.
 */
#include "packs/views/ui_system_shop_goods_item_view.h"

#include "articles/views/ui_new_treasure_pop_up_model.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/localization.h"
#include "config/messages.h"
#include "config/table_row.h"
#include "core/util/game_utils.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/core/ui_element.h"
#include "ui/messages.h"
#include "ui/widgets/quality_system.h"
#include "ui/widgets/ui_image_size_helper.h"

namespace fern {
namespace {

// The first two values are compared with a goods' goodsType, the third with the ArticleType column
// of table_article, so they do not belong to one set.
constexpr int kArticle = 1;
constexpr int kCreature = 524288;
constexpr int kTreasureChest = 256;

}  // namespace

void UISystemShopGoodsItemView::Init(const Ref<platform::Node>& gameObject) {
  m_go = gameObject;
  if (m_go) {
    m_imgFrame = m_go->Find("img_Frame");
    m_imgIcon = m_go->Find("img_Frame/img_Icon");
    m_transGraphicRoot = m_go->Find("img_Frame/trans_GraphicRoot");
    m_textCount = m_go->Find("text_Count");
    m_textName = m_go->Find("text_Name");
  }
  subscriptions.Clear();
  // A language change before the first Refresh does nothing, because SetName checks hasData.
  subscriptions.Add(MSG_LOCALIZATION_CHANGE_LANGUAGE_TYPE, {this, [this] { SetName(); }});
  alreadyInit = true;
}

void UISystemShopGoodsItemView::Refresh(const UISystemShopGoodsTableData& data, Vec3 localPosition, Vec2 targetSize,
                                        bool) {
  m_data = data;
  // Must be set before SetName below, which returns early while it is false.
  hasData = true;
  SetFrameAndIcon(localPosition, targetSize);
  SetCount(data.quantity);
  SetName();
  SetActive(m_go, true);
}

void UISystemShopGoodsItemView::SetFrameAndIcon(Vec3 localPosition, Vec2 targetSize) {
  // The goods' own ID is the default picture, and goodsImage replaces it only when it parses to 1
  // or more: "205" gives picture 205, while "-1" or "0" keeps the ID. The same number then picks
  // both the quality frame and the icon.
  int picture = m_data.idOrNumber;
  if (!m_data.goodsImage.empty() && m_data.goodsImage != "-1")
    if (const std::optional<int> image = TryParseInt(m_data.goodsImage); image && *image >= 1) picture = *image;
  if (m_imgFrame)
    if (const Ref<platform::Image> frame = m_imgFrame->GetComponent<platform::Image>())
      if (const Ptr<platform::Picture> quality = QualitySystem::GetInstance().GetQualityFrameBySpriteID(picture))
        frame->SetSprite(quality);
  if (m_imgIcon)
    UIImageSizeHelper::SetImageSize(picture, m_data.goodsType, m_imgIcon->GetComponent<platform::Image>(),
                                    localPosition, targetSize, m_transGraphicRoot);
}

void UISystemShopGoodsItemView::SetCount(int count) {
  if (!m_textCount) return;
  // Zero and negative counts hide the label; a single piece is still shown, as "x1".
  if (count < 1) {
    m_textCount->SetActive(false);
    return;
  }
  UIElement(m_textCount).SetText("", Format("x{0}", count));
  m_textCount->SetActive(true);
}

void UISystemShopGoodsItemView::SetName() {
  if (!m_textName || !hasData) return;
  std::string key;
  if (m_data.goodsType == kCreature)
    key = TableRow("table_creature", m_data.idOrNumber).Text("NameKey");
  else if (m_data.goodsType == kArticle)
    key = TableRow("table_article", m_data.idOrNumber).Text("Namekey");
  if (!key.empty()) UIElement(m_textName).SetText("", Localize(key));
}

// Writes the caller's text without keeping it. The next Refresh or language change puts the
// table's name back for an article or a creature, so call this after Refresh.
void UISystemShopGoodsItemView::SetName(const std::string& text) {
  if (m_textName) UIElement(m_textName).SetText("", text);
}

void UISystemShopGoodsItemView::Hide() { SetActive(m_go, false); }

// The node itself is destroyed, not just hidden, so the cell needs Init with another node before
// it can show goods again.
void UISystemShopGoodsItemView::Destroy() {
  hasData = false;
  subscriptions.Clear();
  if (m_go) m_go->Destroy();
  m_go = nullptr;
}

void UISystemShopGoodsItemView::SetActive(const Ref<platform::Node>& gameObject, bool active) {
  if (gameObject && gameObject->ActiveSelf() != active) gameObject->SetActive(active);
}

// The gift packs' cell.

void UIGiftPackGoodsItemView::Init(const Ref<platform::Node>& gameObject) {
  UISystemShopGoodsItemView::Init(gameObject);
  if (!gameObject) return;
  m_imgLvBg = gameObject->Find("img_LvBg");
  m_textLv = gameObject->Find("img_LvBg/text_Lv");
  m_rectSearchIcon = gameObject->Find("img_SeachIcon");
  if (const Ref<platform::Button> button = gameObject->GetComponent<platform::Button>()) {
    // Removes whatever handlers the button had, so that a second Init does not make one tap count
    // twice. A handler added elsewhere before this call is lost as well.
    button->onClick.Clear();
    button->onClick.Add({this, &UIGiftPackGoodsItemView::OnClickItem});
  }
}

void UIGiftPackGoodsItemView::Refresh(const UISystemShopGoodsTableData& data, Vec3 localPosition, Vec2 targetSize,
                                      bool userData) {
  UISystemShopGoodsItemView::Refresh(data, localPosition, targetSize, userData);
  SetLv(userData);
  // Decided after SetLv, which may have switched the badge on: the search icon shows only when the
  // badge does not.
  SetActive(m_rectSearchIcon, !(m_imgLvBg && m_imgLvBg->ActiveSelf()));
}

void UIGiftPackGoodsItemView::Hide() { UISystemShopGoodsItemView::Hide(); }

void UIGiftPackGoodsItemView::Destroy() { UISystemShopGoodsItemView::Destroy(); }

// Articles and creatures show their level, on the colour of their quality when asked. An article is the kind 1 itself:
// the currencies' kinds (1002, 1013 ...) are odd numbers too, and have no level.
void UIGiftPackGoodsItemView::SetLv(bool changeBg) {
  const bool leveled = m_data.goodsType == kArticle || GameUtils::EqualState(m_data.goodsType, kCreature);
  if (!leveled) return;
  QualitySystem& quality = QualitySystem::GetInstance();
  if (m_textLv) UIElement(m_textLv).SetText("", Format("Lv.{0}", quality.GetSpriteLv(m_data.idOrNumber)));
  SetActive(m_imgLvBg, true);
  // Without changeBg the level text and the badge are still updated; only the badge's picture
  // stays as it is.
  if (!changeBg || !m_imgLvBg) return;
  if (const Ptr<platform::Picture> bg =
          quality.GetQualituLvBgByLevel(quality.GetQualityLevelByTableID(m_data.idOrNumber)))
    if (const Ref<platform::Image> image = m_imgLvBg->GetComponent<platform::Image>()) image->SetSprite(bg);
}

void UIGiftPackGoodsItemView::OnClickItem() {
  if (!hasData) return;
  // The table is read only for articles, so a creature or a currency whose number equals a chest's
  // article ID is not taken for that chest and gets the tip.
  const TableRow article = m_data.goodsType == kArticle ? TableRow("table_article", m_data.idOrNumber) : TableRow();
  if (article && article.Int("ArticleType", 0) == kTreasureChest) {
    const Ptr<UITreasureBoxPreviewPopUpModel> model = Make<UITreasureBoxPreviewPopUpModel>();
    model->articleId = m_data.idOrNumber;
    model->dropId = article.Int("TreasureDropId1", -1);
    Notify(MSG_UI_OPEN_POPUPPANEL, model);
  } else {
    Notify(MSG_UICOMMONTIPS_OPEN, int64_t{m_data.goodsType}, m_data.idOrNumber, ToLevelID, std::string());
  }
  // Runs after the preview as well as after the tip, but not for a cell without data.
  if (ClickCallback) ClickCallback();
}

}  // namespace fern
