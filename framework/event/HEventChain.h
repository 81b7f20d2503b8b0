#pragma once
// The handlers registered under one event name, in registration order, all of
// one signature. The list is replaced, never changed in place, so a firing
// walks the handlers as they stood when it began even when one of them
// registers or removes handlers of the same event.
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/event/HEventCallback.h"

namespace Halvorn {

class HEventChain {
public:
  using Handlers = std::vector<HEventCallback>;

  // Throws std::invalid_argument when the chain holds handlers of another
  // signature: one name carries one kind of event.
  void Append(const HEventCallback& handler, std::string_view eventName);
  // Removes the last occurrence; a handler that is not there changes nothing.
  void RemoveLast(const HEventCallback& handler);

  bool Empty() const { return !_handlers || _handlers->empty(); }
  std::size_t Count() const { return _handlers ? _handlers->size() : 0; }
  // The signature of its handlers; typeid(void) while empty.
  std::type_index Signature() const;
  // The handlers as they stand now; later changes do not touch it.
  std::shared_ptr<const Handlers> Snapshot() const { return _handlers; }

private:
  std::shared_ptr<const Handlers> _handlers;
};

} // namespace Halvorn
