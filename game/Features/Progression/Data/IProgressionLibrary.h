#pragma once

namespace Features::Progression::Data {

/// A catalogue of progression steps; it has no operations yet.
class IProgressionLibrary {
  public:
    virtual ~IProgressionLibrary() = default;
};

} // namespace Features::Progression::Data
