#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/object.h"

namespace fern {

class BaseSprite;
class Launch;
namespace platform {
class Node;
struct Cue;
struct LogEntry;
}  // namespace platform

struct PlaytestOptions {
  std::filesystem::path dataFolder;  // empty for a temporary one
  std::filesystem::path content;     // laid over the standard content
  uint64_t seed = 1;
  std::string servicesUrl;
  bool offline = false;
  // Whether the guides start as they would for a player. Off, they are skipped as the developer console skips them, for
  // scenarios about something else.
  bool guides = false;
  // Whether the daily check-in opens as it would for a player, on the island's first load. Off, a new player's stays
  // closed, for scenarios about something else.
  bool checkIn = false;
  bool console = false;  // the developer console
};

// The whole real game without a window, on a manual clock and with seeded randomness. Requests in flight finish before
// time moves. Whatever cannot be done throws Error, and so does any call during which an error is logged that was not
// expected. There can be one in a process.
class Playtest {
 public:
  explicit Playtest(const PlaytestOptions& options = {});
  // Quits. An error logged while doing so ends the process as failed.
  ~Playtest();

  // Runs to the first map, signing in as a guest.
  void Start();
  // The same, but only until that game state has loaded.
  void RunToState(int stateId);
  void Quit();
  bool HasQuit() const { return !launch; }
  // Between runs on one data folder: the game stays closed that long before the next run starts.
  static void StayClosed(const std::filesystem::path& dataFolder, double seconds);
  // Writes down the time, as the device's clock runs on over a kill: the next run on the folder starts from here.
  void KeepTheClock() const;

  // Time.
  void Frames(int count = 1);
  void Wait(float seconds);
  // Throws, naming what was awaited, when the time runs out first.
  void WaitUntil(std::string_view what, const std::function<bool()>& reached, float maxSeconds = 30);
  // Pauses the game, moves the clock and resumes.
  void Away(double seconds);

  // The interface. A path is an open view's name and then names of nodes, each anywhere below the one before.
  Ref<platform::Node> Find(std::string_view path) const;
  // Throws when the node is hidden, or a finger would land on something else.
  void Tap(std::string_view path);
  // Taps the view's own close button: the first shown that a finger reaches of its closes, cancels and "not now"s.
  // Throws when the view is not open or has none in reach.
  void Close(std::string_view view);

  // The map. The camera first moves to cells that are out of sight or under the interface.
  void Tap(Cell cell);
  void Drag(Cell from, Cell to);
  // What stands on the cell, to a point of the screen.
  void DragToPoint(Cell from, Vec2 to);
  // Makes an article or a creature there, and waits until it is born. Throws where an article has no room.
  Ptr<BaseSprite> Put(int tableId, Cell cell);

  // The screen.
  void TapAt(Vec2 point);
  void DragAt(Vec2 from, Vec2 to);
  // Seeded random taps, drags and pinches.
  void Monkey(int gestures);
  void Shot(const std::filesystem::path& file);

  // Every clip that has begun to sound, music and effects, oldest first: the run has no sound device, but keeps this.
  static const std::vector<platform::Cue>& Sounds();

  // While set, the seconds that each frame's own work took are added to it, waiting for the background aside.
  std::vector<double>* frameSeconds = nullptr;

  // Lets pass every later error that contains this text.
  void ExpectError(std::string_view text);
  // The errors that were let pass.
  const std::vector<std::string>& ExpectedErrors() const { return expectedErrors; }

 private:
  void Step();
  void ThrowLoggedErrors();
  void OnLog(const platform::LogEntry& entry);
  void BringIntoView(Cell first, Cell second);
  void AwaitFreshPress(Vec2 point);
  Vec2 RandomPoint();

  Object listener;
  std::unique_ptr<Launch> launch;
  std::mt19937_64 monkey;
  std::vector<std::string> expectedTexts;
  std::vector<std::string> expectedErrors;
  std::vector<std::string> errors;
};

}  // namespace fern
