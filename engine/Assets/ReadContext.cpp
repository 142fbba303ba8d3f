/*
 * Keeps a stack of keys and indexes that mirrors the reader's position in the JSON, and turns it
 * into text only when Where is called. Fail puts that text in front of the problem and throws, so
 * reads that succeed never pay for building the message.
 */
#include "engine/Assets/ReadContext.h"

#include "engine/Platform/Errors.h"

namespace Engine {

ReadContext::ReadContext(std::string file, std::string objectPath, ObjectResolver* objects)
    : _file(std::move(file)), _objectPath(std::move(objectPath)), _objects(objects) {}

void ReadContext::PushKey(std::string_view key) {
    _fieldPath.push_back({key, 0, false});
}

void ReadContext::PushIndex(std::size_t index) {
    _fieldPath.push_back({{}, index, true});
}

void ReadContext::Pop() {
    if (!_fieldPath.empty()) {
        _fieldPath.pop_back();
    }
}

std::string ReadContext::Where() const {
    std::string field;
    // Keys _waves, index 2 and _delay give "_waves[2]._delay": an index attaches directly, a key
    // takes a dot unless it comes first.
    for (const PathPart& part : _fieldPath) {
        if (part.isIndex) {
            field += "[" + std::to_string(part.index) + "]";
            continue;
        }
        if (!field.empty()) {
            field += '.';
        }
        field += part.key;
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
