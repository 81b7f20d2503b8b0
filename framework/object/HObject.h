#pragma once
// Base of the framework's and the game's behaviours that want more than the
// engine's bare hooks: a process-wide unique id, lifecycle hooks that take
// event handlers back automatically, event registration on the object's own
// scene object or globally, transform shortcuts, a few movement steps, named
// method calls and delayed calls.
//
// Subclasses override Awake, OnEnable, OnDisable and OnDestroy and call the
// base version. Automatic removal is coarse on purpose: a global record drops
// every handler of that name, whoever registered it; an entity record drops
// every handler of that name on this scene object. Main thread only.
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/event/Delegate.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/event/HEventCallback.h"
#include "framework/object/eEntityEventAutoRemove.h"

namespace Corvel {
class MethodInfo;
class SceneObject;
class Transform;
} // namespace Corvel

namespace Halvorn {

class HObject : public Corvel::Behaviour {
public:
  using Vector3 = Corvel::Vector3;
  using Quaternion = Corvel::Quaternion;
  static constexpr float kDefaultCheckDist = 0.1f;

  HObject();
  ~HObject() override = default;

  // ----- properties (all overridable)
  virtual const std::string& LogTag();  // the class's short name until set
  virtual void SetLogTag(std::string tag);
  virtual std::int64_t Guid() const;
  virtual void SetGuid(std::int64_t guid);
  virtual std::int64_t EntityGuid() const;
  virtual void SetEntityGuid(std::int64_t guid);
  virtual const std::string& Name() const;
  virtual void SetName(std::string name);
  virtual int Layer() const;
  virtual void SetLayer(int layer);
  virtual bool IsEntity() const { return false; }
  virtual Corvel::Transform* ParentTransform() const;

  virtual Vector3 LocalPosition() const;
  virtual void SetLocalPosition(Vector3 position);
  virtual Vector3 Position() const;
  virtual void SetPosition(Vector3 position);
  virtual Vector3 CenterPosition() const;
  virtual void SetCenterPosition(Vector3 position);

  // Degrees in [0, 360); writing sets a pure turn about Y (X and Z are lost).
  virtual float LocalRotationY() const;
  virtual void SetLocalRotationY(float degrees);
  virtual Quaternion LocalRotation() const;
  virtual void SetLocalRotation(Quaternion rotation);
  virtual float RotationY() const;
  virtual void SetRotationY(float degrees);
  virtual Quaternion Rotation() const;
  virtual void SetRotation(Quaternion rotation);

  virtual Vector3 ForwardDirection() const;
  virtual void SetForwardDirection(Vector3 direction);
  // The world forward carried into local space by the world-to-local matrix.
  virtual Vector3 LocalForwardDirection() const;
  virtual void SetLocalForwardDirection(Vector3 direction);
  virtual Vector3 RightDirection() const;
  virtual Vector3 UpDirection() const;

  // ----- lifetime
  // Destroys the scene object (at the end of the frame; OnDestroy follows).
  virtual void Destroy();

  // ----- movement: one step in local coordinates, true on arrival
  virtual bool MoveTowardsXZ(Vector3 target, float movement, bool lookAt = false, float checkDist = kDefaultCheckDist);
  virtual bool MoveTowards(Vector3 target, float movement, bool lookAt = false, float checkDist = kDefaultCheckDist);

  // ----- parenting: the object keeps its world placement
  virtual void SetParent(Corvel::Transform* parent);
  virtual void SetParent(Corvel::Component* parent);
  virtual void SetParent(Corvel::SceneObject* go);
  virtual void ResetTransform(bool scale = true);

  // ----- named methods (registered with the engine's type registry)
  virtual std::any InvokeMethod(std::int64_t component_guid, std::string_view methodName,
                                std::span<const std::any> argus = {});
  const Corvel::MethodInfo* FindMethod(std::string_view methodName) const;
  bool HasMethod(std::string_view methodName) const;
  // The method's result (empty for void), or empty when the class lacks it.
  // Arguments that do not fit throw std::invalid_argument; what the method
  // throws reaches the caller.
  std::any InvokeMethod(std::string_view methodName, std::span<const std::any> argus = {});

