// Input field editing as a pupil types: focus by click, typed text (Korean
// syllables one code point each), keys, masking, read-only, content types.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

constexpr Vector2 kCentre{960, 540};

class InputFieldTest : public UiFixture {
protected:
  // The Image on the field's own object is what the pointer hits, so InputField has to sit beside
  // it. The text and the placeholder are child objects handed to the field afterwards.
  InputFieldTest() {
    system = MakeEventSystem();
    Canvas* canvas = MakeCanvas();
    Image* background = MakeImage("InputField", canvas->Owner(), {0, 0}, {300, 40});
    RectTransform* textRect = RectTransform::Create("Text", Owner(background));
    textRect->SetAnchors({0, 0}, {1, 1});
    // With the anchors stretched to the parent's corners, the size delta is added to the parent's
    // size: 300 - 20 gives a text width of 280, at full height.
    textRect->SetSizeDelta({-20, 0});
    RectTransform* hintRect = RectTransform::Create("Placeholder", Owner(background));
    label = textRect->Owner()->AddComponent<Text>();
    label->SetAlignment(TextAnchor::MiddleLeft);
    placeholder = hintRect->Owner()->AddComponent<Text>();
    placeholder->SetText("숫자");
    field = Owner(background)->AddComponent<InputField>();
    field->SetTextComponent(label);
    field->SetPlaceholder(placeholder);
    // Both listeners capture this fixture and append, so the lists show how often each event fired
    // and with what text.
    field->onValueChanged.AddListener([this](const std::string& text) { changes.push_back(text); });
    field->onEndEdit.AddListener([this](const std::string& text) { ends.push_back(text); });
  }

  // The field ends its edit when the world tears it down; the lists it
  // reports to must still be there.
  ~InputFieldTest() override { world.reset(); }

  void Focus() { Click(kCentre); }
  // The whole string goes in as one text event handled in one frame, so it makes at most one entry
  // in changes, however many characters it has.
  void Type(const std::string& text) {
    Input::QueueText(text);
    Step();
  }
  // Pressed for one frame, released with the next.
  void Key(KeyCode key) {
    Input::QueueKey(key, true);
    Step();
    Input::QueueKey(key, false);
  }
  // Queue order matters. Shift goes down before the key and comes up after it, and Key steps once
  // in between, so Shift is held in the frame that handles the key press.
  void ShiftKey(KeyCode key) {
    Input::QueueKey(KeyCode::LeftShift, true);
    Key(key);
    Input::QueueKey(KeyCode::LeftShift, false);
  }

  EventSystem* system = nullptr;
  InputField* field = nullptr;
  Text* label = nullptr;
  Text* placeholder = nullptr;
  std::vector<std::string> changes;
  std::vector<std::string> ends;
};

} // namespace

TEST_F(InputFieldTest, AClickFocusesAndTypingKoreanEditsBySyllable) {
  Focus();
  EXPECT_TRUE(field->IsFocused());
  EXPECT_EQ(system->CurrentSelectedObject(), field->Owner());
  Type("안녕하세요");
  EXPECT_EQ(field->GetText(), "안녕하세요");
  // Positions count code points: these five syllables take 15 bytes in UTF-8, yet the caret stands
  // at 5.
  EXPECT_EQ(field->CaretPosition(), 5u);
  Key(KeyCode::Backspace);
  EXPECT_EQ(field->GetText(), "안녕하세");
  EXPECT_EQ(field->CaretPosition(), 4u);
  // One entry for the typed string and one for the Backspace, not one per syllable.
  EXPECT_EQ(changes, (std::vector<std::string>{"안녕하세요", "안녕하세"}));
  EXPECT_EQ(label->GetText(), "안녕하세");
}

TEST_F(InputFieldTest, CaretMovesAndSelectsOneCodePointAtATime) {
  field->SetTextWithoutNotify("가나다");
  Focus();  // focus selects everything
  EXPECT_EQ(field->SelectionAnchorPosition(), 0u);
  EXPECT_EQ(field->CaretPosition(), 3u);
  Key(KeyCode::LeftArrow);  // collapses the selection to its start
  EXPECT_EQ(field->CaretPosition(), 0u);
  // Moves the caret from 0 to 1, so the X lands between the first two syllables.
  Key(KeyCode::RightArrow);
  Type("X");
  EXPECT_EQ(field->GetText(), "가X나다");
  Key(KeyCode::End);
  EXPECT_EQ(field->CaretPosition(), 4u);
  Key(KeyCode::Home);
  Key(KeyCode::Delete);
  EXPECT_EQ(field->GetText(), "X나다");
  // The caret is at 0 after Home and Delete. Two shifted steps leave the anchor there and take the
  // caret to 2, so the Y replaces both selected characters and the caret ends at 1.
  ShiftKey(KeyCode::RightArrow);
  ShiftKey(KeyCode::RightArrow);
  Type("Y");
  EXPECT_EQ(field->GetText(), "Y다");
  EXPECT_EQ(field->CaretPosition(), 1u);
}

TEST_F(InputFieldTest, TypingReplacesTheSelectionMadeOnFocus) {
  field->SetTextWithoutNotify("12");
  Focus();
  Type("7");
  EXPECT_EQ(field->GetText(), "7");
}

// Only the displayed text is masked, and the stored text stays readable through GetText. The four
// characters take 8 bytes, but the mask has four asterisks.
TEST_F(InputFieldTest, PasswordsShowOneAsteriskPerCharacter) {
  field->SetContentType(InputContentType::Password);
  Focus();
  Type("ab비번");
  EXPECT_EQ(field->GetText(), "ab비번");
  EXPECT_EQ(field->DisplayText(), "****");
  EXPECT_EQ(label->GetText(), "****");
}

