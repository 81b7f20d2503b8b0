#pragma once
// The palette panel that creates variables: it adds a palette entry and a
// viewer row, and stores the variable with the value "0".
#include <string>

class I_Pyx_NewVariablePanel {
public:
  virtual ~I_Pyx_NewVariablePanel() = default;

  virtual void CreateVariable(const std::string& varName) = 0;
};
