#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/bound_storage.h"
#include "persistence/saved_value.h"

namespace fern {

class NVSCollectionNode;

// The archive side of a saved list or dictionary. A save writes each item over the node that holds it already, so
// that only what changed is written again; where the items have been reordered it builds the node anew. Either way the
// table hears of one change, the collection's own, and a list's items have new names, as if it had been built anew.
class StorageCollection : public BoundStorage {
 public:
  // Without a node the items in memory stay.
  void LoadArchive() final;
  void SyncData() final;

 protected:
  // Provided, so that a record holding a collection may be a constant.
  StorageCollection() {}

  virtual void ClearItems() = 0;
  // Appends one item, which the implementation fills with SavedValue::Load.
  virtual void LoadItem(std::string_view name, const Ptr<NVSNode>& node) = 0;
  // Calls WriteItem for each item, in order.
  virtual void WriteItems() = 0;

  // An absent record gets no child. A list's items need no name.
  void WriteItem(std::string_view name, SavedValue item);

 private:
  // A save first compares the items with what it kept, or notes them and looks for each item's node, then writes;
  // WriteItems runs once for each.
  enum class Pass : uint8_t {
    Rebuilding,
    CheckingLoaded,
    Comparing,
    Noting,
    Matching,
    Writing,
    WritingBelow,
    BuildingAhead,
    Renaming
  };
  void RunPass(Pass run);

  // The items as they stand: their values or which record each is, and the node that each record has.
  struct Noted {
    std::string values;
    std::vector<const NVSNode*> nodes;
    size_t plainValues = 0;
  };
  Noted NoteItems();
  NVSCollectionNode* Node() const;
  // Whether the node is as the last save left it.
  bool NodeAsWritten() const;
  // Whether the items are those noted, compared in place, as most collections have not changed. Counts the plain
  // values among them.
  bool ItemsAre(const Kept& items, size_t& plainValues);
  void CompareItem(std::string_view name, const SavedValue& item);
  // Keeps the items as loaded for the next save, where writing them would change nothing.
  void RememberLoaded();
  void CheckLoadedItem(std::string_view name, const SavedValue& item);
  // Keeps what was written, as noted before writing, if the items are still those and the node holds them.
  void KeepWritten(Kept before);
  // Whether the node's children are those nodes, one for each item, in their order; or, where the items have no
  // node, as many plain values.
  bool HeldByChildren(std::span<const NVSNode* const> nodes, size_t plainValues) const;
  // Writes the records among the items, over the nodes that they have.
  void WriteBelow();
  void WriteItemsOver(bool inTable);
  void RenameItems();

  void MatchItem(std::string_view name, const SavedValue& item);
  void Rebuild();

  // Writes the records among the items that have no node in this one yet, in their order, as far as the budget goes.
  bool BuildAhead(int& budget) final;
  void BuildItemAhead(std::string_view name, const SavedValue& item);

  // What each pass works with lives on the stack of the call that runs it, and the collection points to it only while
  // that runs: a map holds thousands of collections, and none needs it between saves.
  struct Checking {
    std::vector<Ptr<NVSNode>> children;
    size_t next = 0;
    bool fits = true;
  };
  struct Comparing {
    std::string_view rest;  // of the values noted
    std::span<const NVSNode* const> nodes;
    size_t next = 0;  // the next record's place among the nodes
    size_t plainValues = 0;
    bool same = true;
  };
  struct Matching {
    std::vector<Ptr<NVSNode>> children;  // as they stand
    std::vector<Ptr<NVSNode>> nodes;     // for each written item, its node, or none for a new one
    size_t next = 0;                     // the item being written
    size_t position = 0;                 // of the last node matched, plus one
    bool fits = true;
    bool anyNew = false;
  };
  struct Building {
    int* budget = nullptr;
    bool passedUnbuilt = false;  // an item that had no node here, or has only just got one
    bool disordered = false;     // and a built one came after it
    bool left = false;           // items that the budget did not reach
  };
  // Whether the items can be written over the nodes that they have, in the order that those stand in.
  bool MatchItems(Matching& state);
  void WriteOver(Matching& state);

  Pass pass = Pass::Rebuilding;
  // Only one pass runs at a time, and the collection points only to its state.
  union {
    Noted* noted = nullptr;
    Checking* checking;
    Comparing* comparing;
    Matching* matching;
    Building* building;
  };
};

}  // namespace fern
