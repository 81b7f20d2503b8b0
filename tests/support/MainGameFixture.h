#pragma once
// The main-game scene from its template in a fresh world at the 1920 x 1080
// reference size, with a window that records what the scene asks of it,
// driven by pointer input one 1/60 s frame per change. Tests that include
// it link the game library.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/editor/Pyx_UI_BlocksSelectionViewer.h"
#include "blocks/editor/Pyx_UI_SelectionButton.h"
#include "blocks/editor/Pyx_UI_SelectionPanel.h"
#include "blocks/execution/Pyx_RunSettings.h"
#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "blocks/serializer/Pyx_DataFolder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/asset/HAssetManager.h"
#include "framework/sound/HSoundManager.h"
#include "game/ZvGameTypes.h"
#include "game/scene/I_ZvWindow_MainGame.h"
#include "game/scene/ZvMainGameLayout.h"
#include "game/scene/ZvScene_MainGame.h"
#include "session/ZvNetDataCenter.h"
#include "support/Pointer.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace ZarvoTest {

// Stands in for the main-game window: each request as one line.
class RecordingWindow : public Corvel::Behaviour, public Halvorn::Zarvo::I_ZvWindow_MainGame {
public:
  void RefreshWindow() override { calls.push_back("RefreshWindow"); }
  void OpenLevelClearPopup() override {
    calls.push_back("OpenLevelClearPopup");
    Halvorn::Zarvo::ZvNetDataCenter::GameState = Halvorn::Zarvo::eGameState::Result;
  }
  void OpenRetryPopup(float delay) override {
    calls.push_back("OpenRetryPopup " + std::to_string(static_cast<int>(delay)));
    Halvorn::Zarvo::ZvNetDataCenter::GameState = Halvorn::Zarvo::eGameState::Result;
  }
  void ShowStory(bool visible) override { calls.push_back(visible ? "ShowStory" : "HideStory"); }
  void SetStoryInfo() override { calls.push_back("SetStoryInfo"); }
  void SetStoryText(std::int32_t stage, std::int32_t now) override {
    calls.push_back("SetStoryText " + std::to_string(stage) + " " + std::to_string(now));
  }

  std::vector<std::string> calls;
};

class MainGameFixture : public WorldFixture {
protected:
  static constexpr const char* kSceneTemplate = "05. Gui/ZvScene_MainGame";
  // Inside a block's header, clear of its items: where a pupil grabs it.
  static constexpr Corvel::Vector2 kGrip{8, -8};

  MainGameFixture() {
    Corvel::Screen::Reset();
    Corvel::Input::Reset();
    Pyx_DataFolder::Set(data.Path());
    Corvel::RegisterEngineTypes();
    Halvorn::Zarvo::RegisterGameTypes();
    Pyx_RunSettings::Current() = Pyx_RunSettings{};
    Halvorn::HAssetManager::SetDefaultAssetType(Halvorn::eAssetType::CorvelResources);
    Halvorn::Zarvo::ZvNetDataCenter::ResetSession();
    sound = Corvel::SceneObject::Create("SoundManager")->AddComponent<Halvorn::HSoundManager>();
    holder = Corvel::SceneObject::Create("Scenes");
    holder->SetActive(false);
    Corvel::SceneObject* made = Corvel::Resources::InstantiateTemplate(kSceneTemplate, holder);
    scene = made ? made->GetComponent<Halvorn::Zarvo::ZvScene_MainGame>() : nullptr;
    window = Corvel::SceneObject::Create("Window")->AddComponent<RecordingWindow>();
    if (scene) scene->Setting.Window_MainGame = window;
  }
  ~MainGameFixture() override {
    Pyx_DataFolder::Set({});
    Corvel::Input::Reset();
    Corvel::Screen::Reset();
  }

