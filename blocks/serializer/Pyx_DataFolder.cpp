/*
 * Looks the folder up afresh on every call, so a folder passed to Set takes effect from the next
 * Get.
 */
#include "blocks/serializer/Pyx_DataFolder.h"

#include "engine/io/UserFolders.h"

std::filesystem::path Pyx_DataFolder::Default() { return Corvel::UserFolders::Data() / "Data" / "08. Zarvo" / "Pyxworks"; }

std::filesystem::path Pyx_DataFolder::Get() { return _folder.empty() ? Default() : _folder; }

void Pyx_DataFolder::Set(std::filesystem::path folder) { _folder = std::move(folder); }
