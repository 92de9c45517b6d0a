#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz/targets.h"

// One route of the stand-in services, named by the program's own name: "stand_in_route-web-checkinNew-open" tries
// the bodies of "web/checkinNew/open". The build makes a name of that kind for every route.
namespace {

std::string_view route;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const std::string program = std::filesystem::path((*argv)[0]).filename().string();
  const std::string prefix = "stand_in_route-";
  for (const std::string_view name : fern::fuzz::StandInRouteNames()) {
    std::string slug(name);
    for (char& c : slug) c = c == '/' ? '-' : c;
    if (program == prefix + slug) route = name;
  }
  if (route.empty()) {
    std::fprintf(stderr, "%s names no route: run it as %sROUTE, with / written as -\n", program.c_str(),
                 prefix.c_str());
    std::exit(EXIT_FAILURE);
  }
  (void)argc;
  return 0;
}

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t largest);

// Now and then an input is nested deeply, which the ordinary changes of bytes would hardly ever do.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t largest, unsigned int seed) {
  if (seed % 16 == 0) {
    if (const size_t nested = fern::fuzz::NestDeeper(route, data, size, largest, seed / 16)) return nested;
  }
  return LLVMFuzzerMutate(data, size, largest);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fern::fuzz::StandInRoute(route, {reinterpret_cast<const char*>(data), size});
  return 0;
}
