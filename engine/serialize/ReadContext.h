// ReadContext: state shared by every JsonReader of one document: the file name and the place
// inside it (for error messages), and the references inside the tree, which are resolved once
// the whole tree exists.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

class ReadContext {
public:
    explicit ReadContext(std::string file) : _file(std::move(file)) {}

    const std::string& file() const { return _file; }
    // Where in the document the reader is, as "children[0].components[1](Unit).speed".
    std::string Place() const;
    // Logs "<file>: <place>: <message>" as an error.
    void Error(std::string_view message);
    int errorCount() const { return _errors; }

    class Scope {
    public:
        Scope(ReadContext& ctx, std::string part) : _ctx(ctx) { _ctx._place.push_back(std::move(part)); }
        ~Scope() { _ctx._place.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ReadContext& _ctx;
    };

    // Finds an object of the tree being built by its path ("" is the root, "Body/Mouth" a child).
    std::function<GameObject*(std::string_view path)> lookup;

    // A reference resolved after the tree is complete; it runs with the place it was read at.
    void Defer(std::function<void(ReadContext&)> resolve);
    void ResolveAll();

private:
    std::string _file;
    std::vector<std::string> _place;
    struct Deferred {
        std::vector<std::string> place;
        std::function<void(ReadContext&)> resolve;
    };
    std::vector<Deferred> _deferred;
    int _errors = 0;
};

}  // namespace Engine
