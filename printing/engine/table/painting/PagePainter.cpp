#include "printing/engine/table/painting/PagePainter.h"

#include "printing/engine/table/painting/PrintFaces.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>

#include <cmath>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace tallyport::engine {

namespace {

constexpr double LineWidth = 1.5; // paper units, whatever the scale
constexpr double TextPadding = 6.0; // table units between a cell's edge and its text

QColor windowsColour(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Texts spread over the table's width with blanks (headers and footers) reckon a blank at half
// a Chinese character, as the faces the tables were designed for print it; ours print one about
// a quarter of a character wide. Word spacing (in the device's pixels) makes a blank half an em
// wide.
QFont withHalfEmBlanks(QFont font, const QPaintDevice &device)
{
    const double em = font.pointSizeF() * device.logicalDpiY() / 72.0;
    const double blank = QFontMetricsF(font, &device).horizontalAdvance(u' ');
    font.setWordSpacing(em / 2 - blank);
    return font;
}

// Device pixels of one page: where table and paper units land.
class PageGeometry
{
public:
    PageGeometry(const PagePlan &plan, const QPaintDevice &device)
        : m_pixelsPerUnit(device.logicalDpiX() / 254.0)
        , m_tableScale(double(plan.scaleNumerator) / plan.scaleDenominator)
        , m_left(plan.leftMargin)
        , m_top(plan.topMargin)
    { }

    double tableScale() const { return m_tableScale; }
    double paperLength(double units) const { return units * m_pixelsPerUnit; }
    double tableLength(double units) const { return units * m_tableScale * m_pixelsPerUnit; }
    QRectF paperRect(const PlanRect &rect) const
    {
        return {paperLength(rect.x), paperLength(rect.y), paperLength(rect.width),
                paperLength(rect.height)};
    }
    QPointF tablePoint(int x, int y) const
    {
        return {paperLength(m_left + x * m_tableScale), paperLength(m_top + y * m_tableScale)};
    }
    QRectF tableRect(const PlanRect &rect) const
    {
        const QPointF topLeft = tablePoint(rect.x, rect.y);
        const QPointF bottomRight = tablePoint(rect.x + rect.width, rect.y + rect.height);
        return {topLeft, bottomRight};
    }

private:
    double m_pixelsPerUnit;
    double m_tableScale;
    int m_left;
    int m_top;
};

Qt::Alignment qtAlignment(int code)
{
    switch (code) {
    case Alignment::TopCentre:
        return Qt::AlignHCenter | Qt::AlignTop;
    case Alignment::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Alignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Draws cell texts. On a PDF device the usual one-line text of CJK and Latin characters is
// drawn as glyphs straight from the font's character map, all texts of one font on a page
// gathered into one glyph run: measuring and drawing then cost one look-up instead of two
// full text layouts, and the PDF gets one text object instead of one per cell, which more
// than halves the time of a long table's PDF. Anything else (bold, which the Chinese face only has
// as a synthesised style, scripts that need shaping, characters the face lacks, text that must wrap
// or be cut) takes the ordinary text layout.
class TextPainter
{
public:
    explicit TextPainter(QPainter &painter)
        : m_painter(painter)
        , m_glyphRuns(painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf)
    { }

    ~TextPainter() { flush(); }

    void setFont(const QFont &font, const QColor &colour)
    {
        flush();
        m_painter.setFont(font);
        m_painter.setPen(colour);
        m_metrics.emplace(m_painter.font(), m_painter.device());
        m_wordSpacing = font.wordSpacing();
        m_rawFont = QRawFont();
        if (m_glyphRuns && !font.bold()) {
            m_rawFont = QRawFont::fromFont(m_painter.font());
            if (m_rawFont.isValid())
                m_rawFont.setPixelSize(font.pointSizeF() * m_painter.device()->logicalDpiY()
                                       / 72.0);
        }
    }

    void draw(const QRectF &cell, const QString &text, int alignmentCode, double padding)
    {
        const QRectF inner = cell.adjusted(padding, 0, -padding, 0);
        const Qt::Alignment alignment = qtAlignment(alignmentCode);
        const bool atTop = alignment & Qt::AlignTop;
        auto leftFor = [&](double width) {
            if (alignment & Qt::AlignHCenter)
                return inner.left() + (inner.width() - width) / 2;
            if (alignment & Qt::AlignRight)
                return inner.right() - width;
            return inner.left();
        };

        if (m_rawFont.isValid() && simpleGlyphs(text)) {
            if (m_glyphWidth <= inner.width()) {
                const double ascent = m_rawFont.ascent();
                const double baseline = atTop
                        ? cell.top() + padding + ascent
                        : cell.center().y() - (ascent + m_rawFont.descent()) / 2 + ascent;
                const QPointF origin(leftFor(m_glyphWidth), baseline);
                for (qsizetype i = 0; i < m_glyphs.size(); ++i) {
                    m_batchGlyphs.append(m_glyphs[i]);
                    m_batchPositions.append(origin + m_positions[i]);
                }
                return;
            }
        }

        const QFontMetricsF &metrics = *m_metrics;
        const bool oneLine = !text.contains(u'\n');
        const double width = oneLine ? metrics.horizontalAdvance(text) : 0;
        if (oneLine && width <= inner.width()) {
            const double baseline = atTop ? cell.top() + padding + metrics.ascent()
                                          : cell.center().y()
                            - (metrics.ascent() + metrics.descent()) / 2 + metrics.ascent();
            m_painter.drawText(QPointF(leftFor(width), baseline), text);
            return;
        }

        // Too long for one line: wrapped when the cell has the height for it, else cut at its
        // edge, starting from the left so the beginning stays readable.
        const QRectF textArea = atTop ? inner.adjusted(0, padding, 0, 0) : inner;
        const int wrapped = int(alignment) | Qt::TextWordWrap;
        const QRectF needed = metrics.boundingRect(textArea, wrapped, text);
        const int flags = needed.height() <= textArea.height() || !oneLine
                ? wrapped
                : int((alignment & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft) | Qt::TextSingleLine;
        m_painter.save();
        m_painter.setClipRect(cell, Qt::IntersectClip);
        m_painter.drawText(textArea, flags, text);
        m_painter.restore();
    }

    // Draws the gathered glyphs; due before the font or the pen changes.
    void flush()
    {
        if (m_batchGlyphs.isEmpty())
            return;
        QGlyphRun run;
        run.setRawFont(m_rawFont);
        run.setGlyphIndexes(m_batchGlyphs);
        run.setPositions(m_batchPositions);
        m_painter.drawGlyphRun(QPointF(0, 0), run);
        m_batchGlyphs.clear();
        m_batchPositions.clear();
    }

private:
    // Fills m_glyphs, m_positions and m_glyphWidth when every character is one the raw font maps on
    // its own: Latin text and CJK ideographs and punctuation, all present in the face.
    bool simpleGlyphs(const QString &text)
    {
        for (const QChar ch : text) {
            const char16_t code = ch.unicode();
            const bool simple = (code >= 0x20 && code < 0x300) || (code >= 0x3000 && code < 0xA000)
                    || (code >= 0xF900 && code < 0xFB00) || (code >= 0xFF00 && code < 0xFFF0);
            if (!simple)
                return false;
        }
        m_glyphs = m_rawFont.glyphIndexesForString(text);
        if (m_glyphs.size() != text.size() || m_glyphs.contains(0u))
            return false;
        const QList<QPointF> advances = m_rawFont.advancesForGlyphIndexes(
                m_glyphs, QRawFont::KernedAdvances | QRawFont::UseDesignMetrics);
        m_positions.clear();
        QPointF pen;
        for (qsizetype i = 0; i < advances.size(); ++i) {
            m_positions.append(pen);
            pen += advances[i];
            if (text[i] == u' ')
                pen.rx() += m_wordSpacing;
        }
        m_glyphWidth = pen.x();
        return true;
    }

    QPainter &m_painter;
    const bool m_glyphRuns;
    std::optional<QFontMetricsF> m_metrics;
    double m_wordSpacing = 0; // added to every blank the raw font draws
    QRawFont m_rawFont;
    QList<quint32> m_glyphs;
    QList<QPointF> m_positions;
    double m_glyphWidth = 0;
    QList<quint32> m_batchGlyphs;
    QList<QPointF> m_batchPositions;
};

} // namespace

void paintPlannedPage(QPainter &painter, const PagePlan &plan, int index)
{
    if (index < 0 || index >= plan.pageCount() || !painter.device())
        return;
    const PlannedPage &page = plan.pages[std::size_t(index)];
    const PageGeometry geometry(plan, *painter.device());
    painter.save();

    for (const PlacedCell &cell : page.cells) {
        const int back = plan.formats[std::size_t(cell.format)].backColour;
        if (back != Colours::None)
            painter.fillRect(geometry.tableRect(cell.rect), windowsColour(back));
    }

    // Fonts are built once per format and page, not once per cell.
    TextPainter text(painter);
    std::vector<QFont> fonts(plan.formats.size());
    std::vector<bool> fontReady(plan.formats.size());
    int current = -1;
    const double padding = geometry.tableLength(TextPadding);
    for (const PlacedCell &cell : page.cells) {
        if (cell.text.isEmpty())
            continue;
        const CellFormat &format = plan.formats[std::size_t(cell.format)];
        if (cell.format != current) {
            if (!fontReady[std::size_t(cell.format)]) {
                QFont font = printFont(format.face, format.fontSize * geometry.tableScale(),
                                       format.bold);
                fonts[std::size_t(cell.format)]
                        = format.wideBlanks ? withHalfEmBlanks(font, *painter.device()) : font;
                fontReady[std::size_t(cell.format)] = true;
            }
            text.setFont(fonts[std::size_t(cell.format)], windowsColour(format.textColour));
            current = cell.format;
        }
        text.draw(geometry.tableRect(cell.rect), cell.text, format.alignment, padding);
    }
    text.flush();

    if (!page.lines.empty()) {
        QList<QLineF> lines;
        lines.reserve(qsizetype(page.lines.size()));
        for (const PlanLine &line : page.lines)
            lines.append(QLineF(geometry.tablePoint(line.x1, line.y1),
                                geometry.tablePoint(line.x2, line.y2)));
        QPen pen(Qt::black, geometry.paperLength(LineWidth), Qt::SolidLine, Qt::SquareCap);
        // Shown small on a screen a line would be thinner than a pixel and fade to grey; there
        // it is drawn one pixel wide.
        const double scale = std::sqrt(std::abs(painter.worldTransform().determinant()));
        if (pen.widthF() * scale < 1) {
            pen.setCosmetic(true);
            pen.setWidthF(1);
        }
        painter.setPen(pen);
        painter.drawLines(lines);
    }

    if (!page.pageNumberText.isEmpty()) {
        text.setFont(printFont(plan.pageNumberFace, plan.pageNumberFontSize, false), Qt::black);
        text.draw(geometry.paperRect(plan.pageNumberBox), page.pageNumberText,
                  plan.pageNumberAlignment, 0);
        text.flush();
    }
    painter.restore();
}

} // namespace tallyport::engine
