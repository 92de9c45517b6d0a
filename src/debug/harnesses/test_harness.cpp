/*
 * Keeps one static list that pairs each harness's name with a factory, from which both the names
 * on offer and the harness for a chosen name are taken. It also holds the key test that the
 * harnesses share, which searches the text typed in the frame.
 */
#include "debug/harnesses/test_harness.h"

#include <cctype>

#include "platform/input/input.h"

namespace fern::console {

bool TestHarness::KeyDown(char letter) {
  // The cast to unsigned char matters, as toupper is undefined for a negative char.
  const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  for (const char typed : platform::Input::TypedText()) {
    if (std::toupper(static_cast<unsigned char>(typed)) == wanted) return true;
  }
  return false;
}

namespace {

template <class T>
std::pair<std::string, TestHarnesses::Factory> Entry(std::string name) {
  // Nothing is built until the factory is called, and every call gives a new harness that the
  // caller owns.
  return {std::move(name), [] { return std::make_unique<T>(); }};
}

const std::vector<std::pair<std::string, TestHarnesses::Factory>>& Listed() {
  // Built on first use. A new harness needs a line here to be offered, and its place sets its
  // place in the list.
  static const std::vector<std::pair<std::string, TestHarnesses::Factory>> listed{
      Entry<PetsBackPackTest>("PetsBackPackTest"),
      Entry<SpriteTweenTest>("SpriteTweenTest"),
      Entry<DynamicAITest>("DynamicAITest"),
      Entry<UIIllustrationTest>("UIIllustrationTest"),
      Entry<UIFlyItemTest>("UIFlyItemTest"),
      Entry<TestAccelerate>("TestAccelerate"),
      Entry<TestAirBalloon>("TestAirBalloon"),
      Entry<TestLevelActivity>("TestLevelActivity"),
      Entry<TestLevelRank>("TestLevelRank"),
      Entry<TestTOBubble>("TestTOBubble"),
      Entry<PuddleOpreationSystemTest>("PuddleOpreationSystemTest"),
      Entry<TableTest>("TableTest"),
      Entry<TestUpLevel>("TestUpLevel"),
      Entry<TimeToPriceTest>("TimeToPriceTest"),
      Entry<TestSchedule>("TestSchedule"),
  };
  return listed;
}

}  // namespace

const std::vector<std::string>& TestHarnesses::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (const auto& [name, factory] : Listed()) list.push_back(name);
    return list;
  }();
  return names;
}

// The name must match exactly, including case.
std::unique_ptr<TestHarness> TestHarnesses::Make(std::string_view name) {
  for (const auto& [listed, factory] : Listed()) {
    if (listed == name) return factory();
  }
  return nullptr;
}

}  // namespace fern::console
