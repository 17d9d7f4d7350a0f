#pragma once
// GlProgram: one linked GL program for a Shader, with its uniform locations cached.

#include <GLES3/gl3.h>

#include <string>
#include <unordered_map>

namespace engine {

class Shader;

class GlProgram {
  public:
    /// Compiles and links; on failure logs the error with the offending source line and
    /// leaves the program invalid.
    explicit GlProgram(const Shader& shader);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool valid() const { return program_ != 0; }
    GLuint id() const { return program_; }
    /// -1 when the shader does not use it (setting it is then a no-op in GL).
    GLint Location(const std::string& name);

  private:
    GLuint Compile(const Shader& shader, GLenum stage, const std::string& source);

    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine
