#pragma once
// A run written down command block by command block: each command block
// (move, turn, jump, attack, rescue, destroy, idle, wait) with its place in
// the program, the game time, tile and facing at its start and its end,
// and the board's hash at its end. It lives on the main-game scene's
// object, starts afresh at every Play, and closes a block cut off by the
// end of the run (a death, ■ 정지) with where the dinosaur was then. The
// hint after a failed run compares it with the level's reference run;
// zarvo-run prints it.
#include <vector>

#include "blocks/execution/Pyx_CommandLog.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/run/ZvTraceEntry.h"

namespace Corvel {
class SceneObject;
}

namespace Halvorn::Zarvo {

class ZvRunTrace : public Corvel::Behaviour, public I_Pyx_CommandListener {
public:
  // The scene's trace, or none.
  static ZvRunTrace* Instance() { return s_instance.Get(); }

  const std::vector<ZvTraceEntry>& Entries() const { return _entries; }
  // The block of entry `index` on the canvas, or none once it is gone.
  Corvel::SceneObject* BlockObject(std::size_t index) const;
  // Game seconds on the level clock when Play was pressed.
  double PlaySeconds() const { return _playSeconds; }

  void OnCommandStarted(I_Pyx_InstructionBase& block) override;
  void OnCommandEnded(I_Pyx_InstructionBase& block) override;

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  void OnPlay();
  void OnStop();

  static inline Corvel::Ref<ZvRunTrace> s_instance;
  std::vector<ZvTraceEntry> _entries;
  std::vector<Corvel::Ref<Corvel::SceneObject>> _blocks;
  double _playSeconds = 0.0;
  bool _listening = false;
};

} // namespace Halvorn::Zarvo