  // Degrees from the object's forward to `worldDirection`: 0 ahead, positive
  // to the right, in [-180, 180].
  float GetAngleFromForward(Vector3 worldDirection) const;

  // Calls `callback` after `delay` seconds of game time, unless the object is
  // deactivated or destroyed first.
  void DelayRun(float delay, std::function<void()> callback);

  // ----- events
  void RegisterEntityEvent(std::string_view eventName, const HEventCallback& handler,
                           eEntityEventAutoRemove autoRemove = eEntityEventAutoRemove::Disable);
  void RegisterGlobalEvent(std::string_view eventName, const HEventCallback& handler,
                           eEntityEventAutoRemove autoRemove = eEntityEventAutoRemove::Disable);
  template <class... A>
  void RegisterEntityEvent(std::string_view eventName, Corvel::Delegate<A...> handler,
                           eEntityEventAutoRemove autoRemove = eEntityEventAutoRemove::Disable) {
    RegisterEntityEvent(eventName, HEventCallback(std::move(handler)), autoRemove);
  }
  template <class... A>
  void RegisterGlobalEvent(std::string_view eventName, Corvel::Delegate<A...> handler,
                           eEntityEventAutoRemove autoRemove = eEntityEventAutoRemove::Disable) {
    RegisterGlobalEvent(eventName, HEventCallback(std::move(handler)), autoRemove);
  }
  // A member function of this object: RegisterEntityEvent("OnHit", &ZvMapUnit::OnHit).
  template <class T, class R, class... P>
  void RegisterEntityEvent(std::string_view eventName, R (T::*method)(P...),
                           eEntityEventAutoRemove autoRemove = eEntityEventAutoRemove::Disable) {
    RegisterEntityEvent(eventName, Corvel::Delegate<P...>(Self<T>(), method), autoRemove);
  }
  template <class T, class R, class... P>
  void RegisterGlobalEvent(std::string_view eventName, R (T::*method)(P...),
                           eEntityEventAutoRemove autoRemove = eEntityEventAutoRemove::Disable) {
    RegisterGlobalEvent(eventName, Corvel::Delegate<P...>(Self<T>(), method), autoRemove);
  }
  void UnregisterAutoEvents(eEntityEventAutoRemove removeEvent);

  // ----- movement tests and turning
  static bool IsArriveDestination(Vector3 cur_pos, Vector3 dest_pos, Vector3 nextPos,
                                  float checkDist = kDefaultCheckDist);
  static bool IsArriveDestinationXZ(Vector3 cur_pos, Vector3 dest_pos, Vector3 nextPos,
                                    float checkDist = kDefaultCheckDist);
  void RotateTowards(Vector3 target, float t);
  void LookAt(const HObject* targetObject, bool interpolate = false, float rotationSpeed = 1.0f);
  void LookAt(Vector3 position, bool interpolate = false, float rotationSpeed = 1.0f);
  void LookRotation(Quaternion rotation, bool interpolate = false);

  // ----- lifecycle hooks: created and enabled do nothing; disabled and
  // destroyed take back the automatic registrations of their moment.
  void Awake() override {}
  void OnEnable() override {}
  void OnDisable() override;
  // Once only; records left over are dropped without unregistering.
  void OnDestroy() override;

private:
  struct AutoRemoveRecord {
    bool global;
    eEntityEventAutoRemove moment;
    std::string eventName;
  };

  template <class T>
  T* Self() {
    static_assert(std::is_base_of_v<HObject, T>, "the handler is a member function of another class");
    return static_cast<T*>(this);
  }
  void RecordAutoRemove(bool global, eEntityEventAutoRemove autoRemove, std::string_view eventName);
  Corvel::Transform& Tf() const;

  std::int64_t _guid;
  std::optional<std::vector<AutoRemoveRecord>> _autoRemoveEventNames;
  bool _destroyed = false;
  std::optional<std::string> _log_tag;
};

} // namespace Halvorn
