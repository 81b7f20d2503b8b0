/*
 * Runs sample instructions that colour, turn, move or slide the target object, or play a sound.
 * They read their header inputs when they run and skip the work when the target or audio player is
 * missing, but still pass control on, so the program does not stall. The slide differs in timing:
 * it returns without passing control on until its time is used up, and keeps its progress in
 * members between calls.
 */
#include "blocks/samples/Pyx_SampleBlocks.h"

#include <algorithm>
#include <random>

#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "blocks/interfaces/I_Pyx_TargetObject.h"
#include "blocks/operations/Pyx_Operations.h"
#include "blocks/samples/Pyx_AudioManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

Corvel::Transform* TargetTransform(I_Pyx_TargetObject* target) { return target ? target->Transform() : nullptr; }

} // namespace

Corvel::Color Pyx_Ins_ChangeColor::ColorNamed(const std::string& name) {
  if (name == "Red") return Corvel::Color::FromRgba8(0xFF, 0x00, 0x00);
  if (name == "Orange") return Corvel::Color::FromRgba8(0xFF, 0x7F, 0x00);
  if (name == "Yellow") return Corvel::Color::FromRgba8(0xFF, 0xFF, 0x00);
  if (name == "Green") return Corvel::Color::FromRgba8(0x00, 0xFF, 0x00);
  if (name == "Blue") return Corvel::Color::FromRgba8(0x00, 0x00, 0xFF);
  if (name == "Indigo") return Corvel::Color::FromRgba8(0x2E, 0x2B, 0x5F);
  if (name == "Violet") return Corvel::Color::FromRgba8(0x8B, 0x00, 0xFF);
  if (name == "Random") {
    // The channels come from the generator that Pyx_Op_Random owns, so a random colour also moves
    // that generator's sequence on. Alpha is fixed at 1.
    std::uniform_real_distribution<float> channel(0.0f, 1.0f);
    std::mt19937& generator = Pyx_Op_Random::Generator();
    float r = channel(generator);
    float g = channel(generator);
    float b = channel(generator);
    return {r, g, b, 1.0f};
  }
  return Corvel::Color::White();
}

void Pyx_Ins_ChangeColor::Function() {
  if (Corvel::Transform* target = TargetTransform(TargetObject())) {
    Corvel::Renderer* renderer = target->Owner()->GetComponent<Corvel::Renderer>();
    // The target's own renderer is preferred; a child's is used only when it has none.
    if (!renderer) renderer = target->Owner()->GetComponentInChildren<Corvel::Renderer>();
    if (renderer) renderer->SetColor(ColorNamed(StringOf(Input0(0))));
  }
  ExecuteNextInstruction();
}

void Pyx_Ins_RotateAxis::Function() {
  if (Corvel::Transform* target = TargetTransform(TargetObject())) {
    std::string axisName = StringOf(Input0(0));
    Corvel::Vector3 axis = axisName == "X axis"   ? target->Right()
                           : axisName == "Z axis" ? target->Forward()
                                                  : target->Up();
    float degrees = FloatOf(Input0(1));
    // The new turn stands on the left of the product, so it is applied after the current rotation,
    // about the axis as the target points now. On the right it would be taken in the target's
    // local frame instead.
    target->SetRotation(Corvel::Quaternion::AngleAxis(degrees, axis) * target->Rotation());
  }
  ExecuteNextInstruction();
}

void Pyx_Ins_TranslateToPosition::Function() {
  if (Corvel::Transform* target = TargetTransform(TargetObject())) {
    target->SetPosition({FloatOf(Input0(0)), FloatOf(Input0(1)), FloatOf(Input0(2))});
  }
  ExecuteNextInstruction();
}

void Pyx_Ins_PlaySound::OnStart() {
  I_Pyx_BlockSectionHeaderInput* input = Input0(0);
  _dropdown = input && input->Transform() ? input->Transform()->Owner()->GetComponent<Corvel::Dropdown>() : nullptr;
  Pyx_AudioManager* audio = Pyx_AudioManager::instance.Get();
  if (_dropdown && audio) {
    _dropdown->ClearOptions();
    // The options are the clip names in list order. Function looks the clip up by the input's
    // text, not by the option's index.
    _dropdown->AddOptions(audio->ClipNames());
    _dropdown->RefreshShownValue();
    _dropdown->SetValue(0);
  }
}

void Pyx_Ins_PlaySound::Function() {
  if (Pyx_AudioManager* audio = Pyx_AudioManager::instance.Get()) {
    audio->PlaySound(audio->IndexOf(StringOf(Input0(0))));
  }
  ExecuteNextInstruction();
}

void Pyx_Ins_SlideForward::Function() {
  Corvel::Transform* target = TargetTransform(TargetObject());
  if (!target) {
    ExecuteNextInstruction();
    return;
  }
  if (!_sliding) {
    // The first call fixes both end points. Later calls only move between them, so a target that
    // is turned midway, or an input that is edited, does not bend the slide.
    _sliding = true;
    _elapsed = 0;
    _start = target->Position();
    _end = _start + target->Forward() * FloatOf(Input0(0));
  }
  _elapsed += Corvel::Time::deltaTime();
  // With kSlideSeconds at 0.5, an elapsed 0.125 gives t = 0.25, a quarter of the way. A long frame
  // that takes elapsed to 0.6 is capped at 1, so the target does not overshoot.
  float t = std::min(1.0f, _elapsed / kSlideSeconds);
  target->SetPosition(_start + (_end - _start) * t);
  if (t < 1.0f) return;
  // Cleared before control moves on, so the next run of this block, in a loop for instance, takes
  // new end points from where the target then stands.
  _sliding = false;
  ExecuteNextInstruction();
}
