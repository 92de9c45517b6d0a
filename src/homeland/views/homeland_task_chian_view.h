#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/core/ui_element.h"

namespace fern {

// What the chain preview shows: 1 a description, 2 the merge chain of an article.
struct HomeLandViewChianViewData {
  int type = 0;
  int id = 0;
  std::string desc;
};

// One member of a chain in the preview, grey and maybe hidden behind a question mark until the player owns it.
class HomelandTaskChianItem : public UIElement {
 public:
  HomelandTaskChianItem(const Ref<Node>& node, int index) : UIElement(node), m_index(index) {}

  void Open(int curArticleId, int targetArticleId, int chainId, int lastArticleIndex, int fixedQuelitity);
  void Release();

 private:
  int m_index;
};

// The preview that opens under a task: an article's merge chain, or a line of text.
class HomelandTaskChianView : public UIElement {
 public:
  explicit HomelandTaskChianView(const Ref<Node>& panel);

  // A second tap for the same row closes it.
  void Open(const Ref<Node>& anchor, const HomeLandViewChianViewData& data, int index);
  void Close();
  void SetPanelPos(const Ref<Node>& anchor);
  void RefreshItemShow(const HomeLandViewChianViewData& data, int fixedQuelitity);
  void CreateItem(int articleId, int chainId, int fixedQuelitity);
  void RefreshLocalization() {}
  bool IsOpenFor(int index) const { return m_index == index; }

 private:
  int m_index = -1;
  std::vector<Ref<Node>> objs;
  std::vector<std::unique_ptr<HomelandTaskChianItem>> items;
};

}  // namespace fern
