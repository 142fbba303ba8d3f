/*
 * Exercises two sides of the Serializer: sealing text under a key, and finding, reading and
 * deleting files by name. Sealed text is Base64 over a binary envelope, and it opens only under
 * the key and settings that sealed it; whatever else is passed in must end in EncryptionError. The
 * file tests point the application's data path at a temporary folder and check that a bare name
 * cannot reach outside the folder it is looked up in. Settings and data path are both static
 * state, so each fixture restores them afterwards.
 */
#include "Core/Services/Serializer/Serializer.h"
#include "Support/GameTest.h"
#include "Support/TempDataFolder.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Errors.h"
#include "engine/Storage/FileSystem.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Core::Services::Serializer::EncryptionError;
using Core::Services::Serializer::Serializer;
using Core::Services::Serializer::SerializerSettings;
using Engine::FileSystem;

namespace {

constexpr const char* kKey = "correct horse battery staple";

// Sealing and opening both pay for the key derivation. A count of 10 keeps tests quick that do so
// dozens or even hundreds of times, such as the one that opens 64 altered texts.
SerializerSettings FastSettings() {
    SerializerSettings settings;
    settings.pbkdf2Iterations = 10;
    return settings;
}

// The configuration is shared by the whole process. Without the reset in TearDown, tests that run
// later would inherit the low count or a changed salt.
class SerializerCryptoTest : public GameTests::GameTest {
  protected:
    void SetUp() override { Serializer::Configure(FastSettings()); }
    void TearDown() override { Serializer::Configure(SerializerSettings{}); }
};

TEST_F(SerializerCryptoTest, RoundTripsTextsOfEveryKind) {
    // The length 10 is given explicitly because a plain C string would end at the embedded zero
    // byte: 3 letters, the zero and 6 more letters.
    const std::vector<std::string> texts = {
        "", "a", "Hello, tower defence!", "Grüße, 世界, 🎯", std::string("nul\0inside", 10), std::string(5000, 'x')};
    for (const auto& text : texts) {
        const std::string sealed = Serializer::Encrypt(text, kKey);
        EXPECT_EQ(sealed.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                  std::string::npos);
        EXPECT_EQ(Serializer::Decrypt(sealed, kKey), text) << text.size() << " bytes";
    }
}

TEST_F(SerializerCryptoTest, RoundTripsUnderTheDefaultIterationCount) {
    // Replaces the fast settings from SetUp, so this one round trip runs at the full cost.
    Serializer::Configure(SerializerSettings{});
    ASSERT_EQ(Serializer::Settings().pbkdf2Iterations, 600000);
    EXPECT_EQ(Serializer::Decrypt(Serializer::Encrypt("level 7", kKey), kKey), "level 7");
}

TEST_F(SerializerCryptoTest, SameTextSealsDifferentlyEveryTime) {
    const std::string first = Serializer::Encrypt("same", kKey);
    const std::string second = Serializer::Encrypt("same", kKey);
    // Every call puts something fresh into the envelope, so equal texts can't be recognised by
    // comparing their sealed forms, and a sealed text can't serve as a lookup key.
    EXPECT_NE(first, second);
    EXPECT_EQ(Serializer::Decrypt(second, kKey), "same");
}

TEST_F(SerializerCryptoTest, TextOpensOnlyUnderItsKeyApplicationSaltAndIterationCount) {
    const std::string sealed = Serializer::Encrypt("secret", kKey);
    EXPECT_THROW(Serializer::Decrypt(sealed, "wrong key"), EncryptionError);
    EXPECT_THROW(Serializer::Decrypt(sealed, ""), EncryptionError);

    // Starts again from the fast settings so that the salt is the only difference from the
    // settings that sealed the text.
    SerializerSettings otherApplication = FastSettings();
    otherApplication.applicationSalt = "AnotherGame!!";
    Serializer::Configure(otherApplication);
    EXPECT_THROW(Serializer::Decrypt(sealed, kKey), EncryptionError);

    SerializerSettings otherCount = FastSettings();
    // Sealed with 10 rounds and opened with 11, the text is rejected. The count in force at
    // opening must match the one used for sealing, so changing it makes existing texts unreadable.
    otherCount.pbkdf2Iterations = 11;
    Serializer::Configure(otherCount);
    EXPECT_THROW(Serializer::Decrypt(sealed, kKey), EncryptionError);

    // A count of zero is refused while configuring, before any text can be sealed with it.
    EXPECT_THROW(Serializer::Configure(SerializerSettings{"salt", 0}), Engine::ArgumentError);
}

TEST_F(SerializerCryptoTest, AnyAlteredEnvelopeByteFailsCleanly) {
    // 45 envelope bytes + 3 = 48, a whole number of Base64 groups: every character is pure data,
    // and changing its lowest bit flips one bit of one envelope byte.
    const std::string sealed = Serializer::Encrypt("abc", kKey);
    // 48 bytes make 16 groups of 3, each written as 4 characters, hence 64 and no "=" padding. The
    // lookup below relies on this, since "=" is not in its alphabet.
    ASSERT_EQ(sealed.size(), 64u);
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < sealed.size(); ++i) {
        std::string altered = sealed;
        // XOR with 1 swaps neighbours in the alphabet: "A" at 0 becomes "B" at 1, and "/" at 63
        // becomes "+" at 62. The result is still well-formed Base64, so the rejection has to come
        // from the envelope checks.
        altered[i] = alphabet[alphabet.find(sealed[i]) ^ 1];
        try {
            Serializer::Decrypt(altered, kKey);
            ADD_FAILURE() << "altered character " << i << " was accepted";
        } catch (const EncryptionError& error) {
            // The lowest bit of character 0 belongs to the first envelope byte, which holds the
            // version. Character 1's lowest bit already falls in the second byte, so only this
            // position must report an unknown version.
            if (i == 0) {
                EXPECT_NE(std::string(error.what()).find("unknown version"), std::string::npos);
            }
        }
    }
}

