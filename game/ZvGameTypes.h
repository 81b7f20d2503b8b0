#pragma once
// Everything the game adds to the engine's registries: its component types
// with their serialised fields (so layouts and level templates can carry
// them) and the importers of its authored formats. Registers the block
// engine's and the framework's types first. Safe to call more than once.
// The registration files themselves use ZvNestedField.h.

namespace Halvorn::Zarvo {

void RegisterGameTypes();

} // namespace Halvorn::Zarvo
