#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace wyrm
{

// The stored preferences: a small typed key-value store kept as "prefs.json" in the data folder.
// Reading a key as another type than it was stored with gives the default, as on the phones.
// Changes are written atomically at the end of the frame that made them (and at once by Flush),
// so a burst of settings in one frame costs one write.
class Prefs
{
public:
    using Value = std::variant<int, float, std::string>;
    using Table = std::map<std::string, Value, std::less<>>;

    static void Load();
    static void Flush();

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    // The reader of the file: refuses anything that is not a prefs document within the limits
    // below. Public so the fuzzer and the tests reach it without a file.
    static std::optional<Table> Parse(std::string_view text);
    static std::string Serialise(const Table& table);

    static constexpr std::size_t kMaxFileBytes = 64 * 1024;
    static constexpr std::size_t kMaxKeys = 256;
    static constexpr std::size_t kMaxKeyLength = 128;
    static constexpr std::size_t kMaxStringLength = 4096;
    static constexpr const char* kFileName = "prefs.json";

    static void ResetStatics();
};

}  // namespace wyrm
