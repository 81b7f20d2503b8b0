#pragma once
// What the dinosaur tells the pupil on the first level of each stage: the
// pages of the six stages' stories, word for word as they are shown.
#include <cstdint>

namespace Halvorn::Zarvo::ZvStoryPages {

// Index of the last page of `stage`, or -1 for a stage without a story.
std::int32_t LastPage(std::int32_t stage);
// Page `page` of `stage`, or null outside the stories.
const char* Text(std::int32_t stage, std::int32_t page);

} // namespace Halvorn::Zarvo::ZvStoryPages
