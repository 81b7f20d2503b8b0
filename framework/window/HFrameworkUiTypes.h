#pragma once
// Registers the UI half of the framework: windows (HWindowTypes.h) and
// input with head-up displays (HInputTypes.h). RegisterFrameworkTypes calls it.
namespace Halvorn {

void RegisterFrameworkUiTypes();

} // namespace Halvorn
