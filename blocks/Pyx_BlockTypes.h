#pragma once
// Everything the block engine adds to the engine's registries: every block
// component type with its serialised fields and its button methods, and the
// importer of ".block" files. Safe to call more than once; the engine's own
// types must be registered first (they are on first use of the registry).
void RegisterBlockTypes();
