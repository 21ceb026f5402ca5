#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wyrm
{

// The localisation table: one table per language, read from assets/i18n/<code>.json (a flat
// JSON object of term → text, plus "_name", the language's English name such as "Arabic", and
// "_rtl", whether it is written right to left). Terms are the English texts the game looks up
// ("Hours", "Rank", "Name can't be empty"). Translate answers the current language's text, else
// the English text, else the raw term, so a missing entry never shows a blank.
//
// Screens register a refresh listener and re-read their texts when the language (or the
// right-to-left layout) changes. Files are outside data: sizes are capped, every field is
// checked, and a faulty file is refused as a whole with one "<file>: <field>: <problem>" line
// per fault. Main thread only, like the rest of the game.
class Localisation
{
public:
    static constexpr const char* kFolder = "i18n";
    static constexpr const char* kEnglish = "en";
    static constexpr const char* kNameKey = "_name";
    static constexpr const char* kRightToLeftKey = "_rtl";
    static constexpr std::size_t kMaxFileBytes = 256 * 1024;
    static constexpr std::size_t kMaxLanguages = 64;
    static constexpr std::size_t kMaxTerms = 4096;
    static constexpr std::size_t kMaxTermBytes = 256;
    static constexpr std::size_t kMaxTextBytes = 2048;
    static constexpr std::size_t kMaxNameBytes = 64;
    // Past this many faults in one file the rest are summed up in one line.
    static constexpr std::size_t kMaxProblemsPerFile = 20;

    // Every language the settings screen offers; each ships a table.
    static constexpr std::array<std::string_view, 15> kShippedLanguages = {
        "en", "fr", "de", "es", "zh-TW", "zh-CN", "ko", "ja",
        "pt", "it", "ru", "hi", "th",    "ar",    "nl"};

    // Replaces every table with the files of <assetsFolder>/i18n; faults are added to `errors`
    // and the faulty files left out. True when nothing was wrong. Listeners are told, since
    // texts may have changed.
    static bool LoadTables(const std::filesystem::path& assetsFolder,
                           std::vector<std::string>& errors);
    static bool HasLanguage(std::string_view code);
    // The loaded language codes, in alphabetical order.
    static std::vector<std::string> Languages();
    // The English terms that the language's table lacks (they show in English).
    static std::vector<std::string> MissingTerms(std::string_view code);

    // Switches to a loaded language; `rightToLeftLayout` false keeps a right-to-left language
    // laid out left to right. An unknown code changes nothing and answers false. Listeners are
    // told only when the language or the layout actually changes.
    static bool SetLanguage(std::string_view code, bool rightToLeftLayout = true);
    static const std::string& CurrentLanguage();
    // The current language's English name from its table ("Arabic"), or its code without one.
    static std::string CurrentLanguageName();
    // The current language is shown right to left.
    static bool IsRightToLeft();

    static std::string Translate(std::string_view term);

    // One listener per owner (registering again replaces it), called in registration order.
    // A listener removed while others are being told is not called any more.
    static void AddRefreshListener(const void* owner, std::function<void()> listener);
    static void RemoveRefreshListener(const void* owner);

    static void ResetStatics();

private:
    static void NotifyRefresh();
};

}  // namespace wyrm
