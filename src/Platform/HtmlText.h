#pragma once
// The HTML subset the HTML panel understands, parsed into styled text runs. No display needed.
// Understood: b, strong, i, em, u, br, p, div, h1-h3, font (size 1-7, color #RRGGBB or a few
// names), table/tr/td/th (a row becomes one line, cells separated by a tab), character entities
// (&amp; &lt; &gt; &quot; &apos; &nbsp; &#NNN; &#xHH;). Other tags are ignored, the contents of
// script, style and head/title are dropped. Runs of blanks and line breaks collapse to one blank,
// as a browser shows them. Bytes that are not UTF-8 become U+FFFD.

#include <string>
#include <vector>

#include "Platform/Types.h"

namespace plat {

struct HtmlRun {
    std::string text; // UTF-8; "\n" for line breaks, "\t" between table cells
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int size = 3; // HTML font size 1..7 (3 = normal)
    bool hasColor = false;
    TColor color = clBlack; // valid when hasColor
    bool operator==(const HtmlRun&) const = default;
};

std::vector<HtmlRun> ParseHtml(const std::string& html);
// The plain text of the runs joined (for tests and the panel's Text()).
std::string HtmlPlainText(const std::vector<HtmlRun>& runs);

} // namespace plat
