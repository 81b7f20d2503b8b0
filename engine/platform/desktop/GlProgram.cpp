/*
 * Compiles and links a vertex and fragment shader pair the first time the program is asked for,
 * then hands out the cached id. The public accessors go through Built(), which keeps 0 when a
 * stage or the link fails. One object owns the id at a time: a move hands it over and leaves 0
 * behind, so it is deleted once. Building and deleting both need the GL context current.
 */
#include "engine/platform/desktop/GlProgram.h"

#include <utility>
#include <vector>

#include "engine/log/Log.h"

namespace Corvel::Desktop {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // GL's length counts the terminating null, so 0 or 1 means no text; the one zeroed byte then
  // yields an empty string.
  std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
  if (isProgram) glGetProgramInfoLog(object, length, nullptr, text.data());
  else glGetShaderInfoLog(object, length, nullptr, text.data());
  return std::string(text.data());
}

GLuint Compile(const std::string& name, GLenum stage, const char* source) {
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  Log::Error("Renderer: the {0} {1} shader does not compile: {2}", name,
             stage == GL_VERTEX_SHADER ? "vertex" : "fragment", InfoLog(shader, false));
  glDeleteShader(shader);
  return 0;
}

} // namespace

GlProgram::GlProgram(std::string name, std::string vertexSource, std::string fragmentSource)
    : _name(std::move(name)), _vertexSource(std::move(vertexSource)), _fragmentSource(std::move(fragmentSource)) {}

// Built once: a program that failed stays empty rather than being tried
// (and logged) again every frame.
GLuint GlProgram::Built() const {
  if (_built) return _program;
  _built = true;
  GLuint vertex = Compile(_name, GL_VERTEX_SHADER, _vertexSource.c_str());
  // Compiled even when the vertex stage failed, so one run logs the errors of both.
  GLuint fragment = Compile(_name, GL_FRAGMENT_SHADER, _fragmentSource.c_str());
  if (vertex && fragment) {
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    GLint ok = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
      Log::Error("Renderer: the {0} shaders do not link: {1}", _name, InfoLog(_program, true));
      glDeleteProgram(_program);
      _program = 0;
    }
  }
  // A shader still attached to a program is only marked for deletion and goes with it, so the
  // linked program keeps working.
  if (vertex) glDeleteShader(vertex);
  if (fragment) glDeleteShader(fragment);
  return _program;
}

void GlProgram::Release() {
  if (_program) glDeleteProgram(_program);
  _program = 0;
}

GlProgram::~GlProgram() { Release(); }

// The built flag travels with the id, so a program that failed is not tried again after a move.
GlProgram::GlProgram(GlProgram&& other) noexcept
    : _name(std::move(other._name)), _vertexSource(std::move(other._vertexSource)),
      _fragmentSource(std::move(other._fragmentSource)), _built(std::exchange(other._built, false)),
      _program(std::exchange(other._program, 0)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
  if (this != &other) {
    Release();
    _name = std::move(other._name);
    _vertexSource = std::move(other._vertexSource);
    _fragmentSource = std::move(other._fragmentSource);
    _built = std::exchange(other._built, false);
    _program = std::exchange(other._program, 0);
  }
  return *this;
}

} // namespace Corvel::Desktop
