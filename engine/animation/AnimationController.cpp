/*
 * Tracks which state of an animation graph plays, for how long and which triggers are set, and
 * poses a model's parts from that. LateUpdate runs Step, which moves the time on, takes at most
 * one transition and then applies the pose. ApplyPose binds the graph's part names to the objects
 * of the model built at that moment, then places each part relative to its rest placement, easing
 * from a snapshot while a blend runs. The state, trigger and part indices kept here belong to the
 * current graph, so SetGraph resets them together.
 */
#include "engine/animation/AnimationController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/render/ModelRenderer.h"
#include "engine/resources/Resources.h"

namespace Corvel {

namespace {

// The channel's value at normalised time t: held before the first key and
// after the last, straight between neighbours.
Vector3 Sample(const std::vector<AnimationKey>& keys, float t, Vector3 none) {
  // A channel without keys gives the caller's neutral value: zero for offsets, one for scale.
  if (keys.empty()) return none;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // Finds the first key later than t, which needs keys sorted by time. The two returns above
  // ensure that a key exists on both sides. With keys at 0, 0.5 and 1, t = 0.125 falls between the
  // first two and gives f = 0.25.
  auto next = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float time, const AnimationKey& key) { return time < key.time; });
  const AnimationKey& after = *next;
  const AnimationKey& before = *(next - 1);
  float span = after.time - before.time;
  float f = span > 0 ? (t - before.time) / span : 1.0f;
  return Vector3::LerpUnclamped(before.value, after.value, f);
}

} // namespace

void AnimationController::SetGraph(std::shared_ptr<const AnimationGraph> graph) {
  _graph = std::move(graph);
  _controllerPath = _graph ? _graph->ResourcePath() : std::string();
  // One flag per trigger of the graph, in the graph's order, so FindTrigger's result indexes it
  // directly.
  _triggers.assign(_graph ? _graph->Triggers().size() : 0, false);
  _warnedTriggers.clear();
  // Makes BindParts start over even when the model is unchanged, as the part list follows the
  // graph.
  _boundModel.Reset();
  _parts.clear();
  _state = _graph ? _graph->DefaultState() : 0;
  _time = 0;
  _blendLeft = 0;
  if (HasAwoken()) ApplyPose();
}

void AnimationController::SetControllerPath(std::string path) {
  std::shared_ptr<const AnimationGraph> graph = path.empty() ? nullptr : Resources::Load<AnimationGraph>(path);
  SetGraph(std::move(graph));
  // SetGraph has just overwritten the path, so it is set afterwards; it keeps the requested path
  // even when nothing loads from it.
  _controllerPath = std::move(path);
}

// ----- parameters

void AnimationController::SetTrigger(std::string_view name) {
  std::optional<std::size_t> trigger = _graph ? _graph->FindTrigger(name) : std::nullopt;
  if (!trigger) return WarnUnknownTrigger(name);
  _triggers[*trigger] = true;
}

void AnimationController::ResetTrigger(std::string_view name) {
  std::optional<std::size_t> trigger = _graph ? _graph->FindTrigger(name) : std::nullopt;
  if (!trigger) return WarnUnknownTrigger(name);
  _triggers[*trigger] = false;
}

// An unknown name counts as not set and is not logged here.
bool AnimationController::IsTriggerSet(std::string_view name) const {
  std::optional<std::size_t> trigger = _graph ? _graph->FindTrigger(name) : std::nullopt;
  return trigger && _triggers[*trigger];
}

// Blocks and monsters set their triggers every frame; one line per name is
// enough to find the content that lacks it.
void AnimationController::WarnUnknownTrigger(std::string_view name) {
  if (std::find(_warnedTriggers.begin(), _warnedTriggers.end(), name) != _warnedTriggers.end()) return;
  _warnedTriggers.emplace_back(name);
  if (!_graph) {
    Log::Warning("AnimationController on '{0}': no controller is set, trigger '{1}' is ignored", Owner()->Name(), name);
  } else {
    Log::Warning("AnimationController on '{0}': controller '{1}' has no trigger '{2}'", Owner()->Name(),
                 _graph->Name(), name);
  }
}

