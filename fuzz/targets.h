#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Readers of what comes from outside the game: a damaged archive, a data folder that was tampered with, a service that
// answers nonsense. Whatever the bytes, each may throw the errors that the game catches and reports, and nothing else:
// no crash, no hang, no undefined behaviour. The libFuzzer programs in this folder drive them, and the suite runs them
// over the inputs in regressions/ that once found a fault.
namespace fern::fuzz {

struct Target {
  std::string_view name;  // also the name of its folder of inputs
  void (*run)(std::string_view bytes);
};

// A table as the archive stores it: read into a tree of nodes, written again, and read back alike.
void ArchiveJson(std::string_view bytes);
// A configuration table, through each reader of comma-separated text.
void Csv(std::string_view bytes);
// The packed configuration files; the first byte chooses which reader.
void PackedFiles(std::string_view bytes);
// A message on the live-sync socket, as the cloud service sends it.
void SyncFrames(std::string_view bytes);
// The answers of the version, cloud archive and web services, read as the game reads them.
void ServiceReplies(std::string_view bytes);

// The activity service's schedule and its answers to the player entering, seeing and deleting an activity.
void ActivityReplies(std::string_view bytes);
// The score and star rankings' lists, and the ranking type that a row's group settles its rewards by.
void RankReplies(std::string_view bytes);
// The check-in's answers: whether a day can be taken, the tracks, the missed days, and the plain codes.
void CheckInReplies(std::string_view bytes);
// The mailbox's list, one mail, the goods taken from one or all, and a home map's pull.
void MailReplies(std::string_view bytes);

// The content server's manifests, the login and advert plug-ins' reports, and the server's clock; the first byte
// chooses which reader.
void OtherReplies(std::string_view bytes);

// What a client may send the stand-in services: the body of one of their routes, or a message on the live-sync socket.
// They answer it in this process, as their server's threads do, with a reply or a refusal; nothing else escapes, and
// what they keep stays bounded. The stand-ins are made anew now and then, in a folder of their own.
void StandInRoute(std::string_view route, std::string_view body);
// The route named on the first line, and its body after it.
void StandInRoutes(std::string_view bytes);
// The routes that StandInRoute knows: "web/" and a web path, "cloud" and a cloud path, or "live/save".
std::span<const std::string_view> StandInRouteNames();

// A body that StandInRoute is given may hold runs, so that a short input stands for a deeply nested one: the byte 0xFE,
// three bytes of a count (the highest first) and a piece up to the next 0xFE stand for the piece that many times over,
// within the largest size given. A live line's save has its runs in the keys and values of its rows.
std::string Expand(std::string_view body, size_t largest = 4 << 20);
// Puts into a body of the route a pair of runs that nests what lies between them in the route's own way, or a run
// that makes a key of a live save deep: inputs that random changes alone hardly ever come upon. Gives the new size, at
// most the largest; 0 when the body stays as it was.
size_t NestDeeper(std::string_view route, uint8_t* data, size_t size, size_t largest, unsigned seed);

std::span<const Target> Targets();

}  // namespace fern::fuzz
