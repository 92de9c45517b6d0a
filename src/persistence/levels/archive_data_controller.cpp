/*
 * Sorts sprite records by class into the tools of ToolDic, and lists them again lazily, tool by
 * tool.
 */
#include "persistence/levels/archive_data_controller.h"

#include "sprites/data/base_sprite_data.h"

namespace fern {
namespace {

std::type_index TypeOf(const BaseSpriteData& record) { return typeid(record); }

}  // namespace

// The lookup is by exact type, with no fallback to a base class: a record without a tool is passed
// over silently.
void ArchiveDataController::AddData(const Ptr<BaseSpriteData>& record) {
  if (const auto tool = ToolDic.GetOr(TypeOf(*record))) tool->AddData(record);
}

void ArchiveDataController::RemoveData(const Ptr<BaseSpriteData>& record) {
  if (const auto tool = ToolDic.GetOr(TypeOf(*record))) tool->RemoveData(record);
}

Generator<Ptr<BaseSpriteData>> ArchiveDataController::SpriteDataList() const {
  for (std::type_index type : ToolDic.Keys()) {
    for (const Ptr<BaseSpriteData>& record : SpriteDataList(type)) co_yield record;
  }
}

Generator<Ptr<BaseSpriteData>> ArchiveDataController::SpriteDataList(std::type_index type) const {
  const Ptr<ISpriteArchiveTool> tool = ToolDic.GetOr(type);
  if (!tool) co_return;
  for (int index = tool->Count() - 1; index >= 0; --index) {
    // The count is read again, as the loop may have removed several: if 5 records shrink to 2 at
    // index 4, indexes 3 and 2 are skipped and 1 comes next.
    if (index < tool->Count()) co_yield tool->GetData(index);
  }
}

}  // namespace fern
