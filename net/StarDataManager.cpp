/*
 * Keeps the pupil's star counts in a table and in the JSON document that is sent to the platform.
 * A new best goes into the table first, then into the document, and is posted only once a load has
 * succeeded. GetStarData starts a load; its answer is merged with the table, while a failure leads
 * through OnLoadFailed and LoadAgainAfter to another GetStarData. The run number ties each failure
 * to its load, so only the latest one schedules retries.
 */
#include "net/StarDataManager.h"

#include <exception>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/text/BoundedJson.h"
#include "framework/schedule/HLogger.h"
#include "net/ApiAnswer.h"
#include "net/NetworkManager.h"
#include "net/RetryRule.h"
#include "net/StarActiveManager.h"

using Halvorn::HLogger;

void StarDataManager::Awake() { _instance = this; }

void StarDataManager::OnDestroy() {
  // A newer instance may have taken the place in its Awake; destroying the older one must not
  // clear it.
  if (_instance.Get() == this) _instance.Reset();
}

bool StarDataManager::InRange(std::int32_t grade, std::int32_t stage, std::int32_t level) {
  return grade >= 0 && grade < MAX_GRADE && stage >= 0 && stage < MAX_STAGE && level >= 0 && level < MAX_LEVEL;
}

void StarDataManager::CheckNewRecord(std::int32_t grade, std::int32_t stage, std::int32_t level,
                                     std::int32_t curStar) {
  if (!InRange(grade, stage, level)) {
    HLogger::WriteError("StarDataManager.CheckNewRecord: no level {0}-{1}-{2}.", grade, stage, level);
    return;
  }
  // An equal count sends nothing: with 2 stars stored, a clear with 2 ends here, while one with 3
  // raises the table and is saved.
  if (starDatas[grade][stage][level] >= curStar) return;
  starDatas[grade][stage][level] = curStar;
  SendStarData(grade, stage, level);
}

void StarDataManager::KeepGuestRecord(std::int32_t grade, std::int32_t stage, std::int32_t level,
                                     std::int32_t curStar) {
  if (!InRange(grade, stage, level)) return;
  if (starDatas[grade][stage][level] < curStar) starDatas[grade][stage][level] = curStar;
}

// Copies the count from the table, so the table must be raised before this call.
void StarDataManager::SendStarData(std::int32_t grade, std::int32_t stage, std::int32_t level) {
  if (!InRange(grade, stage, level)) return;
  StarDocument::Write(jsonData, grade, stage, level, starDatas[grade][stage][level]);
  // Sent now, the document would hold only this run's entries and overwrite
  // the pupil's stored stars; the load merges and sends it instead.
  if (!_loaded) {
    // Until the count of failures reaches the limit a load or a retry is already under way, so the
    // record just waits for it.
    _sendAfterLoad = true;
    // The loads gave up: this record asks again, so it is not held forever.
    if (_failedLoads >= NetRetry::kMaxAttempts) GetStarData();
    return;
  }
  SendDocument();
}

// Posts the whole document, not one level. There is no error action: the counts stay in jsonData
// and travel with the next save.
void StarDataManager::SendDocument() {
  const std::string text = jsonData.dump();
  HLogger::Write("[송신할 데이터] {0}", text);
  Corvel::HttpForm form{
      {"gameId", std::to_string(NetworkManager::gameId)}, {"starData", text}, {"uuid", NetworkManager::uuid}};
  NetworkManager::Run(NetworkManager::GameConnect(
      sendPath, std::move(form),
      [](const std::string& body) {
        try {
          const nlohmann::json answer = ApiAnswer::Parse(body);
          if (ApiAnswer::Code(answer) == 1) HLogger::Write("[송신 성공]");
          else HLogger::WriteWarning("[송신 실패] {0}", ApiAnswer::Error(answer));
        } catch (const std::exception& e) {
          HLogger::WriteError("[송신 중 알 수 없는 오류] {0}", e.what());
        }
      },
      nullptr));
}

