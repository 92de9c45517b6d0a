/*
 * Sorts furnishing and character records into two saved lists, going by each record's class. The
 * archive makes its controller on first use, and the controller maps each record type to a tool
 * that adds, removes, counts and reads in the matching list. Listing the fields ties those same
 * lists to the save.
 */
#include "homeland/renovation/renovation_persist_controller.h"

#include <algorithm>

#include "homeland/renovation/sprites/renovation_article_sprite.h"
#include "homeland/renovation/sprites/renovation_biology_sprite.h"
#include "persistence/levels/archive_data_controller.h"

namespace fern {
namespace {

// Keeps the records of one class in one of the archive's lists.
template <class Record>
class RenovationListTool : public Object, public ISpriteArchiveTool {
 public:
  explicit RenovationListTool(std::vector<Ptr<Record>>& list) : list(list) {}

  void AddData(const Ptr<BaseSpriteData>& record) override { list.push_back(record.Cast<Record>()); }
  void RemoveData(const Ptr<BaseSpriteData>& record) override {
    // A record that is not in the list leaves it unchanged.
    const auto found = std::ranges::find(list, record.Cast<Record>());
    if (found != list.end()) list.erase(found);
  }
  int Count() const override { return static_cast<int>(list.size()); }
  Ptr<BaseSpriteData> GetData(int index) const override { return list.at(index); }

 private:
  // Refers to the archive's own list, so a change made here is a change to the saved data. The
  // archive must outlive the tool, which it does by owning the controller.
  std::vector<Ptr<Record>>& list;
};

class RenovationArchiveDataController : public ArchiveDataController {
 public:
  explicit RenovationArchiveDataController(RenovationSpriteArchiveData& archive) {
    ToolDic.Add(typeid(RenovationArticleData),
                Make<RenovationListTool<RenovationArticleData>>(archive._renovationArticleDataList));
    ToolDic.Add(typeid(RenovationBiologyData),
                Make<RenovationListTool<RenovationBiologyData>>(archive._renovationBiologyDataList));
  }
};

}  // namespace

void RenovationSpriteArchiveData::ListFields(FieldList& fields) {
  fields.Add("_renovationArticleDataList", _renovationArticleDataList);
  fields.Add("_renovationBiologyDataList", _renovationBiologyDataList);
}

ArchiveDataController& RenovationSpriteArchiveData::ArchiveDataController() {
  if (!archiveDataController) archiveDataController = Make<RenovationArchiveDataController>(*this);
  return *archiveDataController;
}

void RenovationData::ListFields(FieldList& fields) {
  fields.Add("renovationSpriteArchiveData", renovationSpriteArchiveData);
}

}  // namespace fern