// ----- states

bool AnimationController::Play(std::string_view stateName, int layer, float normalizedTime) {
  // A layer other than the base layer ends in the same error as an unknown state.
  std::optional<std::size_t> state = _graph && layer == kBaseLayer ? _graph->FindState(stateName) : std::nullopt;
  if (!state) {
    Log::Error("AnimationController on '{0}': {1} has no state '{2}' on layer {3}", Owner()->Name(),
               _graph ? "controller '" + _graph->Name() + "'" : std::string("an empty controller"), stateName, layer);
    return false;
  }
  Enter(*state, normalizedTime);
  // Drops an easing still running, so the new pose shows in full. Triggers that are set stay set
  // and can be taken at the next step.
  _blendLeft = 0;
  if (HasAwoken()) ApplyPose();
  return true;
}

bool AnimationController::IsStatePlaying(int layer, std::string_view stateName) const {
  return _graph && layer == kBaseLayer && _graph->States()[_state].name == stateName;
}

AnimationStateInfo AnimationController::CurrentStateInfo(int layer) const {
  if (!_graph || layer != kBaseLayer) return {};
  const AnimationState& state = _graph->States()[_state];
  // The time is not clamped for states that do not loop either, so this can pass 1 there too; only
  // the pose stops at the end.
  return {.name = state.name,
          .length = state.length,
          .normalizedTime = static_cast<float>(_time / state.length),
          .loop = state.loop};
}

std::optional<float> AnimationController::StateLength(std::string_view stateName) const {
  std::optional<std::size_t> state = _graph ? _graph->FindState(stateName) : std::nullopt;
  if (!state) return std::nullopt;
  return _graph->States()[*state].length;
}

void AnimationController::Enter(std::size_t state, float normalizedTime) {
  _state = state;
  // A negative start counts as 0; 0.5 in a state of 2 s starts at 1 s.
  _time = static_cast<double>(std::max(normalizedTime, 0.0f)) * _graph->States()[state].length;
}

// ----- the step

void AnimationController::Step(float seconds) {
  if (!_graph || !(seconds > 0)) return;
  _time += seconds;
  // Runs before the transition, so a blend begun in this step keeps its full length and the first
  // eased pose is exactly where the parts stood.
  _blendLeft = std::max(_blendLeft - seconds, 0.0f);
  if (TakeTransition()) StartPoseBlend();
  ApplyPose();
}

bool AnimationController::TransitionHolds(const AnimationTransition& transition) const {
  if (transition.trigger) return _triggers[*transition.trigger];
  // An exit time of 0.9 in a state of 2 s holds from 1.8 s on. Values above 1 count repeats: 2.5
  // is two and a half rounds.
  return _time / _graph->States()[_state].length >= *transition.exitTime;
}

// One transition per step, so a chain of them plays each state for at least
// a frame.
bool AnimationController::TakeTransition() {
  const std::vector<AnimationTransition>& transitions = _graph->Transitions();
  for (bool fromAny : {true, false}) {
    for (const AnimationTransition& transition : transitions) {
      bool isAny = transition.from == AnimationTransition::kAnyState;
      // An any-state transition into the playing state is passed over, or its trigger would
      // restart that state. A transition that names the state as both from and to is allowed.
      if (isAny != fromAny || (isAny && transition.to == _state) || (!isAny && transition.from != _state)) continue;
      if (!TransitionHolds(transition)) continue;
      // Only the trigger of the transition taken is used up; others stay set for later steps.
      if (transition.trigger) _triggers[*transition.trigger] = false;
      Enter(transition.to, 0);
      return true;
    }
  }
  return false;
}

void AnimationController::Awake() { ApplyPose(); }

void AnimationController::LateUpdate() { Step(Time::deltaTime()); }

// ----- drawing

