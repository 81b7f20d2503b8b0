#pragma once
// The outcome of a named method call: the returned value (empty for void) or
// why the call did not happen (unknown method, wrong arguments).
#include <any>
#include <string>
#include <utility>

namespace Corvel {

class InvokeResult {
public:
  static InvokeResult Returned(std::any value = {}) { return InvokeResult(std::move(value), {}); }
  static InvokeResult Failed(std::string error) { return InvokeResult({}, std::move(error)); }

  bool Ok() const { return _error.empty(); }
  explicit operator bool() const { return Ok(); }
  const std::any& Value() const { return _value; }
  const std::string& Error() const { return _error; }

private:
  InvokeResult(std::any value, std::string error) : _value(std::move(value)), _error(std::move(error)) {}
  std::any _value;
  std::string _error;
};

} // namespace Corvel
