#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/object.h"
#include "base/text.h"

namespace fern {

class BaseData;
class BoundStorage;
class NVSNode;
class StorageCollection;

// A view of one variable that can be kept in the archive: a record's field or a collection's item. The constructors
// list the types that can; anything else, such as a double or a plain vector, does not compile.
class SavedValue {
 public:
  SavedValue(bool& value) : kind(Kind::Bool), address(&value) {}
  SavedValue(int& value) : kind(Kind::Int32), address(&value) {}
  SavedValue(int64_t& value) : kind(Kind::Long), address(&value) {}
  SavedValue(float& value) : kind(Kind::Single), address(&value) {}
  SavedValue(std::string& value) : kind(Kind::Text), address(&value) {}
  SavedValue(OptionalText& value) : kind(Kind::NullableText), address(&value) {}
  template <class Enum>
    requires(std::is_enum_v<Enum> && sizeof(Enum) == sizeof(int))
  SavedValue(Enum& value) : kind(Kind::Int32), address(&value) {}
  // Collections, and records held by value, are loaded in place.
  SavedValue(StorageCollection& collection);
  SavedValue(BaseData& record);
  // A record held by a handle may be absent, and loading replaces it with a new one of the declared class.
  template <class Record>
  SavedValue(Ptr<Record>& handle) : kind(Kind::RecordHandle), address(&handle), reach(&Reach<Record>) {}

  // False for an absent text or record.
  bool HasValue() const;
  // Takes the value of `node`, which is a child of `parent`. Throws when a plain value cannot be read from it.
  void Load(const Ptr<NVSNode>& parent, const Ptr<NVSNode>& node) const;
  // Writes the value as the parent's child of that name; `node` is the child that is there already, if any.
  void Write(const Ptr<NVSNode>& parent, std::string_view name, const Ptr<NVSNode>& node) const;
  // Appends the value's bytes, or for a record or collection which one it is, so that a later save can tell whether
  // anything that it would write has changed.
  void AppendState(std::string& bytes) const;
  // Whether `bytes` begins with what AppendState would append; if so, that is taken off their front. A save compares
  // every field of every record with what it kept, and most are numbers: those are compared here, in place.
  bool TakeState(std::string_view& bytes) const {
    switch (kind) {
      case Kind::Int32:
      case Kind::Single: return TakeBytes(bytes, 4);
      case Kind::Long: return TakeBytes(bytes, sizeof(int64_t));
      case Kind::Bool: return TakeBytes(bytes, 1);
      default: return TakeOtherState(bytes);
    }
  }
  // Whether writing the value over that node, a child that it was loaded from, would change nothing that is stored:
  // a plain value that the node holds as it would write it, or a record or collection bound to the node. A plain
  // value's node then holds it as the write would have left it.
  bool AdoptedBy(NVSNode& node) const;

 private:
  friend class BaseData;
  friend class FieldList;
  friend class StorageCollection;

  enum class Kind : uint8_t { Bool, Int32, Long, Single, Text, NullableText, InPlace, RecordHandle };

  // As a class's listing of its fields has it.
  SavedValue(Kind kind, void* address, BaseData* (*reach)(void*, bool)) : kind(kind), address(address), reach(reach) {}

  template <class Record>
  static BaseData* Reach(void* address, bool renew) {
    Ptr<Record>& handle = *static_cast<Ptr<Record>*>(address);
    if (renew) handle = Make<Record>();
    return handle.Get();
  }

  bool IsBasic() const { return kind != Kind::InPlace && kind != Kind::RecordHandle; }
  // A bool is kept as the byte that holds it, a one or a zero.
  bool TakeBytes(std::string_view& bytes, size_t size) const {
    if (bytes.size() < size || std::memcmp(bytes.data(), address, size) != 0) return false;
    bytes.remove_prefix(size);
    return true;
  }
  bool TakeOtherState(std::string_view& bytes) const;
  // Hands the bytes of the state to `put`, a part at a time; stops once it answers false.
  template <class Put>
  bool VisitState(Put&& put) const;
  BoundStorage* Storage(bool renew) const;
  void LoadBasic(const Ptr<NVSNode>& node) const;
  // Hands a plain value to `use` as what it writes: itself, or nothing for an absent text.
  template <class Use>
  auto WithBasic(Use&& use) const;
  void WriteBasic(const Ptr<NVSNode>& parent, std::string_view name, const Ptr<NVSNode>& node) const;

  Kind kind;
  void* address;
  BaseData* (*reach)(void*, bool) = nullptr;
};

}  // namespace fern
