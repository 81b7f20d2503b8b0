#pragma once
// Base of everything a weak reference can point at: scene objects and their
// components. Each one carries a shared "life" record that reads as empty once
// the object is torn down, so Ref<T> never dangles.
#include <memory>

namespace Corvel {

class EngineObject;

struct ObjectLife {
  EngineObject* target = nullptr;
};

class EngineObject {
public:
  EngineObject() : _life(std::make_shared<ObjectLife>(ObjectLife{this})) {}
  virtual ~EngineObject() { _life->target = nullptr; }
  EngineObject(const EngineObject&) = delete;
  EngineObject& operator=(const EngineObject&) = delete;

  const std::shared_ptr<ObjectLife>& Life() const { return _life; }
  // True once the engine has torn the object down; its memory may still be
  // reachable from a snapshot taken earlier in the frame.
  bool IsTornDown() const { return _life->target == nullptr; }

protected:
  void MarkTornDown() { _life->target = nullptr; }

private:
  std::shared_ptr<ObjectLife> _life;
};

} // namespace Corvel
