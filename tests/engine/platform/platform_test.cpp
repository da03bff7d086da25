/*
 * Checks the platform helpers against fixed vectors and a real folder: hashing, key derivation,
 * AES, Base64, float text and file handling. The crypto tests compare bytes through the two hex
 * helpers below. The file tests each work in a temporary folder of their own, which is deleted
 * when the test ends.
 */
#include <gtest/gtest.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"
#include "engine/platform/JsonNumber.h"

// Its own namespace keeps the using-directives below from the test files compiled beside it.
namespace platform_test {
namespace fs = std::filesystem;
using namespace engine;

namespace {
// High half of the byte first, so 0xA9 gives "a9"; this matches the order FromHex reads.
std::string Hex(const uint8_t* data, size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}
// Takes two digits at a time. A single digit left at the end is ignored, and std::stoi throws on a
// pair that does not start with a hex digit.
crypto::Bytes FromHex(const std::string& hex) {
    crypto::Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// Must be created inside a running test, because its name includes that of the current test. That
// name keeps the tests of one run out of each other's folders.
struct TempDir {
    fs::path path;
    TempDir() {
        path = fs::temp_directory_path() / ("nc_platform_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run under the same name may have left, so folder listings
        // start from nothing.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string operator/(const std::string& name) const { return (path / name).string(); }
};
}  // namespace

TEST(Crypto, Sha1KnownVector) {
    const std::string abc = "abc";
    const auto digest = crypto::Sha1(reinterpret_cast<const uint8_t*>(abc.data()), abc.size());
    EXPECT_EQ(Hex(digest.data(), digest.size()), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

// Rebuilds the expected key with plain SHA-1 calls. The first 20 bytes are the hundredth hash; the
// 12 still needed for 32 come from hashing the counter followed by the ninety-ninth hash.
TEST(Crypto, DerivedKeyIsHundredthHashThenCounterBlock) {
    const std::string pass = "k3y0fth3n1ghtc4f";
    std::array<uint8_t, 20> h{};
    SHA1(reinterpret_cast<const uint8_t*>(pass.data()), pass.size(), h.data());  // H1
    std::array<uint8_t, 20> h99{};
    for (int i = 2; i <= 100; ++i) {
        // On entering round 100, h still holds the ninety-ninth hash; the lines after this
        // overwrite it.
        if (i == 100) h99 = h;
        std::array<uint8_t, 20> next{};
        SHA1(h.data(), h.size(), next.data());
        h = next;
    }
    // The counter is the text digit 1, not a byte of value 1.
    std::string tail = "1";
    tail.append(reinterpret_cast<const char*>(h99.data()), h99.size());
    std::array<uint8_t, 20> extra{};
    SHA1(reinterpret_cast<const uint8_t*>(tail.data()), tail.size(), extra.data());

    const auto key = crypto::DerivePasswordBytes(pass, 100, 32);
    ASSERT_EQ(key.size(), 32u);
    EXPECT_EQ(Hex(key.data(), 20), Hex(h.data(), 20));
    EXPECT_EQ(Hex(key.data() + 20, 12), Hex(extra.data(), 12));
}

TEST(Crypto, AesMatchesReferenceBlockAndRoundTrips) {
    const auto key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const auto iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const auto plainBytes = FromHex("6bc1bee22e409f96e93d7e117393172a");
    const std::string plain(plainBytes.begin(), plainBytes.end());
    crypto::Bytes cipher;
    std::string error;
    ASSERT_TRUE(crypto::AesCbcEncrypt(key, iv, plain, cipher, error));
    ASSERT_EQ(cipher.size(), 32u);  // one data block + one padding block
    // Only the first block has a reference value. In CBC it does not depend on the padding block
    // that follows.
    EXPECT_EQ(Hex(cipher.data(), 16), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
    std::string back;
    ASSERT_TRUE(crypto::AesCbcDecrypt(key, iv, cipher, back, error));
    EXPECT_EQ(back, plain);

    auto wrongKey = key;
    wrongKey[0] ^= 1;
    // A wrong key can by chance yield valid padding, so decryption may report success. What must
    // not happen is success with the original text.
    EXPECT_FALSE(crypto::AesCbcDecrypt(wrongKey, iv, cipher, back, error) && back == plain);
    // 15 bytes is not a whole number of 16-byte blocks.
    crypto::Bytes truncated(cipher.begin(), cipher.begin() + 15);
    EXPECT_FALSE(crypto::AesCbcDecrypt(key, iv, truncated, back, error));
    // Padding makes even an empty text one block long, so empty input cannot be a real result.
    EXPECT_FALSE(crypto::AesCbcDecrypt(key, iv, {}, back, error));
}

TEST(Base64, VectorsAndStrictness) {
    // Lengths 0 to 6 cover each remainder by three, and so two, one and no padding signs.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(crypto::Base64Encode(crypto::Bytes(plain.begin(), plain.end())), encoded);
        crypto::Bytes out;
        ASSERT_TRUE(crypto::Base64Decode(encoded, out)) << encoded;
        EXPECT_EQ(std::string(out.begin(), out.end()), plain);
    }
    crypto::Bytes out;
    // In turn: too little padding, data after padding, too much padding, a line break inside, a
    // foreign character, and padding in front.
    for (const char* bad : {"Zg=", "Zg==Zg==", "Z===", "Zm9v\nYmFy", "Zm$v", "=Zm9"}) {
        EXPECT_FALSE(crypto::Base64Decode(bad, out)) << bad;
    }
    // White space is accepted around the text, though not within it.
    EXPECT_TRUE(crypto::Base64Decode("  Zm9v\r\n", out));
}

TEST(JsonNumber, ShortestRoundTripAndParse) {
    EXPECT_EQ(platform::ShortestFloatText(0.8f), "0.8");
    EXPECT_EQ(platform::ShortestFloatText(1.0f), "1");
    EXPECT_EQ(static_cast<float>(platform::FloatForJson(0.8f)), 0.8f);
    // Widening 0.8f directly would give about 0.800000012. The result must be the double nearest
    // to the short text 0.8, so that files show 0.8.
    EXPECT_EQ(platform::FloatForJson(0.8f), 0.8);
    // Includes the largest finite float and the smallest positive one, where too few digits or a
    // careless range check would lose the value.
    for (float f : {0.1f, 1.0f / 3.0f, 3.4028235e38f, 1e-45f, -2.5f}) {
        float back = 0;
        ASSERT_TRUE(platform::ParseFloat(platform::ShortestFloatText(f), back));
        EXPECT_EQ(back, f);
    }
    EXPECT_EQ(platform::GeneralFloatText(2.9f), "2.9");
    EXPECT_EQ(platform::GeneralFloatText(3.0f), "3");
    float v = 0;
    EXPECT_TRUE(platform::ParseFloat(" 3.5 ", v));
    EXPECT_EQ(v, 3.5f);
    EXPECT_TRUE(platform::ParseFloat("+2", v));
    // Refusals cover a decimal comma, a value beyond float range, trailing characters and blank
    // text.
    for (const char* bad : {"", "3,5", "abc", "1e99", "3.5x", " "}) EXPECT_FALSE(platform::ParseFloat(bad, v)) << bad;
}

TEST(Files, AtomicWriteBomReadAndMoveAside) {
    TempDir dir;
    const std::string file = dir / "a.txt";
    // The mark is written as part of the text; the read below must strip it.
    ASSERT_TRUE(platform::WriteAllTextAtomic(file, "\xEF\xBB\xBFhello"));
    EXPECT_EQ(platform::ReadAllText(file).value(), "hello");
    ASSERT_TRUE(platform::WriteAllTextAtomic(file, "second"));
    EXPECT_EQ(platform::ReadAllText(file).value(), "second");
    EXPECT_EQ(platform::ListFolder(dir.path.string()), std::vector<std::string>{"a.txt"});  // no temp left

    std::string error;
    // The parent folder does not exist, and the write must fail with a reason instead of creating
    // it.
    EXPECT_FALSE(platform::WriteAllTextAtomic(dir / "missing/b.txt", "x", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(platform::ReadAllText(dir / "none.txt").has_value());

    const auto aside = platform::MoveAside(file, ".damaged");
    ASSERT_TRUE(aside.has_value());
    EXPECT_EQ(*aside, file + ".damaged");
    ASSERT_TRUE(platform::WriteAllTextAtomic(file, "third"));
    // The plain name is taken by the first move, so a number is added and the earlier copy
    // survives.
    EXPECT_EQ(platform::MoveAside(file, ".damaged").value(), file + ".damaged1");
    EXPECT_FALSE(platform::FileExists(file));
    EXPECT_TRUE(platform::CreateDirectories(dir / "x/y"));
    EXPECT_TRUE(platform::DirectoryExists(dir / "x/y"));
    // Deleting a file that is not there counts as success.
    EXPECT_TRUE(platform::DeleteFile(dir / "nothing"));
}

TEST(Files, AWriteRemovesTemporariesThatDeadWritersLeft) {
    TempDir dir;
    const std::string me = std::to_string(::getpid());
    const std::string gone = "999999999";  // above any process id the system hands out
    const std::string init = "1";          // always running
    auto put = [&](const std::string& name, bool old) {
        std::ofstream(dir / name) << "partial";
        // The stream above is already closed, so no later flush can replace the time set here.
        if (old) fs::last_write_time(dir / name, fs::file_time_type::clock::now() - std::chrono::hours(2));
    };
    struct Case {
        std::string name;
        bool old, removed;
    };
    // The form is a name, ".tmp", a process id, an underscore and a number. Names that break it
    // stay even when old; for the rest, the writer's state and the file's age decide.
    const Case cases[] = {
        {"Profile.tmp" + gone + "_3", false, true},      // its writer died mid-write
        {"Profile.tmp" + me + "_999999", false, true},  // this process id, but no write of ours
        {"Settings.tmp" + init + "_0", false, false},   // another live writer, fresh: may be writing
        {"Settings.tmp" + init + "_1", true, true},     // older than any write: a reused id
        {"notes.tmp", true, false},                     // not one of our names
        {"Profile.tmp12x_3", true, false},
        {"Profile.tmp" + gone + "_", true, false},
    };
    for (const auto& c : cases) put(c.name, c.old);
    fs::create_directory(dir / ("Folder.tmp" + gone + "_4"));  // only files are ours
    // One write sweeps the whole folder: writing Profile also removes the old Settings temporary.
    ASSERT_TRUE(platform::WriteAllTextAtomic(dir / "Profile", "whole"));
    for (const auto& c : cases) EXPECT_EQ(fs::exists(dir / c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(dir / ("Folder.tmp" + gone + "_4")));
    EXPECT_EQ(platform::ReadAllText(dir / "Profile").value(), "whole");
}

}  // namespace platform_test
