/*
 * Runs the effect manager on a hand-moved clock with two stored effects, "puff" that plays once
 * and "glow" that loops. Tests add effects, let time pass through Wait, and look at the nodes to
 * see what has ended, been reused or been destroyed.
 */
#include <gtest/gtest.h>

#include "core/effects/effect_manager.h"
#include "platform/app/clock.h"
#include "platform/assets/asset_store.h"
#include "platform/draw/particle_system.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace fern {
namespace {

using namespace platform;

class EffectManagerTest : public testing::Test {
 protected:
  EffectManagerTest() {
    Clock::UseManual(1'800'000'000'000);
    for (const char* name : {"puff", "glow"}) {
      const Ptr<Node> effect = Node::CreateDetached(name);
      const Ref<ParticleSystem> particles = effect->AddComponent<ParticleSystem>();
      particles->startDelay = 0.5f;
      particles->loop = effect->Name() == "glow";
      AssetStore::Add(name, effect);
    }
  }
  void Wait(double seconds) {
    Clock::Advance(seconds);
    effects.Update();
    // Nodes marked for destruction go here, so a check after Wait sees them gone.
    Scene::DestroyDoomed();
  }

  EffectManager& effects = EffectManager::GetInstance();
};

TEST_F(EffectManagerTest, AnEffectEndsAfterItsRunAndIsReusedWithAFreshClock) {
  const Ptr<EffectEntity> puff = effects.AddToWorld("puff", {1, 2, 0});
  const Ptr<EffectEntity> glow = effects.AddToWorld("glow", {});
  // The run ends between 1.4 and 1.6 seconds after the start, the 0.5 second delay included.
  Wait(1.4);
  EXPECT_TRUE(puff->Transform()->ActiveSelf());
  Wait(0.2);
  EXPECT_FALSE(puff->Transform()->ActiveSelf());
  effects.RemoveFromWorld(puff);
  Wait(10);
  // The returned entity is handed out again; the next request gets another, as puff is now in use.
  EXPECT_EQ(effects.AddToWorld("puff", {}), puff);
  EXPECT_NE(effects.AddToWorld("puff", {}), puff);
  // One second into the second run. Had the old start time been kept, the effect would already be
  // over.
  Wait(1);
  EXPECT_TRUE(puff->Transform()->ActiveSelf());
  EXPECT_TRUE(glow->Transform()->ActiveSelf());
}

TEST_F(EffectManagerTest, LeavingAMapSparesOnlyTheEffectsOnTargets) {
  const Ref<Node> target = Node::Create("target");
  const Ptr<EffectEntity> attached = effects.AddToTarget("puff", {}, target);
  const Ptr<EffectEntity> loose = effects.AddToWorld("glow", {});
  // An unknown name must not upset the Release that follows.
  effects.AddToWorld("no_such_effect", {});
  effects.Release();
  Wait(10);
  EXPECT_FALSE(loose->Transform());
  EXPECT_EQ(attached->Transform()->Parent(), target);

  // The effect's node hangs under the target and dies with it. Handing the entity back must not
  // lead to a dead node being reused.
  target->DestroyImmediate();
  effects.RemoveFromTarget(attached);
  EXPECT_TRUE(effects.AddToWorld("puff", {})->Transform());
}

}  // namespace
}  // namespace fern
