#pragma once
// The profile cipher's building blocks over OpenSSL: SHA-1, the password-derived key (PBKDF1
// with SHA-1 extended past one hash), AES-256-CBC with PKCS#7 padding, and Base64.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crypto {

using Bytes = std::vector<uint8_t>;

std::array<uint8_t, 20> Sha1(const uint8_t* data, size_t size);
// PasswordDeriveBytes with SHA-1, no salt: H1 = SHA-1(pass), H(k+1) = SHA-1(H(k)); the first 20
// bytes are H(iterations), further blocks are SHA-1(decimal counter + H(iterations - 1)).
Bytes DerivePasswordBytes(std::string_view passPhrase, int iterations, size_t length);

// AES-256-CBC, PKCS#7. Key 32 bytes, IV 16 bytes. On failure returns false and sets error to a
// short description (never the key).
bool AesCbcEncrypt(const Bytes& key, const Bytes& iv, std::string_view plain, Bytes& out, std::string& error);
bool AesCbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher, std::string& out, std::string& error);
// The same into a byte buffer the caller keeps.
bool AesCbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher, Bytes& out, std::string& error);

// Standard alphabet with padding, no line breaks.
std::string Base64Encode(const Bytes& bytes);
// The same into a buffer the caller keeps.
void Base64Encode(const Bytes& bytes, std::string& out);
// Strict: only the standard alphabet, correct padding, length a multiple of 4. Blanks at the ends
// are ignored.
bool Base64Decode(std::string_view text, Bytes& out);

}  // namespace engine::crypto
