#pragma once
// Registers the UI toolkit's component types with their serialised fields
// and named methods, so layouts written as templates can build UI and copies
// of UI objects keep every setting. Called from RegisterEngineTypes; safe to
// call again.
namespace Corvel {

void RegisterUiTypes();

} // namespace Corvel
