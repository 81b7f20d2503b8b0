#include "blocks/editor/Pyx_ProgramFileTypes.h"

#include "blocks/editor/Pyx_UndoHistory.h"
#include "engine/reflection/TypeRegistry.h"

void RegisterProgramFileTypes(Corvel::TypeRegistry& r) {
  r.Register<Pyx_UndoHistory>("Pyx_UndoHistory")
      .Method("OnClick_Undo", &Pyx_UndoHistory::OnClick_Undo)
      .Method("OnClick_Redo", &Pyx_UndoHistory::OnClick_Redo);
}
