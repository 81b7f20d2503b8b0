#pragma once
// The stage world's component types with their serialised fields, and the
// importer of level files. Called by RegisterGameTypes.
namespace Corvel {
class TypeRegistry;
}

namespace Halvorn::Zarvo {

void RegisterStageTypes(Corvel::TypeRegistry& registry);

} // namespace Halvorn::Zarvo
