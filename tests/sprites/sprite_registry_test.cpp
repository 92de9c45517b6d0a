/*
 * Tests the registry that holds live sprites: finding them, making them from records, removing
 * them and reporting each change. The fixture installs the registry in the game server and listens
 * to its messages, so that records meant for saving land in an archive and changes and removals
 * land in lists. Tests act on the registry and then compare those lists. Smaller tests cover the
 * collection beneath it, which must stand changes in the middle of a walk, the categories of
 * articles and the merging of outlines. The last one runs the whole way from live sprites through
 * a save to a second registry.
 */
#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <map>

#include "ai/functions/ai_function.h"
#include "ai/functions/ai_instance.h"
#include "cloudstore/tree/nvs_object_node.h"
#include "core/game_constants.h"
#include "core/game_server.h"
#include "map/global_grid.h"
#include "merge/normal_article.h"
#include "platform/input/collider.h"
#include "platform/scene/node.h"
#include "specials/bubbles/bubble_article.h"
#include "specials/bubbles/bubble_create_proxy.h"
#include "specials/thunder/thunder_article.h"
#include "sprites/animation/animation_helper.h"
#include "sprites/animation/sprite_sequence_ani_data.h"
#include "sprites/creatures/character_sprite.h"
#include "sprites/data/bubble_sprite_data.h"
#include "sprites/data/character_sprite_data.h"
#include "sprites/data/sprite_archive_data.h"
#include "sprites/handles/handle_proxy.h"
#include "sprites/life/sprite_accelerate_elapse_time.h"
#include "sprites/messages.h"
#include "sprites/sprite_category.h"
#include "sprites/sprite_factory.h"
#include "sprites/sprite_finder.h"
#include "sprites/sprite_memory.h"
#include "sprites/sprite_proxy.h"
#include "tests/support/archive.h"
#include "tests/support/error_log.h"
#include "tests/support/tables.h"

namespace fern {
namespace {

using namespace GameConstants;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// The fixture writes sprite rows for the four ids from 901 on; the worker has to come from the
// tables that LoadTables brings.
constexpr int kWorker = 40101;
constexpr int kMonster = 901;
constexpr int kThunder = 902;
constexpr int kParcel = 903;
constexpr int kBubble = 904;

// A registry with creatures, thunder and bubbles, and no map under it.
class SpriteRegistryTest : public testing::Test, public Object {
 protected:
  // The order counts: rows go in before the caches are loaded, and the server gets its helpers
  // before any test adds a sprite. The listeners are set here too, so they hear everything from a
  // test's first sprite on.
  SpriteRegistryTest() {
    // For the game's log.
    DEBUG_MODEL = true;
    LoadTables();
    SetRows("table_sprite",
            "id,Type,ImageType,Direction\n901,524288,1,4\n902,8388608,0,2\n903,536870912,0,2\n"
            "904,16777216,0,2");
    SetRows("table_creature", "id,CreatureType,Res\n901,2097152,creature_squirrel");
    SetRows("table_weather_thunder", "id,AIConfig,CommonImage\n902,thunder_cloud,thunder_cloud");
    SetCell("table_baseconfig", 515, "Parameter1", 1);
    LoadTableCaches();
    LoadPlayer();
    GameServer& server = GameServer::GetInstance();
    server.SetHandle(Make<HandleProxy>());
    server.SetSpriteFeature(registry);
    server.SetBubbleCreateProxy(Make<BubbleCreateProxy>());
    server.InitSpriteFinder(Make<SpriteFinder>());
    registry->AddSpriteChangeListenner({this, [this](int id, SpriteOperator change) {
                                          // Each change can still find its sprite.
                                          changes.emplace_back(id, change);
                                          if (!registry->HasSprite(id)) lost.push_back(id);
                                        }});
    // Making a sprite announces its record for saving. Filing it here lets tests tell a record
    // that was saved from one that was not, even when no sprite came of it.
    AddEventListener(MSG_SPREITE_DATA_ARCHIVE,
                     {this, [this](const Ptr<BaseSpriteData>& record) { archive.AddData(record); }});
    AddEventListener(MSG_SPRITE_REMOVE_FROM_SPRITE_PROXY,
                     {this, [this](int id, int, bool isExitLevel) { removed.emplace_back(id, isExitLevel); }});
  }

