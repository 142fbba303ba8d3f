#pragma once
#include <stdexcept>

namespace Core::Services::Serializer {

/// Serializer::Decrypt was given a text it cannot open (not Base64, too short, an unknown
/// version, a wrong key, another application's salt, altered bytes), or the crypto library
/// failed. The message says which, and never holds the key or any clear text.
class EncryptionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

} // namespace Core::Services::Serializer
