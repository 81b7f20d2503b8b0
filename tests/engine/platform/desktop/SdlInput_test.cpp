// SDL's events as the engine's input sees them, without a window: the
// events are plain structs and the mapping from window points to screen
// pixels is given (a high-DPI window, two pixels per point).
#include "engine/platform/desktop/SdlInput.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/input/Input.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace Corvel::Desktop;

namespace {

// SDL events are built by hand, passed to SdlInput and checked through the static queries of
// Input. Send only hands an event over; Frame then takes a sample, and the checks come after it.
// Several events may be sent before one Frame, and they are then seen together. Presses, releases
// and touch phases belong to a single frame, so a test that follows a key or finger through its
// life needs a Frame for each stage.
class SdlInputTest : public ZarvoTest::WorldFixture {
protected:
  // 640 × 360 points drawn as 1280 × 720 pixels.
  ScreenMapping mapping{640, 360, 1280, 720};
  // The mapping has to be declared above this member, because members are initialised in order of
  // declaration and this one is built from it.
  SdlInput input{mapping};

  // Handle must claim the event. That holds even for input it then drops, such as an unknown key
  // or the mouse copy of a touch.
  void Send(SDL_Event event) { EXPECT_TRUE(input.Handle(event)); }
  void Frame() { Input::Sample(); }

  static SDL_Event Key(SDL_Keycode key, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    // SDL reports a held key as further key-down events, told from the first press only by this
    // flag.
    e.key.repeat = repeat ? 1 : 0;
    return e;
  }
  // The position is in window points from the top left. The last parameter is the mouse id, where
  // SDL_TOUCH_MOUSEID marks a press that SDL made from a touch.
  static SDL_Event Button(Uint8 button, bool down, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
  }
  // SDL gives finger positions as fractions of the window from 0 to 1, not in points as for the
  // mouse.
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event Text(Uint32 type, const char* utf8) {
    SDL_Event e{};
    e.type = type;
    // Committed and composed text live in different members of the event union, so the type
    // decides which one is filled. Each copy stops one byte short to leave room for the
    // terminator.
    if (type == SDL_TEXTINPUT) std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
    else std::strncpy(e.edit.text, utf8, sizeof(e.edit.text) - 1);
    return e;
  }
};

TEST_F(SdlInputTest, TheMouseIsScaledToPixelsAndFlippedToABottomLeftOrigin) {
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 100;
  move.motion.y = 10;
  Send(move);
  Frame();
  // Two pixels per point give x = 100 × 2 = 200. The y axis is flipped from the top, so y = 720 -
  // 10 × 2 = 700.
  EXPECT_EQ(Input::MousePosition(), (Vector2{200, 700}));

  Send(Button(SDL_BUTTON_RIGHT, true, 320, 180));
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Right));
  EXPECT_EQ(Input::MousePosition(), (Vector2{640, 360})) << "a press also places the pointer";
  // The release and the new press fall into the same frame, and neither may hide the other.
  Send(Button(SDL_BUTTON_RIGHT, false, 320, 180));
  Send(Button(SDL_BUTTON_MIDDLE, true, 320, 180));
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Right));
  EXPECT_TRUE(Input::GetMouseButton(MouseButton::Middle));
}

TEST_F(SdlInputTest, TheWheelScrollsAndAFlippedWheelScrollsBack) {
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = 2;
  Send(wheel);
  // A flipped wheel reports its amount with the opposite sign, so 0.5 counts as -0.5. Amounts
  // within a frame add up: 2 - 0.5 = 1.5.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  wheel.wheel.preciseY = 0.5f;
  Send(wheel);
  Frame();
  EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0, 1.5f}));
}

TEST_F(SdlInputTest, MouseCopiesOfTouchesAreDropped) {
  Send(Button(SDL_BUTTON_LEFT, true, 50, 50, SDL_TOUCH_MOUSEID));
  Frame();
  EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left)) << "the finger is a touch, not a click as well";
}

