/*
 * Passes objects to the field readers and cloners as pointers to their concrete class, which _self
 * finds by dynamic_cast.
 */
#include "engine/Assets/ClassInfo.h"

#include "engine/Assets/FieldValues.h"

namespace Engine {

void ClassInfo::ReadFields(Object* object, const nlohmann::json& values, ReadContext& context) const {
    Detail::ReadFieldsInto(context, values, object ? _self(*object) : nullptr, fields());
}

void ClassInfo::CloneFields(const Object& from, Object& to, CloneContext& context) const {
    // _self takes only a mutable Object, hence the const_cast on the source.
    Detail::CloneFieldsInto(_self(const_cast<Object&>(from)), _self(to), fields(), context);
}

} // namespace Engine
