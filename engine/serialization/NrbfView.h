#pragma once
// ClassView: typed reading of one class object of a Graph, for mapping a record back from
// the value model. A member that is absent leaves the field as it was (records written by
// an older build lack the fields added since); a member of the wrong type is an error.
// The first error is kept in the caller's string and later reads do nothing.
//
//   std::string error;
//   ClassView v(graph, graph.root, "PlayerData", error);
//   v.Read("HighestScore", data.HighestScore).Read("currentScId", data.currentScId);
//   if (!error.empty()) ...

#include "engine/serialization/Nrbf.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace engine::nrbf {

class ClassView {
  public:
    /// Views the object `ref` refers to; a null `ref` gives a view that reads nothing and
    /// reports isNull() (a null is not an error here; callers decide).
    ClassView(const Graph& graph, const Value& ref, std::string_view expectedClass,
              std::string& error);

    bool ok() const { return object_ != nullptr && error_.empty(); }
    bool isNull() const { return isNull_; }
    const Graph& graph() const { return graph_; }

    /// The member's value, or null when it is absent.
    const Value& Get(std::string_view member) const;

    template <class T>
    ClassView& Read(std::string_view member, T& out) {
        if (!ok()) return *this;
        const Value& v = Get(member);
        if (std::holds_alternative<std::monostate>(v)) return *this;
        if (const T* typed = std::get_if<T>(&v)) {
            out = *typed;
        } else {
            Fail(fmt::format("member {} holds {}", member, ValueTypeName(v)));
        }
        return *this;
    }

    bool Fail(std::string why);

  private:
    const Graph& graph_;
    const ClassObject* object_ = nullptr;
    std::string expected_;
    std::string& error_;
    bool isNull_ = false;
};

}  // namespace engine::nrbf