  template <class Record = CharacterSpriteData>
  Ptr<Record> NewRecord(int tableId, Cell cell = {}) {
    const auto record = Make<Record>();
    record->SetDataValue(tableId, GlobalGrid::ConvertCellToWorld(cell), true);
    return record;
  }

  // Adds as in play, not as while a map loads, so births are announced. A sprite of another class
  // than the one asked for is a mistake in the test, not something this handles.
  template <class Sprite = CharacterSprite>
  Ptr<Sprite> Add(int tableId, Cell cell = {}) {
    return registry->AddNewSprite(NewRecord(tableId, cell), false).As<Sprite>();
  }

  Ptr<SpriteProxy> registry = Make<SpriteProxy>();
  SpriteArchiveData archive;
  std::vector<std::pair<int, SpriteOperator>> changes;
  // Ids reported at a moment when the registry could not find them. A correct run leaves it empty.
  std::vector<int> lost;
  std::vector<std::pair<int, bool>> removed;
};

// Works on any list of sprite pointers; a null becomes -1, so it shows in a comparison instead of
// crashing the test.
std::vector<int> Ids(const auto& sprites) {
  std::vector<int> ids;
  for (const auto& sprite : sprites) ids.push_back(sprite ? sprite->SpriteID() : -1);
  return ids;
}

TEST_F(SpriteRegistryTest, FindsSpritesByIdStorageTableAndExactBaseTypeNewestFirst) {
  const auto worker = Add(kWorker);
  const auto monster = Add(kMonster);
  const auto otherWorker = Add(kWorker);
  const auto thunder = Add<ThunderArticle>(kThunder);

  EXPECT_EQ(registry->GetSprite(monster->SpriteID()), monster.Get());
  // A sprite that exists but is of another class gives null, just like an unknown id.
  EXPECT_FALSE(registry->GetSprite<ThunderArticle>(monster->SpriteID()));
  // The kinds that every frame asks for were cast once, when each sprite came, and answer as a cast would.
  EXPECT_EQ(registry->GetSprite<BaseSprite>(thunder->SpriteID()), thunder.Get());
  EXPECT_FALSE(registry->GetSprite<NormalArticle>(worker->SpriteID()));
  EXPECT_EQ(registry->GetAIInstance(worker->SpriteID()), dynamic_cast<IAIInstance*>(worker.Get()));
  EXPECT_NE(registry->GetAIInstance(worker->SpriteID()), nullptr);
  EXPECT_EQ(registry->GetAIInstance(999999), nullptr);
  EXPECT_FALSE(registry->GetSprite<BaseSprite>(999999));
  EXPECT_EQ(registry->GetSpriteByStorageId(worker->Record()->StorageSpriteID), worker.Get());
  // The worker added last comes first.
  EXPECT_THAT(Ids(registry->GetSprites(kWorker)), ElementsAre(otherWorker->SpriteID(), worker->SpriteID()));
  EXPECT_EQ(registry->GetCount(kWorker), 2);
  EXPECT_EQ(registry->GetCount(kThunder), 1);

  // By the base type alone: a monster's own bits do not find it.
  EXPECT_THAT(Ids(registry->GetAllCharacter()),
              ElementsAre(otherWorker->SpriteID(), monster->SpriteID(), worker->SpriteID()));
  EXPECT_THAT(registry->GetSpritesWithType(SPRITE_CHARACTER_MONSTER), IsEmpty());
  // Newest first holds within a base type. The thunder was added last of all and still comes after
  // the three creatures.
  EXPECT_THAT(Ids(registry->GetAllSprites()),
              ElementsAre(otherWorker->SpriteID(), monster->SpriteID(), worker->SpriteID(), thunder->SpriteID()));
  // The finder, unlike the registry's own lookup just above, does match a monster by its creature
  // bits.
  EXPECT_EQ(GameServer::GetInstance().spriteFinder->GetSpriteByType(SPRITE_CHARACTER_MONSTER), monster.Get());

  EXPECT_EQ(monster->SpriteType(), GAMEOBJECT_SPRITE_BIOLOGY | SPRITE_CHARACTER_MONSTER);
  EXPECT_EQ(thunder->SpriteType(), GAMEOBJECT_SPRITE_THUNDER);
  EXPECT_EQ(registry->GetSpriteType(thunder->SpriteID()), GAMEOBJECT_SPRITE_THUNDER);
  EXPECT_EQ(registry->GetSpriteType(999999), -1);
  EXPECT_EQ(registry->GetSprite(thunder->SpriteSceneObject()), thunder.Get());
}

// Covers three ways in which making a sprite fails. In each the caller gets null and an error is
// logged instead of thrown.
TEST_F(SpriteRegistryTest, ARecordOfAKindWithoutAClassStaysARecord) {
  const ErrorLog errors;
  const auto parcel = NewRecord(kParcel);
  EXPECT_FALSE(SpriteFactory::CreateSprite(1, GAMEOBJECT_PARCLE, parcel, true, nullptr));
  // The record keeps its mark as new, so a failed attempt has not used it up.
  EXPECT_TRUE(parcel->IsNewData);

  EXPECT_FALSE(registry->AddNewSprite(parcel, false));
  EXPECT_TRUE(parcel->IsNewData);
  // A failure must leave no trace: nothing in the registry, no change reported and nothing filed
  // for saving.
  EXPECT_THAT(registry->GetAllSprites(), IsEmpty());
  EXPECT_THAT(changes, IsEmpty());
  EXPECT_THAT(archive.CharacterDataList, IsEmpty());
  EXPECT_THAT(errors.text, HasSubstr("no class is made for"));

  // A creature whose row has a number that is not one.
  SetCell("table_creature", kMonster, "SP", "lots");
  const auto monster = NewRecord(kMonster);
  // The bad number comes to light while the sprite is being built, after its record and class are
  // known. The registry has to stay empty all the same.
  EXPECT_FALSE(registry->AddNewSprite(monster, false));
  EXPECT_TRUE(monster->IsNewData);
  EXPECT_THAT(registry->GetAllSprites(), IsEmpty());
  EXPECT_THAT(errors.text, HasSubstr("Sprite 901 cannot be made"));
  // And one that the sprite table does not know.
  EXPECT_FALSE(registry->AddNewSprite(NewRecord(123456), false));
  EXPECT_THAT(errors.text, HasSubstr("Sprite 123456 cannot be made"));
}

TEST_F(SpriteRegistryTest, RemovingASpriteThatIsNotThereTellsNobody) {
  const ErrorLog errors;
  const auto worker = Add(kWorker);
  registry->RemoveSprite(worker->SpriteID(), false);
  // The real removal was reported; clearing leaves only what the two empty ones below might add.
  changes.clear();
  removed.clear();

  registry->RemoveSprite(worker->SpriteID(), false);
  // This id never existed, while the one before did once. Both are ignored, and the log names this
  // one.
  registry->RemoveSprite(424242, false);
  EXPECT_THAT(changes, IsEmpty());
  EXPECT_THAT(removed, IsEmpty());
  EXPECT_THAT(errors.text, HasSubstr("There is no sprite 424242 to remove"));
}

TEST_F(SpriteRegistryTest, AnOlderSpriteLeavingKeepsTheStorageIdOfTheOneThatTookItOver) {
  const auto worker = Add(kWorker);
  const int storageId = worker->Record()->StorageSpriteID;
  // The same creature, restored before the old one has gone.
  const auto successor = registry->AddFromeArchive(worker->Record(), true).sprite;
  EXPECT_EQ(registry->GetSpriteByStorageId(storageId), successor.Get());

  registry->RemoveSprite(worker->SpriteID(), false);
  // Removing the older sprite may erase the entry only if it still points to that sprite. Erasing
  // by storage id alone would make the living successor impossible to find.
  EXPECT_EQ(registry->GetSpriteByStorageId(storageId), successor.Get());
  registry->RemoveSprite(successor->SpriteID(), false);
  EXPECT_FALSE(registry->GetSpriteByStorageId(storageId));
}

TEST_F(SpriteRegistryTest, ReportsEachChangeWhileItsSpriteCanBeFound) {
  std::vector<int> added;
  AddEventListener(MSG_SPRITE_ADDED, {this, [&](int id, int) { added.push_back(id); }});
  // The flag for a loading map keeps MSG_SPRITE_ADDED quiet. The change listener hears of the
  // sprite all the same, as the list below shows.
  const auto loaded = registry->AddFromeArchive(NewRecord(kWorker), true).sprite;
  const auto born = Add(kWorker);
  EXPECT_THAT(added, ElementsAre(born->SpriteID())) << "not while the map loads";

  born->Dying();
  // A second call changes nothing, and the list below has a single Dying for this sprite.
  born->Dying();
  registry->ModifyPosition(loaded->SpriteID(), {});
  // Releasing destroys what is left, and here the sprite added first goes first, the reverse of
  // the order in which lists are answered. A dying sprite is still in the registry and gets its
  // Destroy too.
  registry->Release();
  EXPECT_THAT(
      changes,
      ElementsAre(Pair(loaded->SpriteID(), SpriteOperator::Add), Pair(born->SpriteID(), SpriteOperator::Add),
                  Pair(born->SpriteID(), SpriteOperator::Dying), Pair(loaded->SpriteID(), SpriteOperator::Modify),
                  Pair(loaded->SpriteID(), SpriteOperator::Destroy), Pair(born->SpriteID(), SpriteOperator::Destroy)));
  EXPECT_THAT(lost, IsEmpty());
  // The flag is true because the sprites go with the whole level.
  EXPECT_THAT(removed, ElementsAre(Pair(loaded->SpriteID(), true), Pair(born->SpriteID(), true)));
  EXPECT_THAT(registry->GetAllSprites(), IsEmpty());
}

TEST_F(SpriteRegistryTest, ABornSpriteStartsWhereItsFlightDoesAndTurnsAsItsRowAllows) {
  const auto born = Make<SpriteSequenceAniData>();
  // Two moves and then a shake are queued. The sprite is put at the last move's point, x = 2;
  // neither the first move's 1 nor the shake's 7 counts.
  for (const float x : {1.f, 2.f}) {
    born->Enqueue({.Type = SpriteSequenceAniItem::AniTypeEnum::Borning_MoveTo, .PosParam1 = Vec3(x, 0, 0)});
  }
  born->Enqueue({.Type = SpriteSequenceAniItem::AniTypeEnum::Borning_Shake, .PosParam1 = Vec3(7, 0, 0)});
  const auto thunder = registry->AddNewSprite(NewRecord(kThunder), false, born);
  EXPECT_EQ(thunder->TransformPos(), Vec3(2, 0, 0));
  EXPECT_EQ(thunder->Position(), GlobalGrid::ConvertCellToWorld({})) << "its logic position stays";

  // A thunder's row turns two ways; a row that does not turn always faces right.
  Vec3 orientation(9);
  EXPECT_EQ(thunder->CalculateDirection({}, {-1, 0, 0}, orientation), SPRITE_DIRECTION_LEFT);
  SetCell("table_sprite", kThunder, "Direction", 0);
  // A marker value: if the call wrote to the orientation, the 9 would be gone. It is set again
  // because the earlier call was free to change it.
  orientation = Vec3(9);
  EXPECT_EQ(thunder->CalculateDirection({}, {-1, 0, 0}, orientation), SPRITE_DIRECTION_RIGHT);
  EXPECT_EQ(orientation, Vec3(9));

  // Whether its skeleton idles between actions.
  EXPECT_EQ(thunder->AniMode(), AnimationMode::Base);
  SetCell("table_sprite", kThunder, "ActionBreak", 0);
  EXPECT_EQ(thunder->AniMode(), AnimationMode::Circle);
  thunder->Record()->ID = 999999;
  // Without a row to read, the mode falls back to Base. The sprite reads the table through its
  // record's id each time, so changing the id is enough to show this.
  EXPECT_EQ(thunder->AniMode(), AnimationMode::Base);
  // A record that was never given data answers zero instead of failing.
  EXPECT_EQ(Make<BaseSpriteData>()->Position(), Vec3());
}

TEST(BaseSprite, MakesAnOutlineOfSeveralPiecesOneRoundThemAll) {
  const auto node = platform::Node::Create("outline");
  const Ref<platform::PolygonCollider> outline = node->AddComponent<platform::PolygonCollider>();
  // Two triangles with a gap between them. Of their six points, (1, 0) lies on the lower edge and
  // (2, 1) below the line from (1, 1) to (3, 2), which has y = 1.5 there, so four corners remain.
  outline->SetPaths({{{0, 0}, {1, 0}, {1, 1}}, {{3, 0}, {3, 2}, {2, 1}}});
  BaseSprite::ResetPolygonCollider(*outline);
  ASSERT_EQ(outline->Paths().size(), 1u);
  // Compared without regard to order, since where the outline starts does not matter here.
  EXPECT_THAT(outline->Paths()[0], testing::UnorderedElementsAre(Vec2(0, 0), Vec2(3, 0), Vec2(3, 2), Vec2(1, 1)));
  // The node was created in the scene, which outlives this test, so it is taken out by hand.
  node->Destroy();
}

TEST_F(SpriteRegistryTest, AnArticleGetsOneNewCategoryForEachOfItsCategoryBits) {
  // It only serves as some sprite to pass in. What counts is the base type in the second argument,
  // not the sprite's own.
  const auto thunder = Add<ThunderArticle>(kThunder);
  using Categories = ConfigSpriteCategory::Categories;
  // 258 is 256 + 2, so two categories are made.
  const Categories both = ConfigSpriteCategory::GetCategory(*thunder, GAMEOBJECT_SPRITE_ARTICLE, 258);
  EXPECT_THAT(both.Keys(), ElementsAre(SPRITE_ARTICLE_NORMAL, SPRITE_ARTICLE_TREASURE));
  // Each call makes new objects: the category under 2 is not the one from the call before, so
  // sprites do not share them.
  EXPECT_NE(ConfigSpriteCategory::GetCategory(*thunder, GAMEOBJECT_SPRITE_ARTICLE, 2).At(2), both.At(2));
  // No bits at all, a bit without a category, and a negative number. The last has bit 2 set and
  // still gets nothing, so a negative value is turned down whole.
  for (const int64_t bits : {int64_t{0}, int64_t{4}, std::numeric_limits<int64_t>::min() | 2}) {
    EXPECT_TRUE(ConfigSpriteCategory::GetCategory(*thunder, GAMEOBJECT_SPRITE_ARTICLE, bits).Empty()) << bits;
  }
  EXPECT_TRUE(ConfigSpriteCategory::GetCategory(*thunder, GAMEOBJECT_SPRITE_THUNDER, 258).Empty());
}

// A sprite that notes its ticks, and does something to its neighbours in the first.
class Walker : public ISprite {
 public:
  // The log is kept by reference and shared by all walkers of a test, so it must outlive them. The
  // empty record gives the collection something to read from each sprite.
  Walker(int spriteId, std::vector<int>& log) : visits(log) {
    id = spriteId;
    baseSpriteData = Make<BaseSpriteData>();
  }

