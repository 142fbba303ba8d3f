#pragma once
// One authored field of a class, with its type erased: it reads its JSON value into an object
// and copies itself from one object to another. `object` always points at the exact class the
// field list was built for; it is null when the content is only being checked.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace Engine {

class ReadContext;
class CloneContext;

struct FieldInfo {
    std::string key;
    std::function<void(void* object, const nlohmann::json& value, ReadContext& context)> read;
    std::function<void(const void* from, void* to, CloneContext& context)> clone;
};

} // namespace Engine
