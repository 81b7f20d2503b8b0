#pragma once
// A palette entry: the picture of a block and the template that a drag
// out of the palette creates. Before its first frame the picture takes the
// template's section sizes (child i, grandchild j of the entry from child i,
// grandchild j of the template) wherever both have that part under the
// same name, so a template of another shape changes nothing; a part that a
// larger text size made bigger keeps its size.
#include <string>

#include "engine/core/Behaviour.h"

class Pyx_UI_SelectionBlock : public Corvel::Behaviour {
public:
  // The block template's resource path.
  std::string blockTemplate;

protected:
  void Start() override;
};
