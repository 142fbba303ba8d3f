#pragma once
#include "Features/GameLevel/Data/WaveSettings.h"
#include "engine/Assets/FieldList.h"

#include <vector>

namespace Features::GameLevel::Data {

/// A level's waves in play order, with how long each wave's title is shown.
class WavesCollection {
  public:
    WavesCollection() = default;
    WavesCollection(float waveTitleDuration, std::vector<WaveSettings> waveSettings)
        : _waveTitleDuration(waveTitleDuration), _waveSettings(std::move(waveSettings)) {}

    /// Every wave, the empty ones included.
    int WavesCount() const { return static_cast<int>(_waveSettings.size()); }
    /// Seconds.
    float WaveTitleDuration() const { return _waveTitleDuration; }
    bool ContainsWaveSettings(int waveIndex) const { return waveIndex >= 0 && waveIndex < WavesCount(); }
    /// The wave at the index; test ContainsWaveSettings first (throws std::out_of_range otherwise).
    const WaveSettings& GetWaveSettings(int waveIndex) const {
        return _waveSettings.at(static_cast<std::size_t>(waveIndex));
    }

    static void Describe(Engine::FieldList<WavesCollection>& fields) {
        fields.Field("_waveTitleDuration", &WavesCollection::_waveTitleDuration)
            .Field("_waveSettings", &WavesCollection::_waveSettings);
    }

  private:
    float _waveTitleDuration = 5.0f;
    std::vector<WaveSettings> _waveSettings;
};

} // namespace Features::GameLevel::Data
