/*
 * Reads a text script, one step per line, into a list of InputScriptStep values. Load fetches the
 * file and hands it to Parse, which cuts it into lines; Tokenize splits each line into words, and
 * ParseStep picks the step kind from the first word and lets a StepReader consume the rest. The
 * helpers return false and leave a message, to which Parse adds the line number. The first bad
 * line rejects the whole script.
 */
#include "platform/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <utility>

#include "platform/FileStore.h"

namespace wyrm
{
namespace
{
using EKind = InputScriptStep::EKind;

// The quoted flag outlives the quotes themselves, so later steps can tell a keyword or a point
// from an object path spelled the same way.
struct Token
{
    std::string m_Text;
    bool m_Quoted = false;
};

// Splits a line into words and quoted arguments; a '#' outside quotes ends the line.
bool Tokenize(std::string_view line, std::vector<Token>& tokens, std::string& error)
{
    std::size_t i = 0;
    while (i < line.size())
    {
        const char c = line[i];
        if (c == ' ' || c == '\t')
        {
            ++i;
            continue;
        }
        if (c == '#')
        {
            break;
        }
        Token token;
        if (c == '"')
        {
            token.m_Quoted = true;
            for (++i; i < line.size() && line[i] != '"'; ++i)
            {
                // A backslash is dropped and the next character taken literally, so \" puts a
                // quote in the text and \n is just the letter n.
                if (line[i] == '\\' && i + 1 < line.size())
                {
                    ++i;
                }
                token.m_Text += line[i];
            }
            // The loop ran off the line without meeting a closing quote.
            if (i >= line.size())
            {
                error = "unterminated quote";
                return false;
            }
            ++i;
        }
        else
        {
            // A quote in the middle of a bare word is an ordinary character, while '#' ends the
            // word even without a space before it.
            for (; i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '#'; ++i)
            {
                token.m_Text += line[i];
            }
        }
        tokens.push_back(std::move(token));
    }
    return true;
}

// The whole text must be used up: "12" passes, "12x" and an empty text fail. A failed call may
// still have written to out, so callers must go by the result.
template <class T>
bool ParseNumber(std::string_view text, T& out)
{
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// The finite test is needed because from_chars also reads "inf" and "nan" as floating-point
// numbers.
bool ParseSeconds(std::string_view text, double& out)
{
    return ParseNumber(text, out) && std::isfinite(out) && out >= 0.0;
}

// Reads one step's words in order, with the error of the first word that does not fit.
class StepReader
{
public:
    // Keeps references only, so the tokens and the error string must outlive the reader. The list
    // needs at least one token, since messages quote the first.
    StepReader(const std::vector<Token>& tokens, std::string& error)
        : m_Tokens(tokens), m_Error(error)
    {
    }

    bool AtEnd() const { return m_Next >= m_Tokens.size(); }
    // A quoted word never matches, which lets an object share its name with a keyword.
    bool NextIs(std::string_view word) const
    {
        return !AtEnd() && !m_Tokens[m_Next].m_Quoted && m_Tokens[m_Next].m_Text == word;
    }

    // Checks no bounds; call it only once NextIs has confirmed a word.
    void Skip() { ++m_Next; }

    // Always returns false, so a caller can report and leave in one return statement.
    bool Fail(std::string message)
    {
        m_Error = std::move(message);
        return false;
    }

    // Accepts quoted and bare words alike, so the result can be empty when the script says "".
    bool Word(std::string_view what, std::string& out)
    {
        if (AtEnd())
        {
            return Fail(std::string(m_Tokens[0].m_Text) + " needs " + std::string(what));
        }
        out = m_Tokens[m_Next++].m_Text;
        return true;
    }

    bool Target(InputScriptTarget& target)
    {
        if (AtEnd())
        {
            return Fail(m_Tokens[0].m_Text + " needs an object path or X,Y");
        }
        const Token& token = m_Tokens[m_Next++];
        const std::string& text = token.m_Text;
        const std::size_t comma = text.find(',');
        // Only an unquoted word with a comma that starts like a number is a point: 120,40 is one,
        // while Item,2 and a quoted "120,40" are paths. A found comma also means text[0] exists.
        const bool looksLikePoint = !token.m_Quoted && comma != std::string::npos &&
                                    (std::isdigit(static_cast<unsigned char>(text[0])) ||
                                     text[0] == '-' || text[0] == '+' || text[0] == '.');
        if (!looksLikePoint)
        {
            if (text.empty())
            {
                return Fail("empty object path");
            }
            target.m_Path = text;
            return true;
        }
        float x = 0.0f;
        float y = 0.0f;
        const std::string_view view(text);
        // Splits at the first comma, so 1,2,3 fails: the second part "2,3" is not a complete
        // number.
        if (!ParseNumber(view.substr(0, comma), x) || !ParseNumber(view.substr(comma + 1), y) ||
            !std::isfinite(x) || !std::isfinite(y))
        {
            return Fail("bad screen point '" + text + "' (X,Y in reference units)");
        }
        target.m_Point = {x, y};
        return true;
    }

    // The trailing options: "finger N" always, "over S [seconds]" where allowed.
    bool Options(InputScriptStep& step, bool allowOver)
    {
        // Options may come in any order; when one is repeated, the last value wins.
        while (!AtEnd())
        {
            std::string word = m_Tokens[m_Next++].m_Text;
            std::string value;
            if (word == "finger")
            {
                // Whichever check fails, the message from Word is replaced by the one with the
                // allowed range.
                if (!Word("a finger number", value) || !ParseNumber(value, step.m_Finger) ||
                    step.m_Finger < 0 || step.m_Finger > InputScript::kMaxFinger)
                {
                    return Fail("finger needs a number from 0 to " +
                                std::to_string(InputScript::kMaxFinger));
                }
            }
            else if (word == "over" && allowOver)
            {
                if (!Word("seconds", value) || !ParseSeconds(value, step.m_Seconds) ||
                    step.m_Seconds > InputScript::kMaxMoveSeconds)
                {
                    return Fail("over needs seconds from 0 to " +
                                std::to_string(static_cast<int>(InputScript::kMaxMoveSeconds)));
                }
                if (NextIs("seconds"))
                {
                    Skip();
                }
            }
            else
            {
                // Also the answer to "over" on a step that takes no duration, such as tap.
                return Fail("unexpected '" + word + "'");
            }
        }
        return true;
    }

    bool End() { return AtEnd() || Fail("unexpected '" + m_Tokens[m_Next].m_Text + "'"); }

private:
    const std::vector<Token>& m_Tokens;
    std::string& m_Error;
    // Starts at 1 because token 0 is the command itself.
    std::size_t m_Next = 1;
};

bool ParseWait(StepReader& reader, InputScriptStep& step)
{
    std::string amount;
    if (!reader.Word("seconds (1.5) or frames (30f)", amount))
    {
        return false;
    }
    // The trailing f decides the unit: "30f" waits 30 frames, "1.5" waits one and a half seconds.
    // The empty test guards back(), since a quoted "" is a valid word.
    const bool frames = !amount.empty() && amount.back() == 'f';
    step.m_Kind = frames ? EKind::WaitFrames : EKind::WaitSeconds;
    // Only the branch for the chosen unit runs, so the other field keeps its default.
    const bool ok = frames ? ParseNumber(std::string_view(amount).substr(0, amount.size() - 1),
                                         step.m_Frames) &&
                                 step.m_Frames >= 0
                           : ParseSeconds(amount, step.m_Seconds);
    return ok ? reader.End()
              : reader.Fail("wait needs seconds (1.5) or frames (30f), not '" + amount + "'");
}

// The key names a script may use, in the order its messages list them.
const std::vector<std::pair<std::string_view, EKey>>& KeyNames()
{
    static const std::vector<std::pair<std::string_view, EKey>> names = {
        {"back", EKey::Back},  {"f3", EKey::ToggleOverlay},
        {"f", EKey::F},        {"g", EKey::G},
        {"n", EKey::N},        {"r", EKey::R},
        {"s", EKey::S},        {"t", EKey::T},
        {"tab", EKey::Tab},    {"left", EKey::Left},
        {"right", EKey::Right}};
    return names;
}

// "back, f3, ... or right" for the messages.
std::string KeyNameList()
{
    const auto& names = KeyNames();
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        // Three names a, b and c come out as "a, b or c": nothing before the first, " or " before
        // the last.
        list += i == 0 ? "" : i + 1 == names.size() ? " or " : ", ";
        list += names[i].first;
    }
    return list;
}

bool ParseKey(StepReader& reader, InputScriptStep& step)
{
    std::string name;
    if (!reader.Word("a key (" + KeyNameList() + ")", name))
    {
        return false;
    }
    // Names match exactly, including case, so "Tab" is reported as unknown.
    const auto& names = KeyNames();
    const auto key = std::find_if(names.begin(), names.end(),
                                  [&](const auto& entry) { return entry.first == name; });
    if (key == names.end())
    {
        return reader.Fail("unknown key '" + name + "' (" + KeyNameList() + ")");
    }
    step.m_Key = key->second;
    step.m_Text = name;
    return reader.End();
}

// Needs at least one token. Each branch fills the fields its kind uses and ends with a check that
// no words are left over.
bool ParseStep(const std::vector<Token>& tokens, InputScriptStep& step, std::string& error)
{
    StepReader reader(tokens, error);
    const std::string& command = tokens[0].m_Text;
    if (command == "wait")
    {
        return ParseWait(reader, step);
    }
    static const std::map<std::string, EKind, std::less<>> keySteps = {
        {"key", EKind::Key}, {"keydown", EKind::KeyDown}, {"keyup", EKind::KeyUp}};
    if (const auto found = keySteps.find(command); found != keySteps.end())
    {
        step.m_Kind = found->second;
        return ParseKey(reader, step);
    }
    if (command == "tap" || command == "press")
    {
        step.m_Kind = command == "tap" ? EKind::Tap : EKind::Press;
        step.m_HasTarget = true;
        return reader.Target(step.m_Target) && reader.Options(step, false);
    }
    if (command == "move" || command == "drag")
    {
        const bool drag = command == "drag";
        step.m_Kind = drag ? EKind::Drag : EKind::Move;
        step.m_HasTarget = true;
        // Set before Options runs, so an "over" in the script replaces it.
        step.m_Seconds = InputScript::kDefaultMoveSeconds;
        if (!reader.Target(step.m_Target))
        {
            return false;
        }
        if (drag)
        {
            // The word must be unquoted; a quoted "to" is not taken as the separator.
            if (!reader.NextIs("to"))
            {
                return reader.Fail("drag needs 'to' and a second target");
            }
            reader.Skip();
            if (!reader.Target(step.m_To))
            {
                return false;
            }
        }
        return reader.Options(step, true);
    }
    if (command == "release")
    {
        step.m_Kind = EKind::Release;
        // The target is optional here, so the next word decides: "release finger 1" has none,
        // "release 10,20 finger 1" has one. An object called finger has to be quoted.
        step.m_HasTarget = !reader.AtEnd() && !reader.NextIs("finger");
        return (!step.m_HasTarget || reader.Target(step.m_Target)) && reader.Options(step, false);
    }
    static const std::map<std::string, EKind, std::less<>> withText = {
        {"text", EKind::Text}, {"screenshot", EKind::Screenshot}, {"log", EKind::Log}};
    if (const auto found = withText.find(command); found != withText.end())
    {
        step.m_Kind = found->second;
        const char* what = step.m_Kind == EKind::Screenshot ? "a file name" : "a quoted text";
        if (!reader.Word(what, step.m_Text))
        {
            return false;
        }
        // A quoted "" gets past Word. It is refused here for a file name, but text and log accept
        // it.
        if (step.m_Kind == EKind::Screenshot && step.m_Text.empty())
        {
            return reader.Fail("screenshot needs a file name");
        }
        return reader.AtEnd() ||
               reader.Fail(command + " takes one argument; quote it if it has spaces");
    }
    if (command == "background" || command == "foreground")
    {
        step.m_Kind = command == "background" ? EKind::Background : EKind::Foreground;
        return reader.End();
    }
    return reader.Fail("unknown step '" + command + "'");
}
}  // namespace

// Writes to error only on failure. Empty text, or text with nothing but blank lines and comments,
// gives a script without steps.
std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error)
{
    InputScript script;
    int lineNumber = 0;
    std::size_t start = 0;
    // Uses <= so that text after the last newline is read too. For "a\nb", size 3, the lines start
    // at 0 and 2; start then becomes 4 and the loop ends.
    while (start <= text.size())
    {
        // Without a further newline find returns npos, which min cuts down to the text's size.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Files with Windows line endings leave a carriage return here, which would otherwise
        // become part of the last word.
        if (!line.empty() && line.back() == '\r')
        {
            line.remove_suffix(1);
        }
        std::vector<Token> tokens;
        std::string message;
        InputScriptStep step;
        // Blank and comment lines are counted too, so the number matches what an editor shows.
        step.m_Line = lineNumber;
        // ParseStep reads the first token, so lines without any must not reach it.
        if (!Tokenize(line, tokens, message) ||
            (!tokens.empty() && !ParseStep(tokens, step, message)))
        {
            error = "script:" + std::to_string(lineNumber) + ": " + message;
            return std::nullopt;
        }
        if (!tokens.empty())
        {
            script.m_Steps.push_back(std::move(step));
        }
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, std::string& error)
{
    // The size limit applies at reading, so an oversized file is reported like a missing one and
    // never parsed.
    const auto text = FileStore::ReadAll(file, kMaxFileBytes);
    if (!text)
    {
        error =
            "script: cannot read " + file.string() + " (missing, unreadable or larger than 1 MB)";
        return std::nullopt;
    }
    return Parse(*text, error);
}

}  // namespace wyrm
