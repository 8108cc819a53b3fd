#ifndef NOTATION_MODEL_NOTATIONLABEL_H
#define NOTATION_MODEL_NOTATIONLABEL_H

#include "notation/geometry/notationrecords.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextDocument>

#include <memory>

class TCanvas;

// A short text, plain or HTML, above or below the events of a measure. The
// measure attaches it to one of its event divisions, which places and
// draws it.
class TNotationLabel
{
public:
    enum Position { Above = 0, Below = 1 };

    TNotationLabel() = default;
    // Every field but the text document, which the next measuring rebuilds.
    TNotationLabel(const TNotationLabel &other);
    TNotationLabel &operator=(const TNotationLabel &other);
    ~TNotationLabel() = default;

    QFont font() const;
    // Bold from a weight above 57.
    void setFont(const QFont &font);
    // The user text style of the label's font, colour and alignment,
    // anchored at the top for a label below and at the bottom above.
    int textStyle() const;

    void ensureDocument();
    void releaseDocument();
    QTextDocument *document() const { return m_document.get(); }

    // Lays the text out at the placement's origin; returns its width.
    int updateExtent();
    void draw(TCanvas *canvas, int x, int y) const;

    int position = Below;
    // Stands between its division and the next one.
    bool between = false;
    TNotationText text;
    bool html = false;
    // Qt alignment flags.
    int alignment = Qt::AlignLeft;
    bool bold = false;
    QColor colour = Qt::black;
    QString fontFamily = QStringLiteral("Arial");
    bool italic = false;
    int size = 10;
    QString content;
    bool underline = false;

private:
    struct LaterDeleter
    {
        void operator()(QTextDocument *document) const { document->deleteLater(); }
    };
    void copyFields(const TNotationLabel &other);

    std::unique_ptr<QTextDocument, LaterDeleter> m_document;
};

#endif // NOTATION_MODEL_NOTATIONLABEL_H
