/*
 * Checks that loaded assets are shared, counted and let go in time, and that the dummies used
 * while an object loads hand over to the real one. The fixture stores a text and a two-node
 * template; the tests request them through the resource manager or AgoManager, then let frames or
 * seconds pass so that pending loads can finish. What is asserted before such a wait concerns the
 * pending state, so the order of waits and checks matters.
 */
#include "assets/proxies/ago_manager.h"
#include "assets/proxies/async_components.h"
#include "assets/startup/preload_group.h"
#include "tests/assets/asset_fixture.h"

namespace fern {
namespace {

using namespace std::string_literals;
using platform::AssetStore;
using platform::Node;
using platform::TextAsset;

class ResourceManagerTest : public AssetFixture {
 protected:
  ResourceManagerTest() {
    AssetStore::Add("note", Make<TextAsset>());
    const Ptr<Node> chest = Node::CreateDetached("chest");
    // The offset of 3 shows later whether a loaded copy's child kept its place under its parent.
    Node::Create("lid", chest)->SetLocalPosition({0, 3, 0});
    AssetStore::Add("chest", chest);
  }

  Ptr<AssetOperation> LoadNote() {
    return resources.LoadAssetsAsync<TextAsset>("note", {this, [this](const Ptr<TextAsset>&) { ++calls; }});
  }

