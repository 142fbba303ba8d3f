#pragma once
#include <string>
#include <vector>

namespace Features::Progression::Data {

/// A list of progression step ids; kept for saved-data compatibility, nothing reads it.
struct ProgressionEventsDto {
    std::vector<std::string> SingleProgressionIds;
};

} // namespace Features::Progression::Data
