#pragma once
// The signed-in pupil's best stars per grade, stage and level: loaded from
// the platform after sign-in, raised and saved when a clear beats the stored
// count. The progress document (StarDocument.h) is what the platform keeps;
// the table mirrors it for quick reads.
//
// No acknowledged star is ever lost:
// - a record made before the first load has come back is kept and sent only
//   after that load, merged into the loaded document;
// - a load, also one that answers after a save, merges by the greater count
//   per level instead of replacing the table, and sends the document back
//   when this run holds more than the server;
// - a save that fails keeps the raised count, and the next save carries it;
// - a first load that fails (no answer, a refusal, an unreadable document)
//   is asked again after the retry rule's waits, so the records it holds
//   are sent once it comes back; after kMaxAttempts failed loads the next
//   record asks again.
// Requests run on the NetworkManager instance, so they go on while this
// object is inactive or the scene changes. Main thread only.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "net/StarDocument.h"

class StarDataManager : public Corvel::Behaviour {
public:
  static constexpr int MAX_GRADE = StarDocument::kGrades;
  static constexpr int MAX_STAGE = StarDocument::kStages;
  static constexpr int MAX_LEVEL = StarDocument::kLevels;

  static StarDataManager* Instance() { return _instance.Get(); }

  const StarDocument::Table& StarDatas() const { return starDatas; }
  void SetStarDatas(const StarDocument::Table& table) { starDatas = table; }
  const nlohmann::json& JsonData() const { return jsonData; }
  // True once a load has come back with a document.
  bool HasLoaded() const { return _loaded; }

  // All indices from 0; curStar 0 to 3.
  void CheckNewRecord(std::int32_t grade, std::int32_t stage, std::int32_t level, std::int32_t curStar);
  void SendStarData(std::int32_t grade, std::int32_t stage, std::int32_t level);
  // A guest's clear: raised in the table for the rest of this run, so the
  // level card shows it, and never sent (a guest has no progress on the
  // platform).
  void KeepGuestRecord(std::int32_t grade, std::int32_t stage, std::int32_t level, std::int32_t curStar);
  void GetStarData();

  std::string sendPath = "game/prog/detail/save";
  std::string getPath = "game/get/prog/detail";

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  static bool InRange(std::int32_t grade, std::int32_t stage, std::int32_t level);
  void SendDocument();
  void OnLoadAnswer(const std::string& body, std::uint64_t run);
  // The load numbered `run` failed: asks again unless a document is held
  // already or a newer load took over.
  void OnLoadFailed(std::uint64_t run);
  static Corvel::Routine LoadAgainAfter(Corvel::Ref<StarDataManager> self, std::uint64_t run, float seconds);

  static inline Corvel::Ref<StarDataManager> _instance;
  StarDocument::Table starDatas{};
  nlohmann::json jsonData = nlohmann::json::object();
  bool _loaded = false;
  bool _sendAfterLoad = false;
  std::uint64_t _loadRun = 0;  // the latest load's number; it owns the retries
  int _failedLoads = 0;        // failed loads since the latest GetStarData
};
