#pragma once

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace fern {

class Playtest;

// What a run that is about to be killed does once it has started: it goes into one mode of the game and plays there,
// round after round, until it dies. A round that pays or grants something writes down first, at a save point, what
// the player holds and what the services and the pretend store say was paid or sent; the next run compares.
struct KillScene {
  std::string name;
  bool console = false;  // whether the run needs the developer console, which the homeland's way in uses
  bool checkIn = false;  // whether the day's check-in opens, as it does for a player; the other scenes leave it closed
  bool newDay = false;   // whether the run starts on the next day, so that there is a day to check in
  bool claims = false;   // whether its rounds claim grants, around which the test kills
  // Gets there from the new homeland as the game starts.
  std::function<void(Playtest&)> enter;
  // One round; `savePoint` saves every table and says so to the test.
  std::function<void(Playtest&, std::mt19937_64&, const std::function<void()>& savePoint)> round;
};

const std::vector<KillScene>& KillScenes();

// Readies a new data folder for every mode, before its first run: the level activity and the fair on maps of their own
// and the race, running for as long as the test, and a check-in whose days each give one thing.
void PrepareForEveryMode(const std::filesystem::path& folder);
// Every activity of the standard calendar running at once, for as long as any run lasts.
void ScheduleEveryActivity(const std::filesystem::path& folder);
// Once started: the home level that opens the decoration mode, the pets' island and the activities.
void OpenEveryMode();

// Compares what the player holds with what was paid or sent since the last round that granted something. Empty when
// all was granted exactly once, else what is wrong: goods that the web service handed out while the run died before
// its answer arrived are a loss like any other. Call once the game has started and has had time to grant again what a
// killed run had been paid for or had asked for. A reward counted on a map of its own is counted there: the game
// goes to that map first.
std::string CheckGrants(Playtest& game);
// What a scene calls right before each tap that claims a grant and each quit, so that the test can kill around it.
void MarkAClaimOrAQuit();
void WhenMarked(std::function<void()> tell);
// Before a run on the folder starts: the check-in's days that the web service has handed out in its cycle so far, since
// the start may begin a new cycle, which forgets them.
void NoteBeforeStart(const std::filesystem::path& folder);
// Once a save point has followed the check: the next run has nothing of that round left to compare.
void ForgetGrants();
// Whether the round under way counts one of the game's own rewards.
bool IsTheGamesOwnReward();

// The things that are granted, and how the test counts them. Those from the dish on are the game's own, with no
// service to answer for them: each is counted with what marks it taken, and a restart must find all of it or none.
enum class Grant { Purchase, CheckIn, Mail, Dish, DailyTask, LevelWin, BookPage, DiscountPack, RaceStages };
// What the player holds of that grant, and what the pretend store or the web service says was paid or sent of it, in
// the same units: diamonds and 80 for each paid pack; the shop's bubbles, in its window, on the map or waiting in the
// map's save for room, and the days checked in; the diamonds and the island's gold held and those in the mails whose
// goods were handed out.
// For the game's own rewards: the figures that it changes, the reward's and its mark's, and nothing as sent.
std::pair<std::vector<int>, std::vector<int>> Tally(Grant grant);

// The check-in's window with today's button, by the way a player opens it. False when there is no day to take.
bool OpenCheckIn(Playtest& game);
// A mail from the operator with diamonds and gold, and the mailbox opened on it.
void PostMailAndOpenTheMailbox(Playtest& game);

// Closes every window and shows the mode's own screen again.
void CleanScreen(Playtest& game);

}  // namespace fern
