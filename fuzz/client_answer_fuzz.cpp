// Fuzzes how the game reads the platform's answers: the body goes through
// the answer reader and every look-up the sign-in, user-info, star-document
// and level-clear handlers make of it (the code, the error, data.uuid,
// data.userNo, the last level, the shutdown window's times, the progress
// document inside data.progDetailContent merged into the stars held), and is
// written back out as the level-clear handler logs it. The framework's
// [result, data] answers get the same body.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/text/BoundedJson.h"
#include "framework/network/HWebBase.h"
#include "net/ApiAnswer.h"
#include "net/ShutdownWindow.h"
#include "net/StarDocument.h"

namespace {

void ReadStarDocument(const nlohmann::json& data) {
  if (!data.contains("progDetailContent") || !data.at("progDetailContent").is_string()) return;
  const std::string content = data.at("progDetailContent").get<std::string>();
  nlohmann::json loaded;
  try {
    loaded = Corvel::ParseBoundedJson(content, StarDocument::kMaxDepth);
  } catch (const std::exception&) {
    return;
  }
  if (!loaded.is_object()) return;
  StarDocument::Table held{};
  held[0][0] = {3, 2, 1, 0, 0};
  StarDocument::MergeGreater(loaded, held);
  StarDocument::Write(loaded, 6, 6, 5, 3);
  (void)StarDocument::ReadTable(loaded);
  (void)loaded.dump();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  (void)Halvorn::Network::HWebBase::ParseWebResponse(body);
  (void)Halvorn::Network::HWebBase::ParseWebResponse<nlohmann::json>(body);
  nlohmann::json answer;
  try {
    answer = ApiAnswer::Parse(body);
  } catch (const std::exception&) {
    return 0;
  }
  (void)ApiAnswer::Code(answer);
  (void)ApiAnswer::Error(answer);
  (void)ApiAnswer::Text(answer, "status");
  const nlohmann::json& payload = ApiAnswer::Data(answer);
  for (const char* key : {"uuid", "userNo", "loginId", "isGuest"}) {
    if (ApiAnswer::Has(payload, key)) (void)ApiAnswer::Text(payload, key);
  }
  for (const char* key : {"lastGrade", "lastStage", "lastLevel"}) (void)ApiAnswer::Integer(answer, key);
  const LocalDateTime today{2027, 1, 3, 12, 0, 0};
  for (const char* key : {"startTime", "endTime"}) {
    if (auto at = ShutdownWindow::AtTimeOfDay(today, ApiAnswer::Text(answer, key))) {
      (void)ShutdownWindow::IsOpen(*at, today, today);
    }
  }
  (void)ShutdownWindow::ParseExact(ApiAnswer::Text(payload, "startTime"));
  ReadStarDocument(payload);
  (void)answer.dump();
  return 0;
}