  void Update() override {
    visits.push_back(id);
    // The action is taken out of the member before it runs. It therefore runs once, and it stays
    // alive in the local even if it removes this very walker.
    if (const auto act = std::exchange(onFirstTick, nullptr)) act();
  }

  std::vector<int>& visits;
  std::function<void()> onFirstTick;
};

TEST(SpriteMemory, AWalkSurvivesSpritesThatRemoveAndMakeOthers) {
  SpriteMemory memory;
  std::vector<int> visits;
  // Holds a second reference to each walker, so one that the memory lets go of is not destroyed in
  // the middle of its own tick.
  std::map<int, Ptr<Walker>> walkers;
  const auto put = [&](int spriteId, int64_t baseType) {
    walkers[spriteId] = Make<Walker>(spriteId, visits);
    memory.AddSprite(walkers[spriteId], baseType);
  };
  for (const int spriteId : {1, 2, 3, 4}) put(spriteId, 1);
  put(5, 2);
  // The first to be visited removes an older sprite that is still to come, and adds one to its own
  // group and one to a group that does not exist yet.
  walkers[4]->onFirstTick = [&] {
    memory.RemoveSprite(1);
    put(6, 1);
    put(7, 3);
  };
  // Removes itself during its own visit, and then the next one in line.
  walkers[3]->onFirstTick = [&] {
    memory.RemoveSprite(3);
    memory.RemoveSprite(2);
  };

  memory.Walk([](ISprite& sprite) { sprite.Update(); });
  // 1 and 2 were removed before their turn, and 6 and 7 came after the walk had begun, so none of
  // them is visited. 5 shows that the walk still goes on to the next group.
  EXPECT_THAT(visits, ElementsAre(4, 3, 5));
  visits.clear();
  memory.Walk([](ISprite& sprite) { sprite.Update(); });
  // The newcomers take their places now: 6 leads its group as the newest, and 7 comes with the
  // last group.
  EXPECT_THAT(visits, ElementsAre(6, 4, 5, 7));

  // The map is left in the middle of a tick.
  visits.clear();
  walkers[4]->onFirstTick = [&] { memory.Release(); };
  memory.Walk([](ISprite& sprite) { sprite.Update(); });
  // The walk ends right after the sprite that emptied the memory; 5 and 7 are no longer visited.
  EXPECT_THAT(visits, ElementsAre(6, 4));
  EXPECT_THAT(memory.GetAllSprites(), IsEmpty());
  EXPECT_FALSE(memory.GetSprite());
}

TEST_F(SpriteRegistryTest, ABubbleBeyondTheLimitIsSavedButNotMade) {
  const auto first = registry->AddNewSprite(NewRecord<BubbleSpriteData>(kBubble), false);
  const auto second = NewRecord<BubbleSpriteData>(kBubble);
  EXPECT_TRUE(first.As<BubbleArticle>());
  EXPECT_TRUE(first->Record().Cast<BubbleSpriteData>()->IsCreate);
  // Null here is no error. The record stays marked as not created, yet it has been announced for
  // saving, so both bubbles are in the archive.
  EXPECT_FALSE(registry->AddNewSprite(second, false));
  EXPECT_FALSE(second->IsCreate);
  EXPECT_EQ(archive.BubbleDataList.size(), 2u);
}

// Wants so many steps.
struct Timer : Object, IAccelerateElapseTime {
  // Asks for more after the first call and for no more after the second, so exactly two slices are
  // handed out even if time is left.
  bool AccelerateElapseTime(bool isBegin, int elapseTime, int step) override {
    calls.emplace_back(isBegin, elapseTime, step);
    return calls.size() < 2;
  }

