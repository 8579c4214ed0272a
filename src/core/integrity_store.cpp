// The digests that guard the saved values.
#include "core/integrity_store.h"

#include <fmt/core.h>
#include <md5.h>

#include <cmath>

#include "core/game_var.h"
#include "core/settings.h"
#include "engine/random.h"
#include "engine/services/services.h"

namespace pier {
namespace {

// Writes each value in plain form to services.store, then signs it with a digest made from its
// type, its text, the private text and one randomly drawn check key. A read rebuilds the digest
// from the stored value and the stored key index, and gives the caller's default when the two
// differ. With GameVar.TEST set, nothing is signed and each check passes. Examine judges any store
// it is given and takes no notice of TEST. Writes stay unflushed until Save.
constexpr int kKeyCount = std::tuple_size_v<decltype(IntegrityStore::keys)>;

// Writing, checking, deleting and Examine all take the companion names from these two functions.
// With another suffix, existing saves would no longer match.
std::string digest_entry(std::string_view key) {
    return std::string(key).append("_encryption_check");
}
std::string index_entry(std::string_view key) {
    return std::string(key).append("_used_key");
}

// A float is checked through its whole thousandths. Adding zero turns -0 into 0.
std::string float_text(float value) {
    // Values with the same whole thousandths share a digest: 1.5 and 1.5004 both give "1500".
    return fmt::format("{:.7G}", std::floor(value * 1000.0f) + 0.0f);
}

// The type is part of the text, so a value signed as "int" does not match when it is read as
// "string".
std::string digest(std::string_view type, int key_index, std::string_view value) {
    return IntegrityStore::Md5(
        fmt::format("{}_{}_{}_{}", type, IntegrityStore::privateKey, IntegrityStore::keys[key_index], value));
}

bool matches(const KeyValueStore& store, std::string_view key, std::string_view type, std::string_view value) {
    const int index = store.get_int(index_entry(key));
    // The index comes from the save, and digest() reads keys without a bounds check.
    if (index < 0 || index >= kKeyCount) return false;
    return store.get_string(digest_entry(key)) == digest(type, index, value);
}

}  // namespace

void IntegrityStore::set_keys_from_settings() {
    keys = settings.check_keys;
    privateKey = settings.private_text;
}

void IntegrityStore::SetInt(std::string_view key, int value) {
    services.store->set_int(key, value);
    SaveEncryption(key, "int", std::to_string(value));
}

void IntegrityStore::SetFloat(std::string_view key, float value) {
    // The store gets the float in full; only the digest works on thousandths.
    services.store->set_float(key, value);
    SaveEncryption(key, "float", float_text(value));
}

void IntegrityStore::SetString(std::string_view key, std::string_view value) {
    services.store->set_string(key, value);
    SaveEncryption(key, "string", value);
}

int IntegrityStore::GetInt(std::string_view key, int defaultValue) {
    // Under TEST the check passes, so a missing entry gives what the store returns for it, not
    // defaultValue.
    const int value = services.store->get_int(key);
    return CheckEncryption(key, "int", std::to_string(value)) ? value : defaultValue;
}

float IntegrityStore::GetFloat(std::string_view key, float defaultValue) {
    const float value = services.store->get_float(key);
    return CheckEncryption(key, "float", float_text(value)) ? value : defaultValue;
}

std::string IntegrityStore::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string value = services.store->get_string(key);
    return CheckEncryption(key, "string", value) ? value : std::string(defaultValue);
}

bool IntegrityStore::HasKey(std::string_view key) {
    return services.store->has(key);
}

void IntegrityStore::DeleteKey(std::string_view key) {
    services.store->erase(key);
    // The companions must go too: one left behind would make Examine report unsigned_value instead
    // of nothing.
    services.store->erase(digest_entry(key));
    services.store->erase(index_entry(key));
}

void IntegrityStore::Save() {
    services.store->flush();
}

std::string IntegrityStore::Md5(std::string_view text) {
    // Room for the digits and the closing zero. MD5Data returns a pointer into this buffer, which
    // the returned string copies before the buffer goes.
    std::array<char, MD5_DIGEST_STRING_LENGTH> hex{};
    return MD5Data(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), hex.data());
}

void IntegrityStore::SaveEncryption(std::string_view key, std::string_view type, std::string_view value) {
    if (GameVar.TEST) return;
    // The key is drawn anew at each write, so saving the same value twice can give different
    // digests. The index has to be stored with it.
    const int index = random_int(0, kKeyCount);
    services.store->set_string(digest_entry(key), digest(type, index, value));
    services.store->set_int(index_entry(key), index);
}

bool IntegrityStore::CheckEncryption(std::string_view key, std::string_view type, std::string_view value) {
    return GameVar.TEST || matches(*services.store, key, type, value);
}

IntegrityStore::Found IntegrityStore::Examine(const KeyValueStore& store, std::string_view key, std::string_view type) {
    if (!store.has(key)) {
        // A companion without its value is a trace of an entry, so the store does not count as
        // empty here.
        const bool has_companion = store.has(digest_entry(key)) || store.has(index_entry(key));
        return has_companion ? Found::unsigned_value : Found::nothing;
    }
    // The text must be built just as the Set methods build it, or a genuine value would not match.
    // A type other than "int" or "float" is read as a string.
    const std::string value = type == "int"     ? std::to_string(store.get_int(key))
                              : type == "float" ? float_text(store.get_float(key))
                                                : store.get_string(key);
    return matches(store, key, type, value) ? Found::signed_value : Found::unsigned_value;
}

}  // namespace pier
