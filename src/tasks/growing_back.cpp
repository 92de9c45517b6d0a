#include "tasks/growing_back.h"

#include <algorithm>
#include <string>

#include "base/delegate.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/bus/game_notifycation.h"
#include "map/camera/ui_focus_tools.h"
#include "map/messages.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

namespace {

// The Go's find request for one article id.
constexpr int kFocusArticle = 1;

}  // namespace

std::vector<int64_t> GrowsBackInto(int64_t article) {
  std::vector<int> drops;
  for (const TableRow& drop : TableRow::All("table_drop")) {
    if (drop.Int("ItemType", 0) == 1 && drop.Long("ArticleId", -1) == article) drops.push_back(drop.Int("DropId", -1));
  }
  std::vector<int64_t> growing;
  if (drops.empty()) return growing;
  for (const TableRow& row : TableRow::All("table_article")) {
    if (row.Float("SurvivalTimeMin", 0) <= 0) continue;
    if (std::ranges::find(drops, row.Int("SurvivalTimeDropId", -1)) == drops.end()) continue;
    if (row.Id() != article) growing.push_back(row.Id());
  }
  return growing;
}

bool GoToWhatGrowsBackInto(int focusKind, int64_t focusName) {
  if (focusKind != kFocusArticle) return false;
  bool found = false;
  for (const int64_t growing : GrowsBackInto(focusName)) {
    Notify(MSG_FOCUS_GUIDE, kFocusArticle, growing, std::string("-1"),
           Action<bool>::Unowned([&found](bool there) { found = there; }));
    if (found) break;
  }
  if (found) UICommonTools::GetInstance().ShowCommonTips(Localize("任务前往正在长回"));
  return found;
}

bool GoUnderTheClouds(int focusKind, int64_t focusName, const std::string& tags) {
  using Request = UIFocusTools::Request;
  if (focusKind != static_cast<int>(Request::Article) && focusKind != static_cast<int>(Request::Kind)) return false;
  bool found = false;
  Notify(MSG_FOCUS_GUIDE, UIFocusTools::kUnderTheClouds + focusKind, focusName, tags,
         Action<bool>::Unowned([&found](bool there) { found = there; }));
  return found;
}

}  // namespace fern
