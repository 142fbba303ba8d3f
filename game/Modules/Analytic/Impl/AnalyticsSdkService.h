/*
 * Declares the wrapper that puts the static analytics SDK behind an interface; it has no fields,
 * so readiness is whatever the SDK reports and instances are interchangeable.
 */
#pragma once
#include "Modules/Analytic/IAnalyticsSdkService.h"

namespace Modules::Analytic::Impl {

class AnalyticsSdkService final : public IAnalyticsSdkService {
public:
    bool IsReady() const override;
    void Initialize() override;
    void LogLevelStart(const std::string& levelIndex, const std::string& locationIndex) override;
    void LogLevelComplete(const std::string& levelIndex, const std::string& locationIndex) override;
    void LogLevelFail(const std::string& levelIndex, const std::string& locationIndex, const std::string& waveReachedIndex) override;
};

} // namespace Modules::Analytic::Impl
