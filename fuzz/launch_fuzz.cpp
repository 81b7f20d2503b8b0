// Fuzzes what a start of the game reads from outside besides the settings
// file: the command line (the input split into arguments at newlines), each
// argument as a sign-in link, and the first line of standard input as the
// key --uuid-stdin reads. A command line that parses is laid over the
// default settings and turned into window options.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/zarvo/DeepLink.h"
#include "app/zarvo/LaunchOptions.h"
#include "app/zarvo/ZarvoSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> args;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    args.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  std::string why;
  for (const std::string& arg : args) {
    if (ZarvoApp::IsDeepLink(arg)) (void)ZarvoApp::ParseDeepLink(arg, &why);
  }
  std::istringstream in(text);
  (void)ZarvoApp::ReadSignInKey(in, &why);

  ZarvoApp::CommandLineParse parse = ZarvoApp::ParseCommandLine(args);
  if (!parse.line) return 0;
  ZarvoApp::ZarvoSettings settings = ZarvoApp::Apply(*parse.line, ZarvoApp::ZarvoSettings{});
  (void)ZarvoApp::WindowOptions(*parse.line, settings);
  return 0;
}
