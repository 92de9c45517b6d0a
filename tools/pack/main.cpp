/*
 * Packs the content folders, later ones over earlier, into the folder named last; with fewer than
 * two folders it prints the usage, which counts as success only for --help.
 */
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "pack/packer.h"

int main(int argc, char** argv) {
  const bool wantsHelp = argc == 2 && std::string_view(argv[1]) == "--help";
  if (argc < 3) {
    std::fputs("usage: pack CONTENT_DIR [OVERLAY_DIR...] OUT_DIR\n", wantsHelp ? stdout : stderr);
    return wantsHelp ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  const std::vector<std::string> errors = fern::pack::Pack({argv + 1, argv + argc - 1}, argv[argc - 1]);
  for (const std::string& error : errors) std::fprintf(stderr, "error: %s\n", error.c_str());
  return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
