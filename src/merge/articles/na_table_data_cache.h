#pragma once

#include <unordered_map>

#include "base/object.h"
#include "merge/normal_article_table_data.h"

namespace fern {

// Parses each row of the article table once, when it is first asked for.
class NATableDataCache : public Object {
 public:
  // A row that cannot be parsed throws, and is tried again by the next request.
  const NormalArticleTableData& GetNATableData(int tableID) {
    return tableDic.try_emplace(tableID, tableID).first->second;
  }

 private:
  std::unordered_map<int, const NormalArticleTableData> tableDic;
};

}  // namespace fern