TEST_F(SerializerCryptoTest, TruncatedOrNonBase64TextFailsCleanly) {
    // The text has 26 bytes, so the envelope has 45 + 26 = 71 and its Base64 form 96 characters.
    // Cutting it to 56 characters leaves 14 groups, or 42 bytes, fewer than the 45 that even an
    // empty text needs.
    const std::string sealed = Serializer::Encrypt("a longer text to cut short", kKey);
    const std::vector<std::string> broken = {
        "",
        sealed.substr(0, sealed.size() - 4), // whole Base64 groups, cipher text cut
        sealed.substr(0, 56),                // shorter than the envelope's header
        sealed.substr(0, sealed.size() - 1), // a broken Base64 group
        sealed + "AAAA",                     // bytes appended
        "not*base64!",
        sealed.substr(0, 8) + "\n" + sealed.substr(8),
        "====",
        "QQ==" + sealed, // padding in the middle
    };
    for (const auto& text : broken) {
        EXPECT_THROW(Serializer::Decrypt(text, kKey), EncryptionError) << text;
    }
}

TEST_F(SerializerCryptoTest, BlanksAreReadAsPlus) {
    std::string sealed;
    // Whether a "+" occurs varies from one sealing to the next, so the text is sealed again until
    // one appears. The limit keeps the loop finite, and the assertion below reports the case where
    // none was found.
    for (int attempt = 0; attempt < 200 && sealed.find('+') == std::string::npos; ++attempt) {
        sealed = Serializer::Encrypt("through a form", kKey);
    }
    ASSERT_NE(sealed.find('+'), std::string::npos);
    // Form decoding turns "+" into a blank, and this loop imitates it. Blanks are the only
    // whitespace shown to be accepted; a line break inside the text is rejected in the test above.
    for (char& c : sealed) {
        c = c == '+' ? ' ' : c;
    }
    EXPECT_EQ(Serializer::Decrypt(sealed, kKey), "through a form");
}

// Calls that take just a name resolve it against the application's data path, so that path is
// redirected to the temporary folder for the length of each test.
class SerializerFilesTest : public GameTests::GameTest {
  protected:
    GameTests::TempDataFolder folder;

    void SetUp() override { Engine::Application::SetDataPath(folder.Path().string()); }
    void TearDown() override { Engine::Application::SetDataPath(""); }

