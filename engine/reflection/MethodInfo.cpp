/*
 * Checks the argument count of a named call, passes the call to the stored function and words the
 * refusals. The function that For stores converts the arguments and comes back to ArgumentError
 * when one does not fit.
 */
#include "engine/reflection/MethodInfo.h"

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/text/NumberText.h"

namespace Corvel {

namespace {

std::string CountText(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " argument" : " arguments");
}

// A short quote of the value for messages, when it is a text or a number.
std::string QuotedValue(const std::any& value) {
  if (auto text = ArgumentDetail::AsText(value)) return fmt::format(" \"{}\"", *text);
  if (auto number = ArgumentDetail::AsNumber(value)) return fmt::format(" {}", NumberToText(*number));
  return {};
}

} // namespace

MethodInfo::MethodInfo(std::string typeName, std::string name, std::size_t parameterCount, Call call)
    : _typeName(std::move(typeName)), _name(std::move(name)), _parameterCount(parameterCount), _call(std::move(call)) {}

InvokeResult MethodInfo::Invoke(Component& target, std::span<const std::any> args) const {
  // Must come before the call: CallConverted reads args[I] for each parameter without a bounds
  // check, so a shorter span would be read past its end.
  if (args.size() != _parameterCount) {
    return InvokeResult::Failed(_typeName + "." + _name + " takes " + CountText(_parameterCount) + ", not " +
                                std::to_string(args.size()));
  }
  return _call(*this, target, args);
}

std::string MethodInfo::ArgumentError(std::size_t index, const std::any& given, const std::type_info& wanted) const {
  std::string givenName = given.has_value() ? ArgumentDetail::FriendlyName(given.type()) : "nothing";
  // The index counts from zero, so index 1 reads "argument 2". QuotedValue brings its own leading
  // space, or adds nothing for other kinds of value.
  return _typeName + "." + _name + ": argument " + std::to_string(index + 1) + " is " + givenName +
         QuotedValue(given) + ", which does not convert to " + ArgumentDetail::FriendlyName(wanted);
}

} // namespace Corvel