float AnimationController::PoseTime() const {
  const AnimationState& state = _graph->States()[_state];
  double t = _time / state.length;
  // At 2.25 rounds a looping state shows 0.25, while any other holds its last pose at 1.
  return static_cast<float>(state.loop ? t - std::floor(t) : std::min(t, 1.0));
}

// Looks the renderer up on each call, so a model built or replaced later is picked up. Bindings
// are kept while the built object stays the same.
bool AnimationController::BindParts() {
  auto* renderer = Owner()->GetComponentInChildren<ModelRenderer>(IncludeInactive::Yes);
  SceneObject* built = renderer ? renderer->BuiltObject() : nullptr;
  if (!built || !renderer->GetModel()) return false;
  if (_boundModel.Get() == built) return true;
  _boundModel = built;
  _parts.clear();
  // The snapshot belongs to the old model's parts, so easing from it ends here.
  _blendLeft = 0;
  for (const std::string& name : _graph->AnimatedParts()) {
    PartBinding binding;
    const ModelPart* part = renderer->GetModel()->FindPart(name);
    SceneObject* object = part ? built->FindInDescendants(name) : nullptr;
    // The rest comes from the model and not from the object, which may already be posed.
    if (object) binding = {object, {part->position, part->rotation, part->scale}};
    // Pushed even when the part was not found, so that a track's partIndex still matches this
    // list.
    _parts.push_back(binding);
  }
  return true;
}

// Where the parts stand now is where the easing into the next state starts.
void AnimationController::StartPoseBlend() {
  if (!BindParts()) return;
  _blendFrom.resize(_parts.size());
  for (std::size_t i = 0; i < _parts.size(); ++i) {
    if (SceneObject* object = _parts[i].object.Get()) {
      Transform* transform = object->GetTransform();
      _blendFrom[i] = {transform->LocalPosition(), transform->LocalRotation(), transform->LocalScale()};
    }
  }
  _blendLeft = kPoseBlendSeconds;
}

AnimationController::Placement AnimationController::Posed(const Placement& target, std::size_t part) const {
  if (_blendLeft <= 0 || part >= _blendFrom.size()) return target;
  // With 0.09 s of 0.12 s left, the part is a quarter of the way to its target.
  float t = 1 - _blendLeft / kPoseBlendSeconds;
  const Placement& from = _blendFrom[part];
  return {Vector3::Lerp(from.position, target.position, t), Quaternion::Slerp(from.rotation, target.rotation, t),
          Vector3::Lerp(from.scale, target.scale, t)};
}

// Parts the state keys take its sampled offsets; every other animated part
// goes back to its placement in the model, so nothing keeps the pose of the
// state before.
void AnimationController::ApplyPose() {
  if (!_graph || !BindParts()) return;
  const AnimationState& state = _graph->States()[_state];
  float t = PoseTime();
  _targets.resize(_parts.size());
  for (std::size_t i = 0; i < _parts.size(); ++i) _targets[i] = _parts[i].rest;
  for (const AnimationTrack& track : state.tracks) {
    const Placement& rest = _parts[track.partIndex].rest;
    // Keys are relative to the rest: positions are added, rotations are applied after the rest
    // rotation and scales are multiplied, so a rest scale of 2 keyed at 1.5 gives 3.
    _targets[track.partIndex] = {rest.position + Sample(track.position, t, Vector3::Zero()),
                                rest.rotation * Quaternion::Euler(Sample(track.rotation, t, Vector3::Zero())),
                                Vector3::Scale(rest.scale, Sample(track.scale, t, Vector3::One()))};
  }
  for (std::size_t i = 0; i < _parts.size(); ++i) {
    SceneObject* object = _parts[i].object.Get();
    if (!object) continue;
    Placement placed = Posed(_targets[i], i);
    Transform* transform = object->GetTransform();
    transform->SetLocalPosition(placed.position);
    transform->SetLocalRotation(placed.rotation);
    transform->SetLocalScale(placed.scale);
  }
}

} // namespace Corvel
