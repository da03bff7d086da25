#pragma once
// The profile cipher's pass phrase and initialisation vector and the store client's id and
// secret. Read once per run from one configuration file (NIGHTCAFE_KEYS_FILE, else
// <persistent data>/Config/keys.json); each value may be overridden by its own environment
// variable. The values are never logged or shown.
#include <string>

#include "engine/platform/Crypto.h"

class QL_KeySettings {
public:
    std::string passPhrase;
    std::string initVector;
    std::string storeClientId;
    std::string storeClientSecret;

    // Environment variables.
    static constexpr const char* ENV_FILE = "NIGHTCAFE_KEYS_FILE";
    static constexpr const char* ENV_PASS_PHRASE = "NIGHTCAFE_PROFILE_PASS_PHRASE";
    static constexpr const char* ENV_INIT_VECTOR = "NIGHTCAFE_PROFILE_INIT_VECTOR";
    static constexpr const char* ENV_CLIENT_ID = "NIGHTCAFE_STORE_CLIENT_ID";
    static constexpr const char* ENV_CLIENT_SECRET = "NIGHTCAFE_STORE_CLIENT_SECRET";

    // The settings of this run (read on first use).
    static const QL_KeySettings& Get();
    // The 32-byte profile key derived from the pass phrase, once per run.
    static const engine::crypto::Bytes& ProfileKey();
    static const engine::crypto::Bytes& ProfileInitVector();
    // The built-in values, the one place they are written down.
    static QL_KeySettings Defaults();
    // Reads the file and the environment again (tests).
    static void Reload();
};
