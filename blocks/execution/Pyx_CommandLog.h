#pragma once
// The blocks that act in the world and take time (the game's command
// blocks and wait) say when each of their runs starts and ends, so that
// something outside the language can write a run down block by block. A
// start comes before the block's first step; an end comes before the block
// hands on, so the next block's start always follows it. A run cut off by
// Stop or a death has a start and no end. (Pyx_CommandEvents tells of
// commands from their stack's side, for the step button; this log is told
// by the blocks themselves, while the world is as the block left it.)
#include <vector>

class I_Pyx_InstructionBase;

class I_Pyx_CommandListener {
public:
  virtual ~I_Pyx_CommandListener() = default;
  virtual void OnCommandStarted(I_Pyx_InstructionBase& block) = 0;
  virtual void OnCommandEnded(I_Pyx_InstructionBase& block) = 0;
};

class Pyx_CommandLog {
public:
  // A listener is told in the order listeners were added, until removed;
  // adding one twice adds it once.
  static void AddListener(I_Pyx_CommandListener* listener);
  static void RemoveListener(I_Pyx_CommandListener* listener);

  static void Started(I_Pyx_InstructionBase& block);
  static void Ended(I_Pyx_InstructionBase& block);

private:
  static inline std::vector<I_Pyx_CommandListener*> s_listeners;
};
