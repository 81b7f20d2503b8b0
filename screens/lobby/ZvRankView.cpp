/*
 * Shows the class ranking as rows made from a template, or a single message in their place.
 * Enabling the view clears old rows, sets the title and either explains at once why there is no
 * ranking or sends a request. The answer comes through a callback to ShowAnswer, which picks a
 * message or adds the rows. The counter _asked ties an answer to its request: a new request or a
 * disabling raises it, and an answer with an older number is dropped.
 */
#include "screens/lobby/ZvRankView.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/resources/Resources.h"
#include "engine/text/Translations.h"
#include "engine/ui/Image.h"
#include "net/NetworkManager.h"

namespace Halvorn::Zarvo {

namespace {

// A row template may lack a part or its Text; that text is then left out and the row still shows.
void SetTextOf(Corvel::SceneObject* row, const char* part, const std::string& text) {
  Corvel::SceneObject* child = row->FindChild(part);
  Corvel::Text* label = child ? child->GetComponent<Corvel::Text>() : nullptr;
  if (label) label->SetText(text);
}

} // namespace

void ZvRankView::OnEnable() {
  ClearRows();
  if (Corvel::Text* title = Title.Get()) {
    // A grade of 0 or less counts as unknown and gives the title without a number.
    title->SetText(NetworkManager::userGrade > 0 ? Corvel::TrFormat(kTitleFormat, NetworkManager::userGrade)
                                                 : std::string("순위"));
  }
  // Tested before isLogin, so a guest gets the guest line whatever the login flag says.
  if (NetworkManager::isGuestLogin) return ShowMessage(kGuest);
  if (!NetworkManager::isLogin) return ShowMessage(kNotStarted);
  ShowMessage(kWaiting);
  const std::uint64_t asked = ++_asked;
  // The callback holds a Ref, not a bare `this`, because the view may be gone when the answer
  // arrives. If this request is number 3 and the popup closes, _asked becomes 4 and the answer is
  // ignored.
  ClassRanking::Ask([self = Corvel::Ref<ZvRankView>(this), asked](const ClassRanking::Answer& answer) {
    ZvRankView* view = self.Get();
    if (view && view->_asked == asked) view->ShowAnswer(answer);
  });
}

void ZvRankView::ShowAnswer(const ClassRanking::Answer& answer) {
  // Cleared here as well, since ShowAnswer is public and may be called again while rows are
  // showing.
  ClearRows();
  switch (answer.outcome) {
    case ClassRanking::Outcome::NotOffered: return ShowMessage(kNotOffered);
    case ClassRanking::Outcome::Unreachable: return ShowMessage(kUnreachable);
    case ClassRanking::Outcome::Refused: return ShowMessage(answer.message.empty() ? kUnreachable : answer.message);
    case ClassRanking::Outcome::Ranked: break;
  }
  if (answer.rows.empty()) return ShowMessage(kEmpty);
  ShowMessage("");
  for (const ClassRanking::Row& row : answer.rows) AddRow(row);
}

void ZvRankView::ShowMessage(const std::string& text) {
  Corvel::Text* message = Message.Get();
  if (!message) return;
  message->SetText(text);
  // An empty text hides the message object; this is how ShowAnswer removes the waiting line before
  // it adds rows.
  message->Owner()->SetActive(!text.empty());
}

void ZvRankView::ClearRows() {
  Corvel::Transform* list = List.Get();
  if (!list) return;
  // At once, so the list's layout never counts a row on its way out.
  while (list->ChildCount() > 0) Corvel::World::Current().DestroyImmediate(list->GetChild(0)->Owner());
}

void ZvRankView::AddRow(const ClassRanking::Row& row) {
  Corvel::Transform* list = List.Get();
  if (!list) return;
  Corvel::SceneObject* made = Corvel::Resources::InstantiateTemplate(RowTemplate, list->Owner());
  if (!made) return;
  SetTextOf(made, "Rank", std::to_string(row.rank));
  SetTextOf(made, "NickName", row.name);
  SetTextOf(made, "Stars", std::to_string(row.stars));
  // The check for an empty userName keeps a row with an empty name from being marked as the
  // pupil's own.
  if (!NetworkManager::userName.empty() && row.name == NetworkManager::userName) {
    if (auto* image = made->GetComponent<Corvel::Image>()) {
      image->SetColor(Corvel::Color::FromHex(kOwnRowColour).value_or(Corvel::Color::White()));
    }
  }
}

} // namespace Halvorn::Zarvo
