#include "engine/Assets/ReadContext.h"

#include "engine/Platform/Errors.h"

namespace Engine {

ReadContext::ReadContext(std::string file, std::string objectPath, ObjectResolver* objects)
    : _file(std::move(file)), _objectPath(std::move(objectPath)), _objects(objects) {}

void ReadContext::PushKey(std::string_view key) {
    _fieldPath.emplace_back(key);
}

void ReadContext::PushIndex(std::size_t index) {
    _fieldPath.push_back("[" + std::to_string(index) + "]");
}

void ReadContext::Pop() {
    if (!_fieldPath.empty()) {
        _fieldPath.pop_back();
    }
}

std::string ReadContext::Where() const {
    std::string field;
    for (const std::string& part : _fieldPath) {
        if (!field.empty() && part.front() != '[') {
            field += '.';
        }
        field += part;
    }
    std::string where = _file;
    auto append = [&where](const std::string& part) {
        if (part.empty()) {
            return;
        }
        if (!where.empty()) {
            where += ": ";
        }
        where += part;
    };
    append(_objectPath);
    append(field.empty() ? std::string() : "field '" + field + "'");
    return where;
}

void ReadContext::Fail(std::string_view problem) const {
    const std::string where = Where();
    throw ContentError(where.empty() ? std::string(problem) : where + ": " + std::string(problem));
}

} // namespace Engine
