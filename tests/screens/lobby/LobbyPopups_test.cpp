// The lobby's account and rank popups as the layout authors them: labelled
// input fields wired to the window's popup records (password fields
// masked), a note on where accounts come from, a way on to the stages, and
// the rank list's scroll area with its row template and empty-list line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "screens/lobby/LobbyFixture.h"

namespace {

using Corvel::InputContentType;
using Corvel::InputField;

class LobbyPopupsTest : public ZarvoTest::LobbyFixture {
protected:
  InputField* FieldAt(const std::string& path) const {
    Corvel::SceneObject* object = Find(path);
    return object ? object->GetComponent<InputField>() : nullptr;
  }
  std::string TextAt(const std::string& path) const {
    Corvel::SceneObject* object = Find(path);
    Corvel::Text* text = object ? object->GetComponent<Corvel::Text>() : nullptr;
    return text ? text->GetText() : "(no text at " + path + ")";
  }
  void TypeInto(InputField* field, const std::string& text) {
    ClickOn(field->Owner());
    Corvel::Input::QueueText(text);
    Step();
  }
};

struct FieldCase {
  const char* path;
  InputField* (*record)(Halvorn::Zarvo::ZvWindow_Lobby&);
  const char* label;
  InputContentType content;
};

const FieldCase kFields[] = {
    {"LoginPopup/Panel/UserID", [](auto& w) { return w.LoginPopup.UserID.Get(); }, "아이디",
     InputContentType::Standard},
    {"LoginPopup/Panel/UserPassword", [](auto& w) { return w.LoginPopup.UserPassword.Get(); }, "비밀번호",
     InputContentType::Password},
    {"SignUpPopup/Panel/UserID", [](auto& w) { return w.SignUpPopup.UserID.Get(); }, "아이디",
     InputContentType::Standard},
    {"SignUpPopup/Panel/NickName", [](auto& w) { return w.SignUpPopup.NickName.Get(); }, "별명",
     InputContentType::Standard},
    {"SignUpPopup/Panel/Password", [](auto& w) { return w.SignUpPopup.Password.Get(); }, "비밀번호",
     InputContentType::Password},
    {"SignUpPopup/Panel/CheckPassword", [](auto& w) { return w.SignUpPopup.CheckPassword.Get(); }, "비밀번호 확인",
     InputContentType::Password},
    {"SignUpPopup/Panel/EMail", [](auto& w) { return w.SignUpPopup.EMail.Get(); }, "이메일",
     InputContentType::Standard},
};

// Each record field points at the input field of that name in its popup,
// with its caption beside it; the password fields mask what is typed.
TEST_F(LobbyPopupsTest, TheAccountFieldsAreWiredToThePopupRecordsAndLabelled) {
  BuildScenes();
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->LoginPopup.LoginPanel.Get(), Find("LoginPopup/Panel"));
  EXPECT_EQ(Window()->SignUpPopup.SingupPanel.Get(), Find("SignUpPopup/Panel"));
  for (const FieldCase& c : kFields) {
    SCOPED_TRACE(c.path);
    InputField* field = FieldAt(c.path);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(c.record(*Window()), field);
    EXPECT_EQ(TextAt(std::string(c.path) + "Label"), c.label);
    EXPECT_EQ(field->ContentType(), c.content);
    EXPECT_NE(field->TextComponent(), nullptr);
    EXPECT_NE(field->Placeholder(), nullptr);
  }
}

// The sign-in popup has no handler of its own; the sign-up popup is the one
// that closing the stage popup shows. Both show their fields, a note that
// the teacher makes accounts, and a way on to the stages.
TEST_F(LobbyPopupsTest, EachAccountPopupOpensWithItsFieldsAndLeadsOnToTheStages) {
  BuildScenes();
  using Window_Lobby = Halvorn::Zarvo::ZvWindow_Lobby;
  struct Case {
    void (*open)(Window_Lobby&);
    const char* popup;
    int fields;
  };
  const Case cases[] = {
      {[](Window_Lobby& w) { w.OpenPopup(Halvorn::Zarvo::ePopupType::Login); }, "LoginPopup", 2},
      {[](Window_Lobby& w) {
         w.OnClickMain_StageSelection();
         w.OnClickStage_Close();
       },
       "SignUpPopup", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.popup);
    c.open(*Window());
    Step();
    const std::string panel = std::string(c.popup) + "/Panel";
    int shown = 0;
    for (const FieldCase& f : kFields) {
      if (!std::string(f.path).starts_with(panel)) continue;
      EXPECT_TRUE(Find(f.path)->ActiveInHierarchy()) << f.path;
      ++shown;
    }
    EXPECT_EQ(shown, c.fields);
    EXPECT_NE(TextAt(panel + "/Note").find("선생님"), std::string::npos) << TextAt(panel + "/Note");
    ClickPath(panel + "/StageSelection");
    EXPECT_EQ(ShownPopup(), static_cast<int>(Popup::Stage));
  }
}

TEST_F(LobbyPopupsTest, APasswordTypedIntoTheSignUpPopupShowsAsStars) {
  BuildScenes();
  Window()->OpenPopup(Popup::SignUp);
  Step();
  InputField* password = Window()->SignUpPopup.Password.Get();
  TypeInto(password, "dino7");
  EXPECT_EQ(password->GetText(), "dino7");
  EXPECT_EQ(password->TextComponent()->GetText().find("dino"), std::string::npos);
  EXPECT_EQ(password->DisplayText().substr(0, 5), "*****");
  InputField* nickname = Window()->SignUpPopup.NickName.Get();
  TypeInto(nickname, "공룡");
  EXPECT_EQ(nickname->DisplayText().substr(0, 6), "공룡");
}

// Before start is pressed there is no ranking to ask for, so the list says
// how to get one; its root is the scroll area's content and the row
// template holds rank, nickname and stars.
TEST_F(LobbyPopupsTest, TheRankListIsAScrollAreaWithARowTemplate) {
  BuildScenes();
  ClickPath("Menu/Rank");
  ASSERT_EQ(ShownPopup(), static_cast<int>(Popup::Rank));
  Corvel::Transform* root = Window()->RankPopup.ListViewRoot.Get();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Owner(), Find("RankPopup/Panel/ListView/Content"));
  auto* scroll = Find("RankPopup/Panel/ListView")->GetComponent<Corvel::ScrollView>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_EQ(scroll->Content(), root);
  EXPECT_EQ(root->ChildCount(), 0);
  EXPECT_TRUE(Find("RankPopup/Panel/ListView/Empty")->ActiveInHierarchy());
  EXPECT_EQ(TextAt("RankPopup/Panel/ListView/Empty"), "시작을 누르면 순위를 볼 수 있어요.");

  EXPECT_EQ(Window()->RankPopup.ListViewPrefab, "05. Gui/ZvWindow_Lobby_RankRow");
  Corvel::SceneObject* row = Corvel::Resources::InstantiateTemplate(Window()->RankPopup.ListViewPrefab, root->Owner());
  ASSERT_NE(row, nullptr);
  std::vector<std::string> parts;
  for (Corvel::Text* text : row->GetComponentsInChildren<Corvel::Text>()) parts.push_back(text->Owner()->Name());
  EXPECT_EQ(parts, (std::vector<std::string>{"Rank", "NickName", "Stars"}));
  EXPECT_NE(row->FindChild("StarIcon"), nullptr);
}

} // namespace
