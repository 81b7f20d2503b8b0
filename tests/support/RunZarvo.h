#pragma once
// For the screenshot tests: RunZarvo and ReadAll live with the picture
// helpers.
#include "support/Picture.h"
