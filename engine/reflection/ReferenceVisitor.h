#pragma once
// What a field codec calls on every object id held in a field's JSON, so a
// template can rename ids when it copies or writes objects.
#include <functional>

#include <nlohmann/json_fwd.hpp>

namespace Corvel {

using ReferenceVisitor = std::function<void(nlohmann::json& id)>;

} // namespace Corvel
