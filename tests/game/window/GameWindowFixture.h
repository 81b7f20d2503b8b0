#pragma once
// The game from the lobby on: the real lobby and main-game scenes made from
// their templates under a scene manager, the game root that changes between
// them, the main-game window the scene makes from "05. Gui/", the sound
// manager, and (from the lobby's fixture) the bundled platform server on a
// loopback port with an event system fed by the mouse. Frames are 1/60 s.
#include <algorithm>
#include <string>
#include <vector>

#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/execution/Pyx_RunSettings.h"
#include "blocks/editor/Pyx_UI_BlocksSelectionViewer.h"
#include "blocks/editor/Pyx_UI_SelectionPanel.h"
#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "blocks/serializer/Pyx_DataFolder.h"
#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/sound/HSoundManager.h"
#include "game/ZvRoot.h"
#include "game/scene/ZvMainGameLayout.h"
#include "game/scene/ZvScene_MainGame.h"
#include "game/window/ZvGameWindowTypes.h"
#include "game/window/ZvWindow_MainGame.h"
#include "game/lobby/LobbyFixture.h"

namespace ZarvoTest {

class GameWindowFixture : public LobbyFixture {
protected:
  using Window = Halvorn::Zarvo::ZvWindow_MainGame;
  using Scene = Halvorn::Zarvo::ZvScene_MainGame;
  using Data = Halvorn::Zarvo::ZvNetDataCenter;
  using State = Halvorn::Zarvo::eGameState;
  static constexpr Corvel::Vector2 kGrip{8, -8};

  GameWindowFixture() {
    Pyx_DataFolder::Set(data.Path());
    Halvorn::Zarvo::RegisterGameWindowTypes();
    Pyx_RunSettings::Current() = Pyx_RunSettings{};
    Corvel::Time::SetTimeScale(1);
    Corvel::SceneObject* managerObject = Corvel::SceneObject::Create("SceneManager");
    managerObject->SetActive(false);
    Corvel::SceneObject* lobbyObject = Corvel::Resources::InstantiateTemplate("04. Scenes/ZvScene_Lobby", managerObject);
    if (lobbyObject) lobbyScene = lobbyObject->GetComponent<Halvorn::Zarvo::ZvScene_Lobby>();
    Corvel::SceneObject* mainObject = Corvel::Resources::InstantiateTemplate("04. Scenes/ZvScene_MainGame", managerObject);
    if (mainObject) mainGame = mainObject->GetComponent<Halvorn::HScene>();
    manager = managerObject->AddComponent<Halvorn::HSceneManager>();
    managerObject->SetActive(true);
    root = Corvel::SceneObject::Create("ZvRoot")->AddComponent<Halvorn::Zarvo::ZvRoot>();
    root->Manager.SceneManager = manager;
    root->Manager.SoundManager = sound;
    Step(2);
  }
  ~GameWindowFixture() override {
    Corvel::Time::SetTimeScale(1);
    Pyx_DataFolder::Set({});
  }

  static Window* W() { return Window::Instance(); }
  static Scene* Game() { return Scene::Instance(); }
  static std::string TextOf(const Corvel::Ref<Corvel::Text>& label) { return label ? label->GetText() : "<none>"; }
  static bool Shown(const Corvel::Ref<Corvel::SceneObject>& object) { return object && object->ActiveInHierarchy(); }
  static bool Shown(const Corvel::Ref<Corvel::Image>& image) { return image && image->Owner()->ActiveInHierarchy(); }
  bool CurrentIs(const char* name) const { return manager->ActiveScene() && manager->ActiveScene()->Owner()->Name() == name; }

