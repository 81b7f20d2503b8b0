/*
 * Copies the layout group's preferred height to the page and, while the page shows, to its parent.
 * Awake caches both components; the measuring itself runs in a routine.
 */
#include "blocks/editor/Pyx_UI_SelectionPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

void Pyx_UI_SelectionPanel::Awake() {
  _layoutGroup = GetComponent<Corvel::VerticalLayoutGroup>();
  _rectTransform = dynamic_cast<Corvel::RectTransform*>(GetTransform());
}

void Pyx_UI_SelectionPanel::UpdateLayout() {
  // The page is passed as an argument because a coroutine keeps its parameters across the wait,
  // while captures would die with the temporary lambda.
  StartRoutine([](Pyx_UI_SelectionPanel* self) -> Corvel::Routine {
    co_await Corvel::WaitForEndOfFrame();
    if (!self->_layoutGroup || !self->_rectTransform) co_return;
    const float height = self->_layoutGroup->PreferredHeight();
    self->_rectTransform->SetSizeWithCurrentAnchors(Corvel::RectAxis::Vertical, height);
    Corvel::SceneObject* parent = self->Owner()->Parent();
    auto* content = parent ? dynamic_cast<Corvel::RectTransform*>(parent->GetTransform()) : nullptr;
    // A page hidden before the frame ends must not impose its height on the shared content.
    if (content && self->Owner()->ActiveInHierarchy()) {
      content->SetSizeWithCurrentAnchors(Corvel::RectAxis::Vertical, height);
    }
  }(this));
}
