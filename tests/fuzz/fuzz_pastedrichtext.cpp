// Rich text as another program puts it on the clipboard, pasted into the
// program's rich-text editor (labels, lessons, messages) and into a text box
// of the forms that takes at most a number of characters. Both documents
// load what it names by the resource policy alone and are laid out and
// drawn. The box never holds more than its limit, and what the editor
// saves loads and saves again as the same text.

#include "core/base/boundedtextdocument.h"
#include "fuzzapplication.h"
#include "fuzzinput.h"
#include "widgets/textedit.h"
#include "widgets/texteditor.h"

#include <QAction>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QTextDocument>

namespace {

constexpr int boxLimit = 200;
const QSize drawnSize(400, 300);

// The box of the forms, pasted into as the user's Paste does.
class PastedBox : public TTextEdit
{
public:
    void paste(const QMimeData &source) { insertFromMimeData(&source); }
    int length() const { return document()->characterCount() - 1; }
};

void draw(QTextDocument &document)
{
    document.setTextWidth(drawnSize.width());
    QImage picture(drawnSize, QImage::Format_RGB32);
    QPainter painter(&picture);
    document.drawContents(&painter, QRectF(QPointF(0, 0), drawnSize));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    startFuzzApplication();
    const QString html = TFuzzInput(data, size).text();
    auto *pasted = new QMimeData;
    pasted->setHtml(html);
    pasted->setText(html);

    PastedBox box;
    box.setMaxLength(boxLimit);
    box.paste(*pasted);
    fuzzCheck(box.length() <= boxLimit, "a box never holds more than its limit");
    draw(*box.document());

    TTextEditor editor;
    QApplication::clipboard()->setMimeData(pasted);
    QAction *paste = editor.findChild<QAction *>(QStringLiteral("actionPaste"));
    fuzzCheck(paste != nullptr, "the editor has its Paste");
    paste->trigger();
    // Markup the toolkit cannot write back as it read it (text in a page's
    // head, cells outside a table) may change once; what is saved then
    // stays.
    TBoundedTextDocument loaded;
    loaded.setHtml(editor.toHtml());
    TBoundedTextDocument again;
    again.setHtml(loaded.toHtml());
    fuzzCheck(again.toPlainText() == loaded.toPlainText(),
              "what the editor saves loads and saves again as the same text");
    draw(again);
    QApplication::clipboard()->clear();
    return 0;
}
