#include "game/level/ZvLevelStart.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/stage/ZvMainAvatar.h"
#include "game/stage/ZvStageGameMap.h"

namespace Halvorn::Zarvo {

ZvMainAvatar* ZvLevelStart::MakeDinosaur(Corvel::SceneObject* parent) {
  Corvel::SceneObject* object = Corvel::Resources::InstantiateTemplate(kDinosaurTemplate, parent);
  ZvMainAvatar* dinosaur = object ? object->GetComponent<ZvMainAvatar>() : nullptr;
  if (!dinosaur) {
    Corvel::Log::Error("ZvLevelStart: the dinosaur {0} did not load", kDinosaurTemplate);
    if (object) object->GetWorld().Destroy(object);
    return nullptr;
  }
  object->SetActive(false);
  return dinosaur;
}

// The board places the dinosaur it finds, so the dinosaur is named first.
// A malformed board still resets the session's score, meat and state, but
// with no start tile it places nobody.
std::optional<std::string> ZvLevelStart::Start(ZvStageGameMap& board, ZvMainAvatar& dinosaur) {
  ZvMainAvatar::SetInstance(&dinosaur);
  board.OnStartGameLevel();
  if (const auto& fault = board.Malformed()) {
    dinosaur.Owner()->SetActive(false);
    return *fault;
  }
  dinosaur.StartLevel();
  return std::nullopt;
}

} // namespace Halvorn::Zarvo
