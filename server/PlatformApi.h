#pragma once
// The requests of the school platform's game API, from a decoded form to
// a JSON answer {"code", "error", "data"}: code 1 is success, -1 a refusal
// with a message for the pupil, -2 a fatal refusal at sign-in, -3 a star
// upload refused because the stored document would grow past its cap (what
// is stored stays; a game that only knows -1 reads it as a refusal). The HTTP
// layer (PlatformServer) only moves text; every rule about what is accepted
// lives here.
//
//   game/login             gameNo, loginId, loginPw    -> data.uuid
//   game/userInfo          gameNo, uuid                -> data.userNo/uuid/isGuest,
//                                                         lastGrade/lastStage/lastLevel,
//                                                         startTime/endTime when set
//   game/over              userNo, gameNo, uuid        play-time report
//   game/prog/save         userNo, gameNo, grade, stageNum, level, uuid
//                          (grade 0-5, stage 1-6, level 1-5: the game's levels)
//   game/prog/detail/save  gameId, starData, uuid      merged by the greater count
//   game/get/prog/detail   uuid, gameId                -> data.progDetailContent
//   game/attempt           userNo, gameNo, uuid, stageNum, level, result
//                          ("clear" or "fail"), reason (a fail's, in the
//                          game's words), seconds, blocks: one finished
//                          attempt, for the teacher's class page
//   game/linkCode          gameNo, uuid                -> data.code, data.expiresIn
//   game/linkCode/redeem   gameNo, code                -> data.uuid (a new key)
//   game/rank              gameNo, uuid                -> data.grade, data.pupils:
//                                                         [{rank, name, stars}]
//
// A launcher that holds a pupil's key opens the game with
// "zarvo://login?code=CODE" rather than the key: a code is good for one
// exchange within a minute, so the process list shows nothing worth taking.
//
// game/rank is this server's own: the pupils of the asking pupil's grade
// (the guest never), ranked by the stars the game shows, with nothing about
// them but the name and the total. A school's platform may lack it; the
// game then says so.
//
// Reports name the pupil by "userNo" and must carry a live sign-in key of
// that same pupil, so nobody can post clears or play time for another.
#include "server/KeyWriteLimiter.h"
#include "server/PlatformOptions.h"
#include "server/PlatformStore.h"
#include "server/SignInLimiter.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <string_view>

namespace ZarvoPlatform {

// Form fields as decoded from the request; a repeated name keeps its first value.
using Form = std::multimap<std::string, std::string>;

// The answer code of a star upload that would pass kMaxStarDocumentBytes.
inline constexpr int kStarDocumentFull = -3;

struct ApiAnswer {
  int httpStatus = 200;
  nlohmann::json body;
};

class PlatformApi {
public:
  PlatformApi(PlatformStore& store, const PlatformOptions& options);

  // `path` is what follows "/api/"; `clientAddress` is whom sign-in
  // guesses are counted against; `language` what the messages are in
  // ("ko", "en": see ServerTexts.h). Never throws.
  ApiAnswer Handle(std::string_view path, const Form& form, std::string_view clientAddress = {},
                   std::string_view language = "ko");

  // The answer that stands for an HTTP failure (unknown path, body too
  // large, server fault): the same keys as every answer, plus "status",
  // "path" and "timestamp" as the platform's error bodies carry.
  static nlohmann::json ErrorBody(int httpStatus, std::string_view path, std::string_view message,
                                  std::int64_t now);

  // The answer as compact JSON text. Bytes that are not UTF-8 (a request
  // path may carry any) become U+FFFD instead of failing the answer.
  static std::string AnswerText(const nlohmann::json& body);

private:
  nlohmann::json SignIn(const Form& form, std::string_view clientAddress);
  nlohmann::json UserInfo(const Form& form);
  nlohmann::json PlayTimeReport(const Form& form);
  nlohmann::json LevelClearReport(const Form& form);
  nlohmann::json SaveStarData(const Form& form);
  nlohmann::json LoadStarData(const Form& form);
  nlohmann::json AttemptReport(const Form& form);
  nlohmann::json IssueLinkCode(const Form& form);
  nlohmann::json RedeemLinkCode(const Form& form);
  nlohmann::json Ranking(const Form& form);
  // Refuses the write when the form's key has written too much of late.
  void CountWrite(const Form& form, std::int64_t now);

  PlatformStore& _store;
  const PlatformOptions& _options;
  SignInLimiter _signIns;
  KeyWriteLimiter _writes;
  // A ranking reads the whole grade: a key asks as often as it may write.
  KeyWriteLimiter _rankings;
};

} // namespace ZarvoPlatform
