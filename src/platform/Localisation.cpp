/*
 * Loads the language tables into one process-wide state and answers text lookups from it.
 * LoadTables lists the files and hands each to ReadTable, which checks it field by field; only a
 * table without faults enters the map. Lookups try the current language, then English, then give
 * back the term itself. Loading replaces the tables but not the chosen language, so the current
 * code may have no table and the readers allow for that. Changes to the tables, language or layout
 * reach the screens through NotifyRefresh.
 */
#include "platform/Localisation.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/FileStore.h"
#include "platform/JsonLimits.h"
#include "platform/Log.h"

namespace wyrm
{
namespace
{
// A table is flat. One level below it is let through the parse so that a nested value is
// reported by its term instead of refusing the file without saying where.
constexpr std::size_t kMaxDepth = 2;

std::string Bytes(std::size_t max)
{
    return "1 to " + std::to_string(max) + " bytes";
}

struct Table
{
    std::string m_Name;
    bool m_RightToLeft = false;
    // The transparent comparison lets find take a string_view without building a string first.
    std::map<std::string, std::string, std::less<>> m_Texts;
};

struct Listener
{
    // Serves only as an identity to compare; it is never dereferenced.
    const void* m_Owner;
    std::function<void()> m_Call;
};

struct LocalisationState
{
    std::map<std::string, Table, std::less<>> m_Tables;
    std::string m_Language = Localisation::kEnglish;
    // Only a permission: the layout turns right to left when the current table asks for it as
    // well.
    bool m_RightToLeftLayout = true;
    std::vector<Listener> m_Listeners;
};

LocalisationState& State()
{
    static LocalisationState state;
    return state;
}

// The pointer leads into the map, so it must not be kept across LoadTables or ResetStatics, which
// drop the tables.
const Table* FindTable(std::string_view code)
{
    const auto& tables = State().m_Tables;
    const auto found = tables.find(code);
    return found != tables.end() ? &found->second : nullptr;
}

const std::string* FindText(std::string_view code, std::string_view term)
{
    const Table* table = FindTable(code);
    if (table == nullptr)
    {
        return nullptr;
    }
    const auto found = table->m_Texts.find(term);
    return found != table->m_Texts.end() ? &found->second : nullptr;
}

// "en", "pt", "zh-TW": two or three lower-case letters, then an optional region or script.
bool IsLanguageCode(std::string_view code)
{
    // "zh-TW" splits into "zh" and "TW". "zh-" is refused for its empty region, and so is a second
    // dash, since the region takes only letters and digits.
    const std::size_t dash = code.find('-');
    const std::string_view language = code.substr(0, dash);
    if (language.size() < 2 || language.size() > 3 ||
        !std::all_of(language.begin(), language.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
    {
        return false;
    }
    if (dash == std::string_view::npos)
    {
        return true;
    }
    const std::string_view region = code.substr(dash + 1);
    return region.size() >= 2 && region.size() <= 4 &&
           std::all_of(region.begin(), region.end(),
                       [](char c) {
                           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                  (c >= '0' && c <= '9');
                       });
}

// Control characters would garble the text cache and the log; a line break is allowed in texts.
bool HasControlCharacters(std::string_view text, bool allowLineBreak)
{
    return std::any_of(text.begin(), text.end(),
                       [allowLineBreak](char c)
                       {
                           // Where char is signed, the bytes of non-ASCII UTF-8 letters are
                           // negative and would pass for control characters without this cast.
                           const auto byte = static_cast<unsigned char>(c);
                           return (byte < 0x20 && !(allowLineBreak && c == '\n')) || byte == 0x7F;
                       });
}

// Collects the faults of one file as "<file>: <field>: <problem>", capped per file.
class FileFaults
{
public:
    FileFaults(std::string fileName, std::vector<std::string>& errors)
        : m_FileName(std::move(fileName)), m_Errors(errors)
    {
    }

    void Report(std::string_view field, std::string_view problem)
    {
        // Counting continues past the cap so that Finish can state the remainder: 23 faults give
        // 20 lines and then "3 more problems not listed".
        if (++m_Count <= Localisation::kMaxProblemsPerFile)
        {
            std::string line(m_FileName);
            line.append(": ").append(field).append(": ").append(problem);
            m_Errors.push_back(std::move(line));
        }
    }

    // For faults that end the reading of a file. ReadTable returns straight after each one, so
    // these lines skip the cap and need no Finish.
    void ReportFile(std::string_view problem)
    {
        ++m_Count;
        m_Errors.push_back(m_FileName + ": " + std::string(problem));
    }

    void Finish()
    {
        if (m_Count > Localisation::kMaxProblemsPerFile)
        {
            m_Errors.push_back(m_FileName + ": " +
                               std::to_string(m_Count - Localisation::kMaxProblemsPerFile) +
                               " more problems not listed");
        }
    }

    bool Any() const { return m_Count > 0; }

private:
    std::string m_FileName;
    // The caller's list, shared by all files of a load; it must outlive this object.
    std::vector<std::string>& m_Errors;
    std::size_t m_Count = 0;
};

// The field's name as the fault line shows it: an empty or oversized term is not printed whole.
std::string FieldLabel(const std::string& term)
{
    if (term.empty())
    {
        return "\"\"";
    }
    // The label goes into an error line, so a term with control characters is replaced as well.
    if (term.size() > Localisation::kMaxTermBytes || HasControlCharacters(term, false))
    {
        return "a term";
    }
    return term;
}

void ReadName(const nlohmann::json& value, Table& table, FileFaults& faults)
{
    if (!value.is_string())
    {
        faults.Report(Localisation::kNameKey, "expected a text");
        return;
    }
    const auto& name = value.get_ref<const std::string&>();
    if (name.empty() || name.size() > Localisation::kMaxNameBytes ||
        HasControlCharacters(name, false))
    {
        faults.Report(Localisation::kNameKey,
                      "expected a one-line name of " + Bytes(Localisation::kMaxNameBytes));
        return;
    }
    table.m_Name = name;
}

void ReadText(const std::string& term, const nlohmann::json& value, Table& table,
              FileFaults& faults)
{
    // The term is checked before its value because the later messages print it unchanged.
    if (term.empty() || term.size() > Localisation::kMaxTermBytes ||
        HasControlCharacters(term, false))
    {
        faults.Report(FieldLabel(term),
                      "expected a one-line term of " + Bytes(Localisation::kMaxTermBytes));
        return;
    }
    if (!value.is_string())
    {
        faults.Report(term, "expected a text");
        return;
    }
    const auto& text = value.get_ref<const std::string&>();
    // Line breaks are accepted here, unlike in terms and names.
    if (text.empty() || text.size() > Localisation::kMaxTextBytes ||
        HasControlCharacters(text, true))
    {
        faults.Report(term, "expected a text of " + Bytes(Localisation::kMaxTextBytes) +
                                " without control characters");
        return;
    }
    table.m_Texts.emplace(term, text);
}

// Field faults don't stop the reading, so one load can list several of them, yet a single fault is
// enough to withhold the table.
std::optional<Table> ReadTable(const std::filesystem::path& path, std::vector<std::string>& errors)
{
    FileFaults faults(path.string(), errors);
    const auto bytes = FileStore::ReadAll(path, Localisation::kMaxFileBytes);
    if (!bytes)
    {
        faults.ReportFile("unreadable or larger than " +
                          std::to_string(Localisation::kMaxFileBytes / 1024) + " KiB");
        return std::nullopt;
    }
    const auto document = JsonLimits::ParseShallow(*bytes, kMaxDepth);
    // With a depth of 2, {"a":{"b":"c"}} still parses and is reported below as "a: expected a
    // text"; one more level inside it refuses the file here.
    if (!document || !document->is_object())
    {
        faults.ReportFile("not a flat JSON object of term to text");
        return std::nullopt;
    }
    // The extra 2 leaves room for the name and direction settings, which sit in the same object
    // but are not terms: 4096 terms make 4098 members.
    if (document->size() > Localisation::kMaxTerms + 2)
    {
        faults.ReportFile("more than " + std::to_string(Localisation::kMaxTerms) + " terms");
        return std::nullopt;
    }
    Table table;
    for (const auto& [key, value] : document->items())
    {
        if (key == Localisation::kNameKey)
        {
            ReadName(value, table, faults);
        }
        else if (key == Localisation::kRightToLeftKey)
        {
            if (!value.is_boolean())
            {
                faults.Report(key, "expected true or false");
            }
            // The type test comes first because get<bool> throws on a value of another type.
            table.m_RightToLeft = value.is_boolean() && value.get<bool>();
        }
        else if (!key.empty() && key.front() == '_')
        {
            // Treated as a fault so that a misspelt setting is not taken for a term.
            faults.Report(FieldLabel(key), "unknown setting (names starting with _ are reserved)");
        }
        else
        {
            ReadText(key, value, table, faults);
        }
    }
    // Both settings must be present; a left-to-right language has to say false explicitly.
    for (const char* required : {Localisation::kNameKey, Localisation::kRightToLeftKey})
    {
        if (!document->contains(required))
        {
            faults.Report(required, "missing");
        }
    }
    // Must follow the last Report, since it sums up the final count.
    faults.Finish();
    if (faults.Any())
    {
        return std::nullopt;
    }
    return table;
}

// The .json files of the folder in name order, at most one more than may be read.
std::vector<std::filesystem::path> TableFiles(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // If the folder cannot be opened, the error code takes the failure and the loop sees no
    // entries.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    {
        if (entry.path().extension() == ".json" && entry.is_regular_file(error))
        {
            files.push_back(entry.path());
            // Stops at the 65th file, which is all LoadTables needs to notice that there are more
            // than 64.
            if (files.size() > Localisation::kMaxLanguages)
            {
                break;
            }
        }
    }
    // Directory order is unspecified, so sorting makes the order of reading and of the error lines
    // repeatable.
    std::sort(files.begin(), files.end());
    return files;
}
}  // namespace

bool Localisation::LoadTables(const std::filesystem::path& assetsFolder,
                              std::vector<std::string>& errors)
{
    // The list may already hold lines from the caller, so success means that it did not grow
    // during this call.
    const std::size_t errorsBefore = errors.size();
    const std::filesystem::path folder = assetsFolder / kFolder;
    auto& tables = State().m_Tables;
    // Cleared before the folder is checked, so a failed load leaves no tables rather than stale
    // ones.
    tables.clear();
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
    {
        errors.push_back(folder.string() + ": missing; texts show their raw terms");
        // Listeners are told on failure too, because the old texts are gone and screens must
        // re-read them.
        NotifyRefresh();
        return false;
    }
    std::vector<std::filesystem::path> files = TableFiles(folder);
    if (files.size() > kMaxLanguages)
    {
        errors.push_back(folder.string() + ": more than " + std::to_string(kMaxLanguages) +
                         " language files; the rest are not read");
        files.resize(kMaxLanguages);
    }
    for (const std::filesystem::path& file : files)
    {
        // "zh-TW.json" gives "zh-TW", which becomes the key that SetLanguage looks for.
        const std::string code = file.stem().string();
        if (!IsLanguageCode(code))
        {
            errors.push_back(file.string() +
                             ": file name: not a language code such as en or zh-TW");
            continue;
        }
        // A refused file has already added its own error lines, and the remaining files are still
        // read.
        if (auto table = ReadTable(file, errors))
        {
            tables.emplace(code, std::move(*table));
        }
    }
    // English backs up every other language, so its absence is reported separately even when its
    // file was already refused with reasons.
    if (!tables.contains(kEnglish))
    {
        errors.push_back((folder / "en.json").string() +
                         ": the English table is missing or refused; texts show their raw terms");
    }
    NotifyRefresh();
    return errors.size() == errorsBefore;
}

bool Localisation::HasLanguage(std::string_view code)
{
    return FindTable(code) != nullptr;
}

std::vector<std::string> Localisation::Languages()
{
    std::vector<std::string> codes;
    for (const auto& [code, table] : State().m_Tables)
    {
        codes.push_back(code);
    }
    return codes;
}

std::vector<std::string> Localisation::MissingTerms(std::string_view code)
{
    std::vector<std::string> missing;
    const Table* english = FindTable(kEnglish);
    const Table* table = FindTable(code);
    // An empty answer therefore doesn't prove a full translation: it also comes when either table
    // is not loaded.
    if (english == nullptr || table == nullptr)
    {
        return missing;
    }
    for (const auto& [term, text] : english->m_Texts)
    {
        if (!table->m_Texts.contains(term))
        {
            missing.push_back(term);
        }
    }
    return missing;
}

bool Localisation::SetLanguage(std::string_view code, bool rightToLeftLayout)
{
    // Tested before anything is stored, so a refusal leaves both language and layout as they were.
    if (!HasLanguage(code))
    {
        // The code comes from the caller, so only its first 16 bytes go into the log.
        Log::Warning("Localisation: there is no table for the language \"" +
                     std::string(code.substr(0, 16)) + "\"; the language stays \"" +
                     State().m_Language + "\"");
        return false;
    }
    LocalisationState& state = State();
    // Taken before the state changes, to compare the effective direction on both sides. Switching
    // the layout flag under a left-to-right language alters nothing visible, so nobody is told.
    const bool wasRightToLeft = IsRightToLeft();
    const bool changed = state.m_Language != code;
    state.m_Language = std::string(code);
    state.m_RightToLeftLayout = rightToLeftLayout;
    if (changed || wasRightToLeft != IsRightToLeft())
    {
        NotifyRefresh();
    }
    return true;
}

// The reference follows later changes, so copy the text to remember a previous language.
const std::string& Localisation::CurrentLanguage()
{
    return State().m_Language;
}

std::string Localisation::CurrentLanguageName()
{
    const Table* table = FindTable(State().m_Language);
    // The code stands in when the current language has no table, as after a failed load.
    return table != nullptr && !table->m_Name.empty() ? table->m_Name : State().m_Language;
}

bool Localisation::IsRightToLeft()
{
    const Table* table = FindTable(State().m_Language);
    return table != nullptr && table->m_RightToLeft && State().m_RightToLeftLayout;
}

std::string Localisation::Translate(std::string_view term)
{
    // If the French table lacks "Hours", the English text for "Hours" is tried next, and the term
    // itself is the last resort.
    if (const std::string* text = FindText(State().m_Language, term))
    {
        return *text;
    }
    if (const std::string* text = FindText(kEnglish, term))
    {
        return *text;
    }
    return std::string(term);
}

void Localisation::AddRefreshListener(const void* owner, std::function<void()> listener)
{
    // Calling an empty function would throw during a refresh, so it is never stored. An earlier
    // listener of the same owner stays in place.
    if (!listener)
    {
        return;
    }
    auto& listeners = State().m_Listeners;
    const auto found = std::find_if(listeners.begin(), listeners.end(),
                                    [owner](const Listener& l) { return l.m_Owner == owner; });
    if (found != listeners.end())
    {
        // Replacing in place keeps the owner's position in the calling order.
        found->m_Call = std::move(listener);
        return;
    }
    listeners.push_back(Listener{owner, std::move(listener)});
}

void Localisation::RemoveRefreshListener(const void* owner)
{
    std::erase_if(State().m_Listeners, [owner](const Listener& l) { return l.m_Owner == owner; });
}

void Localisation::NotifyRefresh()
{
    // A copy, because listeners may register or remove listeners while they are told.
    const std::vector<Listener> snapshot = State().m_Listeners;
    for (const Listener& listener : snapshot)
    {
        // Checked again before each call, since an earlier listener may have removed this one and
        // its owner may be gone. If A removes B, B is skipped; an owner newly added during the
        // round waits for the next refresh.
        const auto& live = State().m_Listeners;
        if (std::any_of(live.begin(), live.end(),
                        [&](const Listener& l) { return l.m_Owner == listener.m_Owner; }))
        {
            listener.m_Call();
        }
    }
}

void Localisation::ResetStatics()
{
    // Back to no tables, English, right-to-left layout allowed and no listeners. Nobody is
    // notified, and the tables must be loaded again before texts translate.
    State() = LocalisationState{};
}

}  // namespace wyrm
