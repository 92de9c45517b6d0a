/*
 * Cross-checks the table rows of activities, their tasks and their exchange orders, and hands a
 * row that breaks a rule to Refuse with a message naming it. The checks share no state and can run
 * in any order; each returns quietly when a table it walks is absent. Cells come as text, and most
 * numbers are read so that an empty or unreadable cell counts as 0. The exchange orders take two
 * passes: the sets are first gathered by character, activity and cloud group, then walked to pair
 * each order with those that may come before it.
 */
#include "pack/activity_rows.h"

#include <algorithm>
#include <array>
#include <set>
#include <tuple>
#include <vector>

#include "base/format.h"
#include "base/parse.h"
#include "base/text.h"
#include "pack/pack_context.h"
#include "pack/table_cells.h"

namespace fern::pack {
namespace {

// The figures that the point-reward popup credits as it closes.
constexpr std::array<int, 6> kPaidByThePopup = {1002, 1012, 1013, 1014, 1015, 1024};

constexpr int kActivityTask = 3;
// The places where a task's events count (CountingRange) that take in an activity's map: anywhere (-1 and 1) and
// an activity's map (5).
constexpr std::array<int, 3> kCountsOnAnActivitysMap = {-1, 1, 5};
constexpr int kTargetsAnArticle = 1;  // TaskAimPara2: the ids of TaskAimPara3 are articles
constexpr int kFixedSet = 1;          // an order set's Type; any other is one of its group's random sets
constexpr int kOrdersInASet = 5;
constexpr int kSlots = 4;

// An exchange character's order sets in one activity and cloud group.
struct OrderGroup {
  // Stays empty when the group has no set of the fixed Type.
  std::vector<int> fixed;
  std::vector<std::vector<int>> random;
};

// The articles in the numbered columns of an order's row (Item1-4 with Num1-4, or Recipe1-4 with RecipeNum1-4).
std::set<int> Articles(const TableSource& orders, const TableSource::Row& row, std::string_view article,
                       std::string_view count) {
  // Article and amount are paired by column number, so "Recipe" and "RecipeNum" give Recipe2 with
  // RecipeNum2. A slot counts only when both are above 0, and an empty slot does not end the
  // search. An article named in two slots is found once.
  std::set<int> found;
  for (int n = 1; n <= kSlots; ++n) {
    const int id = TryParseInt(CellText(orders, row, Format("{0}{1}", article, n))).value_or(0);
    const int num = TryParseInt(CellText(orders, row, Format("{0}{1}", count, n))).value_or(0);
    if (id > 0 && num > 0) found.insert(id);
  }
  return found;
}

}  // namespace

void CheckActivityRows(PackContext& context, const Tables& tables) {
  const auto activities = tables.find("table_activity");
  const auto points = tables.find("table_activity_points");
  if (activities == tables.end() || points == tables.end()) return;
  for (const auto& [id, activity] : activities->second.rows) {
    const int hidden = TryParseInt(CellText(activities->second, activity, "HidePointId")).value_or(0);
    if (hidden <= 0) continue;
    // HidePointId names a list, not a row: it is matched against ActivityPointId, which several
    // rows can share, so the whole table is searched.
    for (const auto& [pointId, point] : points->second.rows) {
      if (TryParseInt(CellText(points->second, point, "ActivityPointId")).value_or(0) != hidden) continue;
      const std::string type = CellText(points->second, point, "Type");
      // A type that is no number reads as 0, which is not among the paid figures, so it is refused
      // too; the message quotes the cell as written.
      if (std::ranges::find(kPaidByThePopup, TryParseInt(type).value_or(0)) != kPaidByThePopup.end()) continue;
      const std::string message = Format(
          "activity {0}: its hidden reward {1} (list {2}) is of type {3}, which its popup never pays; a hidden "
          "reward must be a currency",
          id, pointId, hidden, type);
      Refuse(context, point, message);
    }
  }
}

void CheckActivityTaskRows(PackContext& context, const Tables& tables) {
  const auto found = tables.find("table_task");
  if (found == tables.end()) return;
  const TableSource& tasks = found->second;
  for (const auto& [id, task] : tasks.rows) {
    // An unreadable TaskType gives an empty optional, which is unequal to 3, so the row is passed
    // over.
    if (TryParseInt(CellText(tasks, task, "TaskType")) != kActivityTask) continue;
    const auto refuse = [&](std::string_view why) {
      Refuse(context, task, Format("activity task {0} could never be completed: {1}", id, why));
    };
    if (TryParseInt(CellText(tasks, task, "TaskAim")).value_or(0) <= 0) refuse("it has no aim (TaskAim)");
    const std::string range = CellText(tasks, task, "CountingRange");
    const std::optional<int> where = TryParseInt(range);
    // The test for an empty optional must come first, as the search dereferences it. An unreadable
    // range is refused like a wrong one.
    if (!where || std::ranges::find(kCountsOnAnActivitysMap, *where) == kCountsOnAnActivitysMap.end())
      refuse(Format("it counts only off the activities' maps (CountingRange {0})", range));
    if (TryParseInt(CellText(tasks, task, "TaskAimPara2")) == kTargetsAnArticle) {
      // The pieces are views into this string, so it has to outlive the loop.
      const std::string articles = CellText(tasks, task, "TaskAimPara3");
      for (const std::string_view article : Split(articles, '&')) {
        if (!HasRow(tables, "table_article", article))
          refuse(Format("it asks for article {0}, which is no article", article));
      }
    }
    const std::string follow = CellText(tasks, task, "TaskFollow");
    if (!follow.empty() && follow != "-1" && !HasRow(tables, "table_task", follow))
      refuse(Format("its follow-up {0} is not in the table", follow));
  }
}

void CheckExchangeOrderRows(PackContext& context, const Tables& tables) {
  const auto sets = tables.find("table_activity_order_group");
  const auto orders = tables.find("table_activity_order");
  if (sets == tables.end() || orders == tables.end()) return;
  // By character and activity, then by cloud group in rising order.
  std::map<std::pair<int, int>, std::map<int, OrderGroup>> characters;
  for (const auto& [id, set] : sets->second.rows) {
    const auto cell = [&](std::string_view column) {
      return TryParseInt(CellText(sets->second, set, column)).value_or(0);
    };
    std::vector<int> list;
    for (int n = 1; n <= kOrdersInASet; ++n) {
      const int order = cell(Format("ActivityOrderID{0}", n));
      // The first column without a positive id ends the set: 5, 6, 0, 8 is read as 5, 6.
      if (order <= 0) break;
      list.push_back(order);
    }
    OrderGroup& group = characters[{cell("ExchangeNPC"), cell("ActivityId")}][cell("LandGroupID")];
    if (cell("Type") == kFixedSet)
      group.fixed = list;
    else
      group.random.push_back(list);
  }
  // Pairs already compared. The same two orders can meet by several routes, and this keeps them
  // from being reported again.
  std::set<std::pair<int, int>> told;
  const auto hold = [&](int character, int before, int after) {
    if (!told.insert({before, after}).second) return;
    const auto given = orders->second.rows.Find(ToText(before));
    const auto asked = orders->second.rows.Find(ToText(after));
    // An order id without a row is passed over here, since there is nothing to compare.
    if (!given || !asked) return;
    const std::set<int> gifts = Articles(orders->second, *given, "Recipe", "RecipeNum");
    for (const int article : Articles(orders->second, *asked, "Item", "Num")) {
      if (!gifts.contains(article)) continue;
      Refuse(context, *asked,
             Format("exchange order {0} of character {1} asks for article {2}, which order {3} before it gives: "
                    "the player's wish would be met before anything was made",
                    after, character, article, before));
    }
  };
  for (const auto& [who, groups] : characters) {
    std::vector<int> lower;  // every order of the groups below
    for (const auto& [groupId, group] : groups) {
      // Example: random sets {11, 12} and {21, 22} with the fixed set {1, 2}. Within the sets 11
      // precedes 12, 21 precedes 22 and 1 precedes 2; then each of the ends 12, 22 and 2 is held
      // against both starts, 11 and 21.
      std::vector<std::vector<int>> all = group.random;
      all.push_back(group.fixed);
      std::vector<int> starts;
      for (const std::vector<int>& list :
           group.random.empty() ? std::vector<std::vector<int>>{group.fixed} : group.random) {
        if (!list.empty()) starts.push_back(list.front());
      }
      for (const std::vector<int>& list : all) {
        for (size_t n = 1; n < list.size(); ++n) hold(who.first, list[n - 1], list[n]);
        // An empty set has no last order, so back() must not be reached.
        if (list.empty()) continue;
        for (const int start : starts) hold(who.first, list.back(), start);
      }
      // At this point lower holds only the groups with smaller ids, because the map runs in rising
      // order and this group is added afterwards. For the first group it is empty and nothing is
      // compared.
      if (!group.fixed.empty()) {
        for (const int before : lower) hold(who.first, before, group.fixed.front());
      }
      for (const std::vector<int>& list : all) lower.insert(lower.end(), list.begin(), list.end());
    }
  }
}

void CheckActivityChainTaskPictures(PackContext& context, const Tables& tables) {
  const auto found = tables.find("table_activity_task");
  if (found == tables.end()) return;
  const TableSource& tasks = found->second;
  for (const auto& [id, task] : tasks.rows) {
    const std::string icon = CellText(tasks, task, "TaskIcon");
    if (!icon.empty() && icon != "-1") {
      if (!HasRow(tables, "table_sprite", icon))
        Refuse(context, task, Format("activity task {0}: its card's picture {1} (TaskIcon) is no article", id, icon));
      // A picture that is named settles the matter: a wrong one is refused without falling back to
      // the target.
      continue;
    }
    const std::string target = CellText(tasks, task, "TaskAimPara3");
    // The whole cell is looked up as a single id.
    if (!target.empty() && target != "-1" && HasRow(tables, "table_sprite", target)) continue;
    Refuse(context, task,
           Format("activity task {0} aims at no article, so its card would show an empty box: name the article "
                  "that pictures it (TaskIcon)",
                  id));
  }
}

}  // namespace fern::pack
