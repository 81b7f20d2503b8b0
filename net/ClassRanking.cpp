/*
 * Asks the platform for the class ranking and sorts the reply into one of four outcomes. Ask
 * builds the form and runs AskOnce, which waits for the response, lets Read interpret it and hands
 * the result to `done`.
 */
#include "net/ClassRanking.h"

#include <exception>
#include <utility>

#include "engine/http/Http.h"
#include "framework/schedule/HLogger.h"
#include "net/ApiAnswer.h"
#include "net/NetworkManager.h"

namespace ClassRanking {

namespace {

constexpr long kNoSuchRoute = 404;

// Both parameters are taken by value, since the coroutine still needs them after Ask has returned.
Corvel::Routine AskOnce(Corvel::HttpRequest request, std::function<void(const Answer&)> done) {
  const Corvel::HttpResponse response = co_await Corvel::Http::Send(std::move(request));
  const Answer answer = Read(response);
  if (answer.outcome == Outcome::Unreachable) {
    Halvorn::HLogger::WriteWarning("ClassRanking: no ranking came back: {0}", response.error);
  }
  if (done) done(answer);
}

} // namespace

Answer Read(const Corvel::HttpResponse& response) {
  Answer answer;
  // Tested before Ok(), so that a missing route is not reported as Unreachable.
  if (response.status == kNoSuchRoute) {
    answer.outcome = Outcome::NotOffered;
    return answer;
  }
  // A fresh Answer already says Unreachable.
  if (!response.Ok()) return answer;
  try {
    const nlohmann::json body = ApiAnswer::Parse(response.body);
    // Only code 1 means success; a missing code reads as 0 and is refused.
    if (ApiAnswer::Code(body) != 1) {
      answer.outcome = Outcome::Refused;
      answer.message = ApiAnswer::Error(body);
      return answer;
    }
    const nlohmann::json& data = ApiAnswer::Data(body);
    if (data.contains("pupils") && data.at("pupils").is_array()) {
      for (const nlohmann::json& pupil : data.at("pupils")) {
        Row row{static_cast<std::int32_t>(ApiAnswer::Integer(pupil, "rank")), ApiAnswer::Text(pupil, "name"),
                static_cast<std::int32_t>(ApiAnswer::Integer(pupil, "stars"))};
        if (!row.name.empty()) answer.rows.push_back(std::move(row));
      }
    }
    // Also reached without a "pupils" array, which gives a ranking with no rows.
    answer.outcome = Outcome::Ranked;
  } catch (const std::exception& e) {
    Halvorn::HLogger::WriteError("ClassRanking: the answer cannot be read: {0}", e.what());
    // Drops rows gathered before the exception and returns the outcome to Unreachable.
    answer = Answer{};
  }
  return answer;
}

void Ask(std::function<void(const Answer&)> done) {
  Corvel::HttpForm form{{"gameNo", std::to_string(NetworkManager::gameId)}, {"uuid", NetworkManager::uuid}};
  NetworkManager::Run(AskOnce(NetworkManager::PostRequest(kPath, form), std::move(done)));
}

} // namespace ClassRanking
