#include "app/zarvo/LanguageChoice.h"

#include "engine/log/Log.h"
#include "engine/text/Translations.h"

namespace ZarvoApp {

void StartInChosenLanguage(const ZarvoSettings& settings, const std::filesystem::path& settingsFile) {
  using Corvel::Translations;
  const std::string code = settings.language.empty() ? Translations::FromEnvironment() : settings.language;
  // A refused code is logged by Translations, once, and the game shows Korean.
  Translations::SetLanguage(code);
  Translations::SetChoiceListener([settingsFile](const std::string& chosen) {
    // Read again, so that only the language changes in what is on the disk.
    SettingsLoad current = ZarvoSettingsFile::Load(settingsFile);
    current.settings.language = chosen;
    if (std::string problem = ZarvoSettingsFile::Save(current.settings, settingsFile); !problem.empty()) {
      Corvel::Log::Warning("Settings: {0}", problem);
    }
  });
}

} // namespace ZarvoApp
