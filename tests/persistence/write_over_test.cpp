#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/format.h"
#include "base/routine.h"
#include "cloudstore/tree/nvs_array_node.h"
#include "cloudstore/tree/nvs_json.h"
#include "cloudstore/tree/nvs_json_serializer.h"
#include "cloudstore/tree/nvs_object_node.h"
#include "cloudstore/tree/nvs_table.h"
#include "core/game_constants.h"
#include "persistence/base_data.h"
#include "persistence/base_storage.h"
#include "persistence/storage_dictionary.h"
#include "persistence/storage_list.h"
#include "persistence/storage_manager.h"
#include "platform/app/background_work.h"
#include "tests/support/archive.h"

namespace fern {
namespace {

using testing::ElementsAre;

constexpr int kLevel = GameConstants::HeroicInstanceLevelID;

class HiveData : public BaseData {
 public:
  void ListFields(FieldList& fields) override {
    fields.Add("bees", bees);
    fields.Add("honey", honey);
    fields.Add("queen", queen);
    fields.Add("combs", combs);
  }

  int bees = 0;
  float honey = 0;
  OptionalText queen;
  StorageList<int> combs;
};

class ApiaryData : public BaseData {
 public:
  void ListFields(FieldList& fields) override {
    fields.Add("day", day);
    fields.Add("hives", hives);
    fields.Add("named", named);
    fields.Add("counts", counts);
  }

  int day = 0;
  StorageList<Ptr<HiveData>> hives;
  StorageDictionary<std::string, Ptr<HiveData>> named;
  StorageDictionary<int, float> counts;
};

class ApiaryStore : public StorageOf<ApiaryData> {
 public:
  using StorageOf::data;
};

Ptr<HiveData> Copy(const Ptr<HiveData>& hive) { return hive ? Make<HiveData>(*hive) : nullptr; }

// The same values in records of their own, that no archive has seen.
Ptr<ApiaryData> Copy(const ApiaryData& apiary) {
  const auto copy = Make<ApiaryData>();
  copy->day = apiary.day;
  for (const Ptr<HiveData>& hive : apiary.hives) copy->hives.push_back(Copy(hive));
  for (const auto& [name, hive] : apiary.named) copy->named.Set(name, Copy(hive));
  copy->counts = apiary.counts;
  return copy;
}

// The tree as it stands, made again node by node: the same names, kinds and values, and nothing kept from earlier.
Ptr<NVSNode> Clone(const NVSNode& node) {
  if (const auto* basic = dynamic_cast<const NVSBasicNode*>(&node)) {
    return NVSBasicNode::Create(node.Name(), basic->objectValue());
  }
  const Ptr<NVSCollectionNode> copy = dynamic_cast<const NVSArrayNode*>(&node)
                                          ? Ptr<NVSCollectionNode>(NVSArrayNode::Create(node.Name()))
                                          : Ptr<NVSCollectionNode>(NVSObjectNode::Create(node.Name()));
  for (const Ptr<NVSNode>& child : static_cast<const NVSCollectionNode&>(node).Items()) {
    copy->InternalAppendNode(Clone(*child));
  }
  return copy;
}

// What the records say, with lists in their order and without the names that the archive gives their items.
nlohmann::json Meaning(const Ptr<NVSNode>& node) { return nlohmann::json::parse(*NVSJsonSerializer::Node2Json(node)); }

class WriteOver : public testing::Test {
 protected:
  WriteOver() { Reopen(); }

  void Reopen() {
    OpenArchive();
    store = Make<ApiaryStore>();
    store->InitFromLevelTable(kLevel);
    store->LoadArchive();
    apiary = store->data;
  }
  Ptr<NVSObjectNode> Table() const { return storage.GetNode(storage.GetLevelTable(kLevel)); }

  // Saves, and takes the paths that the table then has to write, which it then no longer writes.
  std::vector<std::string> SaveForPaths() {
    store->SyncData();
    return TakePaths();
  }
  std::vector<std::string> TakePaths() {
    std::vector<std::string> paths;
    if (const std::optional<NVSBatch> batch = Table()->table()->CreatBatch()) {
      for (const NVSLog& log : batch->logs) paths.push_back(log.path);
    }
    return paths;
  }