void StarDataManager::GetStarData() {
  _failedLoads = 0;
  // A new number makes failures and waiting retries of earlier loads stop at their run checks, so
  // two chains of retries never run side by side.
  const std::uint64_t run = ++_loadRun;
  Corvel::HttpForm form{{"uuid", NetworkManager::uuid}, {"gameId", std::to_string(NetworkManager::gameId)}};
  // The answer can come after this object is destroyed, so the callbacks hold a Ref and check it
  // instead of capturing a bare pointer.
  Corvel::Ref<StarDataManager> self = this;
  NetworkManager::Run(NetworkManager::GameConnect(
      getPath, std::move(form),
      [self, run](const std::string& body) {
        if (StarDataManager* stars = self.Get()) stars->OnLoadAnswer(body, run);
      },
      [self, run](const std::string&) {
        if (StarDataManager* stars = self.Get()) stars->OnLoadFailed(run);
      }));
}

void StarDataManager::OnLoadFailed(std::uint64_t run) {
  if (_loaded || run != _loadRun) return;
  ++_failedLoads;
  if (_failedLoads >= NetRetry::kMaxAttempts) {
    HLogger::WriteError("StarDataManager: the stars could not be loaded; the next record asks again.");
    return;
  }
  // The first failure waits 0.5 s, the second 1 s, and so on up to 30 s.
  NetworkManager::Run(LoadAgainAfter(this, run, NetRetry::DelaySeconds(_failedLoads)));
}

// Real time, like the request's own tries, so a paused game still loads.
Corvel::Routine StarDataManager::LoadAgainAfter(Corvel::Ref<StarDataManager> self, std::uint64_t run, float seconds) {
  co_await Corvel::WaitForSecondsRealtime(seconds);
  StarDataManager* stars = self.Get();
  // Checked again after the wait, during which the object may have gone, a document arrived or a
  // newer load started.
  if (!stars || stars->_loaded || run != stars->_loadRun) co_return;
  const int failed = stars->_failedLoads;
  stars->GetStarData();
  // GetStarData sets the count to 0; without putting it back, the waits would stay at the shortest
  // and the limit would never be reached.
  stars->_failedLoads = failed;  // the same round of tries goes on
}

// The run number matters only for failures: a good answer from an older load is merged too, since
// merging by the greater count cannot lower the table.
void StarDataManager::OnLoadAnswer(const std::string& body, std::uint64_t run) {
  nlohmann::json answer;
  try {
    answer = ApiAnswer::Parse(body);
  } catch (const std::exception& e) {
    HLogger::WriteError("[수신 중 알 수 없는 오류] {0}", e.what());
    OnLoadFailed(run);
    return;
  }
  if (ApiAnswer::Code(answer) != 1) {
    HLogger::WriteWarning("[수신 실패] {0}", ApiAnswer::Error(answer));
    OnLoadFailed(run);
    return;
  }
  try {
    const nlohmann::json& data = ApiAnswer::Data(answer);
    if (!data.contains("progDetailContent") || !data.at("progDetailContent").is_string()) {
      throw std::runtime_error("data.progDetailContent is not a text");
    }
    const std::string content = data.at("progDetailContent").get<std::string>();
    // A pupil who has never saved has no document yet: that is an empty one.
    nlohmann::json loaded = content.find_first_not_of(" \t\r\n") == std::string::npos
                                ? nlohmann::json::object()
                                : Corvel::ParseBoundedJson(content, StarDocument::kMaxDepth);
    if (!loaded.is_object()) throw std::runtime_error("the progress document is not a JSON object");
    const bool raised = StarDocument::MergeGreater(loaded, starDatas);
    // Replacing the document drops no held record: each was copied from the table, which has just
    // been merged into the loaded one. A document that fails to parse throws earlier and leaves
    // jsonData as it was.
    jsonData = std::move(loaded);
    _loaded = true;
    if (raised || _sendAfterLoad) {
      _sendAfterLoad = false;
      if (raised) SendDocument();
    }
    // The level popup may already be showing rows drawn before the stars arrived.
    if (auto* view = Corvel::World::Current().FindObjectOfType<StarActiveManager>()) view->InitStars();
  } catch (const std::exception& e) {
    HLogger::WriteError("[수신 중 알 수 없는 오류] {0}", e.what());
    OnLoadFailed(run);
  }
}
