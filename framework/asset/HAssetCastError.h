#pragma once
// Thrown when an asset loaded fine but is of another class than the caller
// asked for (a clip asked for as a template). It ends the operation; an
// asynchronous one carries it in its task.
#include <stdexcept>
#include <string>

namespace Halvorn {

class HAssetCastError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

} // namespace Halvorn
