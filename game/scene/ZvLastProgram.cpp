/*
 * Maps a pupil, stage and level to one file and saves or loads the canvas program there. Exists,
 * Keep and Restore share the same path building, so what Keep writes is what the other two look
 * for, as long as the session's user stays the same.
 */
#include "game/scene/ZvLastProgram.h"

#include <cstdio>
#include <string>
#include <system_error>

#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "blocks/serializer/Pyx_DataFolder.h"
#include "engine/log/Log.h"
#include "game/scene/ZvMainGameRun.h"
#include "game/scene/ZvRunFailure.h"
#include "session/ZvNetData.h"
#include "session/ZvNetDataCenter.h"

namespace Halvorn::Zarvo {

namespace {

std::string PupilFolderName(std::string_view pupilId) {
  // An ID spelled "guest" still gets a folder starting with "u", so it cannot share the one used
  // without an ID.
  return pupilId.empty() ? std::string("guest") : "u" + Pyx_DataFolder::HexName(pupilId);
}

} // namespace

std::filesystem::path ZvLastProgram::Folder(std::string_view pupilId) {
  return Pyx_DataFolder::Get() / "LastPrograms" / PupilFolderName(pupilId);
}

std::filesystem::path ZvLastProgram::File(std::string_view pupilId, std::int32_t stage, std::int32_t level) {
  char name[32];
  // Two digits are a minimum, not a limit: stage 2, level 105 gives Level02-105.Pyx.
  std::snprintf(name, sizeof name, "Level%02d-%02d.Pyx", static_cast<int>(stage), static_cast<int>(level));
  return Folder(pupilId) / name;
}

std::filesystem::path ZvLastProgram::File(std::int32_t stage, std::int32_t level) {
  return File(ZvNetDataCenter::NetUser().UserID, stage, level);
}

bool ZvLastProgram::Exists(std::int32_t stage, std::int32_t level) {
  // With an error code, a path that cannot be examined counts as no program instead of throwing.
  std::error_code ignored;
  return std::filesystem::is_regular_file(File(stage, level), ignored);
}

bool ZvLastProgram::Keep(Pyx_ProgrammingEnv& env, std::int32_t stage, std::int32_t level) {
  if (stage < 1 || level < 1 || !ZvRunFailure::AnyBlockUnderStart(env)) return false;
  const Pyx_FileResult written = Pyx_ProgramFile::Save(File(stage, level), &env);
  if (!written.ok) Corvel::Log::Warning("ZvLastProgram.Keep: {0}", written.error);
  return written.ok;
}

Pyx_LoadReport ZvLastProgram::Restore(ZvScene_MainGame& scene, std::int32_t stage, std::int32_t level) {
  return ZvMainGameRun::LoadProgram(scene, File(stage, level));
}

} // namespace Halvorn::Zarvo