    // Creates the parent folder first, so names such as "dir/other.txt" work. The content repeats
    // the relative name, which lets a test tell which file it has read.
    std::string Make(const std::string& relative) {
        const std::string path = folder.File(relative);
        FileSystem::CreateDirectory(FileSystem::DirectoryName(path));
        FileSystem::WriteAllText(path, "text of " + relative);
        return path;
    }
};

TEST_F(SerializerFilesTest, FindsReadsAndDeletesFiles) {
    EXPECT_FALSE(Serializer::FileExistsAtPDP("save.txt"));
    const std::string save = Make("save.txt");
    EXPECT_TRUE(Serializer::FileExistsAtPDP("save.txt"));
    EXPECT_TRUE(Serializer::FileExistsAtPath(save));
    EXPECT_TRUE(Serializer::FileExistsAtPath(folder.Path().string(), "save.txt"));
    EXPECT_EQ(Serializer::LoadTextFileAtPath(save), "text of save.txt");
    Serializer::DeleteFileAtPDP("save.txt");
    EXPECT_FALSE(FileSystem::Exists(save));
    // Deleting a file that is already gone is silent, but loading it throws, so callers who are
    // unsure should check for existence first.
    EXPECT_NO_THROW(Serializer::DeleteFileAtPDP("save.txt"));
    EXPECT_THROW(Serializer::LoadTextFileAtPath(save), std::exception);

    const std::string other = Make("dir/other.txt");
    Serializer::DeleteFileAtPath(folder.File("dir"), "other.txt");
    EXPECT_FALSE(FileSystem::Exists(other));
    Make("dir/other.txt");
    Serializer::DeleteFileAtPath(other);
    EXPECT_FALSE(FileSystem::Exists(other));
    Serializer::DeleteFileAtPath(folder.File("dir")); // a folder is not a file
    EXPECT_TRUE(FileSystem::DirectoryExists(folder.File("dir")));

    const std::string resource = Make("Resources/level.json");
    EXPECT_TRUE(Serializer::FileExistsAtResources("level.json"));
    Serializer::DeleteFileResourses("level.json");
    EXPECT_FALSE(FileSystem::Exists(resource));
    EXPECT_FALSE(Serializer::FileExistsAtResources("level.json"));
}

TEST_F(SerializerFilesTest, RefusesNamesThatLeadOutOfTheirFolder) {
    // Each name, joined naively, would reach a real file.
    const std::string outside = Make("x");
    const std::string nested = Make("a/b");
    // Creates the Resources folder, so that "../x" looked up from it would lead to the real file
    // x.
    Make("Resources/r");
    struct Case {
        std::string directory;
        std::string name;
        std::string target;
    };
    // The names climb out of the folder, go down into a subfolder, or are absolute. In each case
    // the target exists, so a false answer shows that the name was refused and not merely that
    // nothing was found.
    const std::vector<Case> cases = {
        {folder.File("a"), "../x", outside},
        {folder.Path().string(), "a/b", nested},
        {folder.File("a"), outside, outside},
    };
    for (const auto& [directory, name, target] : cases) {
        EXPECT_FALSE(Serializer::FileExistsAtPath(directory, name)) << name;
        EXPECT_NO_THROW(Serializer::DeleteFileAtPath(directory, name)) << name;
        EXPECT_TRUE(FileSystem::Exists(target)) << name;
    }
    // Even names that would stay inside the data folder, such as "a/b" and "Resources/../x", are
    // refused: a name may not contain a path at all.
    for (const std::string& name : {std::string("a/b"), outside, std::string("Resources/../x")}) {
        EXPECT_FALSE(Serializer::FileExistsAtPDP(name)) << name;
        Serializer::DeleteFileAtPDP(name);
    }
    EXPECT_FALSE(Serializer::FileExistsAtResources("../x"));
    Serializer::DeleteFileResourses("../x");
    EXPECT_TRUE(FileSystem::Exists(outside));
    EXPECT_TRUE(FileSystem::Exists(nested));
    EXPECT_TRUE(LogHas(Engine::LogLevel::Warning, "Serializer: refused"));
}

} // namespace
