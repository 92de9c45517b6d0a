/*
 * Plays a script of commands, from a file or standard input, against one game set up by the
 * command line. The options are parsed first, then the game is built, and its lines go one by one
 * to RunCommand until the input ends or the game quits. After a run the exit code is success only
 * if no line failed and quitting threw nothing.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "playtest/commands.h"
#include "playtest/playtest.h"

namespace {

// A command that fails is reported, and the script goes on.
bool RunScript(fern::Playtest& game, std::istream& script) {
  bool worked = true;
  std::string line;
  // HasQuit is asked before the read, so nothing after a quit is taken from the input. Blank lines
  // and comments count too, which keeps the reported number equal to the line's place in the
  // script.
  for (int number = 1; !game.HasQuit() && std::getline(script, line); ++number) {
    try {
      const std::string shown = fern::RunCommand(game, line);
      if (!shown.empty()) std::cout << shown << std::endl;
    } catch (const std::exception& error) {
      std::cerr << "playtest: line " << number << ": " << line << ": " << error.what() << '\n';
      worked = false;
    }
  }
  // Outside the try above, so an error while quitting reaches main's handler. After a script that
  // quit by itself this returns at once.
  game.Quit();
  return worked;
}

}  // namespace

int main(int argc, char** argv) {
  fern::PlaytestOptions options;
  std::string scriptFile;
  CLI::App commandLine("Plays Fernhollow without a window, from a script.", "playtest");
  commandLine.add_option("--data-dir", options.dataFolder, "Keep the player's data there")->type_name("DIR");
  commandLine.add_option("--content", options.content, "Lay this content over the standard set")->type_name("DIR");
  commandLine.add_option("--seed", options.seed, "Seed of the random numbers")->type_name("N");
  CLI::Option* services =
      commandLine.add_option("--services", options.servicesUrl, "Use the services there, not the built-in stand-ins")
          ->type_name("URL");
  commandLine.add_flag("--offline", options.offline, "Play without any service")->excludes(services);
  bool skipGuides = false;
  commandLine.add_flag("--skip-guides", skipGuides, "Start no guide, as the developer console's skip does");
  bool skipCheckIn = false;
  commandLine.add_flag("--skip-check-in", skipCheckIn, "Leave a new player's daily check-in closed");
  commandLine.add_flag("--console", options.console, "Show the developer console's button");
  commandLine.add_option("SCRIPT", scriptFile, "The commands; standard input by default")->check(CLI::ExistingFile);
  commandLine.footer(fern::CommandHelp());
  CLI11_PARSE(commandLine, argc, argv);
  // PlaytestOptions has both off by default, while this tool has both on unless a flag skips them.
  options.guides = !skipGuides;
  options.checkIn = !skipCheckIn;

  try {
    std::ifstream script(scriptFile);
    // Without a SCRIPT the stream fails to open on the empty name, which is no error, as standard
    // input is read then.
    if (!scriptFile.empty() && !script) throw std::runtime_error("cannot read " + scriptFile);
    fern::Playtest game(options);
    return RunScript(game, scriptFile.empty() ? std::cin : script) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
