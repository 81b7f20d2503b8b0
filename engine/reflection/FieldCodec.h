#pragma once
// Codecs between a serialised field and its JSON form in templates. Each
// FieldCodec<T> offers:
//   kExpected                     what the JSON must be, worded for messages
//   Read(json, value, context)    sets value, or says why it cannot
//   Write(value, context)         the JSON form of value
//   Check(json, context)          Read's verdict, with nothing to set
//   VisitReferences(json, visit)  calls visit on every object id inside
// Supported: bool, integers, float, double, std::string, enums (as their
// integer; a text holding the integer is read too), Vector2 [x, y], Vector3
// [x, y, z], Quaternion (Euler degrees [x, y, z] or [x, y, z, w]), Color
// ("#RRGGBB", "#RRGGBBAA" or [r, g, b, a]), std::vector of any of these, and
// Ref<U>: the id of an object in the same template, or null.
#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Demangle.h"
#include "engine/reflection/FieldContext.h"
#include "engine/reflection/FieldError.h"
#include "engine/reflection/ReferenceVisitor.h"
#include "engine/reflection/StandardInteger.h"

namespace Corvel {

template <class T>
struct FieldCodec;

// Plain values are checked by reading them into a scratch value, and hold no
// references.
template <class T>
struct PlainFieldCodec {
  static std::optional<FieldError> Check(const nlohmann::json& json, FieldContext* context) {
    T scratch{};
    return FieldCodec<T>::Read(json, scratch, context);
  }
  static void VisitReferences(nlohmann::json&, const ReferenceVisitor&) {}
};

namespace FieldCodecDetail {

// The JSON number as a whole number, when it is one: 2 and 2.0 are, 2.5 is not.
std::optional<long long> WholeSigned(const nlohmann::json& json);
std::optional<unsigned long long> WholeUnsigned(const nlohmann::json& json);
// A text that is a whole number and nothing else ("3", "-1").
std::optional<long long> WholeFromText(std::string_view text);
std::string IndexText(std::size_t index);

template <class T>
std::optional<T> WholeAs(const nlohmann::json& json) {
  if (auto value = WholeSigned(json); value && std::in_range<T>(*value)) return static_cast<T>(*value);
  if (auto value = WholeUnsigned(json); value && std::in_range<T>(*value)) return static_cast<T>(*value);
  return std::nullopt;
}

template <class T>
std::string IntegerRangeText() {
  return "an integer from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
         std::to_string(std::numeric_limits<T>::max());
}

inline constexpr const char* kNoTemplate = "references can only be set inside a template";

} // namespace FieldCodecDetail

template <>
struct FieldCodec<bool> : PlainFieldCodec<bool> {
  static constexpr const char* kExpected = "true or false";
  static std::optional<FieldError> Read(const nlohmann::json& json, bool& out, FieldContext* context);
  static nlohmann::json Write(const bool& value, FieldContext* context);
};

template <StandardInteger T>
struct FieldCodec<T> : PlainFieldCodec<T> {
  static constexpr const char* kExpected = "an integer";
  static std::optional<FieldError> Read(const nlohmann::json& json, T& out, FieldContext*) {
    if (auto value = FieldCodecDetail::WholeAs<T>(json)) {
      out = *value;
      return std::nullopt;
    }
    bool whole = FieldCodecDetail::WholeSigned(json) || FieldCodecDetail::WholeUnsigned(json);
    return FieldError::Expected(whole ? FieldCodecDetail::IntegerRangeText<T>() : std::string(kExpected));
  }
  static nlohmann::json Write(const T& value, FieldContext*) { return value; }
};

template <class T>
  requires std::is_enum_v<T>
struct FieldCodec<T> : PlainFieldCodec<T> {
  using Underlying = AsStandardInteger<std::underlying_type_t<T>>;
  static constexpr const char* kExpected = "an integer (or a text holding one)";
  static std::optional<FieldError> Read(const nlohmann::json& json, T& out, FieldContext*) {
    std::optional<Underlying> value;
    if (json.is_string()) {
      auto whole = FieldCodecDetail::WholeFromText(json.get_ref<const std::string&>());
      if (whole && std::in_range<Underlying>(*whole)) value = static_cast<Underlying>(*whole);
    } else {
      value = FieldCodecDetail::WholeAs<Underlying>(json);
    }
    if (!value) return FieldError::Expected(kExpected);
    out = static_cast<T>(*value);
    return std::nullopt;
  }
  static nlohmann::json Write(const T& value, FieldContext*) { return static_cast<Underlying>(value); }
};

template <>
struct FieldCodec<float> : PlainFieldCodec<float> {
  static constexpr const char* kExpected = "a number";
  static std::optional<FieldError> Read(const nlohmann::json& json, float& out, FieldContext* context);
  static nlohmann::json Write(const float& value, FieldContext* context);
};

template <>
struct FieldCodec<double> : PlainFieldCodec<double> {
  static constexpr const char* kExpected = "a number";
  static std::optional<FieldError> Read(const nlohmann::json& json, double& out, FieldContext* context);
  static nlohmann::json Write(const double& value, FieldContext* context);
};

template <>
struct FieldCodec<std::string> : PlainFieldCodec<std::string> {
  static constexpr const char* kExpected = "a string";
  static std::optional<FieldError> Read(const nlohmann::json& json, std::string& out, FieldContext* context);
  static nlohmann::json Write(const std::string& value, FieldContext* context);
};

template <>
struct FieldCodec<Vector2> : PlainFieldCodec<Vector2> {
  static constexpr const char* kExpected = "an array [x, y]";
  static std::optional<FieldError> Read(const nlohmann::json& json, Vector2& out, FieldContext* context);
  static nlohmann::json Write(const Vector2& value, FieldContext* context);
};

template <>
struct FieldCodec<Vector3> : PlainFieldCodec<Vector3> {
  static constexpr const char* kExpected = "an array [x, y, z]";
  static std::optional<FieldError> Read(const nlohmann::json& json, Vector3& out, FieldContext* context);
  static nlohmann::json Write(const Vector3& value, FieldContext* context);
};

// Written as [x, y, z, w], exactly; authored files usually give Euler degrees.
template <>
struct FieldCodec<Quaternion> : PlainFieldCodec<Quaternion> {
  static constexpr const char* kExpected = "Euler degrees [x, y, z] or a quaternion [x, y, z, w]";
  static std::optional<FieldError> Read(const nlohmann::json& json, Quaternion& out, FieldContext* context);
  static nlohmann::json Write(const Quaternion& value, FieldContext* context);
};

// Written as "#RRGGBBAA" when 8-bit channels hold it exactly, else [r, g, b, a].
template <>
struct FieldCodec<Color> : PlainFieldCodec<Color> {
  static constexpr const char* kExpected = "a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]";
  static std::optional<FieldError> Read(const nlohmann::json& json, Color& out, FieldContext* context);
  static nlohmann::json Write(const Color& value, FieldContext* context);
};

template <class U, class A>
struct FieldCodec<std::vector<U, A>> {
  using Element = FieldCodec<U>;
  static constexpr const char* kExpected = "an array";

