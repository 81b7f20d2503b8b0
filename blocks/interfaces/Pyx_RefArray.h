#pragma once
// The block model's arrays: non-owning, weak references to components that
// live in the hierarchy, rebuilt after every edit. A block destroyed since
// the last rebuild reads as empty instead of dangling.
#include <vector>

#include "engine/core/Ref.h"

template <class T>
using Pyx_RefArray = std::vector<Corvel::Ref<T>>;