  std::vector<std::tuple<bool, int, int>> calls;
};

TEST_F(SpriteRegistryTest, SavedSpritesComeBackAsTheyWereAndCatchUpOnTheTimeAway) {
  const auto worker = Add(kWorker, {2, -1});
  worker->SetSP(3);
  const int storageId = worker->Record()->StorageSpriteID;
  // Dying but not yet removed, so it is still among the sprites handed to SaveData, which has to
  // leave it out.
  Add(kMonster, {0, 1})->Dying();
  const auto root = Make<NVSObjectNode>("map");
  archive.Init(root, "spriteArchiveData");
  archive.SaveData(registry->GetAllSprites());
  // Writes the records into the root node, the only thing that the loading archive below shares
  // with this one.
  archive.SyncData();
  registry->Release();

  SpriteArchiveData loaded;
  loaded.Init(root, "spriteArchiveData");
  loaded.LoadArchive();
  const auto restored = Make<SpriteProxy>();
  // The new registry takes the old one's place in the server before any record is restored, since
  // creatures look things up through the server.
  GameServer::GetInstance().SetSpriteFeature(restored);
  for (const Ptr<BaseSpriteData>& record : loaded.SpriteDataList()) restored->AddFromeArchive(record, true);

  const std::vector<Ptr<CharacterSprite>> creatures = restored->GetAllCharacter();
  // Asserted before the first element is read.
  ASSERT_EQ(creatures.size(), 1u) << "the dead monster was left out of the save";
  const Ptr<CharacterSprite>& back = creatures[0];
  EXPECT_EQ(back->TableID(), kWorker);
  EXPECT_EQ(back->CharacterData->SP, 3);
  // No map has placed the creature, so its coordinate is still the default. The cell it was saved
  // in is known from its position alone.
  EXPECT_EQ(back->Coordinate(), Cell());
  EXPECT_EQ(GlobalGrid::ConvertWorldToCell(back->Position()), Cell(2, -1));
  // The storage id outlives the sprite and its registry, while the sprite's own id is given anew.
  EXPECT_EQ(restored->GetSpriteByStorageId(storageId), back.Get());

  Timer timer;
  back->AddAccelerateItem(timer);
  // No list of sprites is passed, so the restored creature has to be reached through the registry
  // set in the server, and the timer through the creature.
  SpriteAccelerateElapseTime::Accelerate(12);
  // The second slice starts with 12 - 5 = 7 left. After it the timer has had enough, and the last
  // 2 are not handed out.
  EXPECT_THAT(timer.calls, ElementsAre(std::tuple(true, 12, 5), std::tuple(false, 7, 5)));
  restored->Release();
}

}  // namespace
}  // namespace fern
