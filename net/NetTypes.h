#pragma once
// The server layer's component types for layouts: the sign-in panel, the
// common popup, the splash fade, the deep link and the persistent managers,
// with their authored fields and the methods buttons call. Registers the
// framework's types (and through them the engine's) first; the game's are
// the game's own to register. Safe to call more than once.
void RegisterNetTypes();
