#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/object.h"
#include "core/bus/subscriptions.h"
#include "hud/core/hud_type.h"

namespace fern {

class NormalArticle;
class Playtest;

// The player's home level on the new homeland.
int HomeLevel();
// Whether a shore of the new homeland has opened.
bool ShoreOpen(int shore);

// A player who looks at the new homeland and does the most useful thing there is: open a shore that the level allows,
// tap what drifts by, pop a bubble, get on with the homestead's work (build and hurry the cottage, reap the wheat, fell
// the pine), open a chest, step through a story, take the blossom that a bare tree offers, cut a net open that has
// its shears and tap what it held, pay for a big bubble, shake apples down, set a well stone into the well site,
// merge three like things, tap a coin, a box or a hatchling that has no partners, or tap a source. When nothing is
// left to do they wait a little, as the sources fill up again. Every move is a gesture where the player sees the thing.
class IslandPlayer {
 public:
  explicit IslandPlayer(Playtest& game) : game(game) {}

  // Plays that long, or until the home level reaches the goal.
  void Play(float seconds, int goal);
  // One move, or a short wait when there is none.
  void Step();
  // The game time that has passed in play.
  float Now() const { return now; }
  // Before a picture: the level-up popup is closed, as the player would, and the view pinched out over the island.
  void LookAround();
  // For a play that goes on beyond the island's own moves: the popups that came up are put away as above, and time
  // passes in play.
  void PutAwayPopups() { ClosePopups(); }
  void Pass(float seconds) { Wait(seconds); }
  // A player who finds a popup over the button they mean to tap, or a new feature's icon about to fly to its place,
  // waits until it has gone, putting the popups away as ever, for some seconds at the most; false when it stays.
  // The tap itself is the caller's, and fails as any tap where something still lies over the button.
  bool WaitOutCover(std::string_view path);

  // The moves, each made where there is one to make; true when it was.
  bool OpenShore();
  bool TapBubble();
  bool TapDrifter();
  bool Work();
  bool OpenChest();
  bool UseThunder();
  bool SetStone();
  bool Merge();
  bool TapLoneThing();
  bool TapSource();
  // Tasks of the new homeland's chain whose popup the player tapped.
  int tasksDone = 0;
  // What comes from the sky and the sea (island_player_sky.cpp): a balloon is bought while it floats by; super bubbles
  // are watched as they find room and pop by themselves, and one that found none is tapped after a while.
  bool TapBalloon();
  bool WatchSuperBubbles();
  // A story that has come up, read line by line, whatever else the player was about to do.
  bool ReadStory();
  // The island's own specials: a change offered over a tree, a net to cut open and what it held, a big bubble, apples
  // to shake down.
  bool Specials();
  bool AcceptChange();
  bool FreeCaptive();
  bool OpenBigBubble();
  bool ShakeTree();
  // Does what a running guide shows: turns its pages, taps what it highlights, makes the merge its hand shows.
  bool FollowGuide();
  // Spends the island's gold once it piles up: the shop's sundries page sells logs for it (island_player_shop.cpp).
  bool Shop();
  int shopPurchases = 0;

  // Where the player leaves a picture of each of the island's specials as they first meet it; none when empty.
  std::optional<std::filesystem::path> shots;
  // Off, the homestead's work, the chests and the bubbles are left for the test to do by its own taps.
  bool doesChores = true;

  int shoresOpened = 0;
  int merges = 0;
  int mostHelpers = 0;
  int bubblesPopped = 0;
  int builtFast = 0;
  int reaped = 0;
  int felled = 0;
  int chestsOpened = 0;
  int choicesMade = 0;
  int boxesOpened = 0;
  int thundersUsed = 0;
  int banditsSeen = 0;
  int helpersSlept = 0;
  int stonesSet = 0;
  int wellBuildsStarted = 0;
  int wellsBuilt = 0;
  int driftersSeen = 0;
  int driftersTapped = 0;
  int balloonsSeen = 0;
  int balloonsLanded = 0;  // came to rest over the island
  int balloonsBought = 0;
  int balloonDiamonds = 0;  // what the bought ones cost
  int balloonPrices = 0;    // and what they should have: four diamonds, two for a player's first three
  int balloonsOpened = 0;   // let their article go
  int balloonGifts = 0;     // gift boxes that came down from them
  int superBubblesSeen = 0;
  int superBubblesBorn = 0;    // shown where they found room
  int superBubblesPopped = 0;  // by themselves
  int superBubblesGone = 0;    // floated off after popping

