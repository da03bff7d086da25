/*
 * Derives key bytes from a pass phrase, encrypts and decrypts with AES-256 in CBC mode, and
 * converts bytes to and from Base64. The three parts share no state. Both cipher directions go
 * through Run, which checks lengths, drives OpenSSL and reports failure as false with a message;
 * the public functions add their own input checks and type conversions. Base64 decoding reports
 * bad input by returning false alone.
 */
#include "engine/platform/Crypto.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <memory>

namespace engine::crypto {

std::array<uint8_t, 20> Sha1(const uint8_t* data, size_t size) {
    std::array<uint8_t, 20> digest{};
    SHA1(data, size, digest.data());
    return digest;
}

// Hashes the phrase iterations - 1 times to get base, then once more for the first 20 bytes; later
// blocks hash a counter followed by base. With 100 iterations and length 32, base is the 99th
// hash, the 100th gives 20 bytes, and the hash of "1" + base gives the remaining 12. With one
// iteration, base itself is the first block.
Bytes DerivePasswordBytes(std::string_view passPhrase, int iterations, size_t length) {
    if (iterations < 1) iterations = 1;
    auto hash = Sha1(reinterpret_cast<const uint8_t*>(passPhrase.data()), passPhrase.size());
    // base = H(iterations - 1)
    for (int i = 1; i < iterations - 1; ++i) hash = Sha1(hash.data(), hash.size());
    const auto base = hash;
    Bytes out;
    if (iterations == 1) {
        out.assign(base.begin(), base.end());
    } else {
        const auto first = Sha1(base.data(), base.size());
        out.assign(first.begin(), first.end());
    }
    for (int counter = 1; out.size() < length; ++counter) {
        // The counter goes in as decimal text, not as a binary byte; changing that would change
        // every derived key longer than 20 bytes.
        std::string block = std::to_string(counter);
        block.append(reinterpret_cast<const char*>(base.data()), base.size());
        const auto next = Sha1(reinterpret_cast<const uint8_t*>(block.data()), block.size());
        out.insert(out.end(), next.begin(), next.end());
    }
    out.resize(length);
    return out;
}

namespace {
// Frees the context on every return path of Run.
struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

// out is resized and filled along the way, so its content counts only when this returns true.
bool Run(bool encrypt, const Bytes& key, const Bytes& iv, const uint8_t* in, size_t inSize, Bytes& out,
         std::string& error) {
    // OpenSSL gets bare pointers and reads 32 and 16 bytes from them, so shorter buffers would be
    // read past their end.
    if (key.size() != 32 || iv.size() != 16) {
        error = "cipher key or initialisation vector has the wrong length";
        return false;
    }
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        error = "cipher initialisation failed";
        return false;
    }
    // OpenSSL takes the length as an int; the margin of 32 keeps the output size within an int as
    // well.
    if (inSize > static_cast<size_t>(INT32_MAX) - 32) {
        error = "data too large for the cipher";
        return false;
    }
    // Padding adds 1 to 16 bytes, so this is room enough: 20 bytes encrypt to 32, and 16 also to
    // 32. The real size is set at the end.
    out.resize(inSize + 32);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, in, static_cast<int>(inSize)) != 1) {
        error = "cipher update failed";
        return false;
    }
    int finalBytes = 0;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &finalBytes) != 1) {
        error = encrypt ? "encryption failed" : "Padding is invalid and cannot be removed.";
        return false;
    }
    out.resize(static_cast<size_t>(written + finalBytes));
    return true;
}
}  // namespace

bool AesCbcEncrypt(const Bytes& key, const Bytes& iv, std::string_view plain, Bytes& out, std::string& error) {
    return Run(true, key, iv, reinterpret_cast<const uint8_t*>(plain.data()), plain.size(), out, error);
}

bool AesCbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher, Bytes& out, std::string& error) {
    // Padding makes even an empty plain text one block of 16 bytes, so an empty cipher text cannot
    // be valid.
    if (cipher.empty() || cipher.size() % 16 != 0) {
        error = "cipher text length is not a whole number of blocks";
        return false;
    }
    return Run(false, key, iv, cipher.data(), cipher.size(), out, error);
}