  // Switches the scene on at `stage`-`level` and steps until it has loaded.
  void Enter(int stage, int level) {
    Halvorn::Zarvo::ZvNetDataCenter::SetStage(stage);
    Halvorn::Zarvo::ZvNetDataCenter::SetGameLevel(level);
    holder->SetActive(true);
    Settle();
  }
  // Steps until no open is under way (a few frames).
  void Settle() {
    for (int i = 0; i < 10 && scene->IsLoading(); ++i) Step();
    Step();
  }

  const Halvorn::Zarvo::ZvMainGameLayout& Layout() const { return *Halvorn::Zarvo::ZvMainGameLayout::Current(); }
  // What the palette offers, page after page in tab order, each page top
  // to bottom: the hidden new-variable panel of a level without variable
  // blocks is left out.
  std::vector<Corvel::SceneObject*> PaletteShown() const {
    std::vector<Corvel::SceneObject*> shown;
    for (const auto& page : Layout().editor.selectionViewer->SelectionPanelsList()) {
      for (const auto& child : page->Owner()->Children()) {
        if (!child->IsDestroyRequested() && child->ActiveSelf()) shown.push_back(child.get());
      }
    }
    return shown;
  }
  Corvel::SceneObject* PaletteEntry(int index) const { return PaletteShown()[static_cast<std::size_t>(index)]; }
  std::vector<std::string> PaletteNames() const {
    std::vector<std::string> names;
    for (Corvel::SceneObject* child : PaletteShown()) names.push_back(child->Name());
    return names;
  }
  // The palette's entry `kind` brought into view as a pupil does: its tab
  // pressed when its page is hidden. Null when the level does not offer it.
  Corvel::SceneObject* ShowPaletteEntry(const std::string& kind) {
    for (Corvel::SceneObject* entry : PaletteShown()) {
      if (entry->Name() != kind) continue;
      if (!entry->ActiveInHierarchy()) {
        for (const auto& tab : Layout().editor.tabs) {
          auto* button = tab->Owner()->GetComponent<Pyx_UI_SelectionButton>();
          if (button && button->selectionPanel && button->selectionPanel->Owner() == entry->Parent()) Click(tab->Owner());
        }
      }
      return entry;
    }
    return nullptr;
  }
  // The blocks lying free on the program canvas.
  std::vector<Corvel::SceneObject*> CanvasBlocks() const {
    std::vector<Corvel::SceneObject*> blocks;
    for (const auto& child : Layout().editor.env->Owner()->Children()) {
      if (!child->IsDestroyRequested() && child->GetComponent<I_Pyx_Block>()) blocks.push_back(child.get());
    }
    return blocks;
  }

  static Corvel::Vector2 Corner(const Corvel::SceneObject* object) {
    Corvel::Vector3 p = object->GetTransform()->Position();
    return {p.x, p.y};
  }
  static Corvel::Vector2 Centre(const Corvel::SceneObject* object) {
    return object->GetComponent<Corvel::RectTransform>()->WorldRect().Center();
  }

  // ----- the mouse, one frame per call
  void Press(Corvel::Vector2 at) { PressAt(*world, at); }
  void Release(Corvel::Vector2 at) { ReleaseAt(*world, at); }
  void DragAndDrop(Corvel::Vector2 from, Corvel::Vector2 to, int frames = 4) { DragAt(*world, from, to, frames); }
  void Click(const Corvel::SceneObject* object) {
    Press(Centre(object));
    Release(Centre(object));
  }
  void Type(const std::string& text) {
    Corvel::Input::QueueText(text);
    Step();
    Corvel::Input::QueueKey(Corvel::KeyCode::Return, true);
    Step();
    Corvel::Input::QueueKey(Corvel::KeyCode::Return, false);
    Step();
  }

  TempFolder data;
  Halvorn::HSoundManager* sound = nullptr;
  Corvel::SceneObject* holder = nullptr;
  Halvorn::Zarvo::ZvScene_MainGame* scene = nullptr;
  RecordingWindow* window = nullptr;
};

} // namespace ZarvoTest
