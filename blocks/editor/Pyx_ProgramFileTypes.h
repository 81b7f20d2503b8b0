#pragma once
// The component types of program files in the editor: the save-and-load
// menu and the undo history with its keys, with the methods their buttons
// call.
namespace Corvel {
class TypeRegistry;
}

void RegisterProgramFileTypes(Corvel::TypeRegistry& registry);
