#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "persistence/bound_storage.h"
#include "persistence/saved_value.h"

namespace fern {

class NVSObjectNode;

// The saved fields of one record, under the names that they have in the archive.
class FieldList {
 public:
  struct Field {
    std::string_view name;
    SavedValue value;
  };

  // A name that is there already is logged as an error and skipped.
  void Add(std::string_view name, SavedValue value);

  FieldList(const FieldList&) = delete;
  FieldList& operator=(const FieldList&) = delete;
  ~FieldList();

 private:
  friend class BaseData;

  explicit FieldList(BaseData& record);

  const BaseData& owner;
  std::vector<Field> fields;
};

// A record: player state that survives a restart. Each listed field is one child of the record's node. A field that
// the archive lacks keeps its initial value, and a child that no field claims is left alone.
//
//   class ChestData : public BaseSpriteData {
//    public:
//     int64_t openTime = 0;
//     StorageList<Ptr<RewardData>> rewards;
//
//     void ListFields(FieldList& fields) override {
//       BaseSpriteData::ListFields(fields);  // not needed directly under BaseData
//       fields.Add("_openTime", openTime);
//       fields.Add("rewards", rewards);
//     }
//   };
//
// SavedValue lists the types that a field may have. Make a fresh record with Make; Make<ChestData>(*other) copies the
// values and not the place in the archive.
class BaseData : public Object, public BoundStorage {
 public:
  void Init(const Ptr<NVSNode>& parent, std::string_view key, bool isRoot = false) final;
  // A root record has none while its table is empty.
  bool HasArchive() const final;
  // Whether this field was read from the archive, or has been written since.
  bool HasArchive(std::string_view fieldName) const;
  // A record without a node gets one, made from its present values.
  void LoadArchive() final;
  void SyncData() final;

  // Whether this is the root record of an empty table.
  bool RootDone() const;

  virtual void ListFields(FieldList&) {}

 protected:
  // Run before every SyncData and after every LoadArchive.
  virtual void PreSyncData() {}
  virtual void LoadDataOver() {}

 private:
  // A flag for each field, by its position in the field list: in place for as many as most records have.
  class FieldFlags {
   public:
    FieldFlags() noexcept {}  // provided, as a record may be a constant
    FieldFlags(const FieldFlags&) = delete;
    FieldFlags& operator=(const FieldFlags&) = delete;
    ~FieldFlags() { Reset(0); }

    size_t Size() const { return count; }
    bool operator[](size_t index) const { return (Words()[index / kBits] >> (index % kBits)) & 1; }
    void Set(size_t index) { Words()[index / kBits] |= uint64_t{1} << (index % kBits); }
    // Keeps the flags below the new count; those added are clear.
    void Resize(size_t size);
    // Clears them all.
    void Reset(size_t size);

   private:
    static constexpr size_t kBits = 64;
    static size_t WordsFor(size_t size) { return (size + kBits - 1) / kBits; }
    const uint64_t* Words() const { return count > kBits ? words : &word; }
    uint64_t* Words() { return count > kBits ? words : &word; }

    union {
      uint64_t word = 0;
      uint64_t* words;
    };
    uint32_t count = 0;
  };

  // Like the rest of the binding, this is neither copied nor assigned.
  struct Placement {
    Placement() = default;
    Placement(const Placement&) noexcept {}
    Placement& operator=(const Placement&) noexcept { return *this; }

    [[no_unique_address]] FieldFlags boundFields;  // by position in the field list
    bool isRoot = false;
  };

  friend class StorageCollection;
  friend class BaseStorage;  // which builds its record ahead of the first save

  void BindTo(const Ptr<NVSNode>& parent, std::string_view key, const Ptr<NVSNode>& node) final;
  // Goes into the records and collections of the fields; the values themselves are written by the save.
  bool BuildAhead(int& budget) final;
  void Load();
  void RememberLoaded(const FieldList& list, const NVSObjectNode& node);
  void Write();
  // Makes the node of a record that has none, as loading does: without the save's hooks below it.
  void WriteForLoad();
  void LoadFieldsAsNew(const FieldList& list);
  static bool LeftToTheSave(const SavedValue& value);
  // Whether the fields hold what the last save kept of them, with as many records and collections below.
  bool ValuesAsWritten(const FieldList& list) const;
  void WriteAll(const FieldList& list, NVSObjectNode& node, bool asNew);
  void WriteBelow(const FieldList& list, NVSObjectNode& node);

  Placement placement;
  // While above zero, records are items of a collection that writes over their nodes: each is written as a new node
  // would be, leaving out absent values and children that no field claims.
  static inline int itemsWrittenOver = 0;
  // While above zero, nodes are being made for a load, and saving runs no hooks.
  static inline int makingForLoad = 0;
};

}  // namespace fern
