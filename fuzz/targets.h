#pragma once

#include <span>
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

std::span<const Target> Targets();

}  // namespace fern::fuzz
