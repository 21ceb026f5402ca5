/*
 * Turns text into a JSON document in two passes. DepthProbe first walks the text without building
 * a tree, and only text that passes is parsed into a document. Malformed input ends either pass
 * with an empty answer instead of an exception.
 */
#include "platform/JsonLimits.h"

namespace wyrm
{
namespace
{
// A SAX pass that only measures nesting; it stops the parse as soon as the limit is passed.
class DepthProbe : public nlohmann::json_sax<nlohmann::json>
{
public:
    explicit DepthProbe(std::size_t maxDepth) : m_MaxDepth(maxDepth) {}

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override
    {
        return false;
    }

private:
    // Counts the containers open at this point. With a limit of 2, {"a":[1]} passes, while
    // {"a":[[1]]} fails at the second square bracket; the false answer stops the parser there.
    bool Enter() { return ++m_Depth <= m_MaxDepth; }
    bool Leave()
    {
        --m_Depth;
        return true;
    }

    std::size_t m_MaxDepth;
    std::size_t m_Depth = 0;
};
}  // namespace

std::optional<nlohmann::json> JsonLimits::ParseShallow(std::string_view text, std::size_t maxDepth)
{
    DepthProbe probe(maxDepth);
    if (!nlohmann::json::sax_parse(text, &probe, nlohmann::json::input_format_t::json))
    {
        return std::nullopt;
    }
    // The last argument turns exceptions off, so a failure yields a discarded value, tested below.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded())
    {
        return std::nullopt;
    }
    return document;
}

}  // namespace wyrm
