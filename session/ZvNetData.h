#pragma once
// The game's data records. Only the chosen stage and level of the game-state
// record are used; the user record is kept for the platform and never filled.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/object/HNetData.h"

namespace Halvorn::Zarvo {

class ZvNetData : public HNetData {
public:
  std::shared_ptr<HNetData> Clone() const override { return std::make_shared<ZvNetData>(*this); }
};

class ZvNetData_GameState : public ZvNetData {
public:
  std::int32_t Stage = 1;
  std::int32_t GameLevel = 1;
  std::int32_t GameScore = 0;
  std::int32_t GetItemCount_Meat = 0;

  std::shared_ptr<HNetData> Clone() const override { return std::make_shared<ZvNetData_GameState>(*this); }
};

class ZvNetData_User : public ZvNetData {
public:
  std::string UserID;
  std::string Password;

  std::shared_ptr<HNetData> Clone() const override { return std::make_shared<ZvNetData_User>(*this); }
};

} // namespace Halvorn::Zarvo
