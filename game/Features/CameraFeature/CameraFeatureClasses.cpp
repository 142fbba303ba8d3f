/*
 * Registers the camera-shake component under the name "CameraShakeService", which ties that string
 * to its C++ type.
 */
#include "Features/CameraFeature/CameraFeatureClasses.h"

#include "Features/CameraFeature/Services/Impl/CameraShakeService.h"
#include "engine/Assets/ClassRegistry.h"

namespace Features::CameraFeature {

void RegisterCameraFeatureClasses() {
    Engine::ClassRegistry::Register<Services::Impl::CameraShakeService>("CameraShakeService");
}

} // namespace Features::CameraFeature
