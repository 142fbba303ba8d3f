/*
 * Holds one wave as plain data, filled either through the constructor or field by field through
 * Describe, and read back through const getters.
 */
#pragma once
#include "Features/GameLevel/Data/WaveItemSettings.h"
#include "Features/GameLevel/Data/WaveType.h"
#include "engine/Assets/FieldList.h"

#include <vector>

namespace Features::GameLevel::Data {

/// One wave: its title kind, how long it runs before the next one starts, and its bots.
class WaveSettings {
  public:
    WaveSettings() = default;
    // The list is taken by value and moved into the field, so passing a temporary avoids copying
    // its items.
    WaveSettings(Data::WaveType waveType, float waveDurationInSeconds,
                 std::vector<Data::WaveItemSettings> waveItemSettings)
        : _waveType(waveType), _waveDurationInSeconds(waveDurationInSeconds),
          _waveItemSettings(std::move(waveItemSettings)) {}

    Data::WaveType WaveType() const { return _waveType; }
    float WaveDurationInSeconds() const { return _waveDurationInSeconds; }
    // Returns a reference to the wave's own list, so it must not be kept after the wave is gone.
    const std::vector<Data::WaveItemSettings>& WaveItemSettings() const { return _waveItemSettings; }

    static void Describe(Engine::FieldList<WaveSettings>& fields) {
        fields.Field("_waveType", &WaveSettings::_waveType)
            .Field("_waveDurationInSeconds", &WaveSettings::_waveDurationInSeconds)
            .Field("_waveItemSettings", &WaveSettings::_waveItemSettings);
    }

  private:
    Data::WaveType _waveType = Data::WaveType::Default;
    float _waveDurationInSeconds = 1.0f;
    std::vector<Data::WaveItemSettings> _waveItemSettings;
};

} // namespace Features::GameLevel::Data
