#pragma once
// zarvo-run --routes: plays every level's reference solution at each of its
// start moments, as the check does, and writes the walk of tiles and
// facings it makes (ZvReferenceRoute) to "LevelSS-LL.route" in a folder.
// The game's hint compares a failed run with these files; a test proves the
// files in the resource store are what the solutions play today. Exit 0
// when every level's file was written, 1 otherwise.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "app/zarvo-run/LevelCheckRun.h"
#include "game/run/ZvReferenceRoute.h"

namespace ZarvoRun {

// The route of one program's runs on one level, or none when a run did not
// clear the level (a reference that fails is no route to follow).
std::optional<Halvorn::Zarvo::ZvReferenceRoute> RouteOf(const LevelCheck& check);

int WriteRoutes(const std::filesystem::path& solutions, const std::filesystem::path& folder, std::uint32_t seed,
                int jobs);

} // namespace ZarvoRun
