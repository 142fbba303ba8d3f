#pragma once
// Canvas: the root of a piece of UI. Its RectTransform subtree is laid out in canvas units:
//  - ScreenSpaceOverlay: the canvas covers the screen (screen size / scale factor units) and
//    its "world" is the screen itself, in pixels; it draws over the world by sorting order.
//  - ScreenSpaceCamera: the same rectangle placed planeDistance in front of worldCamera, filling
//    its view; it sorts among the world's renderers by sorting layer and order. Without a live
//    camera it behaves as an overlay.
//  - WorldSpace: the canvas's own transform places it in the world, its rect is its size delta
//    around its pivot; it sorts among the renderers like the camera mode.
// A canvas below another canvas is part of that canvas unless it overrides sorting, in which
// case it draws as its own unit with its own sorting order and layer. Screen-space root canvases
// have their transforms driven: position at the centre of their area, scale = scale factor.
#include "engine/Assets/EnumNames.h"
#include "engine/Math/Matrix4x4.h"
#include "engine/Math/Rect.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/Ref.h"
#include "engine/Rendering/Camera.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
constexpr std::array<EnumName<RenderMode>, 3> DescribeEnum(RenderMode) {
    return {{{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
             {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
             {"WorldSpace", RenderMode::WorldSpace}}};
}

class GameObject;
struct FieldInfo;
template <typename T> class PropertyList;
template <typename T> const std::vector<FieldInfo>& FieldsOf();

class Canvas : public Behaviour {
  public:
    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    int sortingLayerID() const { return _sortingLayerId; }
    void SetSortingLayerID(int id) { _sortingLayerId = id; }
    std::string sortingLayerName() const;
    /// An unknown name logs a warning naming the object and leaves the layer unchanged.
    void SetSortingLayerName(const std::string& name);
    /// For a nested canvas: draw as a unit of its own with its own sorting.
    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    Ref<Camera> worldCamera() const { return _worldCamera; }
    void SetWorldCamera(Ref<Camera> camera) { _worldCamera = camera; }
    /// World units in front of the camera, in ScreenSpaceCamera mode.
    float planeDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }
    /// Screen pixels per canvas unit: the CanvasScaler's on this object when it has an enabled
    /// one, else the value set here; 1 for world-space canvases.
    float scaleFactor() const;
    void SetScaleFactor(float factor) { _scaleFactor = factor > 0.0f ? factor : 1.0f; }

    /// No enabled canvas above this one.
    bool isRootCanvas() const;
    /// The outermost enabled canvas at or above this one; found once and kept until a
    /// transform is re-parented, a behaviour enabled or disabled, or a canvas made or destroyed.
    Canvas* rootCanvas();
    const Canvas* rootCanvas() const;
    /// The mode the root canvas draws in; camera mode without a live camera counts as overlay.
    RenderMode effectiveRenderMode() const;
    /// Draws among the world's renderers rather than over them.
    bool drawsInWorld() const { return effectiveRenderMode() != RenderMode::ScreenSpaceOverlay; }
    /// The camera that maps this canvas to the screen: its world camera when alive, else the
    /// main camera; nullptr for an overlay (or when there is no camera).
    Camera* viewCamera() const;

    /// A root canvas's rectangle in canvas units, around its own origin.
    Rect rootRect() const;
    /// A root canvas's units to world space (to screen pixels, z = 0, for an overlay).
    Matrix4x4 rootMatrix() const;
    /// A point of this canvas's world space on the screen (pixels, bottom-left origin).
    Vector2 WorldToScreen(Vector3 world) const;

    /// Lays out every canvas now: dirty layout groups rebuild and positions come up to date.
    static void ForceUpdateCanvases();

    /// The first enabled canvas on the object, in component order; nullptr when none.
    static Canvas* EnabledCanvasOn(const GameObject& object);

    Canvas();
    ~Canvas() override;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void Awake() override;

    /// Authored: renderMode, sortingOrder, sortingLayerName, overrideSorting, worldCamera (a
    /// camera of the same file), planeDistance, scaleFactor (used without a CanvasScaler).
    static void Describe(PropertyList<Canvas>& fields);

  private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    int _sortingLayerId = 0;
    bool _overrideSorting = false;
    Ref<Camera> _worldCamera;
    float _planeDistance = 100.0f;
    float _scaleFactor = 1.0f;

    // The root found last, and the sum of the stamps it was found under (every stamp only
    // grows, so the sum changes with any of them).
    static std::uint64_t StructureStamp();
    static inline std::uint64_t _canvasesStamp = 0;
    mutable const Canvas* _root = nullptr;
    mutable std::uint64_t _rootStamp = 0;
};

/// The layer is authored by name and the scale factor through its setter.
template <> const std::vector<FieldInfo>& FieldsOf<Canvas>();

} // namespace Engine
