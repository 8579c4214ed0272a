// A layer over the key-value store that hands back only what the game itself wrote.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pier {

class KeyValueStore;

// Beside each entry K stand "K_encryption_check", a keyed digest of the value, and "K_used_key", the index of the
// check key. A value that does not match them reads as the caller's default. This discourages edits; it hides nothing.
struct IntegrityStore {
    // Never log these. Changing any of them makes every existing save fall back to its defaults.
    static inline std::array<std::string, 5> keys;
    static inline std::string privateKey;

    // Takes both from the settings. Must run before the first read or write.
    static void set_keys_from_settings();

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    // Whether the entry exists, valid or not.
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void Save();

    // 32 lower-case hexadecimal digits.
    static std::string Md5(std::string_view text);
    static void SaveEncryption(std::string_view key, std::string_view type, std::string_view value);
    static bool CheckEncryption(std::string_view key, std::string_view type, std::string_view value);

    // What `store` holds under `key`: neither the value nor its companions, a value that this game signed as `type`
    // ("int", "float" or "string"), or anything else. Looks at `store` alone, so that a save can be judged before it
    // is used.
    enum class Found { nothing, signed_value, unsigned_value };
    static Found Examine(const KeyValueStore& store, std::string_view key, std::string_view type);
};

}  // namespace pier