  // What the player has spent of their worker energy and their coins, as far as the looks between moves saw it fall.
  int energySpent = 0;
  int coinsSpent = 0;
  // The times that the player set about work and had too little worker energy for it.
  int energyShortages = 0;

  // Looks at which a helper stood in the sea, rather than on the island or on its rim.
  int helpersAtSea = 0;

  // Called on the first sight of a balloon at rest and of a super bubble just popped, say for a picture.
  std::function<void(std::string_view)> sighted;
  int storiesRead = 0;
  int guidePagesRead = 0;
  int guidedMerges = 0;
  int guidedTaps = 0;
  int findsHailed = 0;  // the book's popups for a first find
  int bookVisits = 0;
  int checkInsMet = 0;   // the daily check-in's window, found open and closed again
  int ordersCooked = 0;  // on the order screen, with what the store held
  int ordersServed = 0;
  int changesAccepted = 0;
  int shakenDown = 0;
  int keysTaken = 0;
  int rescuesStarted = 0;
  int captivesFreed = 0;
  int captivesThanked = 0;
  int bigBubblesSeen = 0;
  int bigBubblesOpened = 0;
  int mostIndoors = 0;
  // The longest stretch of game time in which the player found nothing to do but wait, and all such time.
  float longestIdle = 0;
  float idleSeconds = 0;
  // The clips that began to sound during each kind of move or in the seconds after it: "merge", "fell", "reap",
  // "build", "chest", "bubble", "shore", and "level up" for a move that raised the home level.
  std::map<std::string, std::set<std::string>, std::less<>> heard;

 private:
  void Wait(float seconds);
  void Idled(float seconds);
  void Heard(std::string_view move);
  void Listen();
  // What the player notices of the specials without a gesture: helpers indoors, big bubbles, keys taken.
  void WatchSpecials();
  void WatchPurse();
  bool TryTap(Cell cell);
  bool TapSeen(Vec2 point);
  void Picture(const std::string& name, std::optional<Vec3> world = std::nullopt);
  void ClosePopups();
  // A tap on a part of the interface once whatever came up over it has gone.
  void TapButton(std::string_view path);
  // The order screen, opened by a tap on a customer: what can be cooked or served is, and then it is closed.
  void ServeOrders();
  // Taps a customer whose mark says that its dish is ready to serve, or that its food order can be cooked, which the
  // tap opens the order screen for.
  bool TapCustomer();
  bool BehindACustomer(Vec2 point) const;
  std::map<int, float> lookedFor;  // by sprite id: when the view may follow that drifter again
  bool Build(const NormalArticle& plot);
  bool TapWidget(const NormalArticle& article, HUDType type, std::string_view part);
  std::optional<Cell> FreeNeighbour(Cell cell) const;
  bool Tried(const NormalArticle& article, Cell to);
  void LookAtClouds(Cell middle);
  std::optional<Vec2> EmptyGround(Vec2 near) const;
  void PanTowardsMiddle(Vec3 world);
  static bool Clear(Vec2 point);

  Playtest& game;
  float now = 0;
  std::map<int, float> tapped;  // when a thing may be tapped again, should the last tap have found it busy
  std::set<std::array<int, 5>> moves;
  std::map<int, float> restUntil;
  std::set<int> seenDrifters;
  std::map<int, int> superBubbles;  // what each super bubble seen has been through, 0 to 3
  std::set<int> balloons;           // the ids of the balloons seen, and of the ones that came to rest
  std::set<int> landedBalloons;
  std::set<int> tappedSuperBubbles;
  float idleFrom = -1;        // when the present stretch of waiting began
  bool fruitlessTap = false;  // the last move tapped a source that had nothing to give
  size_t cuesBefore = 0;      // the clips that had begun before the present move
  size_t cuesListened = 0;
  std::vector<std::pair<std::string, float>> listening;  // moves that are still heard, and until when
  std::set<int> seenBigBubbles;
  std::set<int> seenKeys;
  std::set<int> seenCut;  // nets cut open
  std::set<int> seenFreed;
  std::set<std::string> pictured;
  bool servingOrders = false;  // the order screen is being served, and a popup over it put away
  int energyBefore = -1;
  int coinsBefore = -1;
  Object purseWatcher;
  Subscriptions purse;
  float nextShopVisit = 0;
};

}  // namespace fern
