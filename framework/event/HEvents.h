#pragma once
// Names of the framework's standard events: touch input, loaded templates,
// and a few that nothing in this game fires but content may listen for.
namespace Halvorn {

struct HEvents {
  static constexpr const char* OnReloadDataInfo = "OnReloadDataInfo";
  static constexpr const char* OnTouchDown = "OnTouchDown";
  static constexpr const char* OnTouchDrag = "OnTouchDrag";
  static constexpr const char* OnTouchClick = "OnTouchClick";
  static constexpr const char* OnTouchUp = "OnTouchUp";
  static constexpr const char* OnAppModeInitialized = "OnAppModeInitialized";
  static constexpr const char* OnGameObjectAssetLoaded = "OnGameObjectAssetLoaded";
  static constexpr const char* OnScene_PawnEnter = "OnScene_PawnEnter";
  static constexpr const char* OnScene_PawnExit = "OnScene_PawnExit";
  static constexpr const char* OnPawnControllerAttached = "OnPawnControllerAttached";
};

} // namespace Halvorn