TEST_F(InputFieldTest, ReadOnlyTakesFocusAndMovesTheCaretButKeepsItsText) {
  field->SetTextWithoutNotify("고정");
  field->SetReadOnly(true);
  // Without the selection, focus leaves the caret at the end, position 2, and one LeftArrow brings
  // it to 1. Had everything been selected, the same key would have collapsed the selection to 0.
  field->SetOnFocusSelectAll(false);
  Focus();
  EXPECT_TRUE(field->IsFocused());
  Type("x");
  Key(KeyCode::Backspace);
  Key(KeyCode::LeftArrow);
  EXPECT_EQ(field->GetText(), "고정");
  EXPECT_EQ(field->CaretPosition(), 1u);
  EXPECT_TRUE(changes.empty());
}

TEST_F(InputFieldTest, ReturnEndsEditingAndEscapeRestoresTheText) {
  Focus();
  Type("12");
  Key(KeyCode::Return);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"12"}));
  // Focusing again selects the "12", so typing replaces it and the field holds "345" when Escape
  // arrives.
  Focus();
  Type("345");
  Key(KeyCode::Escape);
  EXPECT_EQ(field->GetText(), "12");
  // Escape goes back to the text the field had when it gained focus, and still reports the end of
  // the edit. The restore also fires onValueChanged, as the last entry in changes shows.
  EXPECT_EQ(ends, (std::vector<std::string>{"12", "12"}));
  EXPECT_EQ(changes.back(), "12");
}

TEST_F(InputFieldTest, ClickingElsewhereEndsEditing) {
  Focus();
  Type("9");
  // Hits nothing, so the event system clears the selection, and losing it ends the edit just as
  // Return does.
  Click({5, 5});
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"9"}));
  EXPECT_EQ(system->CurrentSelectedObject(), nullptr);
}

// Characters that do not fit are dropped one at a time and the rest close up: "-12a3.5-" loses the
// a, the dot and the second minus and becomes "-1235". A decimal keeps its first dot only, so
// "-1.2.5x" becomes "-1.25".
TEST_F(InputFieldTest, ContentTypesKeepOnlyWhatFits) {
  struct Case {
    InputContentType type;
    const char* typed;
    const char* kept;
  } cases[] = {
      {InputContentType::IntegerNumber, "-12a3.5-", "-1235"},
      {InputContentType::DecimalNumber, "-1.2.5x", "-1.25"},
      {InputContentType::Alphanumeric, "ab 1_가c", "ab1c"},
      {InputContentType::Pin, "12-34", "1234"},
      {InputContentType::Standard, "앞으로 3칸", "앞으로 3칸"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    field->SetContentType(c.type);
    field->SetTextWithoutNotify("");
    Focus();
    Type(c.typed);
    EXPECT_EQ(field->GetText(), c.kept);
    // Text set from code passes through the same filter as typed text.
    field->SetText(c.typed);
    EXPECT_EQ(field->GetText(), c.kept);
    // Ends the edit, so the next case begins with a fresh focus under its own content type.
    Key(KeyCode::Return);
  }
}

TEST_F(InputFieldTest, TheCharacterLimitCountsCodePoints) {
  field->SetCharacterLimit(3);
  Focus();
  // All five syllables arrive in one event. The first three are kept and the rest cut, rather than
  // the whole input being refused.
  Type("가나다라마");
  EXPECT_EQ(field->GetText(), "가나다");
}

// Text still being composed belongs to the display only: the label shows it and moves its caret
// past it, 1 + 1 = 2, while the stored text and the listeners see nothing.
TEST_F(InputFieldTest, CompositionShowsAtTheCaretUntilCommitted) {
  field->SetTextWithoutNotify("가");
  field->SetOnFocusSelectAll(false);
  Focus();
  Input::QueueComposition("하");
  Step();
  EXPECT_EQ(field->GetText(), "가");
  EXPECT_EQ(label->GetText(), "가하");
  EXPECT_EQ(label->Caret().position, 2u);
  EXPECT_TRUE(changes.empty());
  Input::QueueComposition("");
  // The Step inside Type also handles the composition event queued just above, so both reach the
  // field in the same frame.
  Type("한");
  EXPECT_EQ(field->GetText(), "가한");
  EXPECT_EQ(changes, (std::vector<std::string>{"가한"}));
}

TEST_F(InputFieldTest, TheTextComponentCarriesTheCaretForTheRenderer) {
  EXPECT_FALSE(label->Caret().active);
  Focus();
  Type("앞");
  EXPECT_TRUE(label->Caret().active);
  EXPECT_TRUE(label->Caret().visible);
  EXPECT_EQ(label->Caret().position, 1u);
  // Half the period is about 0.59 s and the whole about 1.18 s, so the 40 frames have to last
  // between the two to find the caret in its dark half.
  Step(40);  // past half a blink period of 1 / 0.85 s
  EXPECT_FALSE(label->Caret().visible);
}

TEST_F(InputFieldTest, ThePlaceholderShowsOnlyWhileEmpty) {
  EXPECT_TRUE(placeholder->Enabled());
  // SetText notifies listeners, unlike SetTextWithoutNotify, and hides the placeholder even though
  // the field has no focus. The component is disabled, while its object stays active.
  field->SetText("5");
  EXPECT_FALSE(placeholder->Enabled());
  EXPECT_EQ(changes, (std::vector<std::string>{"5"}));
}

TEST_F(InputFieldTest, ANonInteractableFieldTakesNoFocus) {
  field->SetInteractable(false);
  Focus();
  EXPECT_FALSE(field->IsFocused());
}
