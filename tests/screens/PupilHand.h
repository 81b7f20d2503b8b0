#pragma once
// A pupil's hand on the game's real screens, for any fixture with a world:
// the mouse and the keyboard through Input, one 1/60 s frame per change as
// the desktop feeds them, the lobby's buttons and the main game's (the
// story, the palette, the canvas, Play, the popups), and the few readings a
// journey checks (which lobby popup shows, the level popup's stars). The
// lobby and main-game fixtures and the journeys from zarvo's start share it.
// Needs the lobby and main-game windows' libraries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/editor/Pyx_UI_BlocksSelectionViewer.h"
#include "blocks/editor/Pyx_UI_SelectionButton.h"
#include "blocks/editor/Pyx_UI_SelectionPanel.h"
#include "blocks/execution/Pyx_RunSettings.h"
#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/scene/ZvMainGameLayout.h"
#include "game/scene/ZvScene_MainGame.h"
#include "net/StarActiveManager.h"
#include "screens/lobby/ZvWindow_Lobby.h"
#include "screens/window/ZvWindow_MainGame.h"
#include "support/Pointer.h"
#include "support/StepUntil.h"

namespace ZarvoTest {

class PupilHand {
public:
  // Inside a block's header, clear of its items: where a pupil grabs it.
  static constexpr Corvel::Vector2 kGrip{8, -8};

  explicit PupilHand(Corvel::World& world) : _world(world) {}

  void Step(int frames = 1) { _world.StepFrames(frames); }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
  // Steps until no transfer is out and the answers' follow-ups ran too.
  void Settle() {
    do {
      ASSERT_GE(StepUntil(_world, [] { return Corvel::Http::Pending() == 0; }), 0);
      Step(3);
    } while (Corvel::Http::Pending() > 0);
  }

  // ----- the mouse and the keyboard
  void Press(Corvel::Vector2 at) { PressAt(_world, at); }
  void Release(Corvel::Vector2 at) { ReleaseAt(_world, at); }
  void ClickOn(const Corvel::SceneObject* object) { ZarvoTest::ClickOn(_world, object); }
  void Drag(Corvel::Vector2 from, Corvel::Vector2 to, int frames = 4) { DragAt(_world, from, to, frames); }
  // Into the field pressed: `text`, then Return ends the edit.
  void TypeInto(const Corvel::SceneObject* field, const std::string& text) {
    ClickOn(field);
    Corvel::Input::QueueText(text);
    Step();
    Corvel::Input::QueueKey(Corvel::KeyCode::Return, true);
    Step();
    Corvel::Input::QueueKey(Corvel::KeyCode::Return, false);
    Step();
  }

  // ----- the lobby
  static Halvorn::Zarvo::ZvWindow_Lobby* Lobby() { return Halvorn::Zarvo::ZvWindow_Lobby::Instance(); }
  static Corvel::SceneObject* FindInLobby(const std::string& path) {
    Corvel::Transform* found = Lobby() ? Lobby()->Owner()->GetTransform()->Find(path) : nullptr;
    return found ? found->Owner() : nullptr;
  }
  void ClickInLobby(const std::string& path) { ClickShown(FindInLobby(path), path); }
  // The one lobby popup showing, as its index, or -1 when none or more than
  // one shows.
  static int ShownPopup() {
    int shown = -1;
    const auto& popups = Lobby()->Popups();
    for (std::size_t i = 0; i < popups.size(); ++i) {
      if (!popups[i]->Root.Get()->ActiveSelf()) continue;
      if (shown != -1) return -1;
      shown = static_cast<int>(i);
    }
    return shown;
  }
  // The level popup's fifteen stars by picture, "*" earned and "." empty,
  // in rows of three.
  static std::string StarRows() {
    std::string rows;
    StarActiveManager* view = Lobby()->LevelPopup.Root.Get()->GetComponent<StarActiveManager>();
    for (std::size_t i = 0; i < view->LevelStars.size(); ++i) {
      const std::string& sprite = view->LevelStars[i].Get()->Sprite();
      rows += sprite.ends_with("StarOn") ? "*" : sprite.ends_with("StarOff") ? "." : "?";
      if (i % 3 == 2 && i + 1 < view->LevelStars.size()) rows += " ";
    }
    return rows;
  }

  // ----- the main game
  static Halvorn::Zarvo::ZvWindow_MainGame* Window() { return Halvorn::Zarvo::ZvWindow_MainGame::Instance(); }
  static Halvorn::Zarvo::ZvScene_MainGame* Game() { return Halvorn::Zarvo::ZvScene_MainGame::Instance(); }
  // A button of the main-game window by its path under the window.
  void PressInGame(const std::string& path) {
    Corvel::Transform* found = Window() ? Window()->Owner()->GetTransform()->Find(path) : nullptr;
    ClickShown(found ? found->Owner() : nullptr, path);
  }
  // Steps until the level has loaded, and a frame more.
  void WaitForLevel() {
    for (int i = 0; i < 20 && Game() && Game()->IsLoading(); ++i) Step();
    Step();
  }

