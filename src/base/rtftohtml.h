#pragma once
// Documents in Rich Text Format as HTML for a rich-text view: paragraphs and their
// alignment, bold, italic, underline, font sizes, text and highlight colours and the
// format's character escapes. Fonts, pictures, tables of styles and every other
// destination are left out; the view's own font applies.

#include <QString>

// True when aText is a Rich Text Format document ("{\rtf" at its start).
bool IsRtf(const QString &aText);
// The document's text with its formatting; malformed input gives what could be read
// and never raises. Every character of the text is escaped for HTML.
QString RtfToHtml(const QString &aRtf);
// A Rich Text Format document formatted, any other text as plain lines.
QString DocumentToHtml(const QString &aText);
