#pragma once
// Fills the main game's palette with one level's block set: every page
// loses the last level's entries, each block goes to its category's page
// (ZvPaletteCategories) in the set's order, only the tabs of pages that got
// blocks show, side by side across the palette, and the first of them opens
// at its top. A palette with fewer pages than categories (an authored scene
// with one page) takes every block on its first page.
#include <vector>

class Pyx_UI_BlocksSelectionViewer;

namespace Corvel {
class SceneObject;
}

namespace Halvorn::Zarvo {

struct ZvLevelPalette {
  // `blocks` are the block set's block objects. Returns whether the set
  // offers variable blocks (the new-variable panel then shows).
  static bool Fill(Pyx_UI_BlocksSelectionViewer& palette, const std::vector<Corvel::SceneObject*>& blocks);
};

} // namespace Halvorn::Zarvo
