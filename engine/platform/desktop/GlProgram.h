#pragma once
// One linked OpenGL shader program, built from GLSL 3.30 sources. A source
// that does not compile is logged with the driver's message and leaves the
// program empty: draws with it then do nothing, and the game goes on.
#include <string>

#include <epoxy/gl.h>

namespace Corvel::Desktop {

class GlProgram {
public:
  GlProgram() = default;
  GlProgram(const std::string& name, const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(GlProgram&& other) noexcept;
  GlProgram& operator=(GlProgram&& other) noexcept;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool IsValid() const { return _program != 0; }
  GLuint Id() const { return _program; }
  void Use() const { glUseProgram(_program); }
  // -1 for a name the program does not use; GL ignores uniforms at -1.
  GLint Uniform(const char* name) const { return glGetUniformLocation(_program, name); }

private:
  GLuint _program = 0;
};

} // namespace Corvel::Desktop
