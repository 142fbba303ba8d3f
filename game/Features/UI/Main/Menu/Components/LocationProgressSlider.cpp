/*
 * Builds a row of level markers in a container and drives a slider along them. Initialize stores
 * the limited indexes, replaces the old markers and then either starts CompletionSequence or sets
 * the slider at once. Marker positions and slider values both divide the track into _totalIndexes
 * - 1 equal steps, so a marker and the slider value of its index line up. _markers is kept
 * parallel to the level indexes, with an empty reference where no marker could be made.
 */
#include "Features/UI/Main/Menu/Components/LocationProgressSlider.h"

#include <algorithm>

#include "engine/Animation/Tweens/Tweens.h"
#include "engine/Assets/Instantiate.h"
#include "engine/Objects/GameObject.h"
#include "engine/Platform/Log.h"
#include "engine/UI/RectLayout.h"

namespace Features::UI::Main::Menu::Components {

void LocationProgressSlider::Initialize(int totalIndexes, int currentIndex, int previousIndex,
                                        IndexToRewards indexToRewards, std::function<void()> onTweenComplete) {
    // At least two, because the steps are counted as _totalIndexes - 1 and one level would divide
    // by zero. It must be set before the two ClampIndex calls, which read it.
    _totalIndexes = std::max(totalIndexes, 2);
    _currentIndex = ClampIndex(currentIndex);
    _previousIndex = ClampIndex(previousIndex);
    _indexToRewards = std::move(indexToRewards);
    ClearMarkers();
    CreateMarkers();
    // With 5 levels, current 3 and previous 2 play the sequence. A previous index of the largest
    // int is limited to 4, so 4 < 3 fails and the slider is set directly.
    if (_currentIndex > 0 && _previousIndex < _currentIndex) {
        StartCoroutine(CompletionSequence(_previousIndex, _currentIndex, std::move(onTweenComplete)));
        return;
    }
    UpdateSliderPosition();
    if (onTweenComplete) {
        onTweenComplete();
    }
}

void LocationProgressSlider::SetCurrentIndex(int index) {
    _currentIndex = ClampIndex(index);
    UpdateSliderPosition();
}

int LocationProgressSlider::ClampIndex(int index) const { return std::clamp(index, 0, _totalIndexes - 1); }

// Index 3 of 5 gives 3 / 4 = 0.75.
float LocationProgressSlider::SliderValueAt(int index) const {
    return static_cast<float>(index) / static_cast<float>(_totalIndexes - 1);
}

// Searches the container instead of walking _markers, so markers already placed there by the
// template go as well.
void LocationProgressSlider::ClearMarkers() {
    if (_sliderContainer) {
        for (LevelMarker* marker : _sliderContainer->gameObject().GetComponentsInChildren<LevelMarker>()) {
            Engine::Object::Destroy(&marker->gameObject());
        }
    }
    _markers.clear();
}

// The special first and last templates are optional and fall back to the common one. The result
// can still be empty, which the caller has to check.
const Engine::PrefabRef<LevelMarker>& LocationProgressSlider::TemplateFor(int index) const {
    if (index == 0 && _firstLevelMarkerPrefab) {
        return _firstLevelMarkerPrefab;
    }
    if (index == _totalIndexes - 1 && _lastLevelMarkerPrefab) {
        return _lastLevelMarkerPrefab;
    }
    return _levelMarkerPrefab;
}

void LocationProgressSlider::CreateMarkers() {
    if (!_sliderContainer) {
        Engine::Log::Warning("LocationProgressSlider " + gameObject().name() + ": no slider container; no markers");
        return;
    }
    // A width of 400 with 5 markers gives steps of 100, so the markers sit at x = 0, 100, 200, 300
    // and 400.
    const float spacing = Engine::RectLayout::GetRect(*_sliderContainer.Get()).width / static_cast<float>(_totalIndexes - 1);
    for (int i = 0; i < _totalIndexes; ++i) {
        const Engine::PrefabRef<LevelMarker>& markerTemplate = TemplateFor(i);
        if (!markerTemplate) {
            Engine::Log::Warning("LocationProgressSlider " + gameObject().name() + ": no marker template for level " +
                                 std::to_string(i));
            // The empty entry keeps _markers[i] the marker of level i; without it, later markers
            // would move down one index.
            _markers.emplace_back();
            continue;
        }
        LevelMarker* marker = Engine::Instantiate(markerTemplate, _sliderContainer.Get());
        _markers.emplace_back(marker);
        // Anchored to the middle of the left edge with a centred pivot, so x is the distance from
        // that edge to the marker's centre.
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&marker->transform())) {
            rect->SetAnchorMin({0.0f, 0.5f});
            rect->SetAnchorMax({0.0f, 0.5f});
            rect->SetPivot({0.5f, 0.5f});
            rect->SetAnchoredPosition({static_cast<float>(i) * spacing, 0.0f});
        }
        const bool chest = _indexToRewards.contains(i);
        marker->SetChestExist(chest);
        if (chest) {
            marker->SetChestSprite(_chestRewardMarkerSprite);
        }
    }
}

void LocationProgressSlider::UpdateSliderPosition() {
    if (_slider) {
        _slider->SetValue(SliderValueAt(_currentIndex));
    }
}

// The parameters are taken by value because they must outlive the waits. A missing marker or
// slider skips its own step, and onComplete still runs afterwards.
Engine::Routine LocationProgressSlider::CompletionSequence(int previousIndex, int currentIndex,
                                                           std::function<void()> onComplete) {
    if (previousIndex >= 0 && previousIndex < static_cast<int>(_markers.size())) {
        if (LevelMarker* marker = _markers[static_cast<std::size_t>(previousIndex)].TryGet()) {
            Engine::Routine levelDone = marker->PlayLevelDoneFeedbackCoroutine();
            co_await std::move(levelDone);
        }
    }
    if (_slider) {
        _slider->SetValue(SliderValueAt(previousIndex));
        if (_sliderTween.IsActive()) {
            _sliderTween.Kill();
        }
        // From index 2 to 3 of 5 levels, the value eases from 0.5 to 0.75.
        _sliderTween = Engine::Tweens::Value(*_slider.Get(), SliderValueAt(currentIndex), SlideDuration)
                           .SetEase(Engine::Ease::OutQuad);
        Engine::WaitWhile untilComplete = _sliderTween.WaitForCompletion();
        co_await std::move(untilComplete);
    }
    if (onComplete) {
        onComplete();
    }
}

void LocationProgressSlider::OnDestroy() {
    if (_sliderTween.IsActive()) {
        _sliderTween.Kill();
    }
    _sliderTween = {};
}

void LocationProgressSlider::SetParts(Engine::PrefabRef<LevelMarker> levelMarkerPrefab,
                                      Engine::PrefabRef<LevelMarker> firstLevelMarkerPrefab,
                                      Engine::PrefabRef<LevelMarker> lastLevelMarkerPrefab,
                                      Engine::Ref<Engine::Sprite> chestRewardMarkerSprite,
                                      Engine::Ref<Engine::RectTransform> sliderContainer,
                                      Engine::Ref<Engine::Slider> slider) {
    _levelMarkerPrefab = std::move(levelMarkerPrefab);
    _firstLevelMarkerPrefab = std::move(firstLevelMarkerPrefab);
    _lastLevelMarkerPrefab = std::move(lastLevelMarkerPrefab);
    _chestRewardMarkerSprite = chestRewardMarkerSprite;
    _sliderContainer = sliderContainer;
    _slider = slider;
}

} // namespace Features::UI::Main::Menu::Components
