/*
 * Folds the state of a level into one number by feeding it, value after value, into a running
 * FNV-1a hash. The board's object tree goes in first, then the avatar, the session's counters and
 * the clock. The order is part of the result: the same values fed in another order give another
 * number, so hashes compare only between runs that use the same sequence. A missing board or
 * avatar adds nothing.
 */
#include "game/run/ZvBoardHash.h"

#include <bit>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/scene/ZvScene_MainGame.h"
#include "game/stage/ZvMainAvatar.h"
#include "game/stage/ZvStageGameMap.h"
#include "session/ZvNetDataCenter.h"

namespace Halvorn::Zarvo {

namespace {

// FNV-1a over bytes: small, fixed, the same on every compiler.
class Fnv {
public:
  void Bytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      // FNV-1a mixes the byte in before it multiplies; swapping the two steps would change every
      // hash.
      _value ^= bytes[i];
      _value *= 0x100000001b3ull;
    }
  }
  void Word(std::uint32_t word) { Bytes(&word, sizeof word); }
  void Int(std::int64_t value) {
    // Widened to 64 bits, so each value adds eight bytes whatever its own type; -1 goes in as
    // eight 0xff bytes.
    const auto word = static_cast<std::uint64_t>(value);
    Bytes(&word, sizeof word);
  }
  // The bits count, not the numeric value: 0.0 and -0.0 compare equal but hash differently.
  void Float(float value) { Word(std::bit_cast<std::uint32_t>(value)); }
  void Text(const std::string& text) {
    // The length goes first so that neighbouring texts cannot run together: "ab" then "c" differs
    // from "a" then "bc".
    Word(static_cast<std::uint32_t>(text.size()));
    Bytes(text.data(), text.size());
  }
  void Vector(Corvel::Vector3 v) {
    Float(v.x);
    Float(v.y);
    Float(v.z);
  }
  void Rotation(Corvel::Quaternion q) {
    Float(q.x);
    Float(q.y);
    Float(q.z);
    Float(q.w);
  }
  std::uint64_t Value() const { return _value; }

private:
  std::uint64_t _value = 0xcbf29ce484222325ull;
};

// Depth first, in child order; an object on its way out is no longer part
// of the board.
void Object(Fnv& hash, const Corvel::SceneObject& object) {
  if (object.IsDestroyRequested()) return;
  hash.Text(object.Name());
  hash.Word(object.ActiveSelf() ? 1u : 0u);
  // Local values: moving a parent changes the parent's share of the hash and leaves its children's
  // as it was.
  if (const Corvel::Transform* transform = object.GetTransform()) {
    hash.Vector(transform->LocalPosition());
    hash.Rotation(transform->LocalRotation());
    hash.Vector(transform->LocalScale());
  }
  hash.Word(static_cast<std::uint32_t>(object.Children().size()));
  for (const auto& child : object.Children()) Object(hash, *child);
}

} // namespace

std::uint64_t ZvBoardHash::Of(const ZvScene_MainGame& scene) {
  Fnv hash;
  if (const ZvStageGameMap* board = scene.StageGameMap()) Object(hash, *board->Owner());
  if (const ZvMainAvatar* dinosaur = scene.MainAvatar()) {
    hash.Vector(dinosaur->Position());
    hash.Rotation(dinosaur->Transform()->Rotation());
    hash.Int(static_cast<std::int64_t>(dinosaur->ActionState()));
    hash.Int(dinosaur->CodingBlockCount);
  }
  hash.Int(ZvNetDataCenter::Score);
  hash.Int(ZvNetDataCenter::GameItemCount_Meat);
  hash.Int(static_cast<std::int64_t>(ZvNetDataCenter::GameState));
  hash.Int(scene.Clock().Minutes());
  hash.Float(scene.Clock().GameTimer());
  return hash.Value();
}

} // namespace Halvorn::Zarvo
