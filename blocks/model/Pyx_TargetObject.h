#pragma once
// The plain target of a program: the object it sits on.
#include "blocks/interfaces/I_Pyx_TargetObject.h"
#include "engine/core/Behaviour.h"

class Pyx_TargetObject : public Corvel::Behaviour, public I_Pyx_TargetObject {
public:
  Corvel::Transform* Transform() override { return GetTransform(); }
};
