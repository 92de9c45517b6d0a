/*
 * Finds something to show for a task's Go after its direct search has failed. The table lookups
 * list candidate articles, and the GoTo functions ask the map's focus tool about each until one is
 * found on the island. GoWhenNothingFound chains the fallbacks. Every focus request hands over a
 * callback that writes to a local flag, so the answer has to come before Notify returns.
 */
#include "tasks/growing_back.h"

#include <algorithm>
#include <string>

#include "base/delegate.h"
#include "base/format.h"
#include "base/parse.h"
#include "config/localization.h"
#include "config/table_row.h"
#include "core/bus/game_notifycation.h"
#include "core/game_server.h"
#include "map/camera/ui_focus_tools.h"
#include "map/map_transfer.h"
#include "map/messages.h"
#include "merge/relations/chain_relation.h"
#include "ui/widgets/ui_common_tools.h"

namespace fern {

namespace {

// The Go's find request for one article id.
constexpr int kFocusArticle = 1;
// A task's aim of merging, and its parameter that says the task names the article it counts.
constexpr int kAimMerge = 9;
constexpr int kTargetIsArticle = 1;
constexpr int kClickSlots = 2;
constexpr int kCropExtraSlots = 3;

// Whether one of the drop's rows gives the article.
bool DropGives(int dropId, int64_t article) {
  // Columns that are absent read as 0 and mean no drop. Stopping here also keeps an id of -1 from
  // matching rows that lack a DropId.
  if (dropId <= 0) return false;
  for (const TableRow& drop : TableRow::All("table_drop")) {
    if (drop.Int("DropId", -1) == dropId && drop.Int("ItemType", 0) == 1 && drop.Long("ArticleId", -1) == article) {
      return true;
    }
  }
  return false;
}

std::string NameOf(int64_t article) { return Localize(TableRow("table_article", article).Text("Namekey")); }

// Asks the focus tool for one article on the island; true when it pointed at one.
bool FocusOn(int64_t article) {
  // Stays false when nothing answers the message.
  bool found = false;
  Notify(MSG_FOCUS_GUIDE, kFocusArticle, article, std::string("-1"),
         Action<bool>::Unowned([&found](bool there) { found = there; }));
  return found;
}

}  // namespace

std::optional<int64_t> MergedArticleOf(const TableRow& row) {
  if (!row || row.Int("TaskAim", -1) != kAimMerge || row.Int("TaskAimPara2", -1) != kTargetIsArticle) {
    return std::nullopt;
  }
  // Text that is not a number, zero and negative ids all count as naming no article.
  const std::optional<int64_t> article = TryParseLong(row.Text("TaskAimPara3"));
  if (!article || *article <= 0) return std::nullopt;
  return article;
}

std::vector<int64_t> OtherSourcesOf(int64_t article, int64_t source, int level) {
  const TableRow crops("table_article_crops", level);
  std::vector<int> extraDrops;
  // The extra drops count only when the level has a crops row with a probability above zero;
  // otherwise the list stays empty and extraGives is false.
  if (crops && crops.Float("CropsExtraDropProbability", 0) > 0) {
    for (int slot = 1; slot <= kCropExtraSlots; ++slot)
      extraDrops.push_back(crops.Int(Format("CropsExtraDrop{0}", slot), 0));
  }
  // Worked out once ahead of the article loop, since it depends on the level and not on the row,
  // and DropGives walks the whole drop table.
  const bool extraGives = std::ranges::any_of(extraDrops, [article](int drop) { return DropGives(drop, article); });
  std::vector<int64_t> sources;
  for (const TableRow& row : TableRow::All("table_article")) {
    if (row.Id() == source || row.Id() == article) continue;
    bool gives = false;
    for (int slot = 1; slot <= kClickSlots && !gives; ++slot) {
      gives = DropGives(row.Int(Format("ClickDropId{0}", slot), 0), article);
    }
    // A ripe crop: its reap, and now and then the level's extra drop besides.
    if (!gives && row.Int("CropsNumber", 0) > 0) gives = extraGives || DropGives(row.Int("CropsReapDrop", 0), article);
    if (gives) sources.push_back(row.Id());
  }
  return sources;
}

bool GoToWhatElseGives(int focusKind, int64_t focusName, std::optional<int64_t> counted) {
  // When the counted article is the one already searched for, there is nothing else to look for
  // here.
  if (focusKind != kFocusArticle || !counted || *counted == focusName) return false;
  const Ptr<MapTransfer>& map = GameServer::GetInstance().mapProxy;
  const int level = map ? map->LevelId() : 0;
  for (const int64_t other : OtherSourcesOf(*counted, focusName, level)) {
    // Takes the first source in table order that the focus tool can point at, not the nearest one.
    if (!FocusOn(other)) continue;
    UICommonTools::GetInstance().ShowCommonTips(
        Localize("任务前往别的来源飘字", NameOf(*counted), NameOf(other), NameOf(focusName)));
    return true;
  }
  // The things themselves, or failing them what merges into them, the nearest level first: Lv.1 Gold Coins make
  // the Lv.2 Gold Coins that a task asks to merge.
  for (const int64_t merged : MadeFrom(*counted)) {
    if (!FocusOn(merged)) continue;
    UICommonTools::GetInstance().ShowCommonTips(
        Localize("任务前往要合成的东西飘字", NameOf(merged), NameOf(focusName)));
    return true;
  }
  return false;
}

// In a chain 10, 11, 12, 13, article 12 gives 12, 11, 10. The first link of a chain, an article
// without a chain, and one not listed in its chain all give just the article itself.
std::vector<int64_t> MadeFrom(int64_t article) {
  std::vector<int64_t> made{article};
  const std::vector<int>* chain =
      ChainRelation::Get().TryGetChain(TableRow("table_merge", article).Int("ChainGroupID", -1));
  if (!chain) return made;
  const auto at = std::ranges::find(*chain, static_cast<int>(article));
  if (at == chain->end()) return made;
  // A reverse iterator made from a position starts at the element before it, so the article is not
  // added twice.
  for (auto lower = std::make_reverse_iterator(at); lower != chain->rend(); ++lower) made.push_back(*lower);
  return made;
}

std::vector<int64_t> GrowsBackInto(int64_t article) {
  std::vector<int> drops;
  for (const TableRow& drop : TableRow::All("table_drop")) {
    // Several drops may give the same article, so all their ids are gathered before the articles
    // are scanned.
    if (drop.Int("ItemType", 0) == 1 && drop.Long("ArticleId", -1) == article) drops.push_back(drop.Int("DropId", -1));
  }
  std::vector<int64_t> growing;
  if (drops.empty()) return growing;
  for (const TableRow& row : TableRow::All("table_article")) {
    // Without a survival time the article does not expire, so its expiry drop is not considered.
    if (row.Float("SurvivalTimeMin", 0) <= 0) continue;
    if (std::ranges::find(drops, row.Int("SurvivalTimeDropId", -1)) == drops.end()) continue;
    // An article whose expiry drop gives itself is left out.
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
  // The clouds request is the ordinary kind shifted by kUnderTheClouds, so the kind can be either
  // of the two accepted above and the tags go along unchanged.
  Notify(MSG_FOCUS_GUIDE, UIFocusTools::kUnderTheClouds + focusKind, focusName, tags,
         Action<bool>::Unowned([&found](bool there) { found = there; }));
  return found;
}

bool GoWhenNothingFound(int focusKind, int64_t focusName, const std::string& tags, std::optional<int64_t> counted) {
  // Each call sends focus requests as it searches, so the short circuit matters: once one
  // succeeds, the later ones must not move the focus again.
  return GoToWhatGrowsBackInto(focusKind, focusName) || GoToWhatElseGives(focusKind, focusName, counted) ||
         GoUnderTheClouds(focusKind, focusName, tags);
}

}  // namespace fern
