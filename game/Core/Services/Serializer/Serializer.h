#pragma once
// An older file and text-encryption utility of the core library; the game itself calls none of it.
//
// File helpers: paths in the persistent data folder, in any folder, and in the resources folder
// (the content folder's "Resources"). A helper that joins a folder and a file name takes a bare
// name only: a name that could lead elsewhere ("", ".", "..", a separator, a drive colon, a NUL
// byte) is refused with a warning, and the helper answers false or does nothing. The data folder
// is looked up on every call, so a moved data folder is always followed.
//
// Text encryption is authenticated (AES-256-GCM). Each message gets a fresh random 16-byte salt
// and 12-byte IV; the key comes from PBKDF2-HMAC-SHA256 over the caller's key and that salt.
// The Base64 text holds one envelope:
//     version (1 byte, = 1) | salt (16) | IV (12) | tag (16) | cipher text
// The version byte and the configured application salt are authenticated data, so an altered
// envelope, a wrong key and another application's text all fail the same way. Texts are the
// UTF-8 bytes exactly as given; nothing is converted. Neither key nor clear text is ever logged.
// Thread-safe.
#include "Core/Services/Serializer/EncryptionError.h"
#include "Core/Services/Serializer/SerializeType.h"
#include "Core/Services/Serializer/SerializerSettings.h"

#include <string>
#include <string_view>

namespace Core::Services::Serializer {

class Serializer {
  public:
    Serializer() = delete;

    /// Replaces the encryption settings. Throws Engine::ArgumentError for fewer than 1 iteration.
    static void Configure(const SerializerSettings& settings);
    static SerializerSettings Settings();

    /// Whether a regular file `fileName` lies in the persistent data folder.
    static bool FileExistsAtPDP(const std::string& fileName);
    static bool FileExistsAtPath(const std::string& absolutePath);
    static bool FileExistsAtPath(const std::string& directoryPath, const std::string& fileName);
    /// Whether a regular file `fileName` lies in the resources folder (dataPath()/Resources).
    static bool FileExistsAtResources(const std::string& fileName);

    /// The whole file as UTF-8 text; throws Engine::IOError when it cannot be read.
    static std::string LoadTextFileAtPath(const std::string& absolutePath);

    // The deletes remove regular files only; a missing file is fine. A file that exists but
    // cannot be removed throws Engine::IOError.
    static void DeleteFileAtPDP(const std::string& fileName);
    static void DeleteFileAtPath(const std::string& absolutePath);
    static void DeleteFileAtPath(const std::string& directoryPath, const std::string& fileName);
    static void DeleteFileResourses(const std::string& fileName);

    /// Logs at information level a short note on the three serialization kinds.
    static void PrintHelp();

    /// The text sealed under the key, as Base64 (a new text every call, even for the same input).
    /// Throws EncryptionError only when the crypto library fails.
    static std::string Encrypt(std::string_view clearText, std::string_view encryptionKey);
    /// The clear text of an Encrypt result; blanks in the text are read as '+'. Throws
    /// EncryptionError for anything that is not a whole, unaltered text sealed under this key
    /// and this application salt and iteration count.
    static std::string Decrypt(std::string_view cipherText, std::string_view encryptionKey);
};

} // namespace Core::Services::Serializer
