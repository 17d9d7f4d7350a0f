/*
 * Turns a Shader's two sources into a linked GL program. The constructor compiles the vertex
 * stage, then the fragment stage, then links; a failure at any step is logged, frees what was made
 * and leaves program_ at 0, which valid() reports. Location then looks uniforms up by name and
 * remembers the answers.
 */
#include "engine/render/GlProgram.h"

#include "engine/core/Log.h"
#include "engine/render/Shader.h"

#include <cstdio>
#include <sstream>
#include <vector>

namespace engine {

namespace {
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the closing NUL and may be 0. Holding at least one zeroed byte keeps the
    // text terminated when there is no log.
    std::vector<char> text(static_cast<size_t>(std::max(length, 1)), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    std::string out(text.data());
    while (!out.empty() && (out.back() == '\n' || out.back() == '\0')) out.pop_back();
    return out;
}

/// Mesa and most drivers start a message with "0:LINE(": the line is worth showing.
std::string OffendingLine(const std::string& log, const std::string& source) {
    int file = 0, line = 0;
    if (std::sscanf(log.c_str(), "%d:%d", &file, &line) != 2 || line <= 0) return "";
    std::istringstream in(source);
    std::string text;
    for (int i = 1; std::getline(in, text); ++i)
        if (i == line) return " at line " + std::to_string(line) + ": '" + text + "'";
    return "";
}
}  // namespace

GlProgram::GlProgram(const Shader& shader) {
    GLuint vs = Compile(shader, GL_VERTEX_SHADER, shader.vertexSource());
    // The fragment stage is skipped after a vertex failure, so only the vertex stage can be left
    // to delete below.
    GLuint fs = vs ? Compile(shader, GL_FRAGMENT_SHADER, shader.fragmentSource()) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        return;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::Error("shader '{}' does not link: {}", shader.name(), InfoLog(program, true));
        glDeleteProgram(program);
        return;
    }
    program_ = program;
}

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

GLuint GlProgram::Compile(const Shader& shader, GLenum stage, const std::string& source) {
    GLuint object = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(object, 1, &text, nullptr);
    glCompileShader(object);
    GLint ok = GL_FALSE;
    glGetShaderiv(object, GL_COMPILE_STATUS, &ok);
    if (ok) return object;
    std::string log = InfoLog(object, false);
    Log::Error("shader '{}' {} stage does not compile{}: {}", shader.name(),
               stage == GL_VERTEX_SHADER ? "vertex" : "fragment", OffendingLine(log, source), log);
    glDeleteShader(object);
    return 0;
}

// A missing uniform's -1 is cached too, so GL is asked just once per name. The program must be
// valid.
GLint GlProgram::Location(const std::string& name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    GLint location = glGetUniformLocation(program_, name.c_str());
    locations_.emplace(name, location);
    return location;
}

}  // namespace engine
