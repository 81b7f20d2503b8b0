#pragma once
// The lobby's "순위": the pupils of the same school and grade by their
// stars, as the platform ranks them (ClassRanking), one row each from the
// row template, the pupil's own row marked. While the answer is on its way,
// and instead of rows when there are none, one line says why: the guest is
// not ranked, the pupil has not pressed start yet, the platform has no
// ranking, it refused, or it could not be reached. Each showing asks anew;
// an answer that comes after the popup closed or was asked again is dropped.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "net/ClassRanking.h"

namespace Halvorn::Zarvo {

class ZvRankView : public Corvel::Behaviour {
public:
  static constexpr const char* kWaiting = "순위를 불러오는 중이에요...";
  static constexpr const char* kGuest = "게스트는 순위에 나오지 않아요.\n선생님께 받은 아이디로 로그인하면\n친구들과 별을 견줄 수 있어요.";
  static constexpr const char* kNotStarted = "시작을 누르면 순위를 볼 수 있어요.";
  static constexpr const char* kNotOffered = "이 학교의 플랫폼은 순위를 알려 주지 않아요.\n별은 내 정보에서 볼 수 있어요.";
  static constexpr const char* kUnreachable = "순위를 불러오지 못했어요.\n잠시 후에 다시 열어 보세요.";
  static constexpr const char* kEmpty = "아직 순위가 없어요.\n별을 모으면 친구들과 함께 여기에 나와요!";
  static constexpr const char* kTitleFormat = "{0}학년 순위";
  // The pupil's own row stands out in gold.
  static constexpr const char* kOwnRowColour = "#FFE08A";

  Corvel::Ref<Corvel::Transform> List;
  std::string RowTemplate;
  Corvel::Ref<Corvel::Text> Message;
  Corvel::Ref<Corvel::Text> Title;

  // The rows of an answer, as the popup shows them.
  void ShowAnswer(const ClassRanking::Answer& answer);

protected:
  void OnEnable() override;
  void OnDisable() override { ++_asked; }

private:
  void ShowMessage(const std::string& text);
  void ClearRows();
  void AddRow(const ClassRanking::Row& row);

  std::uint64_t _asked = 0;
};

} // namespace Halvorn::Zarvo
