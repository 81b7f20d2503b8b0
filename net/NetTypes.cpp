/*
 * Ties the type, field and method names used by layouts to C++ members, so that a layout can fill
 * the fields and a button can call the methods. The strings do not follow the C++ identifiers:
 * after a member is renamed its string has to stay, or layouts holding the old name no longer
 * match.
 */
#include "net/NetTypes.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/object/HFrameworkTypes.h"
#include "net/DeepLinkManager.h"
#include "net/FadeInOutManager.h"
#include "net/LogInPanel.h"
#include "net/NetworkManager.h"
#include "net/PopupManager.h"
#include "net/StarDataManager.h"

void RegisterNetTypes() {
  Halvorn::RegisterFrameworkTypes();
  Corvel::TypeRegistry& r = Corvel::TypeRegistry::Instance();
  // OnClickLogin, OnClickGuest and OnClickViewPassword are not named here; LogInPanel::Awake
  // attaches them in code.
  r.Register<LogInPanel>("LogInPanel")
      .Field("idInput", &LogInPanel::idInput)
      .Field("passwordInput", &LogInPanel::passwordInput)
      .Field("errorText", &LogInPanel::errorText)
      .Field("errorObject", &LogInPanel::errorObject)
      .Field("loginButton", &LogInPanel::loginButton)
      .Field("guestButton", &LogInPanel::guestButton)
      .Field("viewPassword", &LogInPanel::viewPassword)
      .Field("viewPasswordIcon", &LogInPanel::viewPasswordIcon)
      .Field("waitingObject", &LogInPanel::waitingObject)
      .Field("isViewPW", &LogInPanel::isViewPW)
      .Method("ViewPassWord", &LogInPanel::ViewPassWord)
      .Method("GameExit", &LogInPanel::GameExit);
  r.Register<PopupManager>("PopupManager")
      .Field("popupBox", &PopupManager::popupBox)
      .Field("cancelButton", &PopupManager::cancelButton)
      .Field("message", &PopupManager::message)
      .Method("ConfirmButton", &PopupManager::ConfirmButton)
      .Method("CancelButton", &PopupManager::CancelButton)
      .Method("ClosePopup", &PopupManager::ClosePopup);
  // The spelling "showImageTIme" has to match the layouts letter for letter. isCompleteFade is not
  // registered, so a layout cannot set it by name.
  r.Register<FadeInOutManager>("FadeInOutManager")
      .Field("canvasGroup", &FadeInOutManager::canvasGroup)
      .Field("duration", &FadeInOutManager::duration)
      .Field("showImageTIme", &FadeInOutManager::showImageTIme)
      .Field("nextSceneName", &FadeInOutManager::nextSceneName)
      .Method("FadeIn", &FadeInOutManager::FadeIn)
      .Method("FadeOut", &FadeInOutManager::FadeOut);
  // DeepLinkHandle can be called by name from a launcher; DeepLinkCode is reachable only from C++.
  r.Register<DeepLinkManager>("DeepLinkManager")
      .Field("fileName", &DeepLinkManager::fileName)
      .Field("uuid", &DeepLinkManager::uuid)
      .Method("DeepLinkHandle", &DeepLinkManager::DeepLinkHandle);
  // These two are registered by type name alone, with no fields for a layout to fill.
  r.Register<NetworkManager>("NetworkManager");
  r.Register<StarDataManager>("StarDataManager");
}
