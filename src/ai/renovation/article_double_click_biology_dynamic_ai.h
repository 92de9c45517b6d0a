#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "core/singleton.h"

namespace fern {

// Whether a group of responses gives one of its rows, drawn, or all of them.
enum class DynamicAIExecuteType { One = 1, ALL = 2 };

// One answer to the last double click: which row, which character, and the tree with which it answers.
struct ResponseDoubleClickData {
  std::string _key;
  int _creatureID = 0;
  std::string _aiConfig;
};

struct ArticleDoubleClickItemGroup {
  int _groupId = 0;
  std::vector<std::string> _keyList;  // row ids, in table order
  int _executeType = 0;               // of the group's first row
};

// The responses of one furnishing, by group in the order first met, and those of its last double click.
struct ArticleDoubleClickCategory {
  int _articleTableId = 0;
  OrderedMap<int, ArticleDoubleClickItemGroup> _groupDic;
  std::vector<ResponseDoubleClickData> _resultList;
};

// How the decoration characters answer a double click on a furnishing.
class ArticleDoubleClickBiologyDynamicAI : public SingletonObject<ArticleDoubleClickBiologyDynamicAI> {
 public:
  ArticleDoubleClickBiologyDynamicAI();

  // The scene calls this for every double click on one of its sprites; only furnishings are answered.
  void ReceiveSpriteDoubleClick(int64_t spriteType, int spriteId, int tableId);
  // Draws the answers of a furnishing anew for a schedule step; `draw` gives a number from 0 to 9999.
  void Recompute(int articleTableId, int schedule, const std::function<int()>& draw);
  // The tree with which a character answers the last double click on a furnishing, or empty. Each answer is given
  // once.
  std::string AIConfig(int articleTableId, int creatureTableID);
  // Forgets the responses when the scene is left; the next visit reads them again.
  void Release();
  void ChangeUser() override {}

 private:
  void Load();

  OrderedMap<int, ArticleDoubleClickCategory> _articleItemDic;
  bool loaded = false;
};

}  // namespace fern
