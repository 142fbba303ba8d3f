/*
 * Seals texts into Base64 envelopes and opens them again, and offers small file checks and
 * deletes. Encrypt fills a byte buffer with version, random salt and IV, derives the key from that
 * salt, runs the text through the cipher and adds the tag. Decrypt reads the same layout and gives
 * out the text only once the tag matches. Both share StartCipher and AdditionalData, so the two
 * sides stay in step. The shared state is the settings object, guarded by one mutex; file helpers
 * that take a folder and a name go through JoinBareName.
 */
#include "Core/Services/Serializer/Serializer.h"

#include "engine/Platform/Application.h"
#include "engine/Platform/Errors.h"
#include "engine/Platform/Log.h"
#include "engine/Storage/FileSystem.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <mutex>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <optional>
#include <vector>

namespace Core::Services::Serializer {

namespace {

using Bytes = std::vector<unsigned char>;

// First byte of the envelope and first byte of the authenticated data; Decrypt refuses any other
// value.
constexpr unsigned char kEnvelopeVersion = 1;
constexpr std::size_t kSaltSize = 16;
constexpr std::size_t kIvSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr std::size_t kKeySize = 32;
// Offsets follow from the sizes: salt at 1, IV at 17, tag at 29, cipher text at 45. Changing a
// size moves everything behind it, and stored texts no longer open.
constexpr std::size_t kSaltAt = 1;
constexpr std::size_t kIvAt = kSaltAt + kSaltSize;
constexpr std::size_t kTagAt = kIvAt + kIvSize;
constexpr std::size_t kCipherAt = kTagAt + kTagSize;
// EVP takes int lengths; longer texts go through in pieces.
constexpr std::size_t kChunk = std::size_t{1} << 30;

std::mutex& SettingsLock() {
    static std::mutex lock;
    return lock;
}

// Returns a reference to the one shared object: hold SettingsLock for as long as it is used.
SerializerSettings& CurrentSettings() {
    static SerializerSettings settings;
    return settings;
}

// ---- Base64 (strict: canonical padding only, no line breaks) ----

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Takes three bytes at a time as a 24-bit group and writes four 6-bit digits. The single byte 0x4D
// gives the group 0x4D0000, digits 19 and 16, and so "TQ==".
std::string ToBase64(const Bytes& bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        const std::uint32_t group = (std::uint32_t{bytes[i]} << 16) |
                                    (left > 1 ? std::uint32_t{bytes[i + 1]} << 8 : 0u) |
                                    (left > 2 ? std::uint32_t{bytes[i + 2]} : 0u);
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        text += left > 2 ? kAlphabet[group & 63] : '=';
    }
    return text;
}

int Base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    // -1 also covers '=', so padding anywhere but at the end fails as a bad digit.
    return c == '/' ? 63 : -1;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Only the last group may be padded. In "TQ==" the count is 2; in "T===" it is also 2, and
        // the '=' left in second place is read as a digit and refused.
        const std::size_t padding = last ? (text[i + 3] == '=') + (text[i + 3] == '=' && text[i + 2] == '=') : 0;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const int digit = k < 4 - padding ? Base64Digit(text[i + k]) : 0;
            if (digit < 0) {
                return std::nullopt;
            }
            group = (group << 6) | static_cast<std::uint32_t>(digit);
        }
        // Bits below the last whole byte must be zero, so every envelope has one spelling.
        if ((padding == 1 && (group & 0xFF) != 0) || (padding == 2 && (group & 0xFFFF) != 0)) {
            // "TR==" ends up here: its digit 17 leaves 0x1000 in the low 16 bits, although the
            // byte would be the same as for "TQ==".
            return std::nullopt;
        }
        bytes.push_back(static_cast<unsigned char>(group >> 16));
        if (padding < 2) {
            bytes.push_back(static_cast<unsigned char>(group >> 8));
        }
        if (padding < 1) {
            bytes.push_back(static_cast<unsigned char>(group));
        }
    }
    return bytes;
}

// ---- AES-256-GCM under a PBKDF2 key ----

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// The derived key, wiped when it goes out of scope.
class DerivedKey {
  public:
    // `salt` must point at kSaltSize readable bytes, as no length is passed with it. The cost
    // grows with `iterations`, so each DerivedKey is expensive to build.
    DerivedKey(std::string_view password, const unsigned char* salt, int iterations) {
        if (password.size() > static_cast<std::size_t>(INT_MAX)) {
            throw EncryptionError("The encryption key is too long.");
        }
        if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt, static_cast<int>(kSaltSize),
                              iterations, EVP_sha256(), static_cast<int>(kKeySize), _key.data()) != 1) {
            throw EncryptionError("Deriving the key failed.");
        }
    }
    ~DerivedKey() { OPENSSL_cleanse(_key.data(), _key.size()); }
    // A copy would be a second buffer holding the key; with copying off, one object owns it and
    // wipes it.
    DerivedKey(const DerivedKey&) = delete;
    DerivedKey& operator=(const DerivedKey&) = delete;

    const unsigned char* data() const { return _key.data(); }

  private:
    std::array<unsigned char, kKeySize> _key{};
};