TEST_F(SdlInputTest, TwoFingersAreTwoTouchesAtOnceWithTheLowestFreeIds) {
  // The SDL ids are arbitrary and large, so the engine hands out its own in order of arrival: 9001
  // becomes 0 and 42 becomes 1.
  Send(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f));
  Send(Finger(SDL_FINGERDOWN, 42, 0.75f, 0.5f));
  Frame();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  // x = 0.25 × 1280 = 320 and y = 720 - 0.25 × 720 = 540. Fractions scale straight to pixels.
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{320, 540}));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).position, (Vector2{960, 360}));

  Send(Finger(SDL_FINGERMOTION, 42, 0.8f, 0.5f));
  Send(Finger(SDL_FINGERUP, 9001, 0.25f, 0.25f));
  Frame();
  // A lifted finger is still listed for this one frame, so that its end can be seen. The next
  // Frame drops it.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);

  // A new finger takes the id the lifted one left free.
  Send(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
  Frame();
  ASSERT_EQ(Input::TouchCount(), 2);
  // The index is not the id. The older finger keeps id 1 at index 0, while the new one comes
  // second in the list with id 0.
  EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
}

TEST_F(SdlInputTest, KeysGoByNameAndRepeatsAreNotNewPresses) {
  struct Case {
    SDL_Keycode sdl;
    KeyCode key;
  };
  const Case cases[] = {{SDLK_a, KeyCode::A},           {SDLK_z, KeyCode::Z},       {SDLK_7, KeyCode::Alpha7},
                        {SDLK_F11, KeyCode::F11},       {SDLK_KP_3, KeyCode::Keypad3}, {SDLK_RETURN, KeyCode::Return},
                        {SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_LSHIFT, KeyCode::LeftShift}};
  // Each key is pressed, repeated and released in frames of its own, so it is up again before the
  // next case starts.
  for (const Case& c : cases) {
    SCOPED_TRACE(KeyName(c.key));
    Send(Key(c.sdl, true));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(c.key));
    Send(Key(c.sdl, true, true));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(c.key)) << "a held key's repeat";
    EXPECT_TRUE(Input::GetKey(c.key));
    Send(Key(c.sdl, false));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(c.key));
  }
  Send(Key(SDLK_PRINTSCREEN, true));
  Frame();
  EXPECT_FALSE(Input::AnyKey()) << "keys the engine does not know are dropped";
}

TEST_F(SdlInputTest, KoreanIsComposedThenCommitted) {
  Send(Text(SDL_TEXTEDITING, "ㄱ"));
  Frame();
  EXPECT_EQ(Input::CompositionString(), "ㄱ");
  // An editing event carries the whole composition so far, so it replaces the earlier string and
  // is not appended to it.
  Send(Text(SDL_TEXTEDITING, "가"));
  Frame();
  EXPECT_EQ(Input::CompositionString(), "가");
  EXPECT_EQ(Input::InputString(), "");
  // The commit alone must clear the composition, as no empty editing event is sent before it.
  Send(Text(SDL_TEXTINPUT, "각"));
  Frame();
  EXPECT_EQ(Input::InputString(), "각");
  EXPECT_EQ(Input::CompositionString(), "") << "nothing is being composed once committed";
}

TEST_F(SdlInputTest, LosingFocusLetsGoOfKeysButtonsAndFingers) {
  Send(Key(SDLK_SPACE, true));
  Send(Button(SDL_BUTTON_LEFT, true, 10, 10));
  Send(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
  // The presses are sampled first, so the releases that follow belong to keys, buttons and fingers
  // known to be down.
  Frame();
  input.ReleaseAll();
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
  ASSERT_EQ(Input::TouchCount(), 1);
  // The finger is Canceled and not Ended, which lets game code tell a lost touch from one the
  // player lifted.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(SdlInputTest, OtherEventsAreNotInput) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Handle is called directly because Send expects true. False tells the caller that the event is
  // not input.
  EXPECT_FALSE(input.Handle(quit));
}

} // namespace
