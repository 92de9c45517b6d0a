#pragma once

#include <vector>

#include "ui/core/ui_element.h"

namespace fern {

// The rows of a list, copied from one authored row and kept for reuse. Item is made from its node.
//
//   rows.Bind(Child("Content/Row"));                                          // in OnLoaded
//   rows.Fill(prizes, [](UIElement& row, const Prize& p) { row.SetItem("", p.id); });
template <class Item = UIElement>
class UIItemList {
 public:
  // Hides the authored row; the copies become its siblings. Copies that an earlier list left beside it are taken up
  // again, so that a list made anew for each showing reuses the rows instead of adding to them.
  void Bind(const Ref<platform::Node>& row) {
    prototype = row;
    prototype->SetActive(false);
    items.clear();
    shown = 0;
    const Ref<platform::Node> parent = prototype->Parent();
    if (!parent) return;
    for (const Ptr<platform::Node>& sibling : parent->Children()) {
      if (sibling == prototype.Get() || sibling->Name() != prototype->Name()) continue;
      sibling->SetActive(false);
      items.push_back(Make<Item>(Ref<platform::Node>(sibling)));
    }
  }

  // Shows exactly this many rows.
  void Resize(int count) {
    while (static_cast<int>(items.size()) < count) items.push_back(Make<Item>(prototype->Clone(prototype->Parent())));
    shown = count;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) items[i]->Root()->SetActive(i < count);
  }
  // Shows one row for each value, and calls show(row, value).
  template <class Values, class Show>
  void Fill(const Values& values, Show show) {
    Resize(static_cast<int>(std::size(values)));
    int index = 0;
    for (const auto& value : values) show(*items.at(index++), value);
  }

  // The rows on show.
  int Count() const { return shown; }
  Item& operator[](int index) const { return *items.at(index); }
  auto begin() const { return items.begin(); }
  auto end() const { return items.begin() + shown; }

 private:
  Ref<platform::Node> prototype;
  std::vector<Ptr<Item>> items;
  int shown = 0;
};

}  // namespace fern
