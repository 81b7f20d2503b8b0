// Checks the layering of the source tree (LayeringCheck.h) and prints each
// include that breaks it; exits 1 when there is one. The tests run it on
// the repository.
//
//   layering-check .            check the tree the command runs in
#include <cstdio>
#include <exception>
#include <filesystem>

#include "tools/layering-check/LayeringCheck.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: layering-check <source root>\n");
    return 2;
  }
  try {
    const auto violations = ZarvoTools::CheckLayering(std::filesystem::path(argv[1]));
    for (const auto& violation : violations) std::printf("%s\n", ZarvoTools::Describe(violation).c_str());
    if (!violations.empty()) {
      std::printf("%zu include(s) break the layering\n", violations.size());
      return 1;
    }
    std::printf("layering: every include goes down\n");
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "layering-check: %s\n", e.what());
    return 2;
  }
}
