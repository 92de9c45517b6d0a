#pragma once

#include <typeindex>

#include "base/generator.h"
#include "base/object.h"
#include "base/ordered_map.h"

namespace fern {

class BaseSpriteData;

// Keeps the sprite records of one class.
class ISpriteArchiveTool {
 public:
  virtual ~ISpriteArchiveTool() = default;

  virtual void AddData(const Ptr<BaseSpriteData>& record) = 0;
  virtual void RemoveData(const Ptr<BaseSpriteData>& record) = 0;
  virtual int Count() const = 0;
  virtual Ptr<BaseSpriteData> GetData(int index) const = 0;
};

// The base of a map's sprite archive: it hands each record to the tool for its exact class, if there is one.
class ArchiveDataController : public Object {
 public:
  void AddData(const Ptr<BaseSpriteData>& record);
  void RemoveData(const Ptr<BaseSpriteData>& record);

  // Each tool's records from the last to the first, fetched one by one, so the loop may remove the one it has.
  Generator<Ptr<BaseSpriteData>> SpriteDataList() const;
  Generator<Ptr<BaseSpriteData>> SpriteDataList(std::type_index type) const;

 protected:
  OrderedMap<std::type_index, Ptr<ISpriteArchiveTool>> ToolDic;  // filled by the derived class
};

}  // namespace fern
