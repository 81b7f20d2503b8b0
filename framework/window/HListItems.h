#pragma once
// The helpers windows with lists share: rows made from a template under a
// list's transform, read back in child order, removed by a test, cleared.
// Windows reach them as HWindow_base's own statics. Only the scene is needed
// here; the template is declared, not included, so a window's header does
// not bring in the template loader and its JSON library. A caller that
// passes a template includes engine/resources/Template.h itself.
#include <vector>

#include "engine/core/SceneObject.h"

namespace Corvel {
class Template;
}

namespace Halvorn {

class HListItems {
public:
  // Destroys every child of `parentTM` and detaches them at once, so the
  // parent has no children on return (they are torn down at frame end).
  static void ClearListItem(Corvel::Transform* parentTM);
  // An instance of `tmpl` made at the origin and put under `parentTM`
  // (reset to local position zero and scale one when `resetTM`); its T.
  template <class T>
  static T* AddListItem(const Corvel::Template& tmpl, Corvel::Transform* parentTM, bool resetTM = true);
  // The T of each direct child that has one, in child order, as they stand now.
  template <class T>
  static std::vector<T*> GetListItems(Corvel::Transform* parentTM);
  // Destroys, from the last child to the first, each whose T satisfies `pred`.
  template <class T, class P>
  static void RemoveListItem(Corvel::Transform* parentTM, P pred);

private:
  // The untyped halves of the templates above, kept out of this header.
  static Corvel::SceneObject* InstantiateListItem(const Corvel::Template& tmpl, Corvel::Transform* parentTM,
                                                 bool resetTM);
  static void DestroyListItem(Corvel::SceneObject* item);
};

// ----- templates

template <class T>
T* HListItems::AddListItem(const Corvel::Template& tmpl, Corvel::Transform* parentTM, bool resetTM) {
  Corvel::SceneObject* item = InstantiateListItem(tmpl, parentTM, resetTM);
  return item ? item->GetComponent<T>() : nullptr;
}

template <class T>
std::vector<T*> HListItems::GetListItems(Corvel::Transform* parentTM) {
  std::vector<T*> items;
  if (!parentTM) return items;
  for (int i = 0; i < parentTM->ChildCount(); ++i) {
    if (T* item = parentTM->GetChild(i)->GetComponent<T>()) items.push_back(item);
  }
  return items;
}

template <class T, class P>
void HListItems::RemoveListItem(Corvel::Transform* parentTM, P pred) {
  if (!parentTM) return;
  for (int i = parentTM->ChildCount() - 1; i >= 0; --i) {
    Corvel::SceneObject* child = parentTM->GetChild(i)->Owner();
    T* item = child->GetComponent<T>();
    if (item && pred(*item)) DestroyListItem(child);
  }
}

} // namespace Halvorn
