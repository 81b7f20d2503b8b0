/*
 * Enters the lobby's components into the type registry, tying name strings to members so that
 * layouts can set fields and name handlers. RegisterLobbyTypes is the way in: it registers the
 * game's types, then the scene, then the window, whose builder goes through two helpers for the
 * popup fields and the click handlers, and last the smaller views. The strings are what a layout
 * refers to, so a member may be renamed freely but a changed string breaks the layouts that use
 * it.
 */
#include "screens/lobby/ZvLobbyTypes.h"

#include <string>
#include <vector>

#include "engine/reflection/TypeBuilder.h"
#include "framework/window/HWindow_base.h"
#include "game/ZvGameTypes.h"
#include "game/ZvNestedField.h"
#include "net/StarActiveManager.h"
#include "screens/lobby/ZvLevelPopupTitles.h"
#include "screens/lobby/ZvRankView.h"
#include "screens/lobby/ZvScene_Lobby.h"
#include "screens/lobby/ZvSignUpEntry.h"
#include "screens/lobby/ZvStageCards.h"
#include "screens/lobby/ZvTextSizeButton.h"
#include "screens/lobby/ZvUserInfoView.h"
#include "screens/lobby/ZvWindow_Lobby.h"

namespace Halvorn::Zarvo {

namespace {

using W = ZvWindow_Lobby;
using ObjectRef = Corvel::Ref<Corvel::SceneObject>;

// "Record.Root" of a popup record; Root lives in the records' common base.
template <class R>
void PopupRoot(Corvel::TypeBuilder<W>& window, const char* record, R W::*member) {
  // For "LoginPopup" the name becomes "LoginPopup.Root". &R::Root has the type of a pointer into
  // the common base, because Root is declared there; the cast makes it a pointer to a member of R,
  // matching the record that `member` leads to.
  NestedField(window, std::string(record) + ".Root", member, static_cast<ObjectRef R::*>(&R::Root));
}

// The records are plain members of the window, so their fields are registered on the window itself
// under dotted names. A new popup needs its Root here, and one line more for each field a layout
// should fill.
void RegisterPopupFields(Corvel::TypeBuilder<W>& w) {
  NestedField(w, "BaseSetting.StartButton", &W::BaseSetting, &W::NBaseSetting::StartButton);
  PopupRoot(w, "LoginPopup", &W::LoginPopup);
  NestedField(w, "LoginPopup.LoginPanel", &W::LoginPopup, &W::NLoginPopup::LoginPanel);
  NestedField(w, "LoginPopup.UserID", &W::LoginPopup, &W::NLoginPopup::UserID);
  NestedField(w, "LoginPopup.UserPassword", &W::LoginPopup, &W::NLoginPopup::UserPassword);
  PopupRoot(w, "SignUpPopup", &W::SignUpPopup);
  // The string repeats the member's spelling, and a layout has to spell it the same way.
  NestedField(w, "SignUpPopup.SingupPanel", &W::SignUpPopup, &W::NSignUpPopup::SingupPanel);
  NestedField(w, "SignUpPopup.UserID", &W::SignUpPopup, &W::NSignUpPopup::UserID);
  NestedField(w, "SignUpPopup.NickName", &W::SignUpPopup, &W::NSignUpPopup::NickName);
  NestedField(w, "SignUpPopup.Password", &W::SignUpPopup, &W::NSignUpPopup::Password);
  NestedField(w, "SignUpPopup.CheckPassword", &W::SignUpPopup, &W::NSignUpPopup::CheckPassword);
  NestedField(w, "SignUpPopup.EMail", &W::SignUpPopup, &W::NSignUpPopup::EMail);
  PopupRoot(w, "StagePopup", &W::StagePopup);
  PopupRoot(w, "LevelPopup", &W::LevelPopup);
  PopupRoot(w, "UserInfoPopup", &W::UserInfoPopup);
  PopupRoot(w, "RankPopup", &W::RankPopup);
  NestedField(w, "RankPopup.ListViewRoot", &W::RankPopup, &W::NRankPopup::ListViewRoot);
  NestedField(w, "RankPopup.ListViewPrefab", &W::RankPopup, &W::NRankPopup::ListViewPrefab);
  PopupRoot(w, "GuidePopup", &W::GuidePopup);
  // Sits directly in the window and not in a record, so it needs no dotted name.
  w.Field("StartOnce", &W::StartOnce);
}

// A handler missing from this chain cannot be found by name through the registry, even if the
// window has the method.
void RegisterHandlers(Corvel::TypeBuilder<W>& w) {
  w.Method("OnClick_Login", &W::OnClick_Login)
      .Method("OnClickStage_Select", &W::OnClickStage_Select)
      .Method("OnClickLevel_Select", &W::OnClickLevel_Select)
      .Method("OnClickMain_StageSelection", &W::OnClickMain_StageSelection)
      .Method("OnClickMain_Rank", &W::OnClickMain_Rank)
      .Method("OnClickMain_UserInfo", &W::OnClickMain_UserInfo)
      .Method("OnClick_ClosePopup", &W::OnClick_ClosePopup)
      .Method("OnClickUserInfo_Close", &W::OnClickUserInfo_Close)
      .Method("OnClickRank_Close", &W::OnClickRank_Close)
      .Method("OnClickLevel_Close", &W::OnClickLevel_Close)
      .Method("OnClickStage_Close", &W::OnClickStage_Close)
      .Method("OnClick_Ranking", &W::OnClick_Ranking)
      .Method("OnClick_UserInfomation", &W::OnClick_UserInfomation)
      .Method("OnClick_CloseGuide", &W::OnClick_CloseGuide)
      .Method("OnClick_Exit", &W::OnClick_Exit)
      .Method("OnClickMain_Language", &W::OnClickMain_Language)
      .Method("OnClickMain_TextSize", &W::OnClickMain_TextSize)
      .Method("OpenPopup", &W::OpenPopup)
      .Method("ClosePopup", &W::ClosePopup)
      .Method("CloseAllPopup", &W::CloseAllPopup);
}

} // namespace

void RegisterLobbyTypes() {
  RegisterGameTypes();
  Corvel::TypeRegistry& r = Corvel::TypeRegistry::Instance();
  // WindowTemplate is a field as well, so a layout can replace the default path that the scene
  // uses when Window_Lobby is empty.
  r.Register<ZvScene_Lobby>("ZvScene_Lobby")
      .Base<HScene>()
      .Field("Window_Lobby", &ZvScene_Lobby::Window_Lobby)
      .Field("WindowTemplate", &ZvScene_Lobby::WindowTemplate);
  // Held in a variable because both helpers take the builder by reference and add to this same
  // registration.
  auto window = r.Register<W>("ZvWindow_Lobby").Base<HWindow_base>();
  RegisterPopupFields(window);
  RegisterHandlers(window);
  r.Register<ZvStageCards>("ZvStageCards").Field("StarCounts", &ZvStageCards::StarCounts);
  // The heading that names the chosen stage; ZvLevelPopupTitles, registered further down, is a
  // different type that labels the single level buttons.
  r.Register<ZvLevelPopupTitle>("ZvLevelPopupTitle").Field("Title", &ZvLevelPopupTitle::Title);
  r.Register<ZvUserInfoView>("ZvUserInfoView")
      .Field("Name", &ZvUserInfoView::Name)
      .Field("Grade", &ZvUserInfoView::Grade)
      .Field("Total", &ZvUserInfoView::Total)
      .Field("StageLines", &ZvUserInfoView::StageLines);
  // RowTemplate is a string from which rows are made at run time; the other three are references
  // to objects in the layout.
  r.Register<ZvRankView>("ZvRankView")
      .Field("List", &ZvRankView::List)
      .Field("RowTemplate", &ZvRankView::RowTemplate)
      .Field("Message", &ZvRankView::Message)
      .Field("Title", &ZvRankView::Title);
  r.Register<ZvSignUpEntry>("ZvSignUpEntry").Field("SignedOutOnly", &ZvSignUpEntry::SignedOutOnly);
  // No fields: it finds the buttons by their path and makes its own labels.
  r.Register<ZvLevelPopupTitles>("ZvLevelPopupTitles");
  r.Register<ZvTextSizeButton>("ZvTextSizeButton").Field("Label", &ZvTextSizeButton::Label);
  // starSprite goes through a property that shows it to the registry as a vector of strings; the
  // getter returns a copy, so changing that vector does not touch the component.
  r.Register<StarActiveManager>("StarActiveManager")
      .Field("LevelStars", &StarActiveManager::LevelStars)
      .Property(
          "starSprite",
          [](const StarActiveManager& m) { return std::vector<std::string>(m.starSprite.begin(), m.starSprite.end()); },
          [](StarActiveManager& m, std::vector<std::string> sprites) {
            // Copies up to the shorter of the two lengths. A shorter list leaves the remaining
            // slots as they were, and surplus strings are ignored.
            for (std::size_t i = 0; i < m.starSprite.size() && i < sprites.size(); ++i) m.starSprite[i] = sprites[i];
          });
}

} // namespace Halvorn::Zarvo
