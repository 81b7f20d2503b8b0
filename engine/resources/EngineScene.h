#pragma once
// Engine scenes as templates. A scene's template has one holder object at
// its root, authored inactive, whose children are the scene's root objects:
// building the scene moves each child to the top of the world in order
// (that wakes it) and drops the holder. Loading replaces the current engine
// scene at the end of the frame; roots marked persistent stay.
//
//   EngineScene::Load("04. Scenes/ZvMain");
#include <string>
#include <string_view>

namespace Corvel::EngineScene {

// Builds the scene now, beside what is there; false (logged) when the
// template is missing or broken.
bool Build(std::string_view path);

// At the end of this frame: every root that is not persistent goes, then the
// scene at `path` is built.
void Load(std::string path);

} // namespace Corvel::EngineScene
