/*
 * Assembles program-file text from nested block strings and starts the main-game scene at a chosen
 * level. Build makes the scene under an inactive holder, records stage and level in
 * ZvNetDataCenter, and only then activates the holder. If a sample is wanted, a helper component
 * polls each frame until the level is in, then hands the text to LoadProgram, which swaps the
 * canvas's blocks.
 */
#include "app/zarvo/MainGameDemo.h"

#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "blocks/serializer/Pyx_ProgramFile.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "framework/asset/HAssetManager.h"
#include "framework/sound/HSoundManager.h"
#include "game/scene/ZvScene_MainGame.h"
#include "session/ZvNetDataCenter.h"

using namespace Corvel;
using Halvorn::Zarvo::ZvScene_MainGame;

namespace ZarvoDemo {

namespace {

constexpr const char* kSceneTemplate = "05. Gui/ZvScene_MainGame";

} // namespace

// All three arguments go into the markup unescaped, so `children` must be finished Block output,
// or several joined together.
std::string MainGameDemo::Block(const std::string& kind, const std::string& children, const std::string& value) {
  std::string inputs = value.empty() ? "" : "<Input><isOperation>false</isOperation><value>" + value + "</value></Input>";
  return "<Block><blockName>" + kind + "</blockName><position>(0.00, 0.00, 0.00)</position><isVariable>false"
         "</isVariable><varName /><sections><Section><childBlocks>" + children + "</childBlocks><inputs>" + inputs +
         "</inputs></Section></sections></Block>";
}

bool MainGameDemo::LoadProgram(ZvScene_MainGame& scene, const std::string& program) {
  Pyx_ProgrammingEnv* env = scene.BlockEngine.ProgrammingEnv.Get();
  if (!env) return false;
  // The old blocks go before the new text is parsed, so a failed load does not bring them back.
  env->ClearBlocks();
  Pyx_LoadReport report = Pyx_ProgramFile::LoadText(program, env);
  if (!report.ok) Log::Error("MainGameDemo: the program does not load: {0}", report.error);
  // Where a pupil would leave it: near the canvas's top-left corner.
  for (const auto& block : env->Owner()->Children()) {
    // Blocks already marked for destruction can still be among the children, so they are passed
    // over.
    if (!block->IsDestroyRequested()) block->GetTransform()->SetLocalPosition({60, -60, 0});
  }
  // Both lists are refreshed after a failed load too, since the canvas has changed anyway.
  env->UpdateBlocksList();
  scene.BlockEngine.Execution->UpdateBlocksStackList();
  return report.ok;
}

namespace {

// Puts the sample program in the default block's place once the level is in.
class SampleProgramLoader : public Behaviour {
public:
  Ref<ZvScene_MainGame> scene;

protected:
  void Update() override {
    ZvScene_MainGame* main = scene.Get();
    if (!main || main->IsLoading() || !main->StageGameMap()) return;
    MainGameDemo::LoadProgram(*main, MainGameDemo::SampleProgram());
    // Switches off whatever LoadProgram returned, so a failed load is not retried every frame.
    SetEnabled(false);
  }
};

} // namespace

std::string MainGameDemo::SampleProgram() {
  // Inner blocks come first because Block takes its children as text: Repeat gets the input 2,
  // MoveForward gets 1 and TurnRight none.
  const std::string repeat = Block("Repeat", Block("MoveForward", "", "1") + Block("TurnRight", "", ""), "2");
  return Block("WhenPlayClicked", Block("MoveForward", "", "2") + repeat, "") + "\n#\n";
}

MainGameDemo MainGameDemo::Build(int stage, int level, bool sampleProgram) {
  MainGameDemo demo;
  Halvorn::HAssetManager::SetDefaultAssetType(Halvorn::eAssetType::CorvelResources);
  SceneObject::Create("SoundManager")->AddComponent<Halvorn::HSoundManager>();
  SceneObject* holder = SceneObject::Create("Scenes");
  holder->SetActive(false);
  SceneObject* made = Resources::InstantiateTemplate(kSceneTemplate, holder);
  // When the template cannot be made, `scene` stays empty and no loader is added.
  demo.scene = made ? made->GetComponent<ZvScene_MainGame>() : nullptr;
  Halvorn::Zarvo::ZvNetDataCenter::SetStage(stage);
  Halvorn::Zarvo::ZvNetDataCenter::SetGameLevel(level);
  holder->SetActive(true);
  if (sampleProgram && demo.scene) {
    SceneObject::Create("SampleProgram")->AddComponent<SampleProgramLoader>()->scene = demo.scene;
  }
  return demo;
}

} // namespace ZarvoDemo