void Require(bool succeeded, const char* step) {
    if (!succeeded) {
        throw EncryptionError(std::string("The cipher failed while ") + step + ".");
    }
}

// Sealing and opening must build the same bytes here, or the tag does not match. The version byte
// keeps the result non-empty even with an empty salt.
Bytes AdditionalData(const SerializerSettings& settings) {
    const std::string& salt = settings.applicationSalt;
    Bytes data(1 + salt.size());
    data[0] = kEnvelopeVersion;
    std::copy(salt.begin(), salt.end(), data.begin() + 1);
    return data;
}

// The order matters to EVP: choose the cipher, set the IV length, then give key and IV, then the
// authenticated data, all before any text. The null cipher in the second init keeps the one
// already chosen.
Context StartCipher(bool encrypting, const DerivedKey& key, const unsigned char* iv, const Bytes& additional) {
    Context context(EVP_CIPHER_CTX_new());
    Require(context != nullptr, "starting");
    const int mode = encrypting ? 1 : 0;
    Require(EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr, mode) == 1, "starting");
    Require(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kIvSize), nullptr) == 1,
            "setting the IV length");
    Require(EVP_CipherInit_ex(context.get(), nullptr, nullptr, key.data(), iv, mode) == 1, "setting the key");
    int written = 0;
    // A null output buffer marks the input as authenticated data, which is covered by the tag but
    // not encrypted.
    Require(
        EVP_CipherUpdate(context.get(), nullptr, &written, additional.data(), static_cast<int>(additional.size())) == 1,
        "adding the application salt");
    return context;
}

// Runs `length` bytes from `input` through the cipher into `output` (the same length: GCM is a stream mode).
void Transform(EVP_CIPHER_CTX* context, const unsigned char* input, std::size_t length, unsigned char* output) {
    // With 3 GiB the loop makes three calls of 1 GiB; with an empty text it makes none. A short
    // write is an error, since the output offsets would no longer match the input.
    for (std::size_t done = 0; done < length;) {
        const int piece = static_cast<int>(std::min(kChunk, length - done));
        int written = 0;
        Require(EVP_CipherUpdate(context, output + done, &written, input + done, piece) == 1 && written == piece,
                "processing the text");
        done += static_cast<std::size_t>(written);
    }
}

void RandomFill(unsigned char* target, std::size_t size) {
    Require(RAND_bytes(target, static_cast<int>(size)) == 1, "drawing random bytes");
}

// ---- File helpers ----

// The folder joined with a bare file name, or nothing (with a warning) for a name that could lead elsewhere.
std::optional<std::string> JoinBareName(const std::string& folder, const std::string& fileName) {
    try {
        return Engine::FileSystem::SafeJoin(folder, fileName);
    } catch (const Engine::ArgumentError& error) {
        Engine::Log::Warning(std::string("Serializer: refused: ") + error.what());
        return std::nullopt;
    }
}

std::string ResourcesFolder() {
    return Engine::FileSystem::Join(Engine::Application::dataPath(), "Resources");
}

bool ExistsIn(const std::string& folder, const std::string& fileName) {
    const auto path = JoinBareName(folder, fileName);
    return path && Engine::FileSystem::Exists(*path);
}

void DeleteIn(const std::string& folder, const std::string& fileName) {
    if (const auto path = JoinBareName(folder, fileName)) {
        Serializer::DeleteFileAtPath(*path);
    }
}

} // namespace

void Serializer::Configure(const SerializerSettings& settings) {
    // Checked before the lock and the assignment, so a refused call leaves the old settings in
    // force.
    if (settings.pbkdf2Iterations < 1) {
        throw Engine::ArgumentError("pbkdf2Iterations must be at least 1.");
    }
    const std::lock_guard guard(SettingsLock());
    CurrentSettings() = settings;
}

// Returns a copy made under the lock, so callers work on a consistent pair of salt and iteration
// count and hold no lock during the slow key derivation.
SerializerSettings Serializer::Settings() {
    const std::lock_guard guard(SettingsLock());
    return CurrentSettings();
}

bool Serializer::FileExistsAtPDP(const std::string& fileName) {
    return ExistsIn(Engine::Application::persistentDataPath(), fileName);
}

bool Serializer::FileExistsAtPath(const std::string& absolutePath) {
    return Engine::FileSystem::Exists(absolutePath);
}

bool Serializer::FileExistsAtPath(const std::string& directoryPath, const std::string& fileName) {
    return ExistsIn(directoryPath, fileName);
}

