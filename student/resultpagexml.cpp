/*
 * Saves the current page of the result stack as XML and fills a page from such a document. A
 * static table keyed by page object name lists the labels and notations that belong to each page,
 * and writing and reading both walk it in the same order. The pictures page is the exception: its
 * items come from the frame's layout. Reading has two phases: everything is first parsed and
 * decoded into a ReadPage, and only when that succeeds is the page shown and filled by applyPage.
 */
#include "student/resultpagexml.h"

#include "core/base/boundedimagereader.h"
#include "core/base/taskresult.h"
#include "notation/io/notationdocument.h"
#include "notation/view/notation.h"
#include "student/resultpagemobile.h"

#include <QBoxLayout>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QStackedWidget>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>


namespace {

const QString rootElement = QStringLiteral("resultPage");
const QString pageVersionAttribute = QStringLiteral("version");
// Compared as text when reading, so a document with another value or without the attribute is
// refused.
const QString pageDocumentVersion = QStringLiteral("1");
const QString hiddenAttribute = QStringLiteral("hidden");
const QString verticalAttribute = QStringLiteral("vertical");
const QString spacerElement = QStringLiteral("spacer");
const QString textElement = QStringLiteral("text");
const QString imageElement = QStringLiteral("image");
// Reading tests for this value only: a missing attribute or any other text counts as off.
const QString flagOn = QStringLiteral("1");
const QString flagOff = QStringLiteral("0");
constexpr int documentIndent = 1;
// PNG is lossless, so saving and restoring a picture repeatedly does not degrade it.
const char *const imageFileFormat = "PNG";

// The kind selects both the class searched for and the encoding: a label is stored as text, a
// notation as hex digits. The static casts further down rely on contentWidget having looked the
// widget up by this same kind.
enum class ContentKind { Label, Notation };

struct ContentWidget
{
    ContentKind kind;
    // Both the widget's object name and its XML element name. Renaming it in one place breaks the
    // lookup, and documents already saved under the old name no longer read.
    const char *name;
};

// What the document holds of each page, in document order. The pictures
// page holds its layout's items instead.
struct PageContent
{
    const char *page;
    QVector<ContentWidget> widgets;
    // When set, the widget list is ignored in both directions and the layout's items are used.
    bool images;
};

// The order of widgets here is part of the format, because the reader expects exactly this
// sequence. An entry with no widgets still matters: it makes the page readable as an empty
// element, whereas a page without an entry is refused on reading. Widgets not listed, such as the
// two-score page's icons, are not saved.
const QVector<PageContent> &pageTable()
{
    static const QVector<PageContent> table{
        {"pageMessage", {{ContentKind::Label, "messageText"}}, false},
        {"pageOneScore",
         {{ContentKind::Label, "scoreOneMessage"}, {ContentKind::Notation, "scoreOne"}},
         false},
        {"pageTwoScore",
         {{ContentKind::Label, "scoreTwoMessage"},
          {ContentKind::Label, "scoreTwoTopCaption"},
          {ContentKind::Notation, "scoreTwoTop"},
          {ContentKind::Label, "scoreTwoBottomCaption"},
          {ContentKind::Notation, "scoreTwoBottom"}},
         false},
        {"pageImages", {}, true},
        {"pageGuiSym",
         {{ContentKind::Label, "guitabCorrectLabel"}, {ContentKind::Label, "guitabYourAnswerLabel"}},
         false},
        {"pageJazChoPro", {}, false},
        {"pageChoPro", {}, false},
        {"pageGeneric", {}, false},
    };
    return table;
}

// The pointer refers into the static table and so stays valid. Null means the page has no entry:
// write then leaves its element empty, while read reports an error.
const PageContent *pageContent(const QString &pageName)
{
    for (const PageContent &content : pageTable()) {
        if (pageName == QLatin1String(content.page))
            return &content;
    }
    return nullptr;
}

// The search is recursive, so widgets nested in a scroll area's frame are found too. It also
// checks the class: a widget with the right name but another type gives null.
QWidget *contentWidget(const QWidget *stackPage, const ContentWidget &content)
{
    const QString name = QLatin1String(content.name);
    if (content.kind == ContentKind::Notation)
        return stackPage->findChild<TNotation *>(name);
    return stackPage->findChild<QLabel *>(name);
}

// ---- Writing ----

// Text content as it is read back: the writer leaves carriage returns
// alone, which a reader turns into line feeds, so they go as references.
void writeText(QXmlStreamWriter &writer, const QString &text)
{
    // For example, "a", carriage return, line feed, "b" splits into "a" and a line feed with "b",
    // and the reference is written between them. A trailing carriage return survives as well,
    // since split then yields an empty last piece.
    const QStringList lines = text.split(QLatin1Char('\r'));
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            writer.writeEntityReference(QStringLiteral("#13"));
        writer.writeCharacters(lines.at(i));
    }
}

// Used instead of the writer's own method of the same name wherever the text may hold carriage
// returns; hex data has none.
void writeTextElement(QXmlStreamWriter &writer, const QString &name, const QString &text)
{
    writer.writeStartElement(name);
    writeText(writer, text);
    writer.writeEndElement();
}

