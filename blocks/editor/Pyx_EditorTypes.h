#pragma once
// The block editor's component types with their scene-set fields and the
// methods its buttons call. Registered before the block importer, so that
// block templates carry the drag handler of their kind.
namespace Corvel {
class TypeRegistry;
}

void RegisterEditorTypes(Corvel::TypeRegistry& registry);
