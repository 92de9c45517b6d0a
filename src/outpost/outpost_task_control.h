#pragma once

#include "outpost/outpost_tables.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_dictionary.h"
#include "tasks/task_model.h"

namespace fern {

// Every plan's three outpost tasks, by plan id.
class OutpostTaskData : public BaseData {
 public:
  void ListFields(FieldList& fields) override { fields.Add("OutpostDatas", OutpostDatas); }

  StorageDictionary<int, TaskList> OutpostDatas;
};

// The outpost tasks: three for every plan of "table_outpost", kept in step with the table at every load.
class OutpostTaskControl : public BaseStorage {
 public:
  OutpostTaskData& Data() const { return *data; }

  // Null when the plan has no list.
  TaskList* GetTaskModel(int planId) const;
  // The plan's list, made from its row when it has none yet. The plan must have a row.
  TaskList& GetModels(int outpostId, int planId);
  // True for a plan without a list, else when every task of it is completed.
  bool AllTaskCompleted(int planId) const;

  static TaskAimType GetTaskAimType(std::string_view taskId);

  UIOutpostTabData tabData;

 protected:
  BaseData* bData() const override { return data.Get(); }
  void FirstCreateData() override;
  void OnLoadData() override;
  void ParseData() override;

 private:
  static TaskList AddModel(const std::vector<int>& taskIds);
  void ComparisonTableData();

  Ptr<OutpostTaskData> data = Make<OutpostTaskData>();
};

}  // namespace fern
