#pragma once
// The coding canvas's history: it only records and restores (the keys
// that drive it are Pyx_EditorKeys). After every edit (a drop, a delete,
// a duplicate, a typed value, a dropdown choice, a new variable, a load)
// the history keeps a snapshot of the environment's program as the block
// serializer's XML, with the variables' names; undoing rebuilds the
// program of the snapshot before. The last kStepsKept edits can be undone.
//
//   Pyx_UndoHistory::Record();    // the editor, after an edit of its own
//   history->Undo();  history->Redo();
//
// Edits are heard through the block engine's events (every pointer release,
// every variable added or removed) and the change events of every input
// field and dropdown on the canvas; a snapshot that equals the last one is
// no step. The snapshot is taken on a later frame, once the pointer is up,
// so a dragged block is back in the program and the choices that blocks
// make on their first frame are in place.
//
// Undo and redo are refused while the program runs (Pyx_EditingRule),
// whoever asks: the keys or the run bar's buttons. A level starts with an
// empty history (its scene calls Clear once the canvas is reset), and a
// step holding blocks the canvas does not offer is never put back.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "blocks/interfaces/I_Pyx_ProgrammingEnv.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Pyx_UndoHistory : public Corvel::Behaviour {
public:
  // Enough for a whole lesson of small edits; a snapshot of a pupil's
  // program is a few kilobytes.
  static constexpr int kStepsKept = 100;

  static inline Corvel::Ref<Pyx_UndoHistory> instance;

  struct Snapshot {
    std::string program;
    std::vector<std::pair<std::string, std::string>> variables;
    bool operator==(const Snapshot&) const = default;
  };

  // The scene's history, when there is one, records an edit.
  static void Record();
  // Asks for a snapshot once the edit has settled (see above).
  void RecordEdit();
  // False when there is no step to go to, or the program runs.
  bool Undo();
  bool Redo();
  bool CanUndo() const { return _undo.size() > 1 || _pending; }
  bool CanRedo() const { return !_redo.empty(); }
  // Places every nested block where the layout puts it, now.
  static void LayOut(I_Pyx_ProgrammingEnv* env);
  // Forgets every step; the program as it is becomes the starting point.
  void Clear();

  // The button bindings of the canvas.
  void OnClick_Undo() { Undo(); }
  void OnClick_Redo() { Redo(); }

  int UndoSteps() const { return static_cast<int>(_undo.size()) - 1; }
  int RedoSteps() const { return static_cast<int>(_redo.size()); }

  Corvel::Ref<I_Pyx_ProgrammingEnv> programmingEnv;

protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  Snapshot Take() const;
  void TakeIfChanged();
  bool MayRestore(const Snapshot& snapshot) const;
  void Restore(const Snapshot& snapshot);
  void RestoreVariables(const Snapshot& snapshot);
  void HearFieldsAndDropdowns();
  void OnFieldEdited(const std::string&) { RecordEdit(); }
  void OnDropdownChosen(int) { RecordEdit(); }
  static bool PointerHeld();

  std::vector<Snapshot> _undo;  // the current state last
  std::vector<Snapshot> _redo;
  bool _pending = false;
  std::uint64_t _pendingFrame = 0;
  // A restore's own events (variables removed, choices made on the next
  // frame) are not edits.
  std::uint64_t _quietUntilFrame = 0;
};
