#pragma once
// The demo's canvas over the board: on the left a panel with a greeting in
// Korean, a button that counts its presses, a name field and a dropdown that
// recolours the dinosaur; on the right a scroll view of 50 labels. Laid out
// on the 1920 × 1080 reference canvas, so it scales with the window.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace ZarvoDemo {

class DemoControls : public Corvel::Behaviour {
public:
  static constexpr const char* kGreeting = "안녕하세요! 공룡과 함께 코딩해요";
  static constexpr int kLabelCount = 50;

  Corvel::Ref<Corvel::Button> button;
  Corvel::Ref<Corvel::Image> buttonImage;
  Corvel::Ref<Corvel::Text> buttonLabel;
  Corvel::Ref<Corvel::Text> greeting;
  Corvel::Ref<Corvel::InputField> nameField;
  Corvel::Ref<Corvel::Dropdown> colourChoice;
  Corvel::Ref<Corvel::ScrollView> list;
  Corvel::Ref<Corvel::SceneObject> dinosaur;

  int Clicks() const { return _clicks; }
  static std::string ButtonText(int clicks);

  void OnButtonClick();
  void OnColourChosen(int index);

private:
  int _clicks = 0;
};

class DemoCanvas {
public:
  static constexpr Corvel::Color kButtonColor{1.0f, 0.624f, 0.263f, 1.0f};
  static constexpr Corvel::Color kGreetingColor{0.16f, 0.22f, 0.36f, 1.0f};

  // The canvas, its event system, and the controls behaviour that wires them.
  static DemoControls* Build(Corvel::SceneObject* dinosaur);
};

} // namespace ZarvoDemo
