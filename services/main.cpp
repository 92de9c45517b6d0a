#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "base/errors.h"
#include "base/parse.h"
#include "base/text.h"
#include "platform/app/files.h"
#include "platform/app/settings.h"
#include "services/mail_stand_in.h"
#include "services/stand_ins.h"

using fern::platform::Files;
using fern::platform::Path;
using fern::platform::Settings;

int main(int argc, char** argv) {
  Path folder = Files::UserDataFolder() / "shared-services";
  Path settingsFile;
  int port = 8470;
  CLI::App commandLine("Stand-ins for Fernhollow's outside services, on loopback only.", "fernhollow-services");
  commandLine.add_option("--data-dir", folder, "Where the archives and the served content are kept")->type_name("DIR");
  commandLine.add_option("--settings", settingsFile, "Ids and keys, as name = value lines")->type_name("FILE");
  commandLine.add_option("--port", port, "0 takes any free port")->check(CLI::Range(0, 65535))->capture_default_str();
  std::string to = "*";
  std::string sender = "Fernhollow";
  std::string title;
  std::string content;
  std::vector<std::string> goods;
  int days = 30;
  CLI::App* mail =
      commandLine.add_subcommand("mail", "Puts a mail in the outbox, for the running stand-ins to deliver");
  mail->add_option("--to", to, "The player's user id, or * for everyone")->capture_default_str();
  mail->add_option("--sender", sender, "Whom it is from")->capture_default_str();
  mail->add_option("--title", title, "Its title")->required();
  mail->add_option("--content", content, "Its text");
  mail->add_option("--item", goods,
                   "Goods, as TYPE:ID:COUNT or TYPE:ID:COUNT:LEVEL; a type of table_token is a currency")
      ->type_name("GOODS");
  mail->add_option("--days", days, "How long it lasts")->check(CLI::PositiveNumber)->capture_default_str();
  // Returns from main by itself for --help and for arguments that do not parse.
  CLI11_PARSE(commandLine, argc, argv);

  // True when the subcommand was given on the command line.
  if (*mail) {
    try {
      nlohmann::json items = nlohmann::json::array();
      for (const std::string& good : goods) {
        const std::vector<std::string_view> parts = fern::Split(good, ':');
        // "1002:1002:20" has three parts and gets the default 9998 below; "1002:1002" has two and
        // is refused. Whether the count is above 0 is left to the check in Post.
        if (parts.size() < 3 || parts.size() > 4) throw fern::ParseError("goods are TYPE:ID:COUNT[:LEVEL]: " + good);
        items.push_back({{"type", fern::ParseInt(parts[0])},
                         {"id", fern::ParseInt(parts[1])},
                         {"num", fern::ParseInt(parts[2])},
                         {"item_send_location", parts.size() == 4 ? fern::ParseInt(parts[3]) : 9998}});
      }
      const Path file = fern::services::MailStandIn::Post(folder, {{"to", to},
                                                                   {"sender_name", sender},
                                                                   {"title", title},
                                                                   {"content", content},
                                                                   {"items", items},
                                                                   {"days", days}});
      std::printf("%s\n", file.string().c_str());
      return EXIT_SUCCESS;
    } catch (const std::exception& error) {
      std::fprintf(stderr, "fernhollow-services: %s\n", error.what());
      return EXIT_FAILURE;
    }
  }

  // Blocked before the server's thread starts, so that they reach the wait below.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  try {
    if (!settingsFile.empty()) Settings::Load(settingsFile);
    const fern::services::StandIns standIns(folder, port);
    std::printf("%s\n", standIns.Url().c_str());
    // Output to a pipe is buffered, and the process now blocks; without the flush a program that
    // started it with --port 0 could not read the address.
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "fernhollow-services: %s\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
