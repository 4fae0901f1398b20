/*
 * Turns a subset of HTML into a flat list of styled text runs. ParseHtml first repairs the input
 * to valid UTF-8, then scans it once. Comments, declarations and the content of script, style,
 * head and title are dropped. Tags go through parseTag and change the Builder's style counters and
 * font stack, and entities go through decodeEntity. Plain characters gather in a pending string
 * that reaches the Builder before each tag or entity. The Builder collapses whitespace and merges
 * neighbouring text of equal style into one run; HtmlPlainText joins the runs' text again.
 */
#include "Platform/HtmlText.h"

#include <glib.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

namespace plat {

namespace {

// Byte-wise ASCII lower case; the cast to unsigned char keeps bytes above 127 from reaching
// tolower as negative values.
std::string lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// g_unichar_to_utf8 writes no terminator, so the string is built from the returned length.
std::string utf8(gunichar c) {
    char buf[8];
    int n = g_unichar_to_utf8(c, buf);
    return std::string(buf, static_cast<size_t>(n));
}

// Built once, on the first call. Names are case-sensitive, so "Agrave" and "agrave" are separate
// entries.
const std::map<std::string, gunichar>& entityTable() {
    static const std::map<std::string, gunichar> t = {
        {"amp", '&'},     {"lt", '<'},      {"gt", '>'},       {"quot", '"'},    {"apos", '\''},
        {"nbsp", 0xA0},   {"copy", 0xA9},   {"reg", 0xAE},     {"deg", 0xB0},    {"plusmn", 0xB1},
        {"micro", 0xB5},  {"middot", 0xB7}, {"laquo", 0xAB},   {"raquo", 0xBB},  {"iquest", 0xBF},
        {"iexcl", 0xA1},  {"Agrave", 0xC0}, {"Aacute", 0xC1},  {"Acirc", 0xC2},  {"Auml", 0xC4},
        {"Ccedil", 0xC7}, {"Egrave", 0xC8}, {"Eacute", 0xC9},  {"Ecirc", 0xCA},  {"Iacute", 0xCD},
        {"Ntilde", 0xD1}, {"Oacute", 0xD3}, {"Ouml", 0xD6},    {"Uacute", 0xDA}, {"Uuml", 0xDC},
        {"szlig", 0xDF},  {"agrave", 0xE0}, {"aacute", 0xE1},  {"acirc", 0xE2},  {"auml", 0xE4},
        {"ccedil", 0xE7}, {"egrave", 0xE8}, {"eacute", 0xE9},  {"ecirc", 0xEA},  {"euml", 0xEB},
        {"icirc", 0xEE},  {"iacute", 0xED}, {"iuml", 0xEF},    {"ntilde", 0xF1}, {"oacute", 0xF3},
        {"ocirc", 0xF4},  {"ouml", 0xF6},   {"uacute", 0xFA},  {"ucirc", 0xFB},  {"ugrave", 0xF9},
        {"uuml", 0xFC},   {"euro", 0x20AC}, {"ndash", 0x2013}, {"mdash", 0x2014}};
    return t;
}

// The name is matched in lower case, so "Red" finds "red". On a miss, c is left unchanged.
bool namedColor(const std::string& name, TColor& c) {
    static const std::map<std::string, TColor> t = {
        {"black", clBlack},   {"white", clWhite},    {"red", clRed},
        {"green", clGreen},   {"blue", clBlue},      {"yellow", clYellow},
        {"gray", clGray},     {"grey", clGray},      {"silver", clSilver},
        {"navy", 0x800000},   {"maroon", 0x000080},  {"olive", 0x008080},
        {"purple", 0x800080}, {"teal", 0x808000},    {"lime", 0x00FF00},
        {"aqua", 0xFFFF00},   {"fuchsia", 0xFF00FF}, {"orange", RGB(255, 165, 0)}};
    auto it = t.find(lower(name));
    if (it == t.end()) return false;
    c = it->second;
    return true;
}

// Accepts exactly six hex digits with an optional leading '#'. For example, "#FF8000" gives rgb
// 0xFF8000 and RGB(255, 128, 0). Anything else, such as "#fff", is tried as a colour name using
// the original value.
bool parseColor(const std::string& value, TColor& c) {
    std::string v = value;
    if (!v.empty() && v[0] == '#') v.erase(0, 1);
    if (v.size() == 6 && std::all_of(v.begin(), v.end(), [](char ch) {
            return std::isxdigit(static_cast<unsigned char>(ch)) != 0;
        })) {
        unsigned long rgb = std::strtoul(v.c_str(), nullptr, 16);
        c = RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
        return true;
    }
    return namedColor(value, c);
}

// The name is empty when the body is empty or starts with a blank after an optional '/'.
struct Tag {
    std::string name; // lower case, without '/'
    bool closing = false;
    std::map<std::string, std::string> attrs; // lower-case names
};

// The name runs up to a blank or '/', and stray '/' characters are skipped, so "br/" gives "br".
// Each attribute is name[=value]; a value is quoted with ' or " (an unclosed quote runs to the
// end) or else ends at a blank. An attribute without '=' gets an empty value, and for a repeated
// name the last one wins.
Tag parseTag(const std::string& body) {
    Tag t;
    size_t i = 0;
    auto skipBlank = [&] {
        while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i])))
            ++i;
    };
    skipBlank();
    if (i < body.size() && body[i] == '/') {
        t.closing = true;
        ++i;
    }
    size_t start = i;
    while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i])) && body[i] != '/')
        ++i;
    t.name = lower(body.substr(start, i - start));
    for (;;) {
        skipBlank();
        if (i >= body.size()) break;
        if (body[i] == '/') {
            ++i;
            continue;
        }
        size_t ns = i;
        // The name stops at '=' as well as at a blank, so "size=+1" gives name "size" and value
        // "+1".
        while (i < body.size() && body[i] != '=' &&
               !std::isspace(static_cast<unsigned char>(body[i])))
            ++i;
        std::string name = lower(body.substr(ns, i - ns));
        skipBlank();
        std::string value;
        if (i < body.size() && body[i] == '=') {
            ++i;
            skipBlank();
            if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
                char q = body[i++];
                size_t vs = i;
                while (i < body.size() && body[i] != q)
                    ++i;
                value = body.substr(vs, i - vs);
                if (i < body.size()) ++i;
            } else {
                size_t vs = i;
                while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i])))
                    ++i;
                value = body.substr(vs, i - vs);
            }
        }
        // An attribute whose name is empty is dropped after its value has been consumed.
        if (!name.empty()) t.attrs[name] = value;
    }
    return t;
}

