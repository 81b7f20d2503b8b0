/*
 * Compares a program's block kinds with those a canvas offers, and formats the result as quoted
 * text.
 */
#include "blocks/editor/Pyx_OfferedBlocks.h"

#include <algorithm>

#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "blocks/serializer/Pyx_ProgramFile.h"

std::vector<std::string> Pyx_OfferedBlocks::Outside(const I_Pyx_ProgrammingEnv* env, std::string_view programText) {
  std::vector<std::string> outside;
  const auto* canvas = dynamic_cast<const Pyx_ProgrammingEnv*>(env);
  // A null env, one of another class, or one with no offeredBlocks set gives an empty list, just
  // like a program that fits.
  if (!canvas || !canvas->offeredBlocks) return outside;
  for (std::string& kind : Pyx_ProgramFile::BlockNames(programText)) {
    if (!canvas->Offers(kind) && std::find(outside.begin(), outside.end(), kind) == outside.end()) {
      outside.push_back(std::move(kind));
    }
  }
  return outside;
}

std::string Pyx_OfferedBlocks::Listed(const std::vector<std::string>& kinds) {
  std::string text;
  for (const std::string& kind : kinds) text += (text.empty() ? "'" : ", '") + kind + "'";
  return text;
}
