#pragma once
// A pupil's hands on the keyboard alone: real SDL key and text events, as
// a window delivers them, through the desktop input layer into the real
// scenes, one 1/60 s frame for each press and each release. The focus
// ring's readings are what the pupil sees: where the ring is.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/desktop/ScreenMapping.h"
#include "engine/platform/desktop/SdlInput.h"
#include "engine/platform/desktop/SdlTestEvents.h"
#include "framework/focus/HFocusNavigator.h"

namespace ZarvoTest {

class PupilKeys {
public:
  // Far more Tabs than any screen has stops.
  static constexpr int kMostTabs = 80;

  explicit PupilKeys(Corvel::World& world) : _world(world) {}

  // `key` by its SDL name ("Tab", "Return", "F5", "Down"), pressed and let
  // go, with `held` (a modifier's name) down around it.
  void Press(const std::string& key, const std::string& held = "") {
    if (!held.empty()) Send(held, true);
    Send(key, true);
    _world.Step();
    Send(key, false);
    if (!held.empty()) Send(held, false);
    _world.Step();
  }
  void Tab() { Press("Tab"); }
  void BackTab() { Press("Tab", "Left Shift"); }
  void Enter() { Press("Return"); }
  // Each character as its key press with the text it types.
  void Type(const std::string& text) {
    for (char c : text) {
      const std::string key(1, c);
      Send(key, true);
      HandleText(_input, key);
      _world.Step();
      Send(key, false);
      _world.Step();
    }
  }

  static Halvorn::HFocusNavigator* Focus() { return Halvorn::HFocusNavigator::Instance(); }
  static Corvel::SceneObject* Ringed() {
    Halvorn::HFocusNavigator* focus = Focus();
    return focus && focus->RingShown() ? focus->Focused() : nullptr;
  }
  // Tab, or Shift+Tab when what `wanted` picks lies before the ring, until
  // the ring is on it, as a pupil who sees both does; fails when it never
  // gets there.
  void TabTo(const std::function<bool(const Corvel::SceneObject&)>& wanted, const std::string& what) {
    for (int i = 0; i < kMostTabs; ++i) {
      if (Ringed() && wanted(*Ringed())) return;
      LiesBefore(wanted) ? BackTab() : Tab();
    }
    ADD_FAILURE() << "the ring never reached " << what;
  }
  void TabToNamed(const std::string& name) {
    TabTo([&](const Corvel::SceneObject& o) { return o.Name() == name; }, name);
  }

private:
  static bool LiesBefore(const std::function<bool(const Corvel::SceneObject&)>& wanted) {
    Halvorn::HFocusNavigator* focus = Focus();
    if (!focus || !Ringed()) return false;
    const auto stops = focus->Stops();
    int at = -1;
    int target = -1;
    for (std::size_t i = 0; i < stops.size(); ++i) {
      if (stops[i].object == focus->Focused()) at = static_cast<int>(i);
      if (target < 0 && wanted(*stops[i].object)) target = static_cast<int>(i);
    }
    return at >= 0 && target >= 0 && target < at;
  }
  void Send(const std::string& key, bool down) { HandleKeys(_input, {{key, down}}); }

  Corvel::World& _world;
  Corvel::Desktop::ScreenMapping _mapping{640, 360, 1280, 720};
  Corvel::Desktop::SdlInput _input{_mapping};
};

} // namespace ZarvoTest
