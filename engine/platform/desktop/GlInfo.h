#pragma once
// What the current OpenGL context runs on, for the few choices that differ
// between a graphics card and Mesa's software rasterizer (llvmpipe), which
// build machines and screenshot tests draw with.
namespace Corvel::Desktop {

// The context draws on the processor: every pixel costs real time there.
bool IsSoftwareRasterizer();

} // namespace Corvel::Desktop
