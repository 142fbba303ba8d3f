#pragma once
#include <string>

namespace Modules::Analytic {

/// The wrapper of the analytics SDK: custom events with string parameters.
class IAnalyticsSdkService {
public:
    virtual ~IAnalyticsSdkService() = default;
    virtual bool IsReady() const = 0;
    virtual void Initialize() = 0;
    virtual void LogLevelStart(const std::string& levelIndex, const std::string& locationIndex) = 0;
    virtual void LogLevelComplete(const std::string& levelIndex, const std::string& locationIndex) = 0;
    virtual void LogLevelFail(const std::string& levelIndex, const std::string& locationIndex,
                              const std::string& waveReachedIndex) = 0;
};

} // namespace Modules::Analytic