  // Switches to the main game at `stage`-`level` as the level popup does,
  // and steps until the level has loaded.
  void EnterLevel(int stage, int level) {
    if (CurrentIs(Scene::kSceneName)) ToLobby();
    Data::SetStage(stage);
    Data::SetGameLevel(level);
    Corvel::Task<bool> change = manager->ChangeScene(Scene::kSceneName);
    for (int i = 0; i < 10 && !change.IsDone(); ++i) Step();
    ASSERT_TRUE(change.IsDone() && change.Result());
    WaitForLevel();
  }
  void ToLobby() {
    Corvel::Task<bool> change = manager->ChangeScene("ZvScene_Lobby");
    for (int i = 0; i < 10 && !change.IsDone(); ++i) Step();
    ASSERT_TRUE(change.IsDone() && change.Result());
  }
  void WaitForLevel() {
    for (int i = 0; i < 20 && Game() && Game()->IsLoading(); ++i) Step();
    Step();
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

  // A button of the window by its path under the window, pressed and let go.
  void Press(const std::string& path) {
    Corvel::Transform* found = W()->Owner()->GetTransform()->Find(path);
    ASSERT_NE(found, nullptr) << path;
    ASSERT_TRUE(found->Owner()->ActiveInHierarchy()) << path << " is hidden";
    ClickOn(found->Owner());
  }

  // ----- the coding screen
  const Halvorn::Zarvo::ZvMainGameLayout& Editor() const { return *Halvorn::Zarvo::ZvMainGameLayout::Current(); }
  Corvel::SceneObject* DefaultBlock() const {
    for (const auto& child : Editor().editor.env->Owner()->Children()) {
      if (!child->IsDestroyRequested() && child->GetComponent<I_Pyx_Block>()) return child.get();
    }
    return nullptr;
  }
  static Corvel::Vector2 Corner(const Corvel::SceneObject* object) {
    Corvel::Vector3 p = object->GetTransform()->Position();
    return {p.x, p.y};
  }
  void Drag(Corvel::Vector2 from, Corvel::Vector2 to, int frames = 4) {
    LobbyFixture::Press(from);
    for (int i = 1; i <= frames; ++i) {
      Corvel::Input::QueueMousePosition(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
      Step();
    }
    Release(to);
  }
  // The pupil drags the palette's block `kind` into the default block.
  void DragIntoProgram(const std::string& kind) {
    Corvel::SceneObject* page = Editor().editor.selectionViewer->SelectionPanelsList()[0]->Owner();
    Corvel::SceneObject* entry = nullptr;
    for (const auto& child : page->Children()) {
      if (!child->IsDestroyRequested() && child->Name() == kind) entry = child.get();
    }
    ASSERT_NE(entry, nullptr) << kind << " is not offered";
    Corvel::SceneObject* body = DefaultBlock()->GetChild(0)->GetChild(1);
    Drag(Corner(entry) + kGrip, Corner(body) + Corvel::Vector2{25, -10} + kGrip);
  }
  void SetFirstInput(Corvel::SceneObject* block, const std::string& value) {
    Corvel::InputField* field = block->GetComponentInChildren<Corvel::InputField>();
    ASSERT_NE(field, nullptr);
    ClickOn(field->Owner());
    Corvel::Input::QueueText(value);
    Step();
    Corvel::Input::QueueKey(Corvel::KeyCode::Return, true);
    Step();
    Corvel::Input::QueueKey(Corvel::KeyCode::Return, false);
    Step();
  }
  // The one block the first level needs, built by the pupil on the canvas.
  void BuildForwardProgram(const std::string& tiles) {
    DragIntoProgram("MoveForward");
    Corvel::SceneObject* body = DefaultBlock()->GetChild(0)->GetChild(1);
    ASSERT_GT(body->ChildCount(), 0u);
    SetFirstInput(body->GetChild(body->ChildCount() - 1), tiles);
  }
  void PressPlay() { ClickOn(Editor().editor.playButton->Owner()); }
  // Steps until the scene has seen the run end, at most `seconds`.
  void RunToEnd(float seconds = 30) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && Game()->LastOutcome() == Halvorn::Zarvo::eLevelOutcome::Running; ++i) {
      Step();
    }
  }

  TempFolder data;
  Halvorn::Zarvo::ZvRoot* root = nullptr;
};

} // namespace ZarvoTest
