#pragma once
// What a ".level" file becomes in the resource store: the template of its
// first board, as any template resource, and the templates of the boards
// of its variants beside it, each built the same way, so that the scene can
// open any one of them from the one cached load.
#include <cstddef>
#include <vector>

#include "engine/resources/Template.h"
#include "engine/resources/TemplateResource.h"

namespace Halvorn::Zarvo {

class ZvLevelBoards final : public Corvel::TemplateResource {
public:
  // `boards` holds at least the first board.
  explicit ZvLevelBoards(std::vector<Corvel::Template> boards);

  std::size_t Count() const { return _boards.size(); }
  // Board `index` from 0 (the first board, Get()); the first for an index
  // past the last.
  const Corvel::Template& Board(std::size_t index) const;

private:
  std::vector<Corvel::Template> _boards;
};

} // namespace Halvorn::Zarvo
