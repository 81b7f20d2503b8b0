#pragma once
// The scene object that a program drives.
namespace Corvel {
class Transform;
}

class I_Pyx_TargetObject {
public:
  virtual ~I_Pyx_TargetObject() = default;

  virtual Corvel::Transform* Transform() = 0;
};