// bold, italic and underline are nesting counters. fonts is a stack whose bottom entry (size 3, no
// colour) ParseHtml never pops. all_ holds every emitted character, for the line-start checks.
class Builder {
  public:
    std::vector<HtmlRun> runs;

    // A pending blank carries over between calls. For example, "a " before a tag followed by "b"
    // after it gives "a b", and "  x" at a line's start gives "x".
    void text(const std::string& s) {
        // Blanks and line breaks in the source collapse to one blank; none at a line's start.
        for (char c : s) {
            if (c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f') {
                pendingBlank_ = true;
                continue;
            }
            if (pendingBlank_ && !atLineStart()) emit(" ");
            pendingBlank_ = false;
            emit(std::string(1, c));
        }
    }
    // Text that is never collapsed (entities such as &nbsp;).
    void literal(const std::string& s) {
        if (pendingBlank_ && !atLineStart()) emit(" ");
        pendingBlank_ = false;
        emit(s);
    }
    void lineBreak() {
        pendingBlank_ = false;
        emit("\n");
    }
    void ensureLineStart() {
        pendingBlank_ = false;
        if (!atLineStart()) emit("\n");
    }
    // After ensureLineStart the text ends in '\n'; a second '\n' follows only when the character
    // before it is not one already. So "abc\n" becomes "abc\n\n", and an empty document stays
    // empty.
    void blankLine() {
        ensureLineStart();
        if (!all_.empty() && all_.size() >= 2 && all_[all_.size() - 2] != '\n') emit("\n");
    }
    void tab() {
        pendingBlank_ = false;
        emit("\t");
    }

    int bold = 0, italic = 0, underline = 0;
    struct Font {
        int size;
        bool hasColor;
        TColor color;
        std::string tag;
    };
    std::vector<Font> fonts{{3, false, clBlack, ""}};

