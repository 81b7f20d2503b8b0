# Writes the dashboard's files into a C++ source as raw string literals.
# Called at configure time; each file is a configure dependency, so an edit
# rebuilds the server.
function(zarvo_embed_dashboard output)
  set(entries "")
  foreach(entry IN LISTS ARGN)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 file)
    list(GET parts 1 type)
    set(path "${CMAKE_CURRENT_SOURCE_DIR}/dashboard/${file}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${path}")
    file(READ "${path}" content)
    string(FIND "${content}" ")zvdash\"" clash)
    if(NOT clash EQUAL -1)
      message(FATAL_ERROR "${file} holds the embedding's delimiter")
    endif()
    string(APPEND entries "      {\"${file}\", {\"${type}; charset=utf-8\", R\"zvdash(${content})zvdash\"}},\n")
  endforeach()
  file(CONFIGURE OUTPUT "${output}" CONTENT [=[
// Made by server/dashboard/EmbedFiles.cmake from server/dashboard/; edit those.
#include "server/DashboardFiles.h"

#include <map>

namespace ZarvoPlatform {

std::optional<DashboardFile> FindDashboardFile(std::string_view name) {
  static const std::map<std::string_view, DashboardFile> files = {
@entries@  };
  auto found = files.find(name.empty() ? std::string_view("index.html") : name);
  if (found == files.end()) return std::nullopt;
  return found->second;
}

} // namespace ZarvoPlatform
]=] @ONLY)
endfunction()