  // The saved tree holds what a tree made afresh from the same records would, and its text is that of its nodes.
  void ExpectTheSameAsAFreshTree(std::string_view when) {
    const Ptr<NVSObjectNode> fresh = NVSObjectNode::Create(Table()->Name());
    const Ptr<ApiaryData> copy = Copy(*apiary);
    copy->Init(fresh, fresh->Name(), true);
    copy->SyncData();
    EXPECT_EQ(Meaning(Table()), Meaning(fresh)) << when;
    EXPECT_EQ(NVSJSON::Serialize(*Table()), NVSJSON::Serialize(*Clone(*Table()))) << when;
  }

  // Frames of play, in which work spread over frames goes on.
  static void Frames(int count, float seconds = 1.0f / 30) {
    for (int i = 0; i < count; ++i) {
      RoutineRunner::Main().Tick(seconds, seconds);
      RoutineRunner::Main().EndFrame();
    }
  }

  static void WaitForTheDatabase() {
    while (platform::BackgroundWork::Any()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  bool Kept(int hive) const {
    return static_cast<bool>(
        Table()->GetNodeByName<NVSArrayNode>("hives")->Item(hive).Cast<NVSCollectionNode>()->KeptText());
  }

  // One of the changes that a list or dictionary meets in play: values changed in place, items added at the end or in
  // the middle, taken away, swapped, replaced or emptied, or nodes changed behind the records' backs.
  void ChangeAtRandom(std::mt19937_64& random);

  StorageManager& storage = StorageManager::GetInstance();
  Ptr<ApiaryStore> store;
  Ptr<ApiaryData> apiary;
};

Ptr<HiveData> Hive(std::mt19937_64& random) {
  const auto hive = Make<HiveData>();
  hive->bees = static_cast<int>(random() % 1000);
  if (random() % 2) hive->queen = Format("q{0}", random() % 10);
  for (uint64_t comb = random() % 3; comb > 0; --comb) hive->combs.push_back(static_cast<int>(random() % 9));
  return hive;
}

void WriteOver::ChangeAtRandom(std::mt19937_64& random) {
  auto& hives = apiary->hives;
  const auto any = [&] { return static_cast<long>(random() % hives.size()); };
  switch (hives.empty() ? 0 : random() % 11) {
    case 0: hives.push_back(Hive(random)); break;
    case 1: hives.insert(hives.begin() + any(), Hive(random)); break;
    case 2: hives.erase(hives.begin() + any()); break;
    case 3: std::swap(hives[any()], hives[any()]); break;
    case 4: hives[any()] = random() % 4 ? Hive(random) : nullptr; break;
    case 5: {
      const Ptr<HiveData>& hive = hives[any()];
      if (!hive) break;
      hive->bees += 1;
      hive->honey = random() % 3 ? static_cast<float>(random() % 100) / 7 : -0.0f;
      if (random() % 2) hive->combs.push_back(static_cast<int>(random() % 9));
      if (random() % 3 == 0) hive->queen.reset();
      break;
    }
    case 6: apiary->named.Set(Format("h{0}", random() % 6), random() % 5 ? Hive(random) : nullptr); break;
    case 7: apiary->named.Remove(Format("h{0}", random() % 6)); break;
    case 8:
      if (const Ptr<HiveData>* hive = apiary->named.Find(Format("h{0}", random() % 6)); hive && *hive) {
        (*hive)->bees -= 1;
      }
      apiary->counts.Set(static_cast<int>(random() % 5), static_cast<float>(random() % 50) / 3);
      break;
    case 9: {
      // Something other than the records writes into their nodes; the next save puts the records' values back.
      const Ptr<NVSArrayNode> list = Table()->GetNodeByName<NVSArrayNode>("hives");
      const Ptr<NVSObjectNode> hive = list && list->Count() ? list->Item(any()).As<NVSObjectNode>() : nullptr;
      if (!hive) break;
      if (random() % 2) {
        if (const auto bees = hive->GetNodeByName<NVSBasicNode>("bees")) bees->SetValue(-7);
      } else if (const auto combs = hive->GetNodeByName<NVSNode>("combs")) {
        hive->InternalRemoveNode(*combs);
      }
      break;
    }
    default: apiary->day += 1;
  }
}

// Random changes of every kind, and the saves in between, some with a restart.
TEST_F(WriteOver, AfterAnyChangesTheSavedTreeIsThatOfTheRecordsAndRestartsAsThem) {
  std::mt19937_64 random(5);
  for (int step = 0; step < 400; ++step) {
    ChangeAtRandom(random);
    const std::string when = Format("after step {0}", step);
    store->SyncData();
    ExpectTheSameAsAFreshTree(when);
    if (step % 50 == 49) {
      const nlohmann::json before = Meaning(Table());
      storage.SaveLevelOri(kLevel, false);
      Reopen();
      // Read back, floating values are doubles until the records write them again.
      store->SyncData();
      EXPECT_EQ(Meaning(Table()), before) << when;
    }
  }
}

// The cloud reads the paths that a save leaves for it. A list is named whole, as when it was built anew each time, and
// a value of the record itself only when it changed.
TEST_F(WriteOver, ASaveNamesEachCollectionWholeAndTheChangedValuesOfTheRecord) {
  apiary->hives = {Make<HiveData>(), Make<HiveData>()};
  SaveForPaths();
  apiary->hives[1]->bees = 3;
  apiary->hives[1]->combs = {1, 2};
  const std::string table = Table()->Name();
  EXPECT_THAT(SaveForPaths(), ElementsAre(table + ".hives", table + ".named", table + ".counts"));
  apiary->day = 4;
  EXPECT_THAT(SaveForPaths(), ElementsAre(table + ".day", table + ".hives", table + ".named", table + ".counts"));
}

// A record that nothing changed is written from the text that it had, and one that changed is written anew.
TEST_F(WriteOver, OnlyTheChangedRecordsAreWrittenAgain) {
  for (int i = 0; i < 3; ++i) apiary->hives.push_back(Make<HiveData>());
  store->SyncData();
  const std::string before = NVSJSON::Serialize(*Table());
  const Ptr<NVSArrayNode> list = Table()->GetNodeByName<NVSArrayNode>("hives");
  ASSERT_EQ(list->Count(), 3);
  for (const Ptr<NVSNode>& item : list->Items()) EXPECT_TRUE(item.Cast<NVSCollectionNode>()->KeptText());

  apiary->hives[1]->honey = -0.0f;
  store->SyncData();
  EXPECT_TRUE(list->Item(0).Cast<NVSCollectionNode>()->KeptText());
  EXPECT_FALSE(list->Item(1).Cast<NVSCollectionNode>()->KeptText());
  const std::string after = NVSJSON::Serialize(*Table());
  EXPECT_NE(after, before);
  EXPECT_NE(after.find(R"("honey":-0)"), std::string::npos);
}

// A save passes over the records that are as it last wrote them. One that changes while a save is under way, before or
// after it is written, or its list, is saved by the next save all the same, and comes back after a restart.
TEST_F(WriteOver, AChangeMadeWhileTheRecordsAreWrittenIsInTheNextSave) {
  for (int i = 0; i < 3; ++i) apiary->hives.push_back(Make<HiveData>());
  store->SyncData();
  storage.SaveLevelOri(kLevel, false);

  const Ptr<HiveData> middle = apiary->hives[1];
  bool once = true;
  middle->onSaveArchive.Add({store.Get(), [&] {
                               if (!std::exchange(once, false)) return;
                               apiary->hives[0]->bees = 11;  // written already
                               middle->bees = 12;            // being written
                               apiary->hives[2]->bees = 13;  // not yet written
                               apiary->hives[2]->combs.push_back(4);
                               apiary->day = 5;
                             }});
  store->SyncData();
  storage.SaveLevelOri(kLevel, false);
  store->SyncData();
  storage.SaveLevelOri(kLevel, false);
  Reopen();
  ASSERT_EQ(apiary->hives.size(), 3u);
  EXPECT_EQ(apiary->hives[0]->bees, 11);
  EXPECT_EQ(apiary->hives[1]->bees, 12);
  EXPECT_EQ(apiary->hives[2]->bees, 13);
  EXPECT_THAT(apiary->hives[2]->combs, ElementsAre(4));
  EXPECT_EQ(apiary->day, 5);
}

// A list whose old items are named after a later time than now, as after the phone's clock was set back, is built anew,
// so that a new item cannot sort before them when the archive is read again.
TEST_F(WriteOver, ANewItemAfterTheClockWentBackStillComesLast) {
  apiary->hives = {Make<HiveData>()};
  store->SyncData();
  const Ptr<NVSArrayNode> list = Table()->GetNodeByName<NVSArrayNode>("hives");
  const Ptr<NVSNode> item = list->FirstNode();
  list->InternalRemoveNode(*item);
  item->SetName("99999999999991");
  list->InternalAppendNode(item);
  apiary->hives.push_back(Make<HiveData>());
  apiary->hives.back()->bees = 2;
  store->SyncData();
  storage.SaveLevelOri(kLevel, false);
  Reopen();
  ASSERT_EQ(apiary->hives.size(), 2u);
  EXPECT_EQ(apiary->hives[1]->bees, 2);
}

// Loading keeps what the archive holds: after a restart, the first save writes again only the records that changed
// since. A record that the archive holds otherwise than a save would write it is written as before, whatever the
// difference: a float read back as a double of more digits, a key that reads as another, a child that no field claims,
// a field that the archive lacks.
TEST_F(WriteOver, AfterARestartTheFirstSaveWritesOnlyWhatChanged) {
  std::mt19937_64 random(3);
  for (int i = 0; i < 8; ++i) apiary->hives.push_back(Hive(random));
  // Each save names the items of a list anew, which changes the hive that holds them; these hold none.
  for (const Ptr<HiveData>& hive : apiary->hives) hive->combs.clear();
  apiary->hives[0]->honey = 0.1f;
  apiary->named.Set("h", Hive(random));
  apiary->counts.Set(1, 2.5f);
  store->SyncData();
  const auto hive = [&](int index) {
    return Table()->GetNodeByName<NVSArrayNode>("hives")->Item(index).Cast<NVSObjectNode>();
  };
  hive(1)->GetNodeByName<NVSBasicNode>("honey")->SetValue(0.123456789);
  hive(2)->AddBasicNode("wax", 3);
  hive(3)->InternalRemoveNode(*hive(3)->GetNodeByName<NVSNode>("bees"));
  Table()->GetNodeByName<NVSObjectNode>("counts")->AddBasicNode("07", 1.5f);
  storage.SaveLevelOri(kLevel, false);
  Reopen();

  std::vector<uint64_t> changes;
  for (int i = 0; i < 8; ++i) changes.push_back(hive(i)->Changes());
  apiary->hives[5]->bees += 1;
  apiary->hives[6]->combs.push_back(2);
  store->SyncData();
  for (int i = 0; i < 8; ++i) EXPECT_EQ(hive(i)->Changes() == changes[i], i == 0 || i == 4 || i == 7) << "hive " << i;
  ExpectTheSameAsAFreshTree("after the first save since the restart");

  const nlohmann::json saved = Meaning(Table());
  storage.SaveLevelOri(kLevel, false);
  Reopen();
  store->SyncData();
  EXPECT_EQ(Meaning(Table()), saved);
}

// A table that was empty when it was loaded is built a little each frame, out of the tree, from a second on: saving the
// tree meanwhile writes none of it. The first save then writes only what changed since, as a later save would, and the
// table hears of each collection whole, as it does of one made in that save.
TEST_F(WriteOver, TheFirstSaveOfAnEmptyTableIsBuiltAheadOutOfTheTree) {
  for (int i = 0; i < 150; ++i) {
    apiary->hives.push_back(Make<HiveData>());
    // The last holds no list, whose items the save would name anew.
    if (i < 149) apiary->hives.back()->combs = {i, i + 1};
  }
  apiary->named.Set("old", Make<HiveData>());
  apiary->counts.Set(2, 0.5f);
  apiary->day = 1;
  Table()->table()->CreatBatch();
  const std::string empty = NVSJSON::Serialize(*Table());

  Frames(3, 0.5f);
  EXPECT_EQ(NVSJSON::Serialize(*Table()), empty);
  EXPECT_FALSE(Table()->table()->CreatBatch());
  storage.ForceSaveArchive();
  Frames(4);

  // Only what was built ahead has kept its text, and only while nothing has changed since.
  apiary->hives[0]->bees = 4;
  store->SyncData();
  const Ptr<NVSArrayNode> list = Table()->GetNodeByName<NVSArrayNode>("hives");
  ASSERT_EQ(list->Count(), 150);
  EXPECT_FALSE(list->Item(0).Cast<NVSCollectionNode>()->KeptText());
  EXPECT_TRUE(list->Item(149).Cast<NVSCollectionNode>()->KeptText());
  const std::string table = Table()->Name();
  EXPECT_THAT(TakePaths(), ElementsAre(table + ".day", table + ".hives", table + ".named", table + ".counts"));
  ExpectTheSameAsAFreshTree("after the first save");

  storage.ForceSaveArchive();
  Reopen();
  ASSERT_EQ(apiary->hives.size(), 150u);
  EXPECT_EQ(apiary->hives[0]->bees, 4);
  EXPECT_THAT(apiary->hives[148]->combs, ElementsAre(148, 149));
  EXPECT_TRUE(apiary->named.Find("old"));
  EXPECT_EQ(apiary->day, 1);
}

// Whatever changes while the first save is being built ahead, the save holds the records as they are when it is made,
// whether the building has finished by then or not.
class BuildAhead : public WriteOver, public testing::WithParamInterface<int> {};

TEST_P(BuildAhead, AChangeMadeWhileTheSaveIsBuiltIsInThatSave) {
  const int framesBeforeSaving = GetParam();
  std::mt19937_64 random(framesBeforeSaving);
  for (int i = 0; i < 120; ++i) apiary->hives.push_back(Hive(random));
  for (int i = 0; i < 4; ++i) apiary->named.Set(Format("h{0}", i), Hive(random));
  Frames(1, 1);
  for (int frame = 0; frame < framesBeforeSaving; ++frame) {
    for (int change = 0; change < 5; ++change) ChangeAtRandom(random);
    Frames(1);
  }
  const Ptr<HiveData> first = apiary->hives.front();
  if (first) first->bees = -1;
  apiary->hives.push_back(Hive(random));
  store->SyncData();
  ExpectTheSameAsAFreshTree("after the first save");

  const nlohmann::json saved = Meaning(Table());
  storage.SaveLevelOri(kLevel, false);
  Reopen();
  store->SyncData();
  EXPECT_EQ(Meaning(Table()), saved);
}

INSTANTIATE_TEST_SUITE_P(FramesOfBuilding, BuildAhead, testing::Values(0, 1, 2, 3, 5, 8));

// What a save stores, byte for byte, for records of every kind of field: the form that stored archives and other
// devices read. Only the names that the list gives its items, made from the clock, are left out.
TEST_F(WriteOver, TheStoredTextOfTheRecordsStaysAsItWas) {
  apiary->day = 3;
  const auto first = Make<HiveData>();
  first->bees = 5;
  first->honey = 2.5f;
  first->queen = "q\"1";
  first->combs = {1, 2};
  const auto second = Make<HiveData>();
  second->honey = 0.1f;
  apiary->hives = {first, second};
  for (int i = 0; i < 20; ++i) apiary->named.Set(Format("h{0}", i), i % 7 ? Copy(first) : nullptr);
  apiary->counts.Set(2, 1.5f);
  apiary->counts.Set(1, 3.0f);
  store->SyncData();
  store->SyncData();
  const std::string text = std::regex_replace(NVSJSON::Serialize(*Table()), std::regex(R"("[0-9]{14,}")"), R"("#")");
  const std::string hive = R"({"bees":5,"honey":2.5,"queen":"q\"1","combs":{"[]":[],"#":1,"#":2}})";
  std::string expected =
      R"({"day":3,"hives":{"[]":[],"#":)" + hive + R"(,"#":{"bees":0,"honey":0.1,"combs":{"[]":[]}}},)";
  expected += R"("named":{)";
  for (int i = 1; i < 20; ++i) {
    if (i % 7) expected += Format(R"({0}"h{1}":{2})", i > 1 ? "," : "", i, hive);
  }
  expected += R"(},"counts":{"2":1.5,"1":3}})";
  EXPECT_EQ(text, expected);
}

// Queued, a save of a table whose list items have changed waits until their text is made, a part in each frame after
// the one that asked, and then writes the table as it stands: what was synced meanwhile is in that save.
TEST_F(WriteOver, AQueuedSaveMakesItsTextOverFramesAndWritesTheTableAsItIsThen) {
  for (int i = 0; i < 400; ++i) apiary->hives.push_back(Make<HiveData>());
  store->SyncData();
  storage.SaveLevelOri(kLevel, false);
  ASSERT_TRUE(Kept(0));

  for (const Ptr<HiveData>& hive : apiary->hives) hive->bees = 1;
  store->SyncData();
  storage.SaveLevelOri(kLevel, true);
  Frames(1);
  EXPECT_FALSE(Kept(0)) << "in the frame that asked";
  Frames(1);
  EXPECT_TRUE(Kept(0));
  EXPECT_FALSE(Kept(399));

  apiary->hives[399]->bees = 2;
  apiary->day = 3;
  store->SyncData();
  Frames(3);
  EXPECT_TRUE(Kept(399));
  WaitForTheDatabase();
  Reopen();
  ASSERT_EQ(apiary->hives.size(), 400u);
  EXPECT_EQ(apiary->hives[0]->bees, 1);
  EXPECT_EQ(apiary->hives[399]->bees, 2);
  EXPECT_EQ(apiary->day, 3);
}

// A table read from the archive keeps no text for its list items. From a second after the load they are made ahead, a
// few in each frame, so that the first save after a restart is handed to the database in the frame that asks, as a
// later one is.
TEST_F(WriteOver, AfterARestartTheItemsTextsAreMadeAheadOfTheFirstSave) {
  for (int i = 0; i < 400; ++i) apiary->hives.push_back(Make<HiveData>());
  store->SyncData();
  storage.SaveLevelOri(kLevel, false);
  WaitForTheDatabase();
  Reopen();
  EXPECT_FALSE(Kept(0)) << "as read";
  Frames(20);
  EXPECT_FALSE(Kept(0)) << "within the first second";
  Frames(40);
  for (const int hive : {0, 199, 399}) EXPECT_TRUE(Kept(hive)) << "hive " << hive;

  apiary->day = 3;
  store->SyncData();
  storage.SaveLevelOri(kLevel, true);
  WaitForTheDatabase();
  Reopen();
  ASSERT_EQ(apiary->hives.size(), 400u);
  EXPECT_EQ(apiary->day, 3) << "written without a frame more";
}

// Once saving is switched off, a save that waits for its text writes nothing.
TEST_F(WriteOver, AQueuedSaveIsDroppedWhenSavingIsSwitchedOff) {
  for (int i = 0; i < 400; ++i) apiary->hives.push_back(Make<HiveData>());
  store->SyncData();
  storage.SaveLevelOri(kLevel, false);
  apiary->day = 3;
  for (const Ptr<HiveData>& hive : apiary->hives) hive->bees = 1;
  store->SyncData();
  storage.SaveLevelOri(kLevel, true);
  storage.Disable();
  Frames(4);
  WaitForTheDatabase();
  Reopen();
  EXPECT_EQ(apiary->day, 0);
}

}  // namespace
}  // namespace fern