  private:
    // An empty document counts as a line start, so nothing leading, neither a blank nor a newline,
    // is emitted at the top.
    bool atLineStart() const { return all_.empty() || all_.back() == '\n'; }
    // Copying the last run's text into style first makes the comparison depend on the style fields
    // alone. Text of the same style is then appended to the last run instead of starting a new
    // one.
    void emit(const std::string& s) {
        HtmlRun style;
        style.bold = bold > 0;
        style.italic = italic > 0;
        style.underline = underline > 0;
        style.size = fonts.back().size;
        style.hasColor = fonts.back().hasColor;
        style.color = fonts.back().color;
        if (!runs.empty()) {
            HtmlRun& last = runs.back();
            style.text = last.text;
            if (style == last) {
                last.text += s;
                all_ += s;
                return;
            }
        }
        style.text = s;
        runs.push_back(style);
        all_ += s;
    }
    std::string all_;
    bool pendingBlank_ = false;
};

// "#65" is decimal and "#x41" hex. strtol must consume the whole rest, and the code must be
// 1..0x10FFFF and pass g_unichar_validate. A bare "#" or "#x" parses to 0 and fails. Named
// entities are looked up case-sensitively. On failure ok is false and the result is empty.
std::string decodeEntity(const std::string& name, bool& ok) {
    ok = true;
    if (!name.empty() && name[0] == '#') {
        long code = 0;
        char* end = nullptr;
        if (name.size() > 1 && (name[1] == 'x' || name[1] == 'X'))
            code = std::strtol(name.c_str() + 2, &end, 16);
        else
            code = std::strtol(name.c_str() + 1, &end, 10);
        if (end && *end == '\0' && code > 0 && code <= 0x10FFFF &&
            g_unichar_validate(static_cast<gunichar>(code)))
            return utf8(static_cast<gunichar>(code));
        ok = false;
        return {};
    }
    auto it = entityTable().find(name);
    if (it == entityTable().end()) {
        ok = false;
        return {};
    }
    return utf8(it->second);
}

// 0 means "not a heading"; the caller uses it as false. h4 and deeper are therefore ignored like
// unknown tags.
int headingSize(const std::string& name) {
    if (name == "h1") return 6;
    if (name == "h2") return 5;
    if (name == "h3") return 4;
    return 0;
}

} // namespace

