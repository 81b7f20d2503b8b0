#pragma once
// Plays an AnimationGraph on its object: an exact model of which state of the
// base layer plays and for how long, advanced with game time after the
// regular updates (so a trigger set in an Update is taken in the same frame
// and the new state is seen playing from the next frame on). At a time scale
// of 0 it stands still: no time passes and no transition is taken.
//
// When the object (or one of its children) shows a model, the current
// state's keyframes move the model's named parts; parts the state does not
// key rest in their model placement. Headless and on screen alike. After a
// transition the parts ease from where they were into the new state's pose
// over kPoseBlendSeconds, so a walk does not snap into an attack; Play cuts
// at once. The blend is for the eye only: the state and its time are exact.
//
//   animator->SetTrigger("Attack");
//   if (animator->IsStatePlaying(0, "Attack")) ...
//   float seconds = animator->StateLength("Attack").value_or(0);
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationGraph.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Corvel {

class ModelRenderer;

// The state playing on a layer, as it stands after the last step.
struct AnimationStateInfo {
  std::string name{};       // empty when no graph is set
  float length = 0;         // seconds
  float normalizedTime = 0; // time / length; grows past 1 as a looping state repeats
  bool loop = false;

  bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

class AnimationController : public Behaviour {
public:
  // The only layer; every layer argument other than this one finds nothing.
  static constexpr int kBaseLayer = 0;
  static constexpr float kPoseBlendSeconds = 0.12f;

  std::shared_ptr<const AnimationGraph> Graph() const { return _graph; }
  // Starts the graph's default state with no trigger set.
  void SetGraph(std::shared_ptr<const AnimationGraph> graph);

  // ----- registration: the controller file by resource path
  // ("03. Models/Dinosaur")
  std::string ControllerPath() const { return _controllerPath; }
  void SetControllerPath(std::string path);

  // ----- parameters. A trigger stays set until a transition takes it or it
  // is reset. A name the graph does not declare is logged once and ignored.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;

  // ----- states
  // Switches to the state at once, at `normalizedTime`; false, with an
  // error naming the controller and the state, when there is no such state.
  bool Play(std::string_view stateName, int layer = kBaseLayer, float normalizedTime = 0);
  bool IsStatePlaying(int layer, std::string_view stateName) const;
  AnimationStateInfo CurrentStateInfo(int layer = kBaseLayer) const;
  // Seconds of the named state; nothing when the graph has no such state.
  std::optional<float> StateLength(std::string_view stateName) const;

  // One step of `seconds` of game time: the state's time moves on, then the
  // first transition whose condition holds is taken (any-state transitions
  // before the state's own, each in file order), then the pose is applied.
  // LateUpdate calls it with the frame's game time.
  void Step(float seconds);

  void Awake() override;
  void LateUpdate() override;

private:
  struct Placement {
    Vector3 position{};
    Quaternion rotation{};
    Vector3 scale = Vector3::One();
  };
  struct PartBinding {
    Ref<SceneObject> object;
    Placement rest{};
  };

  void Enter(std::size_t state, float normalizedTime);
  bool TakeTransition();
  bool TransitionHolds(const AnimationTransition& transition) const;
  void ApplyPose();
  void StartPoseBlend();
  Placement Posed(const Placement& target, std::size_t part) const;
  bool BindParts();
  float PoseTime() const;
  void WarnUnknownTrigger(std::string_view name);

  std::shared_ptr<const AnimationGraph> _graph;
  std::string _controllerPath;
  std::vector<bool> _triggers;
  std::size_t _state = 0;
  double _time = 0; // seconds into the current state; double, as idle states loop for hours
  std::vector<std::string> _warnedTriggers;
  Ref<SceneObject> _boundModel;
  std::vector<PartBinding> _parts; // one per AnimationGraph::AnimatedParts
  std::vector<Placement> _targets;   // this frame's pose, per part; kept to spare a frame's allocation
  std::vector<Placement> _blendFrom; // where the parts stood at the last transition, per part
  float _blendLeft = 0;              // seconds of easing still to go
};

} // namespace Corvel
