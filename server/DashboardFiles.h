#pragma once
// The dashboard's page, script and style sheet, built into the binary from
// server/dashboard/, so a school's server needs no data folder and the page
// fetches nothing from elsewhere.
#include <optional>
#include <string_view>

namespace ZarvoPlatform {

struct DashboardFile {
  std::string_view contentType;
  std::string_view body;
};

// "" is the page itself; none for a name that is no file of the dashboard.
std::optional<DashboardFile> FindDashboardFile(std::string_view name);

} // namespace ZarvoPlatform
