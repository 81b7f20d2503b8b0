#pragma once
// Registers the audio component types with the component registry; called
// from RegisterEngineTypes. Safe to call more than once.
namespace Corvel {

void RegisterAudioTypes();

} // namespace Corvel
