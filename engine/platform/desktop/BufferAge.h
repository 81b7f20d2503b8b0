#pragma once
// How many swaps ago the screen's back buffer was drawn, as the window
// system tells it (the EGL and GLX buffer-age extensions): 1 when it still
// holds the last frame (software drivers, offscreen surfaces), 2 for a
// plain double buffer, 0 when its pixels are unknown. A frame that changed
// only in part may then draw just that part, plus what changed in the
// frames the buffer missed.
namespace Corvel::Desktop {

int BackBufferAge();

} // namespace Corvel::Desktop
