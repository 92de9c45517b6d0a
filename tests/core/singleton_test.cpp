/*
 * Checks the life of singletons and services: the order in which a change of user resets them, and
 * what is handed out after a failed constructor, a self-removal or the end of the application.
 * Resets append letters to one string, so it records their order.
 */
#include "core/singleton.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "core/game_server.h"

namespace fern {
namespace {

// Nothing clears it, so a test that compares it has to start while it is still empty.
std::string resets;

struct Lasting : SingletonObject<Lasting> {
  void ChangeUser() override { resets += 'L'; }
};

struct PerAccount : SingletonObject<PerAccount> {
  void ChangeUser() override {
    resets += 'P';
    Destroy();
  }
  int value = 0;
};

struct Hosted : Singleton<Hosted> {
  void ChangeUser() override {}
};

struct Touchy : SingletonObject<Touchy> {
  Touchy() {
    // Cleared before the throw, so only the first construction fails.
    if (std::exchange(fails, false)) throw Error("not now");
  }
  void ChangeUser() override {}
  static inline bool fails = true;
};

TEST(Singleton, ResetsInOrderOfFirstUseAndOneMayDropItself) {
  // The first change resets P, then L. P destroyed itself, and its next use registers it anew
  // behind L, so the second change adds "LP".
  PerAccount::GetInstance().value = 7;
  Lasting::GetInstance();
  Lasting::GetInstance();
  SingletonManager::ChangeUser();
  EXPECT_EQ(PerAccount::GetInstance().value, 0);
  SingletonManager::ChangeUser();
  EXPECT_EQ(resets, "PLLP");
}

TEST(Singleton, TriesAgainAfterAFailedConstructor) {
  EXPECT_THROW(Touchy::GetInstance(), Error);
  EXPECT_NO_THROW(Touchy::GetInstance());
}

TEST(Singleton, HandsOutNoRoutineHostAfterQuit) {
  EXPECT_TRUE(Hosted::Instance());
  SingletonManager::OnApplicationQuit();
  EXPECT_FALSE(Hosted::Instance());
}

struct FakeService : Object, IServiceHandler {
  explicit FakeService(char ownName) : name(ownName) {}
  void ChangeUser() override { resets += name; }
  char name;
};

TEST(GameServer, ResetsServicesInTheOrderOfTheirFirstSettingAndSkipsEmptySlots) {
  GameServer& server = GameServer::GetInstance();
  server.SetService("first", Make<FakeService>('a'));
  server.SetService("second", Make<FakeService>('h'));
  server.SetService("emptied", Make<FakeService>('x'));
  // A replaced service keeps the place of the first setting, so b comes before h; a is no longer
  // reset.
  server.SetService("first", Make<FakeService>('b'));
  server.SetService("emptied", nullptr);
  server.ChangeUser();
  EXPECT_EQ(resets, "bh");
}

}  // namespace
}  // namespace fern
