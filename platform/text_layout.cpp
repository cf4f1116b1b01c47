/*
 * Splits text into paragraphs at CR, LF or CR LF, then makes each paragraph one line or, with word
 * breaking, hands it to WrapParagraph. Both paths step by whole characters through DbcsCharLength,
 * so a double-byte character is not cut in two. Line starts are byte offsets into the whole text,
 * not into the paragraph.
 */
#include "platform/text_layout.h"

#include "platform/dbcs.h"
#include "platform/gdi_constants.h"

namespace platform {

namespace {

int Advance(int bytes, int fontHeight)
{
    return bytes == 2 ? FullWidthAdvance(fontHeight) : HalfWidthAdvance(fontHeight);
}

bool IsSpaceAt(const char* text, int i) { return text[i] == ' '; }

// Breaks text[begin, end), a paragraph without line feeds, into lines.
void WrapParagraph(const char* text, int begin, int end, int length, int fontHeight, int maxWidth,
                   std::vector<TextLine>& lines)
{
    int start = begin;
    for (;;) {
        int lineEnd = end;
        int next = end;
        int breakEnd = -1;
        int breakNext = -1;
        bool previousSpace = false;
        bool previousDouble = false;
        int width = 0;
        for (int i = start; i < end;) {
            const int n = DbcsCharLength(text, i, length);
            const bool space = n == 1 && IsSpaceAt(text, i);
            const bool isDouble = n == 2;
            // Noted before the width check, so the character that overflows can itself start the
            // next line.
            if (i > start && previousSpace && !space) {
                int e = i;
                while (e > start && IsSpaceAt(text, e - 1)) --e;
                breakEnd = e;
                breakNext = i;
            } else if (i > start && previousDouble && isDouble) {
                breakEnd = i;
                breakNext = i;
            }
            const int advance = Advance(n, fontHeight);
            // The first character is taken even when wider than maxWidth, so every pass moves
            // forward.
            if (i > start && width + advance > maxWidth) {
                if (space) {
                    lineEnd = i;
                    while (lineEnd > start && IsSpaceAt(text, lineEnd - 1)) --lineEnd;
                    // The whole run of spaces at the edge is swallowed and does not open the next
                    // line.
                    next = i;
                    while (next < end && IsSpaceAt(text, next)) ++next;
                } else if (breakNext > start) {
                    // With 8-pixel half-width characters and maxWidth 32, "ab cd" overflows at "d"
                    // (40); the break noted at "c" gives "ab" and restarts at offset 3.
                    lineEnd = breakEnd;
                    next = breakNext;
                } else {
                    lineEnd = i;
                    next = i;
                }
                break;
            }
            width += advance;
            previousSpace = space;
            previousDouble = isDouble;
            i += n;
        }
        // Measured afresh, since the running width may include characters past lineEnd. An empty
        // paragraph still gives one empty line.
        lines.push_back({start, lineEnd - start, TextWidth(text + start, lineEnd - start, fontHeight)});
        if (next >= end) return;
        start = next;
    }
}

}  // namespace

int TextWidth(const char* text, int length, int fontHeight)
{
    int width = 0;
    for (int i = 0; i < length;) {
        const int n = DbcsCharLength(text, i, length);
        width += Advance(n, fontHeight);
        i += n;
    }
    return width;
}

std::vector<TextLine> BreakTextLines(const char* text, int length, int fontHeight, int maxWidth, unsigned format)
{
    std::vector<TextLine> lines;
    if (format & DT_SINGLELINE) {
        lines.push_back({0, length, TextWidth(text, length, fontHeight)});
        return lines;
    }
    int begin = 0;
    for (;;) {
        int end = begin;
        while (end < length && text[end] != '\n' && text[end] != '\r') end += DbcsCharLength(text, end, length);
        if (format & DT_WORDBREAK) WrapParagraph(text, begin, end, length, fontHeight, maxWidth, lines);
        else lines.push_back({begin, end - begin, TextWidth(text + begin, end - begin, fontHeight)});
        if (end >= length) return lines;
        // CR LF counts as one break: in "a\r\nb" end is 1 and begin becomes 3.
        begin = end + ((text[end] == '\r' && end + 1 < length && text[end + 1] == '\n') ? 2 : 1);
        // A break at the very end adds no empty last line.
        if (begin >= length) return lines;
    }
}

}  // namespace platform