void writeContentWidget(QXmlStreamWriter &writer, QWidget *widget, ContentKind kind)
{
    writer.writeStartElement(widget->objectName());
    // isHidden reports the widget's own state. isVisible would also be false whenever a parent is
    // not on screen, and would save shown widgets as hidden.
    const bool hidden = widget->isHidden();
    writer.writeAttribute(hiddenAttribute, hidden ? flagOn : flagOff);
    if (!hidden) {
        // The blob is binary, which XML text cannot carry, so each byte becomes two hex digits:
        // 0x4b is written as 4b.
        if (kind == ContentKind::Notation)
            writer.writeCharacters(QString::fromLatin1(
                TNotationDocument::toBlob(*static_cast<TNotation *>(widget)).toHex()));
        else
            writeText(writer, static_cast<QLabel *>(widget)->text());
    }
    writer.writeEndElement();
}

void writeImages(QXmlStreamWriter &writer, const QFrame *frame)
{
    QLayout *layout = frame->layout();
    // Attributes can only follow the start element directly, so this precedes the items. Without a
    // layout the cast gives null, and the page is saved as horizontal with no items.
    writer.writeAttribute(verticalAttribute,
                          qobject_cast<QVBoxLayout *>(layout) ? flagOn : flagOff);
    if (!layout)
        return;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->spacerItem()) {
            // Only the spacer's position is kept, not its size; on reading, the page adds a spacer
            // of its own.
            writer.writeEmptyElement(spacerElement);
            continue;
        }
        const auto *label = qobject_cast<const QLabel *>(item->widget());
        // Nested layouts and widgets other than labels end up here and are left out of the
        // document.
        if (!label)
            continue;
        const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
        // A label holds either a picture or text, so a null pixmap marks a text item, even when
        // that text is empty.
        if (pixmap.isNull()) {
            writeTextElement(writer, textElement, label->text());
            continue;
        }
        QByteArray file;
        QBuffer buffer(&file);
        buffer.open(QIODevice::WriteOnly);
        pixmap.save(&buffer, imageFileFormat);
        writer.writeTextElement(imageElement, QString::fromLatin1(file.toHex()));
    }
}

// ---- Reading ----

// A page's content as the document gives it, gathered before the page is
// touched, so that an incomplete document leaves the page as it was.
struct ReadWidget
{
    // Looked up while reading and used by applyPage; the page keeps ownership.
    QWidget *widget = nullptr;
    ContentKind kind = ContentKind::Label;
    bool hidden = false;
    QString text;
    QByteArray notationData;
};

struct ReadImageItem
{
    // Decides which of the fields below counts: neither for a spacer, text or pixmap for the
    // others.
    enum Kind { Spacer, Text, Image } kind;
    QString text;
    QPixmap pixmap;
};

struct ReadPage
{
    QVector<ReadWidget> widgets;
    bool vertical = false;
    QVector<ReadImageItem> images;
};

bool readContentWidget(QXmlStreamReader &reader, QWidget *stackPage,
                       const ContentWidget &content, ReadPage &page)
{
    // Also fails when the page element ends early, since readNextStartElement returns false at its
    // end tag.
    if (!reader.readNextStartElement() || reader.name() != QLatin1String(content.name))
        return false;
    ReadWidget read;
    read.widget = contentWidget(stackPage, content);
    read.kind = content.kind;
    if (!read.widget)
        return false;
    read.hidden = reader.attributes().value(hiddenAttribute) == flagOn;
    if (read.hidden) {
        // Moves past the end tag, so that the next call starts at the following sibling.
        reader.skipCurrentElement();
    } else {
        // A child element inside the text raises a reader error, which the hasError check below
        // turns into a failure.
        read.text = reader.readElementText();
        if (content.kind == ContentKind::Notation) {
            read.notationData = QByteArray::fromHex(read.text.toLatin1());
            // Loaded once aside, so that a notation that does not load fails
            // the read before any widget changes.
            TNotationScore trial;
            // loadFromData returns a message; an empty one means success.
            if (!TNotationDocument::loadFromData(trial, read.notationData).isEmpty())
                return false;
        }
    }
    if (reader.hasError())
        return false;
    page.widgets << read;
    return true;
}

bool readImages(QXmlStreamReader &reader, ReadPage &page)
{
    // The reader still stands on the page's own start element here, so these are its attributes.
    page.vertical = reader.attributes().value(verticalAttribute) == flagOn;
    while (reader.readNextStartElement()) {
        ReadImageItem item{ReadImageItem::Spacer, QString(), QPixmap()};
        if (reader.name() == spacerElement) {
            reader.skipCurrentElement();
        } else if (reader.name() == textElement) {
            item.kind = ReadImageItem::Text;
            item.text = reader.readElementText();
        } else if (reader.name() == imageElement) {
            item.kind = ReadImageItem::Image;
            const QImage image = TBoundedImageReader::fromData(
                QByteArray::fromHex(reader.readElementText().toLatin1()));
            if (image.isNull())
                return false;
            item.pixmap = QPixmap::fromImage(image);
        } else {
            // An unknown element fails the read instead of being skipped, so no item is dropped
            // silently.
            return false;
        }
        page.images << item;
    }
    // The loop ends both at the page's end tag and on malformed XML; only this check tells them
    // apart.
    return !reader.hasError();
}

