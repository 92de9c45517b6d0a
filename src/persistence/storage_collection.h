#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/bound_storage.h"
#include "persistence/saved_value.h"

namespace fern {

// The archive side of a saved list or dictionary. A save writes each item over the node that holds it already, so
// that only what changed is written again; where the items have been reordered it builds the node anew. Either way the
// table hears of one change, the collection's own.
class StorageCollection : public BoundStorage {
 public:
  // Without a node the items in memory stay.
  void LoadArchive() final;
  void SyncData() final;

 protected:
  virtual void ClearItems() = 0;
  // Appends one item, which the implementation fills with SavedValue::Load.
  virtual void LoadItem(std::string_view name, const Ptr<NVSNode>& node) = 0;
  // Calls WriteItem for each item, in order.
  virtual void WriteItems() = 0;

  // An absent record gets no child. A list's items need no name.
  void WriteItem(std::string_view name, SavedValue item);

 private:
  // A save first notes the items and looks for each item's node, then writes; WriteItems runs once for each.
  enum class Pass { Rebuilding, Noting, Matching, Writing, WritingBelow, BuildingAhead };

  // The items as they stand: their values or which record each is, and the node that each record has.
  struct Noted {
    std::string values;
    std::vector<const NVSNode*> nodes;
    size_t plainValues = 0;
  };
  Noted NoteItems();
  // Whether the items and the node are as the last save left them.
  bool Unchanged(const Noted& items) const;
  // Whether the node's children are the items' nodes, one for each, in their order.
  bool HeldByChildren(const Noted& items) const;
  // Writes the records among the items, over the nodes that they have.
  void WriteBelow();
  void WriteItemsOver(bool inTable);

  // Whether the items can be written over the nodes that they have, in the order that those stand in.
  bool MatchItems();
  void MatchItem(std::string_view name, const SavedValue& item);
  void Rebuild();
  void WriteOver();

  // Writes the records among the items that have no node in this one yet, in their order, as far as the budget goes.
  bool BuildAhead(int& budget) final;
  void BuildItemAhead(std::string_view name, const SavedValue& item);

  Pass pass = Pass::Rebuilding;
  Noted* noted = nullptr;
  struct Matching {
    std::vector<Ptr<NVSNode>> children;  // as they stand
    std::vector<Ptr<NVSNode>> nodes;     // for each written item, its node, or none for a new one
    size_t next = 0;                     // the item being written
    size_t position = 0;                 // of the last node matched, plus one
    bool fits = true;
    bool anyNew = false;
  } matching;
  struct Building {
    int* budget = nullptr;
    bool passedUnbuilt = false;  // an item that had no node here, or has only just got one
    bool disordered = false;     // and a built one came after it
    bool left = false;           // items that the budget did not reach
  } building;
};

}  // namespace fern
