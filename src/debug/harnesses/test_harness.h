#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"

namespace fern {
class NormalArticle;
}

namespace fern::platform {
class Text;
}

namespace fern::console {

// A small tool with which a developer works one service at a time: it acts once when it starts, and then on the
// letter keys pressed in a frame. The console's window picks one; it is ticked while the window is put away, so that
// typing into the window's fields presses nothing.
class TestHarness {
 public:
  virtual ~TestHarness() = default;

  virtual void Start() {}
  virtual void Update() {}

  // The line at the bottom left of the screen, which a harness may write on.
  Ref<platform::Text> label;

 protected:
  // Whether the letter went down in this frame, in either case.
  static bool KeyDown(char letter);
};

// The harnesses that the console offers, by name, in the order listed.
class TestHarnesses {
 public:
  using Factory = std::function<std::unique_ptr<TestHarness>()>;

  static const std::vector<std::string>& Names();
  // None for a name that is not listed.
  static std::unique_ptr<TestHarness> Make(std::string_view name);
};

// Drops the chosen articles that carry the pets' backpack.
class PetsBackPackTest : public TestHarness {
 public:
  void Start() override;
  void Update() override;
  // Drops the listed ids from the front, at most thirty over the harness's life.
  void DropIdList();
  // Logs the price of the backpack's seats at each size that the price table turns at.
  void LogSeatPrices();

  std::vector<std::string> idList;
  int dropCount = 0;

 private:
  void DropBackpacks();
  static void DropArticle(int articleId);
};

// Plays the test tweens and changes of picture on one article it makes.
class SpriteTweenTest : public TestHarness {
 public:
  void Start() override;
  void Update() override;

  Ptr<NormalArticle> sprite;  // the article under test
};

// Gives a creature's double click and its configuration to the decoration's dynamic behaviour.
class DynamicAITest : public TestHarness {
 public:
  void Update() override;
};

// Shows the new-illustration popup of several members, and hides and shows a sprite's widgets.
class UIIllustrationTest : public TestHarness {
 public:
  void Update() override;
  void DropItem(int id);

  int SpriteID = 0;
};

// Flies an item from the middle of the screen to the world map's button.
class UIFlyItemTest : public TestHarness {
 public:
  void Update() override;
};

// Moves every timed thing on the map on by 200 seconds.
class TestAccelerate : public TestHarness {
 public:
  void Update() override;
};

// Drops an air balloon and counts those on the map.
class TestAirBalloon : public TestHarness {
 public:
  void Update() override;
};

// Opens the level race's screens with the test ranking written at start.
class TestLevelActivity : public TestHarness {
 public:
  void Start() override;
  void Update() override;
};

// Pays a rank reward of a test group.
class TestLevelRank : public TestHarness {
 public:
  void Update() override;
};

// Offers a shop bubble and drops a bubble of three items.
class TestTOBubble : public TestHarness {
 public:
  void Update() override;
};

// Casts a decoration signal and confirms a puddle's avatar.
class PuddleOpreationSystemTest : public TestHarness {
 public:
  void Update() override;
};

// Reads the exchange orders' character table once.
class TableTest : public TestHarness {
 public:
  struct TTT {};
  void Start() override;

  std::vector<std::unique_ptr<TTT>> ttList;
};

// Logs the experience that the first star levels of an article need.
class TestUpLevel : public TestHarness {
 public:
  void Start() override;
};

// Logs the diamond price of a day's wait.
class TimeToPriceTest : public TestHarness {
 public:
  void Start() override;
};

// Shows the decoration's current schedule on the line at the bottom left.
class TestSchedule : public TestHarness {
 public:
  void Update() override;
};

}  // namespace fern::console