  static std::optional<FieldError> Read(const nlohmann::json& json, std::vector<U, A>& out, FieldContext* context) {
    if (!json.is_array()) return FieldError::Expected(kExpected);
    std::vector<U, A> values;
    values.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
      U value{};
      if (auto error = Element::Read(json[i], value, context)) return error->Inside(FieldCodecDetail::IndexText(i));
      values.push_back(std::move(value));
    }
    out = std::move(values);
    return std::nullopt;
  }
  static nlohmann::json Write(const std::vector<U, A>& values, FieldContext* context) {
    nlohmann::json array = nlohmann::json::array();
    for (const U& value : values) array.push_back(Element::Write(value, context));
    return array;
  }
  static std::optional<FieldError> Check(const nlohmann::json& json, FieldContext* context) {
    if (!json.is_array()) return FieldError::Expected(kExpected);
    for (std::size_t i = 0; i < json.size(); ++i) {
      if (auto error = Element::Check(json[i], context)) return error->Inside(FieldCodecDetail::IndexText(i));
    }
    return std::nullopt;
  }
  static void VisitReferences(nlohmann::json& json, const ReferenceVisitor& visit) {
    if (!json.is_array()) return;
    for (nlohmann::json& element : json) Element::VisitReferences(element, visit);
  }
};

// A reference names an object by its id. For U = SceneObject the target is
// the object itself; otherwise the object's first component that is a U (a
// transform, a behaviour, or an interface a component implements).
template <class U>
struct FieldCodec<Ref<U>> {
  static constexpr const char* kExpected = "an object id or null";

  static std::optional<FieldError> Read(const nlohmann::json& json, Ref<U>& out, FieldContext* context) {
    if (json.is_null()) {
      out.Reset();
      return std::nullopt;
    }
    if (!json.is_string()) return FieldError::Expected(kExpected);
    if (!context) return FieldError::Because(FieldCodecDetail::kNoTemplate);
    const std::string& id = json.get_ref<const std::string&>();
    SceneObject* object = context->FindObject(id);
    if (!object) return FieldError::Because("no object with id '" + id + "'");
    U* target = TargetOn(*object);
    if (!target) return FieldError::Because("object '" + id + "' has no " + ShortTypeName(typeid(U)));
    out.Reset(target);
    return std::nullopt;
  }
  static nlohmann::json Write(const Ref<U>& ref, FieldContext* context) {
    const SceneObject* object = ObjectOf(ref.Get());
    std::string id = (object && context) ? context->IdOf(*object) : std::string();
    return id.empty() ? nlohmann::json(nullptr) : nlohmann::json(id);
  }
  static std::optional<FieldError> Check(const nlohmann::json& json, FieldContext* context) {
    if (json.is_null()) return std::nullopt;
    if (!json.is_string()) return FieldError::Expected(kExpected);
    if (!context) return FieldError::Because(FieldCodecDetail::kNoTemplate);
    auto problem = context->CheckTarget(json.get_ref<const std::string&>(), RefTarget::For<U>());
    if (problem) return FieldError::Because(*problem);
    return std::nullopt;
  }
  static void VisitReferences(nlohmann::json& json, const ReferenceVisitor& visit) {
    if (json.is_string()) visit(json);
  }

private:
  static U* TargetOn(SceneObject& object) {
    if constexpr (std::is_same_v<U, SceneObject>) return &object;
    else return object.GetComponent<U>();
  }
  static const SceneObject* ObjectOf(const U* target) {
    if (!target) return nullptr;
    if constexpr (std::is_same_v<U, SceneObject>) return target;
    else if constexpr (std::is_base_of_v<Component, U>) return target->Owner();
    else {
      const auto* component = dynamic_cast<const Component*>(target);
      return component ? component->Owner() : nullptr;
    }
  }
};

} // namespace Corvel