bool readPageContent(QXmlStreamReader &reader, QWidget *stackPage, const PageContent &content,
                     ReadPage &page)
{
    if (content.images)
        return readImages(reader, page);
    for (const ContentWidget &widget : content.widgets) {
        if (!readContentWidget(reader, stackPage, widget, page))
            return false;
    }
    return true;
}

bool applyPage(TResultPageMobile *resultPage, const ReadPage &page, bool images)
{
    for (const ReadWidget &read : page.widgets) {
        // A hidden widget keeps whatever content it had, because none was saved for it.
        read.widget->setVisible(!read.hidden);
        if (read.hidden)
            continue;
        if (read.kind == ContentKind::Notation) {
            if (!TNotationDocument::loadFromData(*static_cast<TNotation *>(read.widget),
                                                 read.notationData).isEmpty())
                return false;
        } else {
            static_cast<QLabel *>(read.widget)->setText(read.text);
        }
    }
    if (!images)
        return true;
    if (page.vertical)
        resultPage->setImagesLayoutVertical();
    else
        resultPage->setImagesLayoutHorizontal();
    // Alignment is not stored in the document but derived from the layout's direction.
    const Qt::Alignment textAlignment = page.vertical ? Qt::AlignLeft | Qt::AlignBottom
                                                      : Qt::AlignHCenter | Qt::AlignBottom;
    for (const ReadImageItem &item : page.images) {
        switch (item.kind) {
        case ReadImageItem::Spacer:
            if (page.vertical)
                resultPage->addImagesSpacerVertical();
            else
                resultPage->addImagesSpacerHorizontal();
            break;
        case ReadImageItem::Text:
            resultPage->addImageText(item.text, textAlignment);
            break;
        case ReadImageItem::Image:
            resultPage->addImage(item.pixmap, QString());
            break;
        }
    }
    return true;
}

} // namespace

void TResultPageXml::write(TResultPageMobile *page, QByteArray &out)
{
    QBuffer buffer(&out);
    // ReadWrite does not truncate, so bytes already in the array beyond the new document's length
    // would remain behind it.
    buffer.open(QIODevice::ReadWrite);
    QXmlStreamWriter writer(&buffer);
    // Indentation adds whitespace between elements only, which readNextStartElement passes over.
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(documentIndent);
    writer.writeStartDocument();
    writer.writeStartElement(rootElement);
    writer.writeAttribute(pageVersionAttribute, pageDocumentVersion);
    QWidget *current = page->pages()->currentWidget();
    // A page of a topic's own without a name cannot name its element.
    if (current && !current->objectName().isEmpty()) {
        writer.writeStartElement(current->objectName());
        if (const PageContent *content = pageContent(current->objectName())) {
            if (content->images) {
                writeImages(writer, page->imagesFrame());
            } else {
                for (const ContentWidget &widget : content->widgets) {
                    if (QWidget *found = contentWidget(current, widget))
                        writeContentWidget(writer, found, widget.kind);
                }
            }
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
}

bool TResultPageXml::read(TTaskResult &result, TResultPageMobile *page, const QByteArray &data)
{
    QXmlStreamReader reader(data);
    if (!reader.readNextStartElement())
        return result.setError(tr("Missing result page top level element."),
                               TTaskResult::GeneralError, QString());
    if (reader.name() != rootElement)
        return result.setError(
            tr("Unknown result page top level element '%1', expected 'resultPage'.")
                .arg(reader.name().toString()),
            TTaskResult::GeneralError, QString());
    const QString version = reader.attributes().value(pageVersionAttribute).toString();
    if (version != pageDocumentVersion)
        return result.setError(tr("Unknown or missing result page version '%1'.").arg(version),
                               TTaskResult::GeneralError, QString());
    if (!reader.readNextStartElement())
        return result.setError(tr("Missing result page second level element."),
                               TTaskResult::GeneralError, QString());
    const QString pageName = reader.name().toString();
    QWidget *stackPage = nullptr;
    // The loop stops at the first match, so of two pages with the same name the earlier one is
    // used.
    for (int i = 0; i < page->pages()->count() && !stackPage; ++i) {
        if (page->pages()->widget(i)->objectName() == pageName)
            stackPage = page->pages()->widget(i);
    }
    if (!stackPage)
        return result.setError(tr("Unknown result page second level element '%1'.").arg(pageName),
                               TTaskResult::GeneralError, QString());
    const PageContent *content = pageContent(pageName);
    ReadPage read;
    if (!content || !readPageContent(reader, stackPage, *content, read))
        return result.setError(tr("Error reading result page."), TTaskResult::GeneralError,
                               QString());
    // Nothing on the page has changed up to this point, which is why reading must be complete
    // before it.
    page->showStackedPage(stackPage);
    if (!applyPage(page, read, content->images))
        return result.setError(tr("Error reading result page."), TTaskResult::GeneralError,
                               QString());
    return true;
}
