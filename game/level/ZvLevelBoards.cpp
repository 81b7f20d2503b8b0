/*
 * Keeps the templates of a level's boards and serves them by index.
 */
#include "game/level/ZvLevelBoards.h"

namespace Halvorn::Zarvo {

// The base is initialised before the member, so front() is copied or read before the vector is
// moved from; an empty vector would break it.
ZvLevelBoards::ZvLevelBoards(std::vector<Corvel::Template> boards)
    : Corvel::TemplateResource(boards.front()), _boards(std::move(boards)) {}

const Corvel::Template& ZvLevelBoards::Board(std::size_t index) const {
  return index < _boards.size() ? _boards[index] : _boards.front();
}

} // namespace Halvorn::Zarvo
