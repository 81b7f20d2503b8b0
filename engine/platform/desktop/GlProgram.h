#pragma once
// One linked OpenGL shader program, built from GLSL 3.30 sources. The
// sources are compiled on first use, not when the program is made: a
// software rasterizer spends milliseconds on each program, and the first
// frame (a sign-in panel, a lobby) needs only the few it draws with. A
// source that does not compile is logged with the driver's message once and
// leaves the program empty: draws with it then do nothing, and the game goes
// on.
#include <string>

#include <epoxy/gl.h>

namespace Corvel::Desktop {

class GlProgram {
public:
  GlProgram() = default;
  GlProgram(std::string name, std::string vertexSource, std::string fragmentSource);
  ~GlProgram();
  GlProgram(GlProgram&& other) noexcept;
  GlProgram& operator=(GlProgram&& other) noexcept;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Each of these builds the program first if it was not built yet.
  bool IsValid() const { return Built() != 0; }
  GLuint Id() const { return Built(); }
  void Use() const { glUseProgram(Built()); }
  // -1 for a name the program does not use; GL ignores uniforms at -1.
  GLint Uniform(const char* name) const { return glGetUniformLocation(Built(), name); }

private:
  GLuint Built() const;
  void Release();

  std::string _name;
  std::string _vertexSource;
  std::string _fragmentSource;
  mutable bool _built = false;
  mutable GLuint _program = 0;
};

} // namespace Corvel::Desktop
