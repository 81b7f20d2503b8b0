/*
 * Both edits copy the current vector, change the copy and only then swap the pointer, so a copy
 * that throws leaves the old list in force. A chain emptied by RemoveLast reports typeid(void)
 * again, and Append then accepts a handler of any signature.
 */
#include "framework/event/HEventChain.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Halvorn {

void HEventChain::Append(const HEventCallback& handler, std::string_view eventName) {
  if (!handler) return;
  if (!Empty() && Signature() != handler.Signature()) {
    throw std::invalid_argument("HEventHandler.RegisterEvent error: the handler's arguments differ from those of '" +
                                std::string(eventName) + "'.");
  }
  auto next = std::make_shared<Handlers>();
  next->reserve(Count() + 1);
  if (_handlers) next->assign(_handlers->begin(), _handlers->end());
  next->push_back(handler);
  _handlers = std::move(next);
}

void HEventChain::RemoveLast(const HEventCallback& handler) {
  if (Empty()) return;
  auto last = std::find(_handlers->rbegin(), _handlers->rend(), handler);
  if (last == _handlers->rend()) return;
  auto next = std::make_shared<Handlers>(*_handlers);
  // Turns the reverse iterator into a forward index: for [A, B, A] and A, the distance to rend is
  // 3, so index 2 goes.
  next->erase(next->begin() + (std::distance(last, _handlers->rend()) - 1));
  _handlers = std::move(next);
}

std::type_index HEventChain::Signature() const {
  return Empty() ? std::type_index(typeid(void)) : _handlers->front().Signature();
}

} // namespace Halvorn
