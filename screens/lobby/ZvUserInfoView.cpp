/*
 * Fills the labels from the network manager's sign-in fields and the star counts, and remembers
 * the drawn total so that one comparison a frame notices new stars.
 */
#include "screens/lobby/ZvUserInfoView.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/text/Translations.h"
#include "net/NetworkManager.h"
#include "screens/lobby/ZvLobbyStars.h"

namespace Halvorn::Zarvo {

namespace {

// An unset label is skipped. An empty text switches the label's whole object off, and a later
// non-empty one brings it back.
void Show(const Corvel::Ref<Corvel::Text>& label, const std::string& text) {
  Corvel::Text* shown = label.Get();
  if (!shown) return;
  shown->SetText(text);
  shown->Owner()->SetActive(!text.empty());
}

} // namespace

void ZvUserInfoView::Redraw() {
  const bool guest = NetworkManager::isGuestLogin;
  const std::string& name = NetworkManager::userName;
  Show(Name, guest ? Corvel::TrFormat("이름: {0}", Corvel::Tr(kGuestName)) : name.empty() ? "" : Corvel::TrFormat("이름: {0}", name));
  const std::int32_t grade = NetworkManager::userGrade;
  Show(Grade, guest ? kGuestNote : grade > 0 ? Corvel::TrFormat("학년: {0}학년", grade) : "");
  _drawnTotal = AllStars();
  const auto stages = static_cast<std::int32_t>(StageLines.size());
  Show(Total, Corvel::TrFormat("모은 별 {0} / {1}", _drawnTotal, kStarsPerStage * stages));
  for (std::size_t i = 0; i < StageLines.size(); ++i) {
    const auto stage = static_cast<std::int32_t>(i + 1);
    Show(StageLines[i], Corvel::TrFormat("스테이지 {0}   {1} / {2}", stage, StageStars(stage), kStarsPerStage));
  }
}

void ZvUserInfoView::Update() {
  // Only the total is watched, so a name or grade that changes alone waits for the next Redraw.
  if (AllStars() != _drawnTotal) Redraw();
}

} // namespace Halvorn::Zarvo
