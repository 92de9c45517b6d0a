/*
 * Hands the bundles and update commands to the packer and turns an exception into a message and a
 * failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "base/parse.h"
#include "pack/publish.h"

int main(int argc, char** argv) try {
  const std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "bundles" && argc == 3) {
    fern::pack::ShipBundles(argv[2]);
  } else if (command == "update" && argc == 5) {
    fern::pack::ExportUpdate(argv[2], argv[3], fern::ParseInt(argv[4]));
  } else {
    // Help that was asked for is a success on stdout; a wrong command or argument count prints the
    // same text to stderr and fails.
    const bool wantsHelp = command == "--help";
    std::fputs("usage: publish bundles DATA_DIR\n       publish update DATA_DIR OUT_DIR NUMBER\n",
               wantsHelp ? stdout : stderr);
    return wantsHelp ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::fprintf(stderr, "error: %s\n", error.what());
  return EXIT_FAILURE;
}
