#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/object.h"
#include "persistence/bound_storage.h"
#include "persistence/saved_value.h"

namespace fern {

class NVSObjectNode;

// The saved fields of one record, under the names that they have in the archive. A class lists the same fields for
// every record of it, each a member of the record, so that a save lists them once for the class and finds them in each
// record where they stood in the first.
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
  class Layout;

  // One field of a class: where it stands from the start of the record.
  struct Place {
    std::string_view name;
    SavedValue::Kind kind;
    std::ptrdiff_t offset;
    BaseData* (*reach)(void*, bool);
  };

  class Iterator {
   public:
    Field operator*() const { return (*list)[index]; }
    Iterator& operator++() {
      ++index;
      return *this;
    }
    bool operator==(const Iterator&) const = default;

   private:
    friend class FieldList;
    Iterator(const FieldList* list, size_t index) : list(list), index(index) {}
    const FieldList* list;
    size_t index;
  };

  explicit FieldList(BaseData& record);
  // Where the listing of the class is kept, once the class has listed its fields without a name twice.
  static std::unique_ptr<Layout>& LayoutOf(const std::type_info& type);
  // Fills the layout with the record's fields as it lists them, each name once; whether no name came twice.
  bool ListOf(BaseData& record, Layout& layout);

  size_t size() const { return places.size(); }
  Field operator[](size_t index) const {
    const Place& place = places[index];
    return {place.name, SavedValue(place.kind, base + place.offset, place.reach)};
  }
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, places.size()}; }
  // The place of the field of that name, or the count of fields.
  size_t Find(std::string_view name) const;
  // The places of the records and collections among the fields, in their order.
  std::span<const uint32_t> Below() const;

  const BaseData& owner;
  char* base;
  std::span<const Place> places;
  const Layout* layout = nullptr;  // the class's
  std::vector<Field> listed;       // while the record lists them
  std::unique_ptr<Layout> own;     // for a class whose listing is not kept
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
