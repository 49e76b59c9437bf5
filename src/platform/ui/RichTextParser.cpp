/*
 * Turns tagged text into styled runs in three passes. Tokenize splits the source into plain text
 * and well-formed tags, MatchTags marks the tags that have a partner, and Parse walks the tokens
 * with a stack of styles, showing unmatched tags as text. The pairing has to be finished before
 * any styling, because an opener's fate is known only once its closer is found. Counting and
 * cutting by character work on UTF-8 lead bytes.
 */
#include "platform/ui/RichTextParser.h"

#include <charconv>
#include <optional>
#include <string>

namespace {

enum class TagKind { Bold, Color, Size };

// A token's raw text is a view into the source, so the source must outlive the tokens.
struct Token {
    std::string_view raw;  // the source text, shown as is when the token is not a working tag
    bool isTag = false;
    bool closing = false;
    bool matched = false;  // paired with its partner, so it styles instead of showing
    TagKind kind = TagKind::Bold;
    Color color;
    int size = 0;
};

// Named colours as on the web, which the briefing writers know.
std::optional<Color> NamedColor(std::string_view name)
{
    if (name == "red") return Color(1, 0, 0);
    if (name == "green") return Color(0, 128.0f / 255.0f, 0);
    if (name == "yellow") return Color(1, 1, 0);
    if (name == "white") return Color::white();
    if (name == "black") return Color::black();
    if (name == "orange") return Color(1, 165.0f / 255.0f, 0);
    if (name == "blue") return Color(0, 0, 1);
    return std::nullopt;
}

Token PlainText(std::string_view raw)
{
    Token token;
    token.raw = raw;
    return token;
}

std::string_view Unquoted(std::string_view value)
{
    // The length check keeps a lone quote mark from being taken as both the opening and the
    // closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

// The inside of <...>: a working tag fills `token`; anything else leaves it plain text.
void ReadTag(std::string_view inside, Token& token)
{
    token.closing = inside.starts_with('/');
    if (token.closing) inside.remove_prefix(1);
    const size_t equals = inside.find('=');
    // Without an equals sign the find gives npos, and substr then takes the whole inside as the
    // name.
    const std::string_view name = inside.substr(0, equals);
    const bool hasValue = equals != std::string_view::npos;
    const std::string_view value = hasValue ? Unquoted(inside.substr(equals + 1)) : std::string_view();
    // Closers and <b> take no value; colour and size openers need one.
    const bool wantsValue = !token.closing && name != "b";
    // isTag is set only at the very end, so each early return leaves the token as plain text,
    // whatever other fields were already filled in.
    if (hasValue != wantsValue) return;
    if (name == "b") {
        token.kind = TagKind::Bold;
    } else if (name == "color") {
        token.kind = TagKind::Color;
        if (!token.closing) {
            auto color = value.starts_with('#') ? Color::FromHex(value) : NamedColor(value);
            if (!color) return;
            token.color = *color;
        }
    } else if (name == "size") {
        token.kind = TagKind::Size;
        if (!token.closing) {
            auto [end, fault] = std::from_chars(value.data(), value.data() + value.size(), token.size);
            // The number must use up the whole value: "12px" stops at the p and is refused, as are
            // an empty value, an overflow, zero and negatives.
            if (fault != std::errc() || end != value.data() + value.size() || token.size <= 0) return;
        }
    } else {
        return;
    }
    token.isTag = true;
}

std::vector<Token> Tokenize(std::string_view source)
{
    std::vector<Token> tokens;
    size_t textStart = 0;
    size_t at = 0;
    auto flushText = [&](size_t end) {
        if (end > textStart) tokens.push_back(PlainText(source.substr(textStart, end - textStart)));
    };
    while ((at = source.find('<', at)) != std::string_view::npos) {
        const size_t close = source.find_first_of("<>", at + 1);
        // "<" with no ">" before the next "<" is a plain character.
        if (close == std::string_view::npos || source[close] == '<') {
            // Moves on by one character only, so in "a < b <b>" the search still finds the real
            // tag after the stray sign.
            ++at;
            continue;
        }
        Token tag = PlainText(source.substr(at, close - at + 1));
        ReadTag(source.substr(at + 1, close - at - 1), tag);
        if (tag.isTag) {
            flushText(at);
            tokens.push_back(tag);
            // Moves only past a working tag. After a refused one textStart stays put, so its
            // characters join the text around them in a single token.
            textStart = close + 1;
        }
        at = close + 1;
    }
    flushText(source.size());
    return tokens;
}

// Pairs each closer with the innermost open tag of its kind; a closer that meets another kind
// first, and an opener never closed, stay unpaired.
void MatchTags(std::vector<Token>& tokens)
{
    // Pointers into tokens stay valid because the vector does not grow during this loop.
    std::vector<Token*> open;
    for (Token& token : tokens) {
        if (!token.isTag) continue;
        if (!token.closing) {
            open.push_back(&token);
        } else if (!open.empty() && open.back()->kind == token.kind) {
            // In "<b><size=20>x</b></size>" the </b> meets the open size tag and stays unpaired,
            // then </size> pairs. The result shows "<b>" in the base style and "x</b>" at size 20.
            open.back()->matched = token.matched = true;
            open.pop_back();
        }
    }
}

void Append(std::vector<TextRun>& runs, std::string_view text, const TextRun& style)
{
    if (text.empty()) return;
    // Merging here makes "a<b></b>c" one run, "ac", since the empty bold pair adds no text between
    // them.
    if (!runs.empty() && runs.back().SameStyle(style)) {
        runs.back().text += text;
        return;
    }
    TextRun run = style;
    run.text = std::string(text);
    runs.push_back(std::move(run));
}

}  // namespace

std::vector<TextRun> RichTextParser::Parse(std::string_view source, const TextRun& base)
{
    std::vector<Token> tokens = Tokenize(source);
    MatchTags(tokens);
    std::vector<TextRun> runs;
    // The bottom entry is the base style. Matched tags come in properly nested pairs, so each pop
    // removes what its own opener pushed and the base is never popped.
    std::vector<TextRun> styles {base};
    for (const Token& token : tokens) {
        if (!token.matched) {
            Append(runs, token.raw, styles.back());
        } else if (token.closing) {
            styles.pop_back();
        } else {
            // Starts from the enclosing style, so bold inside a colour keeps that colour.
            TextRun style = styles.back();
            if (token.kind == TagKind::Bold) style.bold = true;
            if (token.kind == TagKind::Color) style.color = token.color;
            if (token.kind == TagKind::Size) style.size = token.size;
            styles.push_back(style);
        }
    }
    return runs;
}

int RichTextParser::CharacterCount(std::string_view text)
{
    int count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

size_t RichTextParser::BytesOfCharacters(std::string_view text, int characters)
{
    size_t at = 0;
    for (int seen = 0; at < text.size(); ++at) {
        // Stops at the lead byte of the first character beyond the count, so a sequence is never
        // split: for "éa" and 1 it returns 2. Text with fewer characters gives its full length.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && seen++ == characters) break;
    }
    return at;
}
