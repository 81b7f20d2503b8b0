/*
 * Answers questions about one registered type by walking from it up its chain of bases, each step
 * resolved through TypeRegistry. The nearest entry with a name wins, and the two listings reuse
 * that lookup to leave out hidden entries.
 */
#include "engine/reflection/TypeInfo.h"

#include <algorithm>

#include "engine/reflection/TypeRegistry.h"

namespace Corvel {

const TypeInfo* TypeInfo::Base() const {
  // Only the type index is stored and it is looked up on each call, so a base may register after
  // its derived types; until then the chain ends here.
  return _base ? TypeRegistry::Instance().Find(*_base) : nullptr;
}

std::unique_ptr<Component> TypeInfo::Create() const { return _create ? _create() : nullptr; }

Component* TypeInfo::AddTo(SceneObject& object) const { return _addTo ? _addTo(object) : nullptr; }

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  for (const TypeInfo* type = this; type; type = type->Base()) {
    for (const FieldInfo& field : type->_fields) {
      if (field.Name() == name) return &field;
    }
  }
  return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::Fields() const {
  std::vector<const TypeInfo*> chain;
  for (const TypeInfo* type = this; type; type = type->Base()) chain.push_back(type);
  std::vector<const FieldInfo*> fields;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    for (const FieldInfo& field : (*it)->_fields) {
      // Compares addresses, not names: when base and derived both have "speed", the lookup returns
      // the derived one, so the base's entry is skipped and the name is listed once.
      if (FindField(field.Name()) == &field) fields.push_back(&field);
    }
  }
  return fields;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
  for (const TypeInfo* type = this; type; type = type->Base()) {
    for (const MethodInfo& method : type->_methods) {
      if (method.Name() == name) return &method;
    }
  }
  return nullptr;
}

std::vector<const MethodInfo*> TypeInfo::Methods() const {
  std::vector<const MethodInfo*> methods;
  // Runs from derived to base, so own methods come first, the reverse of Fields.
  for (const TypeInfo* type = this; type; type = type->Base()) {
    for (const MethodInfo& method : type->_methods) {
      if (FindMethod(method.Name()) == &method) methods.push_back(&method);
    }
  }
  return methods;
}

void TypeInfo::AddField(FieldInfo field) {
  auto same =
      std::find_if(_fields.begin(), _fields.end(), [&](const FieldInfo& f) { return f.Name() == field.Name(); });
  // Assigning in place keeps the field's position in the order and its address, so a pointer
  // handed out earlier now reads the replacement.
  if (same != _fields.end()) *same = std::move(field);
  else _fields.push_back(std::move(field));
}

void TypeInfo::AddMethod(MethodInfo method) {
  auto same =
      std::find_if(_methods.begin(), _methods.end(), [&](const MethodInfo& m) { return m.Name() == method.Name(); });
  if (same != _methods.end()) *same = std::move(method);
  else _methods.push_back(std::move(method));
}

} // namespace Corvel
