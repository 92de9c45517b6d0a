/*
 * Checks how records keep their fields in the archive's node tree and get them back. A record
 * names its fields in ListFields; a store binds its record to a level's table, LoadArchive reads
 * the nodes into the fields, SyncData writes the fields to the nodes, and the storage manager then
 * saves the tree. The tests change fields, save, open the archive again and compare, or they alter
 * the nodes directly to imitate other releases and damage. A store has to be bound with
 * InitFromLevelTable before it loads, and synced before its table is saved.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "base/errors.h"
#include "cloudstore/tree/nvs_array_node.h"
#include "cloudstore/tree/nvs_basic_node.h"
#include "cloudstore/tree/nvs_object_node.h"
#include "core/game_constants.h"
#include "persistence/archive_release.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/identity_builder.h"
#include "persistence/levels/game_storage_helper.h"
#include "persistence/storage_dictionary.h"
#include "persistence/storage_list.h"
#include "persistence/storage_manager.h"
#include "persistence/storage_vectors.h"
#include "tests/support/archive.h"
#include "tests/support/error_log.h"

namespace fern {
namespace {

constexpr int kLevel = GameConstants::HeroicInstanceLevelID;
// Larger than 2'147'483'647, so a value or key cut to 32 bits would not come back equal.
constexpr int64_t kBeyond32Bits = 1'767'607'200'000;

// The values are fixed because the archive holds the number and not the name: Rice as a key
// becomes 1014 in a node's path.
enum class Crop { Wheat = 7, Rice = 1014 };

// Serves both as the base of a larger record and as an item inside one, so its fields are tested
// at several depths.
class PlotData : public BaseData {
 public:
  explicit PlotData(int initial = 0) : size(initial) {}
  void ListFields(FieldList& fields) override {
    fields.Add("size", size);
    fields.Add("note", note);
    fields.Add("yields", yields);
  }

  int size;
  // Empty text is left out of the archive, which is different from a field saved with its default.
  OptionalText note;
  StorageDictionary<int, int> yields;
};

class FarmData : public PlotData {
 public:
  void ListFields(FieldList& fields) override {
    // The base's fields have to be listed here too, or size, note and yields of a farm would be
    // neither saved nor loaded.
    PlotData::ListFields(fields);
    fields.Add("open", open);
    fields.Add("sownAt", sownAt);
    fields.Add("name", name);
    fields.Add("crop", crop);
    // The text is the key in the archive and need not match the member's name.
    fields.Add("_position", position);
    fields.Add("garden", garden);
    fields.Add("plots", plots);
    fields.Add("watered", watered);
    fields.Add("harvests", harvests);
  }

  bool open = false;
  int64_t sownAt = 0;
  std::string name = "unnamed";
  Crop crop = Crop::Wheat;
  StorageVector3 position;
  Ptr<PlotData> garden;
  StorageList<Ptr<PlotData>> plots;
  StorageList<bool> watered;
  // Nests a list in a dictionary in a dictionary, with an enum and a 64-bit number as keys.
  StorageDictionary<Crop, StorageDictionary<int64_t, StorageList<std::string>>> harvests;
};

class FarmStore : public StorageOf<FarmData> {
 public:
  using StorageOf::data;
  // Collects the hooks in the order they run: create or load, depending on whether an archive was
  // found, and then parse.
  std::string calls;

 private:
  void FirstCreateData() override { calls += "create "; }
  void OnLoadData() override { calls += "load "; }
  void ParseData() override { calls += "parse"; }
};

class Records : public testing::Test {
 protected:
  Records() { Reopen(); }

  // Starts over from what was saved, with a new store and record. Changes that were not synced and
  // saved are lost, which some tests rely on. Pointers taken from the old farm do not follow.
  void Reopen() {
    OpenArchive();
    store = Make<FarmStore>();
    store->InitFromLevelTable(kLevel);
    store->LoadArchive();
    // Has to be renewed at each opening, or the tests would go on looking at the record of the
    // previous store.
    farm = store->data;
  }
  // Syncing comes first because saving writes only the node tree, and the fields reach the tree
  // through SyncData.
  void Restart() {
    store->SyncData();
    storage.SaveLevelOri(kLevel, false);
    Reopen();
  }
  // Gives the raw nodes behind the farm, so that tests can read or alter the archive without going
  // through the record.
  Ptr<NVSObjectNode> Table() const { return storage.GetNode("LevelData_9998"); }

  StorageManager& storage = StorageManager::GetInstance();
  Ptr<FarmStore> store;
  Ptr<FarmData> farm;
};

TEST_F(Records, EveryKindOfFieldSurvivesARestart) {
  EXPECT_EQ(store->calls, "create parse");
  farm->size = -5;
  farm->open = true;
  farm->sownAt = kBeyond32Bits;
  farm->name = "山谷";
  farm->crop = Crop::Rice;
  farm->position = Vec3(1.5f, -2, 0);
  farm->garden = Make<PlotData>(4);
  farm->garden->yields.Set(-5, 9);
  // The empty item is dropped by the save: four go in, three come back, and their sizes 3, 1 and 2
  // make 312 below.
  farm->plots = {Make<PlotData>(3), nullptr, Make<PlotData>(1), Make<PlotData>(2)};
  farm->watered = {true, false};
  farm->harvests.GetOrAdd(Crop::Rice).Set(kBeyond32Bits, {"b", "a"});
  Restart();

  EXPECT_EQ(store->calls, "load parse");
  EXPECT_EQ(farm->size, -5);
  EXPECT_TRUE(farm->open);
  EXPECT_EQ(farm->sownAt, kBeyond32Bits);
  EXPECT_EQ(farm->name, "山谷");
  EXPECT_EQ(farm->crop, Crop::Rice);
  EXPECT_EQ(farm->position.Value, Vec3(1.5f, -2, 0));
  EXPECT_EQ(farm->garden->yields.At(-5), 9);
  ASSERT_EQ(farm->plots.size(), 3u);
  EXPECT_EQ(farm->plots[0]->size * 100 + farm->plots[1]->size * 10 + farm->plots[2]->size, 312);
  EXPECT_EQ(farm->watered, (std::vector{true, false}));
  EXPECT_EQ(farm->harvests.At(Crop::Rice).At(kBeyond32Bits), (std::vector<std::string>{"b", "a"}));
  // Dictionary keys become the names of nested nodes, and the list at the end is an array node.
  EXPECT_TRUE(Table()->Item("harvests.1014.1767607200000").As<NVSArrayNode>());
  EXPECT_FALSE(farm->note);
  EXPECT_FALSE(farm->HasArchive("note"));
  EXPECT_TRUE(farm->HasArchive("size"));
}

TEST_F(Records, AFreshRecordInABoundFieldIsSavedAndLeavesNothingOfTheOldOne) {
  farm->garden = Make<PlotData>(1);
  farm->garden->note = "old";
  // This first restart binds the garden to a node that holds a note; the next record has none, and
  // saving it must clear the old text.
  Restart();
  farm->garden = Make<PlotData>(2);
  Restart();
  EXPECT_EQ(farm->garden->size, 2);
  EXPECT_FALSE(farm->garden->note);

  // An emptied field has to remove its node as well, or the garden would come back at the next
  // load.
  farm->garden = nullptr;
  Restart();
  EXPECT_FALSE(farm->garden);
}

TEST_F(Records, AnItemCanWriteItselfAndRemovedItemsStayRemoved) {
  farm->plots = {Make<PlotData>(1), Make<PlotData>(2)};
  farm->yields = {{1, 1}, {2, 2}};
  Restart();
  farm->plots.erase(farm->plots.begin());
  farm->yields.Remove(1);
  store->SyncData();
  farm->plots[0]->size = 8;
  // Only this item is written after the store's own sync, so the 8 can reach the tree by no other
  // way.
  farm->plots[0]->SyncData();
  storage.SaveAll(false);
  // Not Restart, which would sync the whole store and hide whether the item had saved itself.
  Reopen();

  ASSERT_EQ(farm->plots.size(), 1u);
  EXPECT_EQ(farm->plots[0]->size, 8);
  EXPECT_EQ(farm->yields.Keys(), std::vector{2});
}

TEST_F(Records, AnotherReleasesArchiveKeepsItsUnknownFieldsAndGainsTheNewOnes) {
  // One field that this release does not list, and one of a kind that it does not expect.
  Table()->AddBasicNode("future", 3);
  Table()->AddBasicNode("garden", 3);
  storage.SaveAll(false);
  // As the version check finds it at the load: that release kept a number where this one keeps a record.
  ReadingAnotherReleasesArchive(true);
  Reopen();
  // Switched off again at once, so that the later loads judge the archive by the strict rule.
  ReadingAnotherReleasesArchive(false);
  EXPECT_EQ(store->calls, "load parse");
  EXPECT_EQ(farm->name, "unnamed");
  // The number could not be read as a record, so a new garden stands in its place with the default
  // size.
  EXPECT_EQ(farm->garden->size, 0);

  Restart();
  // The save adds the missing name with its default and leaves the unlisted node as it was.
  EXPECT_EQ(Table()->GetBasicByName<int>("future"), 3);
  EXPECT_EQ(Table()->GetBasicByName<std::string>("name"), "unnamed");
}

// Each kind of damage is repaired before the next is made, so that a throw can come only from the
// newest one.
TEST_F(Records, ADamagedNodeFailsTheLoad) {
  Table()->AddObjectNode("size");
  EXPECT_THROW(store->LoadArchive(), CastError);
  Table()->AddBasicNode("size", 1);
  // A number where this release keeps a record.
  Table()->AddBasicNode("garden", 3);
  EXPECT_THROW(store->LoadArchive(), Error);
  Table()->AddObjectNode("garden");
  Table()->AddBasicNode("size", 1);
  // The keys of yields are numbers, so a node named by a word cannot become a key.
  Table()->AddObjectNode("yields")->AddBasicNode("word", 1);
  EXPECT_THROW(store->LoadArchive(), ParseError);
}

TEST_F(Records, NothingIsSavedOnceSavingIsDisabled) {
  farm->size = 1;
  Restart();
  storage.Disable();
  farm->size = 2;
  store->SyncData();
  // Forced saving, removal and the ordinary save inside Restart all have to do nothing: the
  // archive keeps the 1 and is not deleted either.
  storage.ForceSaveArchive();
  storage.RemoveLevelOri(kLevel, false);
  Restart();
  EXPECT_EQ(farm->size, 1);
}

TEST_F(Records, AResetLevelStartsAfresh) {
  farm->size = 1;
  Restart();
  GameStorageHelper::LevelReset(kLevel);
  // Restart would first save the record in hand, so the archive is only opened again. The create
  // hook then shows that no old data was found.
  Reopen();
  EXPECT_EQ(store->calls, "create parse");
}

// A record below a store's record, and what it says of its hooks, in their order.
class BarnData : public BaseData {
 public:
  void ListFields(FieldList& fields) override {
    fields.Add("bales", bales);
    fields.Add("stalls", stalls);
  }
  int bales = 4;
  StorageList<int> stalls;
  // Points to the text of the record that holds this one. It has to be set before a load or save,
  // as both hooks write through it.
  std::string* heard = nullptr;

 private:
  void PreSyncData() override { *heard += "barn save, "; }
  // Asks for the field at the end of the load, which tells whether its node was already there at
  // that moment.
  void LoadDataOver() override { *heard += HasArchive("bales") ? "barn loaded with bales, " : "barn loaded, "; }
};

class HomesteadData : public BaseData {
 public:
  // The listeners are joined before the store loads, so that no event is missed. They and the barn
  // hold the address of this record, which therefore must not be copied or moved while they are in
  // use.
  HomesteadData() {
    barn.heard = &heard;
    barn.onLoadArchive.Add({this, [this](bool done) { heard += done ? "barn has a node, " : "barn has none, "; }});
    barn.onSaveArchive.Add({this, [this] { heard += "barn saved, "; }});
    fences.onLoadArchive.Add({this, [this](bool done) { heard += done ? "fences loaded, " : "fences found none, "; }});
    fences.onSaveArchive.Add({this, [this] { heard += "fences saved, "; }});
  }
  void ListFields(FieldList& fields) override {
    fields.Add("barn", barn);
    fields.Add("fences", fences);
  }
  // Declared before the barn, so it is destroyed after it and the barn's pointer stays good
  // throughout.
  std::string heard;
  BarnData barn;
  StorageList<int> fences;
};

class HomesteadStore : public StorageOf<HomesteadData> {
 public:
  using StorageOf::data;
};

// A new player's first save makes every node, and each record and collection below hears of it as loading a new one
// would tell it, before the save's own hooks; later saves only save.
TEST_F(Records, TheFirstSaveOfANewStoreLoadsWhatIsBelowItAsNew) {
  OpenArchive();
  const auto homestead = Make<HomesteadStore>();
  // A level next to the fixture's own, so the farm's table plays no part.
  homestead->InitFromLevelTable(kLevel - 1);
  homestead->LoadArchive();
  // With nothing in the archive the load does not reach the records below, so they stay silent
  // until the first save.
  EXPECT_EQ(homestead->data->heard, "");
  homestead->SyncData();
  EXPECT_EQ(homestead->data->heard,
            "barn loaded with bales, barn has a node, fences found none, barn save, barn saved, fences saved, ");
  homestead->data->heard.clear();
  homestead->SyncData();
  // The nodes exist by now, so the load events do not come again.
  EXPECT_EQ(homestead->data->heard, "barn save, barn saved, fences saved, ");
  EXPECT_EQ(storage.GetNode(storage.GetLevelTable(kLevel - 1))->Item("barn.bales").Cast<NVSBasicNode>()->IntValue(), 4);
}

// Every save names a list's items anew, in their order, as building the list afresh would; records among them answer to
// the new names.
TEST_F(Records, EachSaveGivesAListsItemsNewNamesInTheirOrder) {
  farm->plots = {Make<PlotData>(1), Make<PlotData>(2)};
  farm->watered = {true, false, true};
  // This save gives the first names, which the loop needs for its comparison.
  store->SyncData();
  const auto names = [&](std::string_view list) {
    std::vector<std::string> found;
    for (const Ptr<NVSNode>& item : Table()->GetNodeByName<NVSArrayNode>(list)->Items()) found.push_back(item->Name());
    return found;
  };
  for (int save = 0; save < 3; ++save) {
    const std::vector<std::string> plots = names("plots");
    const std::vector<std::string> watered = names("watered");
    // The second round changes one record and leaves the other, as an unchanged item has to be
    // renamed as well.
    if (save == 1) farm->plots[1]->size = 5;  // one changed, one not
    store->SyncData();
    for (const auto& [list, before] : {std::pair("plots", plots), {"watered", watered}}) {
      const std::vector<std::string> after = names(list);
      ASSERT_EQ(after.size(), before.size()) << list;
      for (size_t i = 0; i < after.size(); ++i) {
        // Being after the last of the old names puts a new name after the whole old list, so no
        // name is used again.
        EXPECT_TRUE(NVSArrayNode::IsItemNameBefore(before.back(), after[i])) << list << " " << i << " is named anew";
        if (i > 0) EXPECT_TRUE(NVSArrayNode::IsItemNameBefore(after[i - 1], after[i])) << list << " keeps its order";
      }
    }
    const std::vector<std::string> now = names("plots");
    // A record that kept its old name would point to a node name that is no longer in the list.
    EXPECT_EQ(farm->plots[0]->FullName(), now[0]);
    EXPECT_EQ(farm->plots[1]->FullName(), now[1]);
  }
  Restart();
  ASSERT_EQ(farm->plots.size(), 2u);
  EXPECT_EQ(farm->plots[1]->size, 5);
}

// Under an array, a record binds to the last element of its name that is an object, whatever else bears the name.
TEST_F(Records, UnderAnArrayARecordFindsTheLastObjectOfItsName) {
  const Ptr<NVSArrayNode> array = NVSArrayNode::Create("plots");
  const auto first = array->AddObjectNode();
  first->AddBasicNode("size", 1);
  const auto second = array->AddObjectNode();
  second->SetName(first->Name());
  second->AddBasicNode("size", 2);
  // The number comes last and bears the same name, but a record cannot bind to it. The second
  // object is chosen, so the size read is 2 and not 1.
  array->AddBasicNode(3)->SetName(first->Name());
  PlotData plot;
  plot.Init(array, first->Name());
  EXPECT_TRUE(plot.HasArchive());
  plot.LoadArchive();
  EXPECT_EQ(plot.size, 2);
}

// Under an array, a key that no element bears leaves the record on the node that it had, answering to the key.
TEST_F(Records, UnderAnArrayAKeyThatNoElementBearsKeepsTheNodeThatTheRecordHad) {
  const Ptr<NVSArrayNode> array = NVSArrayNode::Create("plots");
  const auto first = array->AddObjectNode();
  first->AddBasicNode("size", 1);
  PlotData plot;
  plot.Init(array, first->Name());
  plot.Init(array, "elsewhere");
  // The record still counts as bound and takes on the new key, but it does not claim to have an
  // archive under it. Going back to the first name finds the node again.
  EXPECT_TRUE(plot.Done());
  EXPECT_EQ(plot.FullName(), "elsewhere");
  EXPECT_FALSE(plot.HasArchive());
  plot.Init(array, first->Name());
  EXPECT_EQ(plot.FullName(), first->Name());
  EXPECT_TRUE(plot.HasArchive());
}

// A record of more fields than most: each is read, written and told apart as in a small one.
class LedgerData : public BaseData {
 public:
  // Large enough that the fields picked below lie on both sides of 64 and of 128.
  static constexpr size_t kFields = 150;
  void ListFields(FieldList& fields) override {
    // Static, so the 150 names are built once and outlive the call instead of being made at each
    // listing.
    static const std::array<std::string, kFields> names = [] {
      std::array<std::string, kFields> made;
      for (size_t i = 0; i < kFields; ++i) made[i] = "entry" + std::to_string(i);
      return made;
    }();
    for (size_t i = 0; i < kFields; ++i) fields.Add(names[i], entries[i]);
  }
  std::array<int, kFields> entries{};
};

class LedgerStore : public StorageOf<LedgerData> {
 public:
  using StorageOf::data;
};

TEST_F(Records, ARecordOfManyFieldsKnowsWhichOfThemTheArchiveHeld) {
  // Each call opens the archive anew and loads a new store, so what it returns comes from the last
  // save only.
  const auto open = [&] {
    OpenArchive();
    const auto ledger = Make<LedgerStore>();
    ledger->InitFromLevelTable(kLevel);
    ledger->LoadArchive();
    return ledger;
  };
  auto ledger = open();
  // Entry 70 gets 210 and entry 149 gets 447. Those taken out below are not zero, so a 0 after
  // loading shows that the field kept its default.
  for (size_t i = 0; i < LedgerData::kFields; ++i) ledger->data->entries[i] = static_cast<int>(i) * 3;
  ledger->SyncData();
  // Taken out behind the record's back, as an older release would have left them.
  for (const size_t gone : {1, 64, 70, 149})
    Table()->GetNodeByName<NVSNode>("entry" + std::to_string(gone))->RemoveSelf();
  // Saved without another sync, which would write the missing entries back.
  storage.SaveLevelOri(kLevel, false);

  ledger = open();
  for (size_t i = 0; i < LedgerData::kFields; ++i) {
    const bool gone = i == 1 || i == 64 || i == 70 || i == 149;
    EXPECT_EQ(ledger->data->HasArchive("entry" + std::to_string(i)), !gone) << i;
    EXPECT_EQ(ledger->data->entries[i], gone ? 0 : static_cast<int>(i) * 3) << i;
  }
  ledger->data->entries[70] = 7;
  ledger->data->entries[130] = 13;
  ledger->SyncData();
  // The sync made the missing node, and the record knows of it without being loaded again.
  EXPECT_TRUE(ledger->data->HasArchive("entry70"));
  storage.SaveLevelOri(kLevel, false);

  ledger = open();
  EXPECT_EQ(ledger->data->entries[70], 7);
  EXPECT_EQ(ledger->data->entries[130], 13);
  EXPECT_EQ(ledger->data->entries[149], 0);
  EXPECT_TRUE(ledger->data->HasArchive("entry149"));  // written by the last save, as a field that the archive lacked
}

// A record that names two of its fields alike, and one that lists a field only for some of its records.
class TwiceNamedData : public BaseData {
 public:
  void ListFields(FieldList& fields) override {
    fields.Add("count", first);
    fields.Add("count", second);
    fields.Add("kept", kept);
  }
  int first = 1;
  int second = 2;
  int kept = 3;
};

// Its list depends on withNote, which is not listed itself and so is not saved. Records of one
// class may then differ in their fields.
class SometimesListedData : public BaseData {
 public:
  void ListFields(FieldList& fields) override {
    fields.Add("count", count);
    if (withNote) fields.Add("note", note);
  }
  bool withNote = false;
  int count = 0;
  std::string note;
};

class ShelfData : public BaseData {
 public:
  void ListFields(FieldList& fields) override {
    fields.Add("twice", twice);
    fields.Add("sometimes", sometimes);
  }
  StorageList<Ptr<TwiceNamedData>> twice;
  StorageList<Ptr<SometimesListedData>> sometimes;
};

class ShelfStore : public StorageOf<ShelfData> {
 public:
  using StorageOf::data;
};

TEST_F(Records, AFieldNamedTwiceIsSavedOnceAndEveryRecordThatListsItSaysSo) {
  OpenArchive();
  const auto shelf = Make<ShelfStore>();
  shelf->InitFromLevelTable(kLevel);
  shelf->LoadArchive();
  shelf->data->twice = {Make<TwiceNamedData>(), Make<TwiceNamedData>()};
  shelf->data->twice[1]->first = 5;
  // Made before the sync, so that it catches what the save reports.
  const ErrorLog errors;
  shelf->SyncData();

  size_t said = 0;
  // Counts the reports in the log, each search starting one place after the last find. Two records
  // list the name twice, so at least two are expected.
  for (size_t at = errors.text.find("出错的是"); at != std::string::npos; at = errors.text.find("出错的是", at + 1))
    ++said;
  EXPECT_GE(said, 2u) << errors.text;
  const auto items = Table()->GetNodeByName<NVSArrayNode>("twice")->InternalItems();
  ASSERT_EQ(items.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const auto item = items[i].Cast<NVSObjectNode>();
    // Two nodes for three listed fields: count once, and kept, which the doubled name does not
    // disturb.
    EXPECT_EQ(item->Count(), 2) << i;
    EXPECT_EQ(item->GetNodeByName<NVSBasicNode>("count")->IntValue(), i == 0 ? 1 : 5) << i;
    EXPECT_EQ(item->GetNodeByName<NVSBasicNode>("kept")->IntValue(), 3) << i;
  }
}

#ifndef NDEBUG
// Such a class breaks the rule that a save relies on; a build for testing finds it out and still saves each record as
// it lists itself.
TEST_F(Records, AClassThatListsItsFieldsOtherwiseForSomeRecordsIsFoundOut) {
  OpenArchive();
  const auto shelf = Make<ShelfStore>();
  shelf->InitFromLevelTable(kLevel);
  shelf->LoadArchive();
  shelf->data->sometimes = {Make<SometimesListedData>(), Make<SometimesListedData>()};
  // Only the second record lists a note, so its fields differ from those of the record saved
  // before it.
  shelf->data->sometimes[1]->withNote = true;
  shelf->data->sometimes[1]->note = "kept";
  const ErrorLog errors;
  shelf->SyncData();

  EXPECT_NE(errors.text.find("listed otherwise"), std::string::npos) << errors.text;
  const auto items = Table()->GetNodeByName<NVSArrayNode>("sometimes")->InternalItems();
  ASSERT_EQ(items.size(), 2u);
  // Neither record is forced into the other's shape: the first gains no note and the second keeps
  // its own.
  EXPECT_FALSE(items[0].Cast<NVSObjectNode>()->ContainsKey("note"));
  EXPECT_EQ(items[1].Cast<NVSObjectNode>()->GetNodeByName<NVSBasicNode>("note")->StringValue(), "kept");
}
#endif

TEST(IdentityBuilder, OnlyStorageIdsGoOnAfterACrash) {
  LoadPlayer();
  // Both counters begin at 0 and give the same numbers at first, so only the second load can tell
  // them apart.
  for (int expected : {0, 1}) {
    EXPECT_EQ(IdentityBuilder::GetInstance().DistributionRuntimeStorageID(100), expected);
    EXPECT_EQ(IdentityBuilder::GetInstance().DistributionRuntimeID(6), expected);
  }
  // Nothing is saved by the test before this load. The storage counter goes on at 2, so no id is
  // given twice across runs, while the runtime counter starts again at 0.
  LoadPlayer();
  EXPECT_EQ(IdentityBuilder::GetInstance().DistributionRuntimeStorageID(100), 2);
  EXPECT_EQ(IdentityBuilder::GetInstance().DistributionRuntimeID(6), 0);
}

}  // namespace
}  // namespace fern
