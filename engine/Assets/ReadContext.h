#pragma once
// Where the content reader is while it reads a file: the file, the object path inside it
// ("Level1/SpawnArea/BoxCollider") and the field path ("_waves[2]._delay"). Every content
// error is raised through Fail, so that its message names all three.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ObjectResolver;

class ReadContext {
  public:
    /// `objects` resolves references to objects of the same file; null where the file has none
    /// (settings assets).
    ReadContext(std::string file, std::string objectPath, ObjectResolver* objects = nullptr);

    const std::string& file() const { return _file; }
    const std::string& objectPath() const { return _objectPath; }
    void SetObjectPath(std::string path) { _objectPath = std::move(path); }
    ObjectResolver* objects() const { return _objects; }

    /// The key is kept as a view: it must outlive its push (a FieldScope around the read of a
    /// key of the JSON being read). Neither push allocates once the path has grown, so that
    /// reading a template again costs no text.
    void PushKey(std::string_view key);
    void PushIndex(std::size_t index);
    void Pop();

    /// "file: object path: field 'a.b[2]'", leaving out the parts that are empty.
    std::string Where() const;
    /// Throws a ContentError: Where() followed by the problem.
    [[noreturn]] void Fail(std::string_view problem) const;

  private:
    std::string _file;
    std::string _objectPath;
    ObjectResolver* _objects;
    struct PathPart {
        std::string_view key;
        std::size_t index = 0;
        bool isIndex = false;
    };
    std::vector<PathPart> _fieldPath;
};

/// Pushes a key or an index for the duration of a scope.
class FieldScope {
  public:
    FieldScope(ReadContext& context, std::string_view key) : _context(context) { _context.PushKey(key); }
    FieldScope(ReadContext& context, std::size_t index) : _context(context) { _context.PushIndex(index); }
    ~FieldScope() { _context.Pop(); }
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

  private:
    ReadContext& _context;
};

} // namespace Engine
