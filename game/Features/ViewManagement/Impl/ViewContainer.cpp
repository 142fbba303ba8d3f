/*
 * Binds the authored _layer value to the field that tells the factory this container's layer.
 */
#include "Features/ViewManagement/Impl/ViewContainer.h"

#include "engine/Assets/FieldList.h"

namespace Features::ViewManagement::Impl {

void ViewContainer::Describe(Engine::FieldList<ViewContainer>& fields) {
    fields.Field("_layer", &ViewContainer::_layer);
}

} // namespace Features::ViewManagement::Impl
