#pragma once
// JsonWriter: JSON text written straight into one string, for a file written often (no
// document is built). An object's members go as Key then a value; arrays are written with
// Raw('[') ... Raw(']') and Raw(',') between their values.
//
//   JsonWriter w;
//   w.Key("score"); w.Int(120);
//   w.Key("x"); w.Float(0.1f);
//   std::string text = w.Take();  // {"score":120,"x":0.10000000149011612}

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::json {

class JsonWriter {
  public:
    explicit JsonWriter(size_t reserve = 0) { out_.reserve(reserve); }

    /// The next member of the top-level object.
    void Key(std::string_view key);
    void Int(int64_t v);
    void Bool(bool v) { out_ += v ? "true" : "false"; }
    /// As the double it widens to (exact), in the shortest text that reads back as that
    /// double; a whole number keeps its ".0" so that -0 keeps its sign. Not finite: null.
    void Float(float v);
    void String(std::string_view text);
    void Null() { out_ += "null"; }
    void Raw(char c) { out_ += c; }
    /// The text, with the top-level object closed.
    std::string Take();

  private:
    std::string out_;
    bool first_ = true;
};

}  // namespace engine::json
