#pragma once
// The menu's location track: one marker per level of the world, spread evenly along the
// container's width (marker 0 on its left edge, the last on its right edge; at least two
// markers), a chest on the markers of levels with chest rewards, and a slider from 0 at the
// first marker to 1 at the last. After an advance (current index > 0 and previous < current),
// the completed level's marker plays its feedback, then the slider jumps to the previous index
// and eases (out-quadratic, 1 s) to the current one; otherwise it is set at once.
#include <functional>
#include <map>
#include <vector>

#include "Features/Money/Data/Reward.h"
#include "Features/UI/Main/Menu/Components/LevelMarker.h"
#include "engine/Animation/Tweens/Tween.h"
#include "engine/Assets/FieldList.h"
#include "engine/Assets/PrefabRef.h"
#include "engine/Objects/Behaviour.h"
#include "engine/Objects/RectTransform.h"
#include "engine/Objects/Ref.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Routines/Routine.h"
#include "engine/UI/Slider.h"

namespace Features::UI::Main::Menu::Components {

class LocationProgressSlider final : public Engine::Behaviour {
  public:
    using IndexToRewards = std::map<int, std::vector<Money::Data::Reward>>;

    /// Seconds of the slide to the current index.
    static constexpr float SlideDuration = 1.0f;

    /// Rebuilds the track. Indexes are limited to the markers (the largest int, the location
    /// service's "no advance yet", becomes the last index). `onTweenComplete` may be empty.
    void Initialize(int totalIndexes, int currentIndex, int previousIndex, IndexToRewards indexToRewards,
                    std::function<void()> onTweenComplete);
    void SetCurrentIndex(int index);

    int TotalIndexes() const { return _totalIndexes; }
    int CurrentIndex() const { return _currentIndex; }
    int PreviousIndex() const { return _previousIndex; }
    const std::vector<Engine::Ref<LevelMarker>>& Markers() const { return _markers; }

    void SetParts(Engine::PrefabRef<LevelMarker> levelMarkerPrefab, Engine::PrefabRef<LevelMarker> firstLevelMarkerPrefab,
                  Engine::PrefabRef<LevelMarker> lastLevelMarkerPrefab, Engine::Ref<Engine::Sprite> chestRewardMarkerSprite,
                  Engine::Ref<Engine::RectTransform> sliderContainer, Engine::Ref<Engine::Slider> slider);

    void OnDestroy() override;

    static void Describe(Engine::FieldList<LocationProgressSlider>& fields) {
        fields.Field("_levelMarkerPrefab", &LocationProgressSlider::_levelMarkerPrefab)
            .Field("_firstLevelMarkerPrefab", &LocationProgressSlider::_firstLevelMarkerPrefab)
            .Field("_lastLevelMarkerPrefab", &LocationProgressSlider::_lastLevelMarkerPrefab)
            .Field("_chestRewardMarkerSprite", &LocationProgressSlider::_chestRewardMarkerSprite)
            .Field("_sliderContainer", &LocationProgressSlider::_sliderContainer)
            .Field("_slider", &LocationProgressSlider::_slider);
    }

  private:
    int ClampIndex(int index) const;
    float SliderValueAt(int index) const;
    void ClearMarkers();
    void CreateMarkers();
    const Engine::PrefabRef<LevelMarker>& TemplateFor(int index) const;
    void UpdateSliderPosition();
    Engine::Routine CompletionSequence(int previousIndex, int currentIndex, std::function<void()> onComplete);

    Engine::PrefabRef<LevelMarker> _levelMarkerPrefab;
    Engine::PrefabRef<LevelMarker> _firstLevelMarkerPrefab;
    Engine::PrefabRef<LevelMarker> _lastLevelMarkerPrefab;
    Engine::Ref<Engine::Sprite> _chestRewardMarkerSprite;
    Engine::Ref<Engine::RectTransform> _sliderContainer;
    Engine::Ref<Engine::Slider> _slider;
    int _totalIndexes = 2;
    int _currentIndex = 0;
    IndexToRewards _indexToRewards;
    int _previousIndex = 0;
    Engine::Tween _sliderTween;
    std::vector<Engine::Ref<LevelMarker>> _markers;
};

} // namespace Features::UI::Main::Menu::Components