std::vector<HtmlRun> ParseHtml(const std::string& source) {
    // A name cut inside a character, or bytes in another encoding, show as U+FFFD rather than
    // being lost: the text view takes valid UTF-8 only.
    gchar* valid = g_utf8_make_valid(source.data(), static_cast<gssize>(source.size()));
    const std::string html = valid;
    g_free(valid);
    Builder b;
    // The first cell of each row gets no tab before it; every <tr> or </tr> resets this.
    bool firstCell = true;
    size_t i = 0;
    // Plain characters wait here and reach the Builder only before the next tag or entity, so they
    // take the style that held before it.
    std::string pendingText;
    auto flushText = [&] {
        if (!pendingText.empty()) b.text(pendingText);
        pendingText.clear();
    };
    while (i < html.size()) {
        char c = html[i];
        if (c == '<') {
            // An unclosed comment swallows the rest of the source.
            if (html.compare(i, 4, "<!--") == 0) {
                size_t end = html.find("-->", i + 4);
                i = end == std::string::npos ? html.size() : end + 3;
                continue;
            }
            size_t end = html.find('>', i + 1);
            // A '<' with no later '>' shows as text, together with everything after it.
            if (end == std::string::npos) {
                pendingText += html.substr(i);
                break;
            }
            std::string body = html.substr(i + 1, end - i - 1);
            i = end + 1;
            // Skips declarations and processing instructions, such as <!DOCTYPE ...> and <?xml
            // ...?>.
            if (!body.empty() && (body[0] == '!' || body[0] == '?')) continue;
            Tag t = parseTag(body);
            // For example, in "1<2 and 3>2" the name is "2", so the angle brackets and their
            // content stay as text.
            if (t.name.empty() ||
                !std::isalpha(static_cast<unsigned char>(t.name[0]))) { // "a < b": plain text
                pendingText += "<" + body + ">";
                continue;
            }
            // Text before the tag is handed over first, so it keeps the style it had before the
            // tag.
            flushText();
            const std::string& n = t.name;
            // The search for "</name" runs on a lower-cased copy whose positions match html. A
            // missing closing tag hides everything that follows.
            if (!t.closing && (n == "script" || n == "style" || n == "head" || n == "title")) {
                // Their content is never shown.
                std::string lowerRest = lower(html.substr(i));
                size_t close = lowerRest.find("</" + n);
                if (close == std::string::npos) {
                    i = html.size();
                } else {
                    size_t gt = html.find('>', i + close);
                    i = gt == std::string::npos ? html.size() : gt + 1;
                }
                continue;
            }
            // The counters are clamped at 0, so a stray "</b>" cannot cancel a later "<b>".
            int delta = t.closing ? -1 : 1;
            if (n == "b" || n == "strong") {
                b.bold = std::max(0, b.bold + delta);
            } else if (n == "i" || n == "em") {
                b.italic = std::max(0, b.italic + delta);
            } else if (n == "u") {
                b.underline = std::max(0, b.underline + delta);
            } else if (n == "br") {
                b.lineBreak();
            } else if (n == "p" || n == "div" || n == "table" || n == "ul" || n == "ol") {
                if (n == "p" && !t.closing)
                    b.blankLine();
                else
                    b.ensureLineStart();
            } else if (headingSize(n)) {
                // The heading's size is pushed with the colour in force, tagged with its name, and
                // adds one bold level. A closing tag pops the entry only when it is on top, but it
                // still removes one bold level.
                if (!t.closing) {
                    b.blankLine();
                    b.fonts.push_back(
                        {headingSize(n), b.fonts.back().hasColor, b.fonts.back().color, n});
                    ++b.bold;
                } else {
                    if (b.fonts.size() > 1 && b.fonts.back().tag == n) b.fonts.pop_back();
                    b.bold = std::max(0, b.bold - 1);
                    b.ensureLineStart();
                }
            } else if (n == "tr") {
                b.ensureLineStart();
                firstCell = true;
            } else if (n == "li") {
                if (!t.closing) {
                    b.ensureLineStart();
                    b.literal("\u2022 ");
                }
            } else if (n == "td" || n == "th") {
                if (!t.closing) {
                    if (!firstCell) b.tab();
                    firstCell = false;
                    if (n == "th") ++b.bold;
                } else if (n == "th") {
                    b.bold = std::max(0, b.bold - 1);
                }
            } else if (n == "font") {
                // The new entry copies the top one, so attributes not given are inherited. Size
                // "+2" gives 5, "-1" gives 2 and "5" gives 5; "+9" (12) clamps to 7, and a
                // non-number reads as 0 and clamps to 1.
                if (!t.closing) {
                    Builder::Font f = b.fonts.back();
                    f.tag = "font";
                    auto sz = t.attrs.find("size");
                    if (sz != t.attrs.end() && !sz->second.empty()) {
                        const std::string& v = sz->second;
                        int num = std::atoi(v.c_str() + ((v[0] == '+' || v[0] == '-') ? 1 : 0));
                        int size = v[0] == '+' ? 3 + num : v[0] == '-' ? 3 - num : num;
                        f.size = std::clamp(size, 1, 7);
                    }
                    auto col = t.attrs.find("color");
                    TColor color;
                    if (col != t.attrs.end() && parseColor(col->second, color)) {
                        f.hasColor = true;
                        f.color = color;
                    }
                    b.fonts.push_back(f);
                } else if (b.fonts.size() > 1 && b.fonts.back().tag == "font") {
                    b.fonts.pop_back();
                }
            }
            // Any other tag is ignored; its content shows as text.
        } else if (c == '&') {
            size_t semi = html.find(';', i + 1);
            bool ok = false;
            std::string decoded;
            if (semi != std::string::npos && semi - i <= 12)
                decoded = decodeEntity(html.substr(i + 1, semi - i - 1), ok);
            if (ok) {
                flushText();
                b.literal(decoded);
                i = semi + 1;
            } else {
                pendingText += '&';
                ++i;
            }
        } else {
            pendingText += c;
            ++i;
        }
    }
    // Text after the last tag or entity is handed over here.
    flushText();
    return b.runs;
}

// Concatenates the runs' text, including the newlines, tabs and bullets the Builder inserted.
std::string HtmlPlainText(const std::vector<HtmlRun>& runs) {
    std::string s;
    for (const HtmlRun& r : runs)
        s += r.text;
    return s;
}

} // namespace plat