  int calls = 0;
};

TEST_F(ResourceManagerTest, AnUnusedAssetStaysForFiveSeconds) {
  const Ptr<AssetOperation> first = LoadNote();
  // Giving up the only use before the load ends does not cancel it: the callback still comes, and
  // the operation stays cached.
  first->Dispose();
  EXPECT_EQ(calls, 0);
  Wait(4.8f);
  EXPECT_EQ(calls, 1);
  // 4.8 seconds is short of the limit, so this request gets the same operation and holds it
  // through the next 6 seconds.
  EXPECT_EQ(LoadNote(), first);
  Wait(6);
  EXPECT_TRUE(first->asset);
  first->Dispose();
  Wait(5.2f);
  EXPECT_FALSE(first->asset);
  EXPECT_NE(LoadNote(), first);
}

TEST_F(ResourceManagerTest, ASynchronousRequestFinishesAPendingLoad) {
  LoadNote();
  resources.InstantiateAsync("chest", {});
  ResourceFacade::GetInstance().Update();
  // The load is still pending after one update, so the synchronous call has to finish it; the
  // callback must then come once, not twice.
  EXPECT_TRUE(resources.LoadAssets<TextAsset>("note"));
  EXPECT_TRUE(resources.Instantiate("chest"));
  Frames(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(ResourceManagerTest, DestroyingAParentGivesBackEveryCopyInsideIt) {
  const Ptr<AssetOperation> chest = resources.LoadAssetsAsync<Node>("chest", {});
  const Ref<Node> shelf = Node::Create("shelf");
  const Ref<Node> first = resources.Instantiate("chest", shelf);
  resources.Instantiate("chest", resources.Instantiate("chest", shelf));
  // Disposing the request at once must keep its callback from coming, which the count of 0
  // confirms at the end.
  resources.InstantiateAsync("chest", {this, [this](const Ref<Node>&) { ++calls; }})->Dispose();
  // From here the template is held by its copies: one goes with first, the two nested ones with
  // the shelf.
  chest->Dispose();

  resources.DestoryGameObject(first);
  EXPECT_FALSE(chest->IsUnused());
  resources.DestoryGameObject(shelf);
  EXPECT_TRUE(chest->IsUnused());
  Frames(2);
  EXPECT_FALSE(shelf);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(resources.Instantiate("no_such_template"));
}

using AsyncSceneObjectTest = ResourceManagerTest;

TEST_F(AsyncSceneObjectTest, TheLoadedObjectTakesOverWhatWasDoneToItsDummy) {
  AgoManager& agos = AgoManager::GetInstance();
  const Ref<Node> shelf = Node::Create("shelf");
  const Ptr<AsyncSceneObject> chest =
      agos.Create("chest", agos.Convert(shelf), {this, [this](AsyncSceneObject&) { ++calls; }});
  // A sibling added after the dummy shows that the loaded object takes the dummy's place at index
  // 0 instead of going to the end.
  Node::Create("later", shelf);
  const Ptr<AsyncSceneObject> lid = agos.GetOrCreateChild(*chest->transform(), "lid");
  chest->transform()->innerTrans().SetLocalPosition({1, 2, 0});
  chest->SetActive(false);
  chest->AddComponent<AsyncRigidbody>();
  lid->AddComponent<AsyncAnimator>()->SetInteger("state", 3);
  // Adding the animator again must give the same component, or the state and the trigger would end
  // up on two.
  lid->AddComponent<AsyncAnimator>()->SetTrigger("open");
  EXPECT_FALSE(lid->activeInHierarchy());

  Frames(3);
  const Ref<Node> node = chest->sceneObject();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(shelf->ChildCount(), 2);
  EXPECT_EQ(shelf->Child(0), node);
  EXPECT_FALSE(node->ActiveSelf());
  EXPECT_FALSE(node->GetComponent<platform::Rigidbody>()->useGravity);
  EXPECT_EQ(node->ChildCount(), 1);
  // The chest's (1, 2, 0), set on the dummy, plus the lid's own (0, 3, 0) gives (1, 5, 0).
  EXPECT_EQ(lid->sceneObject()->Position(), Vec3(1, 5, 0));
  EXPECT_EQ(lid->sceneObject()->Components().size(), 1u);
  EXPECT_EQ(node->Find<platform::Animator>("lid")->GetValue("state"), 3);
  EXPECT_TRUE(node->Find<platform::Animator>("lid")->IsTriggered("open"));

  chest->Dispose();
  Frames(1);
  EXPECT_FALSE(node);
  EXPECT_TRUE(lid->IsDisposed());
  EXPECT_EQ(errors.text, "");
}

TEST_F(AsyncSceneObjectTest, ThePoolKeepsEachObjectOnceAndOutlivesItsParent) {
  AgoManager& agos = AgoManager::GetInstance();
  agos.pool.Register("chest", 2);
  const Ptr<AsyncSceneObject> shelf = agos.GetOrCreate(Node::Create("shelf"));
  const Ptr<AsyncSceneObject> chests[] = {agos.Create("chest"), agos.Create("chest", shelf->transform()),
                                          agos.Create("chest")};
  Frames(3);

  chests[0]->Dispose();
  // If the second call stored the object again, the pool of two would be full before the shelf
  // gives back chests[1].
  chests[0]->Dispose();
  shelf->Dispose();
  // The pool already holds chests[0] and chests[1], so this one is disposed for good.
  chests[2]->Dispose();
  Frames(1);
  EXPECT_TRUE(chests[2]->IsDisposed());
  EXPECT_EQ(agos.Create("chest"), chests[1]);
  EXPECT_TRUE(chests[1]->sceneObject());
  agos.pool.UnregisterAll();
  EXPECT_TRUE(chests[0]->IsDisposed());
}

TEST_F(AsyncSceneObjectTest, APreloadedTreeGivesChildrenAtOnce) {
  const Ptr<TextAsset> trees = Make<TextAsset>();
  trees->text = "\1\0\0\0\15views/chest.x\2\0\0\0\1\0\0\0\5chest\3lid\0\0\0\0\1\0\0\0"s;
  AssetStore::Add("prefabtree", trees);
  PreloadGroup preload;
  Complete(preload.Execude());
  // No frame passes between Create and the search, so the child must be known before the object
  // has loaded.
  EXPECT_TRUE(AgoManager::GetInstance().Create("chest")->transform()->FindDescendent("lid"));
}

}  // namespace
}  // namespace fern
