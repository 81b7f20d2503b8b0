#pragma once
// A behaviour that records each lifecycle call into a shared journal as
// "name.Hook", so tests can assert the exact order across objects.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace ZarvoTest {

using Journal = std::vector<std::string>;

class Probe : public Corvel::Behaviour {
public:
  Probe() = default;
  explicit Probe(std::shared_ptr<Journal> journal, std::string label = {})
      : journal(std::move(journal)), label(std::move(label)) {}

  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void Update() override {
    Record("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override {
    if (recordLateUpdate) Record("LateUpdate");
  }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }

  std::shared_ptr<Journal> journal;
  std::string label;
  bool recordLateUpdate = false;
  std::function<void(Probe&)> onUpdate;

private:
  void Record(const char* hook) {
    if (journal) journal->push_back((label.empty() ? Name() : label) + "." + hook);
  }
};

} // namespace ZarvoTest
