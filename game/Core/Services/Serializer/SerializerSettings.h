#pragma once
#include <string>

namespace Core::Services::Serializer {

/// How Serializer::Encrypt derives keys and binds its texts to this application.
struct SerializerSettings {
    /// Bytes mixed into every text as authenticated data: a text sealed under one value opens
    /// under no other, so texts of another application (or another build's value) are refused.
    /// Any bytes; not a secret.
    std::string applicationSalt = "Velmorine-SLT";
    /// PBKDF2-HMAC-SHA256 rounds per message. Texts open only under the count they were sealed
    /// with. At least 1; lower it only in tests.
    int pbkdf2Iterations = 600000;
};

} // namespace Core::Services::Serializer