  static const Halvorn::Zarvo::ZvMainGameLayout& Editor() { return *Halvorn::Zarvo::ZvMainGameLayout::Current(); }
  static Corvel::SceneObject* DefaultBlock() {
    for (const auto& child : Editor().editor.env->Owner()->Children()) {
      if (!child->IsDestroyRequested() && child->GetComponent<I_Pyx_Block>()) return child.get();
    }
    return nullptr;
  }
  // The blocks under the start block, each as its kind and its first input.
  static std::vector<std::string> ProgramUnderStart() {
    std::vector<std::string> blocks;
    Corvel::SceneObject* start = DefaultBlock();
    if (!start) return blocks;
    Corvel::SceneObject* body = start->GetChild(0)->GetChild(1);
    for (int i = 0; i < body->ChildCount(); ++i) {
      Corvel::SceneObject* block = body->GetChild(i);
      if (block->IsDestroyRequested() || !block->GetComponent<I_Pyx_Block>()) continue;
      const Corvel::InputField* field = block->GetComponentInChildren<Corvel::InputField>();
      blocks.push_back(block->Name() + (field ? " " + field->GetText() : ""));
    }
    return blocks;
  }
  static Corvel::Vector2 Corner(const Corvel::SceneObject* object) {
    Corvel::Vector3 p = object->GetTransform()->Position();
    return {p.x, p.y};
  }
  // The palette's entry `kind` on whichever page offers it; null when none.
  static Corvel::SceneObject* PaletteEntry(const std::string& kind) {
    for (const auto& page : Editor().editor.selectionViewer->SelectionPanelsList()) {
      for (const auto& child : page->Owner()->Children()) {
        if (!child->IsDestroyRequested() && child->Name() == kind) return child.get();
      }
    }
    return nullptr;
  }
  // The tab that shows `entry`'s page pressed, when that page is hidden.
  void OpenPageOf(const Corvel::SceneObject* entry) {
    if (entry->ActiveInHierarchy()) return;
    for (const auto& tab : Editor().editor.tabs) {
      auto* button = tab->Owner()->GetComponent<Pyx_UI_SelectionButton>();
      if (button && button->selectionPanel && button->selectionPanel->Owner() == entry->Parent()) ClickOn(tab->Owner());
    }
  }
  // The palette's block `kind` dragged into the default block.
  void DragIntoProgram(const std::string& kind) {
    Corvel::SceneObject* entry = PaletteEntry(kind);
    ASSERT_NE(entry, nullptr) << kind << " is not offered";
    OpenPageOf(entry);
    Corvel::SceneObject* body = DefaultBlock()->GetChild(0)->GetChild(1);
    Drag(Corner(entry) + kGrip, Corner(body) + Corvel::Vector2{25, -10} + kGrip);
  }
  void SetFirstInput(Corvel::SceneObject* block, const std::string& value) {
    Corvel::InputField* field = block->GetComponentInChildren<Corvel::InputField>();
    ASSERT_NE(field, nullptr);
    TypeInto(field->Owner(), value);
  }
  // The one block the first level needs, a move forward by `tiles`.
  void BuildForwardProgram(const std::string& tiles) {
    DragIntoProgram("MoveForward");
    Corvel::SceneObject* body = DefaultBlock()->GetChild(0)->GetChild(1);
    ASSERT_GT(body->ChildCount(), 0u);
    SetFirstInput(body->GetChild(body->ChildCount() - 1), tiles);
  }
  void PressPlay() { ClickOn(Editor().editor.playButton->Owner()); }
  // Steps until the scene has seen the run end, at most `seconds`.
  void RunToEnd(float seconds = 30) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && Game()->LastOutcome() == Halvorn::Zarvo::eLevelOutcome::Running;
         ++i) {
      Step();
    }
  }

  static std::string TextOf(const Corvel::Ref<Corvel::Text>& label) { return label ? label->GetText() : "<none>"; }
  static bool Shown(const Corvel::Ref<Corvel::SceneObject>& object) { return object && object->ActiveInHierarchy(); }
  static bool Shown(const Corvel::Ref<Corvel::Image>& image) { return image && image->Owner()->ActiveInHierarchy(); }

private:
  void ClickShown(const Corvel::SceneObject* object, const std::string& path) {
    ASSERT_NE(object, nullptr) << path;
    ASSERT_TRUE(object->ActiveInHierarchy()) << path << " is hidden";
    ClickOn(object);
  }

  Corvel::World& _world;
};

} // namespace ZarvoTest
