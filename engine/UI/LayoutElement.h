#pragma once
// LayoutElement: sizes a layout group uses for this child when the group controls child sizes.
// A negative value means "not given". ignoreLayout takes the child out of the group's layout.
#include "engine/Objects/Behaviour.h"

namespace Engine {

template <typename T> class FieldList;

class LayoutElement : public Behaviour {
  public:
    bool ignoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { _ignoreLayout = ignore; }
    float minWidth() const { return _minWidth; }
    void SetMinWidth(float value) { _minWidth = value; }
    float minHeight() const { return _minHeight; }
    void SetMinHeight(float value) { _minHeight = value; }
    float preferredWidth() const { return _preferredWidth; }
    void SetPreferredWidth(float value) { _preferredWidth = value; }
    float preferredHeight() const { return _preferredHeight; }
    void SetPreferredHeight(float value) { _preferredHeight = value; }
    float flexibleWidth() const { return _flexibleWidth; }
    void SetFlexibleWidth(float value) { _flexibleWidth = value; }
    float flexibleHeight() const { return _flexibleHeight; }
    void SetFlexibleHeight(float value) { _flexibleHeight = value; }

    /// Authored: ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight,
    /// flexibleWidth, flexibleHeight (negative: not given).
    static void Describe(FieldList<LayoutElement>& fields);

  private:
    bool _ignoreLayout = false;
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
};

} // namespace Engine