bool Serializer::FileExistsAtResources(const std::string& fileName) {
    return ExistsIn(ResourcesFolder(), fileName);
}

std::string Serializer::LoadTextFileAtPath(const std::string& absolutePath) {
    return Engine::FileSystem::ReadAllText(absolutePath);
}

void Serializer::DeleteFileAtPDP(const std::string& fileName) {
    DeleteIn(Engine::Application::persistentDataPath(), fileName);
}

void Serializer::DeleteFileAtPath(const std::string& absolutePath) {
    // Exists is true for regular files only, so a folder of that name is left alone.
    if (Engine::FileSystem::Exists(absolutePath)) {
        Engine::FileSystem::Delete(absolutePath);
    }
}

void Serializer::DeleteFileAtPath(const std::string& directoryPath, const std::string& fileName) {
    DeleteIn(directoryPath, fileName);
}

void Serializer::DeleteFileResourses(const std::string& fileName) {
    DeleteIn(ResourcesFolder(), fileName);
}

void Serializer::PrintHelp() {
    Engine::Log::Info("Serializer: three kinds of serialization.\n"
                      "Binary: the record class must be marked serializable.\n"
                      "Xml: reads better with XML attributes on the classes, lists and fields.\n"
                      "Json: the record class must be marked serializable.");
}

std::string Serializer::Encrypt(std::string_view clearText, std::string_view encryptionKey) {
    const SerializerSettings settings = Settings();
    // Sized once for header and text: 5 bytes of text make 50 bytes, and 68 characters of Base64.
    // The tag's place stays zero until the end.
    Bytes envelope(kCipherAt + clearText.size());
    envelope[0] = kEnvelopeVersion;
    // Must come before the key derivation, which reads the salt from the envelope.
    RandomFill(envelope.data() + kSaltAt, kSaltSize);
    RandomFill(envelope.data() + kIvAt, kIvSize);

    const DerivedKey key(encryptionKey, envelope.data() + kSaltAt, settings.pbkdf2Iterations);
    const Context context = StartCipher(true, key, envelope.data() + kIvAt, AdditionalData(settings));
    Transform(context.get(), reinterpret_cast<const unsigned char*>(clearText.data()), clearText.size(),
              envelope.data() + kCipherAt);
    unsigned char tail[16];
    int written = 0;
    // GCM holds nothing back, so finishing writes no bytes; it completes the tag, which can be
    // read only afterwards.
    Require(EVP_EncryptFinal_ex(context.get(), tail, &written) == 1 && written == 0, "finishing");
    Require(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                                envelope.data() + kTagAt) == 1,
            "reading the tag");
    return ToBase64(envelope);
}

std::string Serializer::Decrypt(std::string_view cipherText, std::string_view encryptionKey) {
    std::string text(cipherText);
    // Texts passed through URLs or forms arrive with '+' turned into blanks.
    std::replace(text.begin(), text.end(), ' ', '+');
    const std::optional<Bytes> envelope = FromBase64(text);
    if (!envelope) {
        throw EncryptionError("The encrypted text is not valid Base64.");
    }
    // Exactly kCipherAt bytes is accepted: it is the size of a sealed empty text.
    if (envelope->size() < kCipherAt) {
        throw EncryptionError("The encrypted text is too short.");
    }
    if ((*envelope)[0] != kEnvelopeVersion) {
        throw EncryptionError("The encrypted text has an unknown version (" + std::to_string((*envelope)[0]) + ").");
    }

    const SerializerSettings settings = Settings();
    // The iteration count comes from the settings, not from the envelope; a different count gives
    // a different key and ends in the failure below.
    const DerivedKey key(encryptionKey, envelope->data() + kSaltAt, settings.pbkdf2Iterations);
    const Context context = StartCipher(false, key, envelope->data() + kIvAt, AdditionalData(settings));
    std::string clear(envelope->size() - kCipherAt, '\0');
    // These bytes are not yet authenticated; they may leave the function only after the final step
    // accepts the tag.
    Transform(context.get(), envelope->data() + kCipherAt, clear.size(),
              reinterpret_cast<unsigned char*>(clear.data()));
    // Copied because the control call takes a non-const pointer. The tag must be set before the
    // final step, which compares it.
    Bytes tag(envelope->begin() + kTagAt, envelope->begin() + kCipherAt);
    Require(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag.data()) == 1,
            "setting the tag");
    unsigned char tail[16];
    int written = 0;
    if (EVP_DecryptFinal_ex(context.get(), tail, &written) != 1) {
        // Never hand out, nor leave in memory, bytes that failed authentication.
        OPENSSL_cleanse(clear.data(), clear.size());
        throw EncryptionError(
            "The encrypted text does not open: a wrong key, another application's text, or altered bytes.");
    }
    return clear;
}

} // namespace Core::Services::Serializer
