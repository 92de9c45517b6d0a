#pragma once

#include <unordered_map>

#include "base/object.h"

namespace fern {

class CreatureTableData;

class ICSTableDataCache {
 public:
  virtual ~ICSTableDataCache() = default;

  virtual Ptr<CreatureTableData> GetCSTableData(int tableId) = 0;
};

// The rows of creatures, each parsed when it is first asked for.
class CSTableDataCache : public Object, public ICSTableDataCache {
 public:
  Ptr<CreatureTableData> GetCSTableData(int tableId) override;

 private:
  std::unordered_map<int, Ptr<CreatureTableData>> tableDic;
};

}  // namespace fern
