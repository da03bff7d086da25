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
        std::string block = std::to_string(counter);
        block.append(reinterpret_cast<const char*>(base.data()), base.size());
        const auto next = Sha1(reinterpret_cast<const uint8_t*>(block.data()), block.size());
        out.insert(out.end(), next.begin(), next.end());
    }
    out.resize(length);
    return out;
}

namespace {
struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

bool Run(bool encrypt, const Bytes& key, const Bytes& iv, const uint8_t* in, size_t inSize, Bytes& out,
         std::string& error) {
    if (key.size() != 32 || iv.size() != 16) {
        error = "cipher key or initialisation vector has the wrong length";
        return false;
    }
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        error = "cipher initialisation failed";
        return false;
    }
    if (inSize > static_cast<size_t>(INT32_MAX) - 32) {
        error = "data too large for the cipher";
        return false;
    }
    out.assign(inSize + 32, 0);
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

bool AesCbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher, std::string& out, std::string& error) {
    if (cipher.empty() || cipher.size() % 16 != 0) {
        error = "cipher text length is not a whole number of blocks";
        return false;
    }
    Bytes plain;
    if (!Run(false, key, iv, cipher.data(), cipher.size(), plain, error)) return false;
    out.assign(plain.begin(), plain.end());
    return true;
}

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
int Decode6(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
}  // namespace

std::string Base64Encode(const Bytes& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t v = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest == 1) {
        const uint32_t v = uint32_t(bytes[i]) << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        const uint32_t v = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

bool Base64Decode(std::string_view text, Bytes& out) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    out.clear();
    if (text.size() % 4 != 0) return false;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + static_cast<size_t>(k)];
            if (c == '=' && last && k >= 2) {
                v[k] = 0;
                ++pad;
                continue;
            }
            if (pad > 0) return false;  // data after padding
            v[k] = Decode6(c);
            if (v[k] < 0) return false;
        }
        const uint32_t word = (uint32_t(v[0]) << 18) | (uint32_t(v[1]) << 12) | (uint32_t(v[2]) << 6) | uint32_t(v[3]);
        out.push_back(static_cast<uint8_t>(word >> 16));
        if (pad < 2) out.push_back(static_cast<uint8_t>(word >> 8));
        if (pad < 1) out.push_back(static_cast<uint8_t>(word));
    }
    return true;
}

}  // namespace engine::crypto
