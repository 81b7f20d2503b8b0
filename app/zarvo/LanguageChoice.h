#pragma once
// The game's language at start: the settings' "language" when the pupil
// has chosen one, else the one the system's locale names (Korean when it
// names none offered). A choice made later in the lobby is written back
// into the settings file, so the next run starts in it.
#include <filesystem>

#include "app/zarvo/ZarvoSettings.h"

namespace ZarvoApp {

void StartInChosenLanguage(const ZarvoSettings& settings, const std::filesystem::path& settingsFile);

} // namespace ZarvoApp
