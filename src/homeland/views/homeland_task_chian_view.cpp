/*
 * Shows a small preview placed at an anchor: either a line of text, or the merge chain of an
 * article with one item per member. Open places the panel and passes the data to RefreshItemShow,
 * which picks the mode by type and, for a chain, has CreateItem lay out the members. Items are
 * cloned once and reused by position. The stored row index tells a second tap from a new one, and
 * Close resets it to -1.
 */
#include "homeland/views/homeland_task_chian_view.h"

#include <algorithm>

#include "base/format.h"
#include "base/parse.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "illustration/illustration_runtime_controller.h"
#include "merge/relations/chain_relation.h"
#include "platform/scene/node.h"
#include "ui/widgets/quality_system.h"

namespace fern {

namespace {

constexpr const char* kContent = "Panel/ScrollView/Viewport/Content";

std::string QualitySlot(int level) { return Format("ui_slot_{0}", std::clamp(level, 0, 5)); }

}  // namespace

void HomelandTaskChianItem::Open(int curArticleId, int targetArticleId, int chainId, int lastArticleIndex,
                                 int fixedQuelitity) {
  Hide("IconQualityBg/img_qualitityBgHeightLight");
  Show("img_Arrow", m_index != lastArticleIndex);
  const bool last = m_index == lastArticleIndex;
  int quality = QualitySystem::GetInstance().GetQualityLevelByTableID(curArticleId);
  // -1 leaves each member its own quality, which is what Open of the view passes. With another
  // value, say 2, the members get slot 2, except the last, which gets slot 4 and its highlight.
  if (fixedQuelitity != -1) {
    quality = last ? 4 : fixedQuelitity;
    Show("IconQualityBg/img_qualitityBgHeightLight", last);
  }
  SetSprite("IconQualityBg", QualitySlot(quality));
  const TableRow article("table_article", curArticleId);
  const std::string show = article ? article.Text("UIShow") : std::string();
  // An empty, 0, -1 or unreadable UIShow falls back to the article's own id for the icon.
  SetItem("IconQualityBg/Icon",
          show.empty() || show == "0" || show == "-1" ? curArticleId : TryParseInt(show).value_or(curArticleId));
  const bool owned = IllustrationRuntimeController::Get().IsOwnedIllustration(chainId, curArticleId);
  // What the player has not found yet is grey, with the arrow that leads on from it; the highlight keeps its colour.
  SetGrey("IconQualityBg", !owned);
  SetGrey("IconQualityBg/img_qualitityBgHeightLight", false);
  SetGrey("img_Arrow", !owned);
  const int targetNumber = TableRow("table_merge", targetArticleId).Int("ChainNumber", 0);
  const int memberNumber = TableRow("table_merge", curArticleId).Int("ChainNumber", 0);
  // Only members beyond the target are veiled. With the target at number 3, an unowned number 5
  // gets the question mark, while an unowned 2 is just grey.
  Show("IconQualityBg/img_questionMark", !owned && targetNumber < memberNumber);
}

void HomelandTaskChianItem::Release() {}

HomelandTaskChianView::HomelandTaskChianView(const Ref<Node>& panel) : UIElement(panel) {
  Hide(Format("{0}/Item", kContent));
  Close();
}

void HomelandTaskChianView::Open(const Ref<Node>& anchor, const HomeLandViewChianViewData& data, int index) {
  Child(kContent)->SetLocalPosition(Vec3(0));
  if (Root()->ActiveSelf() && m_index == index) return Close();
  Root()->SetActive(true);
  m_index = index;
  SetPanelPos(anchor);
  RefreshItemShow(data, -1);
}

void HomelandTaskChianView::Close() {
  Root()->SetActive(false);
  m_index = -1;
  Hide("Panel/ScrollView");
  Hide("Panel/text_Desc");
  for (const auto& item : items) item->Release();
}

void HomelandTaskChianView::SetPanelPos(const Ref<Node>& anchor) {
  if (anchor) Root()->SetPosition(anchor->Position());
}

void HomelandTaskChianView::RefreshItemShow(const HomeLandViewChianViewData& data, int fixedQuelitity) {
  Root()->SetActive(true);
  Hide("Panel/ScrollView");
  Hide("Panel/text_Desc");
  if (data.type == 2) {
    const int chain = TableRow("table_merge", data.id).Int("ChainGroupID", -1);
    // An article without a chain group closes the panel rather than leaving it open and empty.
    if (chain == -1) return Close();
    Show("Panel/ScrollView");
    CreateItem(data.id, chain, fixedQuelitity);
  } else if (data.type == 1) {
    Show("Panel/text_Desc");
    SetText("Panel/text_Desc", Localization::GetInstance().Format(data.desc));
  }
}

void HomelandTaskChianView::CreateItem(int articleId, int chainId, int fixedQuelitity) {
  const std::vector<int>* members = ChainRelation::Get().TryGetChain(chainId);
  if (!members) return Close();
  const int last = static_cast<int>(members->size()) - 1;
  const Ref<Node> content = Child(kContent);
  const Ref<Node> pattern = Child(Format("{0}/Item", kContent));
  for (size_t i = 0; i < members->size(); ++i) {
    // objs and items grow together, so one index serves both. A chain of 4 after one of 6 reuses
    // the first four and hides the other two below.
    if (i >= items.size()) {
      const Ref<Node> made = pattern->Clone(content);
      objs.push_back(made);
      items.push_back(std::make_unique<HomelandTaskChianItem>(made, static_cast<int>(i)));
    }
    objs[i]->SetActive(true);
    items[i]->Open((*members)[i], articleId, chainId, last, fixedQuelitity);
  }
  for (size_t i = members->size(); i < objs.size(); ++i) objs[i]->SetActive(false);
}

}  // namespace fern