bool AesCbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher, std::string& out, std::string& error) {
    if (cipher.empty() || cipher.size() % 16 != 0) {
        error = "cipher text length is not a whole number of blocks";
        return false;
    }
    // Decrypted into a temporary, so the caller's string is unchanged on failure, unlike with the
    // Bytes overload.
    Bytes plain;
    if (!Run(false, key, iv, cipher.data(), cipher.size(), plain, error)) return false;
    out.assign(reinterpret_cast<const char*>(plain.data()), plain.size());
    return true;
}

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
struct DecodeTable {
    int8_t v[256];
    // Built at compile time as the inverse of kAlphabet; characters outside it, '=' included, map
    // to -1.
    constexpr DecodeTable() : v() {
        for (int i = 0; i < 256; ++i) v[i] = -1;
        for (int i = 0; i < 64; ++i) v[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    }
};
constexpr DecodeTable kDecode;
}  // namespace

std::string Base64Encode(const Bytes& bytes) {
    std::string out;
    Base64Encode(bytes, out);
    return out;
}

void Base64Encode(const Bytes& bytes, std::string& out) {
    // Rounds up to whole groups of three bytes, four characters each: 5 bytes give (5 + 2) / 3 * 4
    // = 8.
    out.resize((bytes.size() + 2) / 3 * 4);
    char* o = out.data();
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t v = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
        *o++ = kAlphabet[(v >> 18) & 63];
        *o++ = kAlphabet[(v >> 12) & 63];
        *o++ = kAlphabet[(v >> 6) & 63];
        *o++ = kAlphabet[v & 63];
    }
    const size_t rest = bytes.size() - i;
    // One byte left over gives two characters and "==", two give three and "=". The byte 77
    // becomes "TQ==": its top six bits are 19 (T), and its last two, shifted up, are 16 (Q).
    if (rest > 0) {
        uint32_t v = uint32_t(bytes[i]) << 16;
        if (rest == 2) v |= uint32_t(bytes[i + 1]) << 8;
        *o++ = kAlphabet[(v >> 18) & 63];
        *o++ = kAlphabet[(v >> 12) & 63];
        *o++ = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        *o++ = '=';
    }
}

bool Base64Decode(std::string_view text, Bytes& out) {
    // Blanks are dropped at the ends only; one inside the text makes decoding fail.
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    out.clear();
    if (text.size() % 4 != 0) return false;
    if (text.empty()) return true;
    size_t pad = 0;
    // The text has at least four characters here, so looking at the last two stays in bounds.
    if (text.back() == '=') pad = text[text.size() - 2] == '=' ? 2 : 1;
    out.resize(text.size() / 4 * 3);
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    uint8_t* o = out.data();
    // A padded last group is left for later, because '=' would count as invalid in the loop.
    const size_t full = text.size() - (pad ? 4 : 0);
    for (size_t i = 0; i < full; i += 4) {
        const int a = kDecode.v[p[i]], b = kDecode.v[p[i + 1]], c = kDecode.v[p[i + 2]], d = kDecode.v[p[i + 3]];
        // -1 has all its bits set, so the OR is negative if any of the four is invalid.
        if ((a | b | c | d) < 0) return false;
        const uint32_t w = (uint32_t(a) << 18) | (uint32_t(b) << 12) | (uint32_t(c) << 6) | uint32_t(d);
        *o++ = static_cast<uint8_t>(w >> 16);
        *o++ = static_cast<uint8_t>(w >> 8);
        *o++ = static_cast<uint8_t>(w);
    }
    if (pad) {
        const size_t i = full;
        const int a = kDecode.v[p[i]], b = kDecode.v[p[i + 1]];
        const int c = pad == 1 ? kDecode.v[p[i + 2]] : 0;
        if ((a | b | c) < 0) return false;
        const uint32_t w = (uint32_t(a) << 18) | (uint32_t(b) << 12) | (uint32_t(c) << 6);
        *o++ = static_cast<uint8_t>(w >> 16);
        if (pad == 1) *o++ = static_cast<uint8_t>(w >> 8);
    }
    // A padded group yields fewer than three bytes, so the excess is cut: "TQ==" reserves 3 and
    // keeps 1.
    out.resize(static_cast<size_t>(o - out.data()));
    return true;
}

}  // namespace engine::crypto
