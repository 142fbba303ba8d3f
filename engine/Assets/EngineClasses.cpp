#include "engine/Assets/EngineClasses.h"

#include "engine/Assets/ClassRegistry.h"

namespace Engine {

void RegisterEngineClasses() {
    // No engine component is authored in content yet; each facility adds its classes here.
}

} // namespace Engine
