// Fuzzes what zarvo-platform reads from a request: the input's first line is
// the path after "/api/", the rest the form body as the game posts it
// (application/x-www-form-urlencoded), decoded as the server decodes it and
// handed to the API with a real SQLite file behind it. A "uuid" of "KEY"
// stands for a live sign-in key of the pupil the store was made with, so the
// reports and star uploads get past the key check. The path "starData"
// reads the body as an uploaded progress document instead and merges it
// into a stored one. Every answer is written out as the server sends it.
// Besides crashes and sanitizer reports it checks one promise: whatever a
// form holds is answered or refused, never a server fault (HTTP 500).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "server/PlatformApi.h"
#include "server/PlatformOptions.h"
#include "server/PlatformStore.h"
#include "server/StarDocument.h"

namespace {

struct Platform {
  std::filesystem::path folder;
  std::int64_t clock = 1'800'000'000;
  ZarvoPlatform::PlatformOptions options;
  std::unique_ptr<ZarvoPlatform::PlatformStore> store;
  std::unique_ptr<ZarvoPlatform::PlatformApi> api;
  std::string key;
  std::string lastLog;

  Platform() {
    folder = std::filesystem::temp_directory_path() / ("zarvo-fuzz-platform-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    options.databasePath = (folder / "platform.sqlite3").string();
    // Time moves a second an input: the sign-in and write limits act as
    // they would for one busy client, and keys never run out.
    options.now = [this] { return ++clock; };
    options.keyLifetimeSeconds = std::int64_t{1} << 40;
    options.log = [this](std::string_view line) { lastLog = line; };
    store = std::make_unique<ZarvoPlatform::PlatformStore>(options.databasePath, options.guest);
    store->AddPupil("pupil", 3, "pupil-password");
    key = store->SignIn("pupil", "pupil-password", clock, clock + options.keyLifetimeSeconds).value_or("");
    api = std::make_unique<ZarvoPlatform::PlatformApi>(*store, options);
  }
  ~Platform() {
    api.reset();
    store.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

void StarUpload(const std::string& text) {
  std::optional<nlohmann::json> upload = ZarvoPlatform::ParseStarDocument(text);
  if (!upload) return;
  const nlohmann::json stored = ZarvoPlatform::ParseStoredStarDocument(
                                    R"({"grade1": {"stage1": [3, 2, 0, 0, 0]}, "theirs": [1, "a"]})")
                                    .value_or(nlohmann::json::object());
  (void)ZarvoPlatform::MergeStarDocuments(stored, *upload).dump();
  (void)ZarvoPlatform::MergeStarDocuments(*upload, stored).dump();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Platform platform;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  const std::string path = input.substr(0, newline);
  const std::string body = newline == std::string::npos ? std::string() : input.substr(newline + 1);
  if (path == "starData") {
    StarUpload(body);
    return 0;
  }
  ZarvoPlatform::Form form;
  httplib::detail::parse_query_text(body, form);
  for (auto& [name, value] : form) {
    if (name == "uuid" && value == "KEY") value = platform.key;
  }
  ZarvoPlatform::ApiAnswer answer = platform.api->Handle(path, form, "127.0.0.1");
  (void)ZarvoPlatform::PlatformApi::AnswerText(answer.body);
  if (answer.httpStatus == 500) {
    std::fprintf(stderr, "a form was answered with a server fault: %s\n", platform.lastLog.c_str());
    std::abort();
  }
  return 0;
}
