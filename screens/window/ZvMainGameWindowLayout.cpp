#include "screens/window/ZvMainGameWindowLayout.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/math/ColorContrast.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/schedule/HLogger.h"
#include "game/level/ZvLevelTexts.h"
#include "game/stage/view/ZvStageCover.h"
#include "screens/window/ZvWindow_MainGame.h"

namespace Halvorn::Zarvo {

namespace {

using Corvel::Color;
using Corvel::SceneObject;
using Corvel::Vector2;
using W = ZvWindow_MainGame;

constexpr const char* kPictures = "05. Gui/Pictures/";
constexpr float kStripWidth = 540;  // the board's strip on the right
const Color kInk{0.18f, 0.23f, 0.35f, 1};
const Color kDim{0.05f, 0.07f, 0.12f, 0.6f};
const Color kWarning{0.78f, 0.16f, 0.12f, 1};

const Vector2 kCentre{0.5f, 0.5f};
const Vector2 kTopRight{1, 1};
const Vector2 kBottom{0.5f, 0};

// A rectangle whose pivot sits on its anchor: `at` offsets it from that
// point of the parent (y up).
Corvel::RectTransform* Place(const std::string& name, SceneObject* parent, Vector2 anchor, Vector2 at, Vector2 size) {
  Corvel::RectTransform* rect = Corvel::RectTransform::Create(name, parent);
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(anchor);
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
  return rect;
}

Corvel::RectTransform* Stretch(const std::string& name, SceneObject* parent) {
  Corvel::RectTransform* rect = Corvel::RectTransform::Create(name, parent);
  rect->SetPlacement({0, 0}, {1, 1}, {0, 0}, {0, 0});
  return rect;
}

Corvel::Image* Picture(Corvel::RectTransform* rect, const std::string& picture, bool sliced) {
  auto* image = rect->Owner()->AddComponent<Corvel::Image>();
  image->SetSprite(std::string(kPictures) + picture);
  if (sliced) {
    image->SetType(Corvel::ImageType::Sliced);
    image->SetBorderValues({36, 36, 36, 36});
  }
  return image;
}

Corvel::Text* Label(SceneObject* parent, const std::string& name, const std::string& text, int size, Color color,
                    Vector2 at = {0, 0}, Vector2 box = {0, 0}) {
  Corvel::RectTransform* rect = box.x > 0 ? Place(name, parent, kCentre, at, box) : Stretch(name, parent);
  auto* label = rect->Owner()->AddComponent<Corvel::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetAlignment(Corvel::TextAnchor::MiddleCenter);
  label->SetFontStyle(Corvel::FontStyle::Bold);
  label->SetRaycastTarget(false);
  return label;
}

// A button on one of the coloured button pictures with a dark label (white
// does not stand out enough on their light faces); the click calls `handler`.
template <class F>
Corvel::Text* TextButton(SceneObject* parent, const std::string& name, const std::string& picture,
                         const std::string& text, Vector2 anchor, Vector2 at, Vector2 size, F handler) {
  Corvel::RectTransform* rect = Place(name, parent, anchor, at, size);
  Corvel::Image* background = Picture(rect, picture, true);
  auto* button = rect->Owner()->AddComponent<Corvel::Button>();
  button->SetTargetGraphic(background);
  button->onClick.AddListener(std::move(handler));
  return Label(rect->Owner(), "Label", text, 44, Corvel::kDarkInk);
}

// A square button with one of the shipped icons.
template <class F>
SceneObject* IconButton(SceneObject* parent, const std::string& name, const std::string& icon, Vector2 at, F handler) {
  Corvel::RectTransform* rect = Place(name, parent, kTopRight, at, {96, 96});
  Corvel::Image* background = Picture(rect, "Button_Blue", true);
  auto* button = rect->Owner()->AddComponent<Corvel::Button>();
  button->SetTargetGraphic(background);
  button->onClick.AddListener(std::move(handler));
  Corvel::Image* mark = Picture(Place("Icon", rect->Owner(), kCentre, {0, 0}, {56, 56}), icon, false);
  mark->SetRaycastTarget(false);
  return rect->Owner();
}

// A popup: the dimmed screen (which takes every press) and a light panel
// in its middle. Built switched off.
SceneObject* Popup(SceneObject* parent, const std::string& name, Vector2 size, SceneObject** panel) {
  Corvel::RectTransform* root = Stretch(name, parent);
  root->Owner()->AddComponent<Corvel::Image>()->SetColor(kDim);
  Corvel::RectTransform* box = Place("Panel", root->Owner(), kCentre, {0, 0}, size);
  Picture(box, "Panel", true);
  *panel = box->Owner();
  root->Owner()->SetActive(false);
  return root->Owner();
}

// A caption over a value, as the result popups list time, score and meat.
Corvel::Text* Figure(SceneObject* panel, const std::string& name, const std::string& caption, float x, float y) {
  Label(panel, name + "Caption", caption, 36, kInk, {x, y + 44}, {260, 56});
  return Label(panel, name, "0", 56, kInk, {x, y - 16}, {260, 72});
}

// Under the board, clear of it: the level's title, and its goal in a line
// that wraps once (a long one shrinks to fit).
void BuildLevelText(W& w, SceneObject* root) {
  Corvel::RectTransform* box = Place("LevelText", root, {1, 0}, {-16, 16}, {kStripWidth - 32, 150});
  Picture(box, "Panel_Dark", true)->SetRaycastTarget(false);
  SceneObject* o = box->Owner();
  w.LevelText.Title = Label(o, "Title", "", 36, Color::White(), {0, 42}, {kStripWidth - 72, 48});
  w.LevelText.Goal = Label(o, "Goal", "", 28, Color::White(), {0, -22}, {kStripWidth - 72, 80});
  w.LevelText.Goal->SetFontStyle(Corvel::FontStyle::Normal);
  // The longest goals (stage 6) shrink to three lines rather than lose one.
  w.LevelText.Goal->SetBestFitMinSize(20);
  // Under the board's strip: the stage keeps the board above it.
  o->AddComponent<ZvStageCover>();
}

void BuildInformation(W& w, SceneObject* root) {
  Corvel::RectTransform* bar = Place("Information", root, kTopRight, {-16, -16}, {kStripWidth - 32, 120});
  Picture(bar, "Panel_Dark", true)->SetRaycastTarget(false);
  SceneObject* o = bar->Owner();
  const Color white = Color::White();
  Label(o, "LevelCaption", "레벨", 28, white, {-190, 30}, {120, 40});
  w.Information.Level = Label(o, "Level", "1-1", 44, white, {-190, -18}, {120, 56});
  Label(o, "TimerCaption", "시간", 28, white, {-45, 30}, {170, 40});
  w.Information.Timer = Label(o, "Timer", "00 : 00", 44, white, {-45, -18}, {170, 56});
  Label(o, "ScoreCaption", "점수", 28, white, {90, 30}, {100, 40});
  w.Information.Score = Label(o, "Score", "0", 44, white, {90, -18}, {100, 56});
  Label(o, "BlockCaption", "블록", 28, white, {195, 30}, {100, 40});
  w.Information.CodingBlockCount = Label(o, "CodingBlockCount", "0", 44, white, {195, -18}, {100, 56});
  // The item counts exist for layouts that show them; this one does not.
  SceneObject* items = Place("ItemWindow", root, kTopRight, {0, 0}, {0, 0})->Owner();
  for (std::size_t i = 0; i < w.ItemWindow.ItemCounts.size(); ++i) {
    w.ItemWindow.ItemCounts[i] = Label(items, "ItemCount" + std::to_string(i), "", 28, white, {0, 0}, {1, 1});
  }
  items->SetActive(false);

  BuildLevelText(w, root);
  SceneObject* buttons[] = {
      IconButton(root, "PauseButton", "Icon_Pause", {-16, -152}, [&w] { w.OpenPausePopup(ZvMainGameWindowLayout::kPauseDelay); }),
      IconButton(root, "TutorialButton", "Icon_Eye", {-128, -152}, [&w] { w.OnClick_Tutorial(); }),
      IconButton(root, "LobbyButton", "Icon_Home", {-240, -152}, [&w] { w.OnClick_ToLobby(); })};
  // The line and its buttons stand over the board's strip: the stage keeps
  // the board below them.
  o->AddComponent<ZvStageCover>();
  for (SceneObject* button : buttons) button->AddComponent<ZvStageCover>();
}

// The title's place also holds the congratulation after the last level,
// switched off until then, with room for its second line above the stars.
void BuildResult(W& w, SceneObject* root) {
  SceneObject* panel = nullptr;
  w.Popup_Result.Root = Popup(root, "Popup_Result", {960, 800}, &panel);
  w.Popup_Finished.Title = Label(panel, "Title", "성공!", 80, kInk, {0, 290}, {800, 110})->Owner();
  SceneObject* finished = Place("Congratulation", panel, kCentre, {0, 290}, {900, 180})->Owner();
  Label(finished, "Title", "모든 레벨을 완료했어요!", 64, kInk, {0, 30}, {900, 90});
  Corvel::Text* line = Label(finished, "Line", "토비의 여행을 끝까지 도와줘서 고마워!", 38, kInk, {0, -45}, {900, 60});
  line->SetFontStyle(Corvel::FontStyle::Normal);
  finished->SetActive(false);
  w.Popup_Finished.Congratulation = finished;
  for (std::size_t k = 0; k < 3; ++k) {
    const float x = (static_cast<float>(k) - 1) * 200;
    const float y = k == 1 ? 110 : 80;  // the middle star stands higher
    Corvel::RectTransform* off = Place("StarOff" + std::to_string(k), panel, kCentre, {x, y}, {180, 180});
    w.Popup_Result.Star_off[k] = Picture(off, "StarOff", false);
    Corvel::RectTransform* on = Place("StarOn" + std::to_string(k), panel, kCentre, {x, y}, {180, 180});
    w.Popup_Result.Star_on[k] = Picture(on, "StarOn", false);
    off->Owner()->SetActive(false);
    on->Owner()->SetActive(false);
  }
  w.Popup_Result.RemainTime = Figure(panel, "RemainTime", "시간", -280, -100);
  w.Popup_Result.Score = Figure(panel, "Score", "점수", 0, -100);
  w.Popup_Result.GetItemCount = Figure(panel, "GetItemCount", "고기", 280, -100);
  Corvel::Text* close = TextButton(panel, "CloseButton", "Button_Orange", "로비로", kBottom, {-220, 50}, {380, 120},
                                   [&w] { w.OnClickLevelClear_Close(); });
  Corvel::Text* next = TextButton(panel, "NextButton", "Button_Green", "다음 레벨", kBottom, {220, 50}, {380, 120},
                                  [&w] { w.OnClickLevelClear_NextLevel(); });
  Corvel::Text* lobby = TextButton(panel, "LobbyButton", "Button_Green", "로비로 가기", kBottom, {0, 50}, {460, 120},
                                   [&w] { w.OnClickLevelClear_Close(); });
  w.Popup_Finished.CloseButton = close->Owner()->Parent();
  w.Popup_Finished.NextButton = next->Owner()->Parent();
  w.Popup_Finished.LobbyButton = lobby->Owner()->Parent();
  lobby->Owner()->Parent()->SetActive(false);
}

// The two ways to try again say under their names what becomes of the
// blocks, since only one of them keeps them.
void BuildRetry(W& w, SceneObject* root) {
  SceneObject* panel = nullptr;
  w.Popup_Retry.Root = Popup(root, "Popup_Retry", {1180, 720}, &panel);
  Label(panel, "Title", "다시 해 볼까?", 72, kInk, {0, 270}, {900, 100});
  w.Popup_Retry.Reason = Label(panel, "Reason", "", 40, kWarning, {0, 180}, {1080, 60});
  w.Popup_Retry.RemainTime = Figure(panel, "RemainTime", "시간", -300, 20);
  w.Popup_Retry.Score = Figure(panel, "Score", "점수", 0, 20);
  w.Popup_Retry.RemainItemCount = Figure(panel, "RemainItemCount", "남은 고기", 300, 20);
  TextButton(panel, "CloseButton", "Button_Orange", "로비로", kBottom, {-380, 50}, {340, 120},
             [&w] { w.OnClickRetry_Close(); });
  TextButton(panel, "RetryButton", "Button_Green", "처음부터 다시 하기", kBottom, {0, 50}, {340, 120},
             [&w] { w.OnClickRetry_Retry(); })->SetFontSize(34);
  TextButton(panel, "FixButton", "Button_Blue", "프로그램 고치기", kBottom, {380, 50}, {340, 120},
             [&w] { w.OnClickRetry_Fix(); })->SetFontSize(38);
  Label(panel, "RetryNote", "블록을 모두 지워요", 28, kInk, {0, -160}, {340, 44})->SetFontStyle(Corvel::FontStyle::Normal);
  Label(panel, "FixNote", "블록은 그대로 있어요", 28, kInk, {380, -160}, {340, 44})->SetFontStyle(Corvel::FontStyle::Normal);
  TextButton(panel, "HintButton", "Button_Orange", "힌트", kTopRight, {-40, -40}, {200, 100},
             [&w] { w.OnClickRetry_Hint(); })->SetFontSize(40);
}

// The hint's bar lies over the foot of the coding canvas, above the run
// bar: the canvas's blocks and the board stay in sight for its marks.
void BuildHint(W& w, SceneObject* root) {
  Corvel::RectTransform* bar = Place("Popup_Hint", root, kBottom, {-40, 130}, {900, 250});
  Picture(bar, "Panel_Dark", true);
  w.Popup_Hint.Root = bar->Owner();
  Label(bar->Owner(), "Title", "힌트", 36, Color{1.0f, 0.7f, 0.2f, 1}, {0, 90}, {840, 50});
  Corvel::Text* line = Label(bar->Owner(), "Line", "", 34, Color::White(), {0, 30}, {840, 80});
  line->SetFontStyle(Corvel::FontStyle::Normal);
  w.Popup_Hint.Line = line;
  TextButton(bar->Owner(), "BackButton", "Button_Orange", "돌아가기", kBottom, {-200, 20}, {340, 90},
             [&w] { w.OnClickHint_Back(); })->SetFontSize(36);
  TextButton(bar->Owner(), "FixButton", "Button_Blue", "프로그램 고치기", kBottom, {200, 20}, {340, 90},
             [&w] { w.OnClickRetry_Fix(); })->SetFontSize(36);
  bar->Owner()->SetActive(false);
}

void BuildPause(W& w, SceneObject* root) {
  SceneObject* panel = nullptr;
  w.Popup_Pause.Root = Popup(root, "Popup_Pause", {720, 480}, &panel);
  Label(panel, "Title", "잠깐 쉬는 중", 72, kInk, {0, 120}, {640, 110});
  TextButton(panel, "ContinueButton", "Button_Green", "계속하기", kBottom, {0, 70}, {420, 130},
             [&w] { w.OnClickPuase_Continue(); });
}

void BuildTutorial(W& w, SceneObject* root) {
  std::string error;
  std::optional<ZvLevelTexts> texts = ZvLevelTexts::LoadShipped(&error);
  std::vector<std::string> pages = texts ? texts->tutorial : std::vector<std::string>{};
  if (pages.size() < 2) {
    if (!texts) HLogger::WriteWarning("ZvWindow_MainGame: the tutorial's pages did not load ({0})", error);
    pages = {"왼쪽의 블록을 끌어다 ▶ 실행 블록 아래에 붙여 봐.", "다 만들었으면 ▶ 실행 버튼을 눌러!"};
  }
  SceneObject* steps[2] = {};
  for (int i = 0; i < 2; ++i) {
    SceneObject* panel = nullptr;
    steps[i] = Popup(root, "Tutorial_Step" + std::to_string(i + 1), {1100, 560}, &panel);
    Label(panel, "Title", i == 0 ? "블록 붙이기" : "실행하기", 64, kInk, {0, 190}, {900, 100});
    Corvel::Text* text = Label(panel, "Text", pages[static_cast<std::size_t>(i)], 44, kInk, {0, 10}, {960, 240});
    text->SetFontStyle(Corvel::FontStyle::Normal);
  }
  w.Popup_Tutorial.Tutorial_Step1 = steps[0];
  w.Popup_Tutorial.Tutorial_Step2 = steps[1];
  // One button over both pages, so it stays where the finger is.
  Corvel::RectTransform* rect = Place("Button_Next", root, kCentre, {0, -190}, {380, 120});
  Corvel::Image* background = Picture(rect, "Button_Green", true);
  auto* button = rect->Owner()->AddComponent<Corvel::Button>();
  button->SetTargetGraphic(background);
  button->onClick.AddListener([&w] { w.OnClick_Tutorial(); });
  w.Popup_Tutorial.Button_Text = Label(rect->Owner(), "Button_Text", ZvWindow_MainGame::kNextLabel, 44, Corvel::kDarkInk);
  w.Popup_Tutorial.Button_Next = rect->Owner();
  rect->Owner()->SetActive(false);
}

// The story speaks from a panel along the bottom, over a dimmed screen.
void BuildStory(W& w, SceneObject* root) {
  Corvel::RectTransform* story = Stretch("Popup_Story", root);
  story->Owner()->AddComponent<Corvel::Image>()->SetColor(kDim);
  Corvel::RectTransform* box = Place("Panel", story->Owner(), kBottom, {0, 60}, {1500, 380});
  Picture(box, "Panel", true);
  SceneObject* panel = box->Owner();
  w.Popup_Story.InGame_Text = Label(panel, "InGame_Text", "", 52, kInk, {0, 60}, {1380, 200});
  w.Popup_Story.InGame_Text->SetFontStyle(Corvel::FontStyle::Normal);
  Corvel::Text* prev = TextButton(panel, "Button_Prev", "Button_Blue", "이전", kBottom, {-480, 40}, {300, 110},
                                  [&w] { w.OnClick_Story_Prev(); });
  Corvel::Text* next = TextButton(panel, "Button_Next", "Button_Blue", "다음", kBottom, {0, 40}, {300, 110},
                                  [&w] { w.OnClick_Story_Next(); });
  Corvel::Text* skip = TextButton(panel, "Button_Skip", "Button_Orange", ZvWindow_MainGame::kSkipLabel, kBottom,
                                  {480, 40}, {300, 110}, [&w] { w.OnClick_SkipStory(); });
  w.Popup_Story.Button_Prev = prev->Owner()->GetTransform()->Parent()->Owner();
  w.Popup_Story.Button_Next = next->Owner()->GetTransform()->Parent()->Owner();
  w.Popup_Story.Button_Skip = skip->Owner()->GetTransform()->Parent()->Owner();
  w.Popup_Story.InGame_Skip = skip;
  w.Popup_Story.Story = story->Owner();
  story->Owner()->SetActive(false);
}

} // namespace

void ZvMainGameWindowLayout::Build(ZvWindow_MainGame& window) {
  SceneObject* root = window.Owner();
  if (!root->GetComponent<Corvel::RectTransform>()) {
    HLogger::WriteError("ZvWindow_MainGame: the window's object has no RectTransform; it stays without a layout.");
    return;
  }
  // A canvas of its own above the editor's, also where the window stands
  // under another canvas (the game's scenes stand under the window
  // manager's), so the popups cover the editor and take its presses.
  if (!root->GetComponent<Corvel::Canvas>()) {
    auto* canvas = root->AddComponent<Corvel::Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    canvas->SetOverrideSorting(true);
  }
  // Scaled as the editor's canvas is, so the information line stays on the
  // board's strip at every window shape.
  auto* scaler = root->GetComponent<Corvel::CanvasScaler>();
  if (!scaler) scaler = root->AddComponent<Corvel::CanvasScaler>();
  scaler->SetMatchMode(Corvel::ScreenMatchMode::Expand);
  if (!root->GetComponent<Corvel::GraphicRaycaster>()) root->AddComponent<Corvel::GraphicRaycaster>();
  BuildInformation(window, root);
  BuildStory(window, root);
  BuildTutorial(window, root);
  BuildRetry(window, root);
  BuildHint(window, root);
  BuildResult(window, root);
  BuildPause(window, root);
}

} // namespace Halvorn::Zarvo
