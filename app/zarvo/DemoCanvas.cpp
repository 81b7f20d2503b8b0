/*
 * Builds the demo's on-screen controls and answers them. DemoCanvas::Build makes the event system
 * and the canvas, puts a DemoControls component on the canvas object and passes it by reference to
 * the panel builders, which store in it the widgets they make. The button and the dropdown call
 * back into that same component, so it has to exist before the panels do. From then on a press or
 * a colour choice goes through OnButtonClick or OnColourChosen to the dinosaur, which both look up
 * anew through its Ref.
 */
#include "app/zarvo/DemoCanvas.h"

#include <array>

#include "app/zarvo/DemoDinosaur.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Translations.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectBuild.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace Corvel;

namespace ZarvoDemo {

namespace {

struct DinoColour {
  const char* name;
  Color skin;
};

// The order matters: a colour's place here is its option number in the dropdown and the index
// OnColourChosen receives, so index 2 is the pink entry.
const std::array<DinoColour, 4> kDinoColours{{
    {"초록 공룡", {0.365f, 0.733f, 0.388f, 1}},
    {"파란 공룡", {0.337f, 0.6f, 0.93f, 1}},
    {"분홍 공룡", {0.96f, 0.5f, 0.7f, 1}},
    {"보라 공룡", {0.6f, 0.45f, 0.85f, 1}},
}};

Text* Label(RectTransform* rect, const std::string& text, int size, Color color, TextAnchor alignment,
            FontStyle style = FontStyle::Normal) {
  auto* label = rect->Owner()->AddComponent<Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetAlignment(alignment);
  label->SetFontStyle(style);
  // Labels lie over buttons and fields. Left open to raycasts, the text could take a press meant
  // for the graphic behind it.
  label->SetRaycastTarget(false);
  return label;
}

Image* Panel(RectTransform* rect, Color color) {
  auto* image = rect->Owner()->AddComponent<Image>();
  image->SetColor(color);
  return image;
}

SceneObject* BuildCanvasRoot() {
  RectTransform* rect = RectTransform::Create("Demo Canvas");
  rect->Owner()->AddComponent<Canvas>();
  rect->Owner()->AddComponent<CanvasScaler>();
  rect->Owner()->AddComponent<GraphicRaycaster>();
  return rect->Owner();
}

void BuildButton(DemoControls& controls, SceneObject* panel) {
  RectTransform* rect = TopLeft("Count Button", panel, 36, 250, 388, 96);
  Image* image = Panel(rect, DemoCanvas::kButtonColor);
  auto* shadow = rect->Owner()->AddComponent<Shadow>();
  shadow->SetEffectColor({0.55f, 0.3f, 0.05f, 0.45f});
  shadow->SetEffectDistance({0, -6});
  auto* button = rect->Owner()->AddComponent<Button>();
  button->SetTargetGraphic(image);
  button->onClick.AddListener({&controls, &DemoControls::OnButtonClick});
  controls.button = button;
  controls.buttonImage = image;
  // Starts from ButtonText(0) to agree with _clicks, which starts at 0; OnButtonClick rewrites it
  // through the same function.
  controls.buttonLabel = Label(Fill("Label", rect->Owner()), DemoControls::ButtonText(0), 38, Color::White(),
                               TextAnchor::MiddleCenter, FontStyle::Bold);
}

void BuildNameField(DemoControls& controls, SceneObject* panel) {
  // FromHex is dereferenced with no check, here and below, so these literals must stay well-formed
  // colours.
  Label(TopLeft("Name Caption", panel, 36, 380, 388, 44), "이름", 30, *Color::FromHex("#37474F"), TextAnchor::MiddleLeft);
  RectTransform* rect = TopLeft("Name Field", panel, 36, 430, 388, 76);
  Image* background = Panel(rect, Color::White());
  auto* outline = rect->Owner()->AddComponent<Outline>();
  outline->SetEffectColor(*Color::FromHex("#90A4AE"));
  outline->SetEffectDistance({2, -2});
  Text* text = Label(Fill("Text", rect->Owner(), 16), "", 32, *Color::FromHex("#263238"), TextAnchor::MiddleLeft);
  // The hint has the typed text's inset, size and alignment, so the first letter typed appears
  // where the hint stood.
  Text* placeholder =
      Label(Fill("Placeholder", rect->Owner(), 16), "이름을 적어 보세요", 32, *Color::FromHex("#9EA7AD"), TextAnchor::MiddleLeft);
  auto* field = rect->Owner()->AddComponent<InputField>();
  field->SetTargetGraphic(background);
  field->SetTextComponent(text);
  field->SetPlaceholder(placeholder);
  field->SetCharacterLimit(20);
  controls.nameField = field;
}

void BuildDropdown(DemoControls& controls, SceneObject* panel) {
  Label(TopLeft("Colour Caption", panel, 36, 540, 388, 44), "공룡 색깔", 30, *Color::FromHex("#37474F"), TextAnchor::MiddleLeft);
  RectTransform* rect = TopLeft("Colour Dropdown", panel, 36, 590, 388, 76);
  Image* background = Panel(rect, *Color::FromHex("#E8F5E9"));
  auto* outline = rect->Owner()->AddComponent<Outline>();
  outline->SetEffectColor(*Color::FromHex("#81C784"));
  outline->SetEffectDistance({2, -2});
  Text* caption = Label(Fill("Label", rect->Owner(), 16), "", 32, *Color::FromHex("#1B5E20"), TextAnchor::MiddleLeft);
  // Spans 328 to 378 of the 388 wide box, which leaves 10 at its right edge.
  Label(TopLeft("Arrow", rect->Owner(), 328, 0, 50, 76), "▼", 28, *Color::FromHex("#388E3C"), TextAnchor::MiddleCenter);
  auto* dropdown = rect->Owner()->AddComponent<Dropdown>();
  dropdown->SetTargetGraphic(background);
  dropdown->SetCaptionText(caption);
  std::vector<std::string> names;
  for (const DinoColour& colour : kDinoColours) names.emplace_back(colour.name);
  dropdown->SetOptionTexts(names);
  // Selects the first option before the listener is added, so building the panel recolours
  // nothing: the dinosaur keeps its own colours until the pupil chooses.
  dropdown->SetValueWithoutNotify(0);
  dropdown->onValueChanged.AddListener({&controls, &DemoControls::OnColourChosen});
  controls.colourChoice = dropdown;
}

// Positions are fixed numbers, not a layout group, so a row that grows means moving those under
// it. Across, 36 + 388 + 36 fills the 460 width. Down, the button ends at 250 + 96 = 346, the name
// field at 506 and the dropdown at 666, inside the height of 720.
void BuildLeftPanel(DemoControls& controls, SceneObject* canvas) {
  RectTransform* panel = TopLeft("Controls", canvas, 40, 40, 460, 720);
  Panel(panel, {1, 1, 1, 0.9f});
  auto* shadow = panel->Owner()->AddComponent<Shadow>();
  shadow->SetEffectColor({0.1f, 0.2f, 0.3f, 0.25f});
  shadow->SetEffectDistance({8, -8});
  Label(TopLeft("Title", panel->Owner(), 36, 30, 388, 70), "Zarvo 데모", 52, *Color::FromHex("#2E7D32"), TextAnchor::MiddleLeft,
        FontStyle::Bold);
  controls.greeting = Label(TopLeft("Greeting", panel->Owner(), 36, 110, 388, 110), DemoControls::kGreeting, 34,
                            DemoCanvas::kGreetingColor, TextAnchor::UpperLeft);
  BuildButton(controls, panel->Owner());
  BuildNameField(controls, panel->Owner());
  BuildDropdown(controls, panel->Owner());
}

// A viewport that clips, and content stacked by a vertical layout group.
void BuildList(DemoControls& controls, SceneObject* canvas) {
  RectTransform* panel = RectTransform::Create("List", canvas);
  // Anchors and pivot share the top right corner, so the panel stays 40 from the right and top
  // edges whatever the canvas width. With its height of 1000 it leaves 40 below on the 1080 high
  // reference canvas.
  panel->SetAnchors({1, 1}, {1, 1});
  panel->SetPivot({1, 1});
  panel->SetSizeDelta({360, 1000});
  panel->SetAnchoredPosition({-40, -40});
  Panel(panel, {1, 1, 1, 0.9f});
  panel->Owner()->AddComponent<CanvasGroup>()->SetAlpha(0.95f);
  Label(TopLeft("Heading", panel->Owner(), 26, 20, 308, 60), "목록 (50개)", 36, *Color::FromHex("#37474F"), TextAnchor::MiddleLeft,
        FontStyle::Bold);
  // Leaves 20 on either side of the 360 wide panel and 20 below, as 90 + 890 = 980 of 1000.
  RectTransform* viewport = TopLeft("Viewport", panel->Owner(), 20, 90, 320, 890);
  Panel(viewport, *Color::FromHex("#F1F8E9"));
  viewport->Owner()->AddComponent<RectMask>();
  RectTransform* content = TopLeft("Content", viewport->Owner(), 0, 0, 320, 0);
  auto* layout = content->Owner()->AddComponent<VerticalLayoutGroup>();
  layout->SetPadding({12, 12, 12, 12});
  layout->SetSpacing(8);
  // With height control and expansion off, the rows keep the 56 they are given below; the
  // content's height is worked out from that number.
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandHeight(false);
  const float rowHeight = 56;
  for (int i = 1; i <= DemoControls::kLabelCount; ++i) {
    RectTransform* row = RectTransform::Create("Row " + std::to_string(i), content->Owner());
    row->SetSizeDelta({296, rowHeight});
    Panel(row, i % 2 ? *Color::FromHex("#DCEDC8") : *Color::FromHex("#C5E1A5"));
    Label(Fill("Label", row->Owner(), 10), Corvel::TrFormat("항목 {0}", i), 30, *Color::FromHex("#33691E"), TextAnchor::MiddleLeft);
  }
  // The height is set by hand, from 0, because the scroll range depends on it: 24 for the top and
  // bottom padding, 50 rows of 56 + 8, less the gap after the last row, makes 24 + 3200 - 8 =
  // 3216. Against the viewport's 890 that leaves 2326 to scroll. A change to the padding or
  // spacing above has to be made here too.
  content->SetSizeDelta({320, 24 + DemoControls::kLabelCount * (rowHeight + 8) - 8});
  auto* scroll = viewport->Owner()->AddComponent<ScrollView>();
  scroll->SetContent(content);
  scroll->SetViewport(viewport);
  // The content is as wide as the viewport, 320, so there is nothing to scroll to sideways.
  scroll->SetHorizontal(false);
  controls.list = scroll;
}

} // namespace

std::string DemoControls::ButtonText(int clicks) { return Corvel::TrFormat("눌러 보세요: {0}번", clicks); }

// Counts the press first, whether or not the label or the dinosaur is there. Hop ignores a press
// during a jump, so three quick presses add 3 to the count but may give a single jump.
void DemoControls::OnButtonClick() {
  ++_clicks;
  if (Text* label = buttonLabel.Get()) label->SetText(ButtonText(_clicks));
  if (SceneObject* dino = dinosaur.Get()) {
    if (auto* hopper = dino->GetComponent<DemoDinosaur>()) hopper->Hop();
  }
}

// The skin parts take the chosen colour; eyes, belly and spikes keep theirs.
void DemoControls::OnColourChosen(int index) {
  SceneObject* dino = dinosaur.Get();
  // Four colours make 0 to 3 valid; an index of -1 or 4 leaves the dinosaur as it is.
  if (!dino || index < 0 || index >= static_cast<int>(kDinoColours.size())) return;
  for (MeshRenderer* renderer : dino->GetComponentsInChildren<MeshRenderer>()) {
    // rfind from position 0 is a prefix test, so "Spike1" and "Spike2" are both skipped, while the
    // other three names must match exactly.
    if (renderer->Name() == "Belly" || renderer->Name() == "LeftEye" || renderer->Name() == "RightEye" ||
        renderer->Name().rfind("Spike", 0) == 0) {
      continue;
    }
    renderer->SetColor(kDinoColours[static_cast<std::size_t>(index)].skin);
  }
}

DemoControls* DemoCanvas::Build(SceneObject* dinosaur) {
  SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
  SceneObject* canvas = BuildCanvasRoot();
  auto* controls = canvas->AddComponent<DemoControls>();
  controls->dinosaur = dinosaur;
  BuildLeftPanel(*controls, canvas);
  BuildList(*controls, canvas);
  return controls;
}

} // namespace ZarvoDemo
