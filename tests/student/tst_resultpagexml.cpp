/*
 * Saves a filled result page with TResultPageXml::write(), reads the bytes into another page with
 * read(), and compares the two pages. shownContent() turns the state of a page into a list of
 * strings, so one comparison covers texts, notes, clefs and pictures. init() makes a new drill and
 * page before a test, and readIntoFreshPage() does the write and the read. initTestCase() has to
 * load the metres before bars are built. For refused documents the same list is taken before and
 * after, and must not change.
 */
#include "core/base/taskresult.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "student/resultpagemobile.h"
#include "student/resultpagexml.h"
#include "support/sampledrill.h"
#include "support/sampletopic.h"
#include "support/seeddatabase.h"
#include "support/solidpng.h"
#include "support/testglobal.h"
#include "support/testregistry.h"
#include "theory/cleftype.h"
#include "theory/keysignature.h"
#include "theory/notes/musicstring.h"
#include "theory/timesigdata.h"
#include "widgets/labelwidget.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QTest>

#include <memory>

namespace {

// One topic serves the drills that init() makes one after another. They get its address, so it has
// to outlive them.
TTestGlobal<SampleTopic> xmlTopic(__FILE__, 938, nullptr);

QList<TMidiPlayNote> notesOf(const QString &musicString)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, musicString, true);
    return notes;
}

// Two colours side by side, so that a picture read back mirrored or in
// one colour differs.
QPixmap twoColourPicture(const QSize &size, const QColor &left, const QColor &right)
{
    QPixmap picture(size);
    picture.fill(left);
    {
        // The painter has a block of its own so that it is destroyed, and painting has ended,
        // before the pixmap is returned.
        QPainter painter(&picture);
        // The right half takes what the left one leaves, so an odd width has no gap: 30 splits
        // into 15 and 15, 5 would split into 2 and 3.
        painter.fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(),
                         right);
    }
    return picture;
}

// What the page shows of what its document keeps: the current page, the
// labels and notations of that page (text or notes, or "hidden") and the
// pictures frame's items in order.
QStringList shownContent(const TResultPageMobile *page)
{
    const QWidget *current = page->pages()->currentWidget();
    QStringList shown{QStringLiteral("page ") + current->objectName()};
    // The names belong to several pages. The search starts at the current page, so those of the
    // other pages are not found and are skipped.
    for (const char *name :
         {"messageText", "scoreOneMessage", "scoreOne", "scoreTwoMessage", "scoreTwoTopCaption",
          "scoreTwoTop", "scoreTwoBottomCaption", "scoreTwoBottom", "guitabCorrectLabel",
          "guitabYourAnswerLabel"}) {
        const auto *widget = current->findChild<QWidget *>(QLatin1String(name));
        if (!widget)
            continue;
        QString entry = QLatin1String(name) + QStringLiteral(": ");
        // isHidden() tells the widget's own state. isVisible() would be of no use here, since
        // these tests do not show the page as a window and it would be false throughout.
        if (widget->isHidden()) {
            entry += QStringLiteral("hidden");
        } else if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            entry += label->text();
        } else if (const auto *notation = qobject_cast<const TNotation *>(widget)) {
            // A score may hold several parts. A part is listed with its index, its clef and its
            // notes as number/duration, so a lost part, a changed clef and a changed length all
            // show in the comparison.
            for (int part = 0; part < notation->partCount(); ++part) {
                QList<TMidiPlayNote> events;
                notation->part(part)->voiceMusicEvents(events, 0);
                entry += QStringLiteral("[part %1 clef %2:").arg(part).arg(
                    notation->part(part)->clefType);
                for (const TMidiPlayNote &event : events)
                    entry += QStringLiteral(" %1/%2").arg(event.noteNum).arg(event.duration);
                entry += QLatin1Char(']');
            }
        }
        shown << entry;
    }
    // The pictures frame is read only when its page is current; for other pages the list ends
    // here. Pictures kept on a page in the background must be checked separately.
    if (current->objectName() != QLatin1String("pageImages"))
        return shown;
    const QLayout *layout = page->imagesFrame()->layout();
    // The cast succeeds only for a vertical layout; whatever else the frame has counts as
    // horizontal.
    shown << (qobject_cast<const QVBoxLayout *>(layout) ? QStringLiteral("vertical")
                                                          : QStringLiteral("horizontal"));
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        // spacerItem() gives null for an item that is not a spacer, so the item's kind is found by
        // asking.
        if (QSpacerItem *spacer = item->spacerItem()) {
            // Only a spacer that expands sideways alone is listed as h; one that expands both ways
            // or not at all would be listed as v.
            shown << (spacer->expandingDirections() == Qt::Horizontal ? QStringLiteral("spacer h")
                                                                      : QStringLiteral("spacer v"));
        } else if (const auto *label = qobject_cast<const QLabel *>(item->widget())) {
            // A label without a picture gives a null image, which is how text items are told from
            // pictures.
            const QImage image = label->pixmap(Qt::ReturnByValue).toImage();
            if (image.isNull()) {
                shown << QStringLiteral("text %1 align %2")
                             .arg(label->text())
                             .arg(int(label->alignment()));
            } else {
                // The outer pixels of the top row stand for the two halves. A picture of 30 by 20
                // in red and blue gives "image 30x20 #ff0000 #0000ff"; mirrored, the colours would
                // change places.
                shown << QStringLiteral("image %1x%2 %3 %4")
                             .arg(image.width())
                             .arg(image.height())
                             .arg(QColor(image.pixel(0, 0)).name(),
                                  QColor(image.pixel(image.width() - 1, 0)).name());
            }
        }
    }
    return shown;
}

// In the cases below this is the message once the page element names a page in the stack. Faults
// met before that point have messages of their own.
const QString errorReading = QStringLiteral("Error reading result page.");

} // namespace

// Saving the result page as its XML document and restoring it: every page
// of the format written and read into a fresh page, hidden labels, pages
// of a topic's own, and the message for each malformed document.
class TestResultPageXml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void messagePageDocument();
    void pageComesBackAsItWas_data();
    void pageComesBackAsItWas();
    void hiddenLabelKeepsItsText();
    void customPagesByName();
    void malformedDocumentLeavesThePage_data();
    void malformedDocumentLeavesThePage();

private:
    // The document of the page read into a page reset afresh.
    std::unique_ptr<TResultPageMobile> readIntoFreshPage(TResultPageMobile *page,
                                                         QByteArray &document);

    // Owned here and lent to the pages as a bare pointer. It is declared before m_page because
    // members are destroyed in reverse order, so the page goes first.
    std::unique_ptr<SampleDrill> m_drill;
    std::unique_ptr<TResultPageMobile> m_page;
};

void TestResultPageXml::initTestCase()
{
    // Bars take their lengths from the metres of the reference tables.
    SeedDatabase seed;
    // A failure in initTestCase() makes Qt Test skip the tests, so a missing table is reported
    // once, with its reason.
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    // The seed database is a local and is gone before the first test, so the bars built later rest
    // on what load() takes from it here.
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
}

void TestResultPageXml::init()
{
    m_drill = std::make_unique<SampleDrill>(&*xmlTopic, nullptr);
    m_page = std::make_unique<TResultPageMobile>(nullptr);
    // The drill is handed over before a page is filled. Other pages in these tests are reset with
    // this same drill, so that both sides of a comparison start alike.
    m_page->reset(m_drill.get());
    m_page->setPlayFeedbackSound(false);
}

void TestResultPageXml::cleanup()
{
    // The page goes before the drill, whose bare pointer it was given in reset().
    m_page.reset();
    m_drill.reset();
}

// Returns null when the document is refused, after a warning with the full error text, so the
// caller must test the pointer before using it. The bytes come back through the second argument,
// which lets the caller compare documents as well as pages.
std::unique_ptr<TResultPageMobile> TestResultPageXml::readIntoFreshPage(TResultPageMobile *page,
                                                                        QByteArray &document)
{
    TResultPageXml::write(page, document);
    auto fresh = std::make_unique<TResultPageMobile>(nullptr);
    fresh->reset(m_drill.get());
    TTaskResult result;
    if (!TResultPageXml::read(result, fresh.get(), document)) {
        qWarning("%s", qPrintable(result.fullText()));
        return nullptr;
    }
    return fresh;
}

void TestResultPageXml::messagePageDocument()
{
    // The angle brackets and the ampersand would break the markup if written as they are, so they
    // must come out as entities.
    m_page->showMessagePage(QStringLiteral("Listen <again> & answer."), Qt::AlignCenter);
    QByteArray document;
    TResultPageXml::write(m_page.get(), document);
    // The whole document is compared, with its indent of one space per level and its last line
    // break. The alignment passed above does not appear in it.
    QCOMPARE(QString::fromUtf8(document),
             QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<resultPage version=\"1\">\n"
                            " <pageMessage>\n"
                            "  <messageText hidden=\"0\">Listen &lt;again&gt; &amp; answer."
                            "</messageText>\n"
                            " </pageMessage>\n"
                            "</resultPage>\n"));
}

void TestResultPageXml::pageComesBackAsItWas_data()
{
    // The shape picks a branch in the test by its first words, and some end in "hidden" to ask for
    // a hidden widget. The page name is the object name expected for the current page.
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("pageName");
    QTest::newRow("message") << "message" << "pageMessage";
    QTest::newRow("message hidden") << "message hidden" << "pageMessage";
    QTest::newRow("one score") << "one score" << "pageOneScore";
    QTest::newRow("two scores") << "two scores" << "pageTwoScore";
    QTest::newRow("two scores, lower one hidden") << "two scores lower hidden" << "pageTwoScore";
    QTest::newRow("guitar symbols after a wrong answer") << "guitar symbols" << "pageGuiSym";
    QTest::newRow("pictures in a column") << "images vertical" << "pageImages";
    QTest::newRow("pictures in a row") << "images horizontal" << "pageImages";
}

void TestResultPageXml::pageComesBackAsItWas()
{
    QFETCH(QString, shape);
    QFETCH(QString, pageName);
    const TKeySignature cMajor(0, true);
    if (shape.startsWith(QLatin1String("message"))) {
        // An XML reader turns a plain CR LF into LF. The text has one so that a change of line
        // breaks between writing and reading would show.
        m_page->showMessagePage(QStringLiteral("Listen again.\r\nThen answer."), Qt::AlignLeft);
        // True only for the plain "message" shape; for "message hidden" the label is hidden and
        // shownContent() lists no text for it.
        m_page->setMessageVisible(shape == QLatin1String("message"));
    } else if (shape == QLatin1String("one score")) {
        m_page->showOneScorePage(TTimeSigClass::ts44, 0, QString(), QString());
        m_page->setScoreOneMessage(QStringLiteral("Your taps"));
        // Three quarter notes and a half note make five beats, so the melody is longer than one
        // bar of 4/4. The second part has another clef, so part order and clefs must both come
        // back right.
        m_page->addScoreOnePart(QStringLiteral("Melody"), notesOf(QStringLiteral("L4CDEL2G")),
                                TClefTypeClass::ctTreble, cMajor, 5);
        m_page->addScoreOnePart(QStringLiteral("Bass"), notesOf(QStringLiteral("L1<C")),
                                TClefTypeClass::ctBass, cMajor, 5);
    } else if (shape.startsWith(QLatin1String("two scores"))) {
        m_page->showTwoScorePage();
        // The two note lists differ, so scores that changed places on reading would show. Three
        // quarter notes fill one bar of 3/4 exactly.
        m_page->fillTwoScores(notesOf(QStringLiteral("L4CEG")), notesOf(QStringLiteral("L4CEbG")),
                              cMajor, TClefTypeClass::ctNone, TTimeSigClass::ts34);
        m_page->setScoreTwoCaptions(QStringLiteral("The major triad"),
                                    QStringLiteral("Your triad"));
        m_page->setDrillMessage(QStringLiteral("Listen to the third."));
        if (shape.endsWith(QLatin1String("hidden")))
            m_page->setScoreTwoBottomVisible(false);
    } else if (shape == QLatin1String("guitar symbols")) {
        // Set before the page is filled, as the page was reset with this drill. The page that
        // reads the document gets the same drill and so the same wrong answer.
        m_drill->answerCorrect = false;
        // shownContent() lists the two labels of this page but not its symbols, so a symbol lost
        // on reading can show only when the documents are compared at the end. The two lists
        // differ in their third and fifth entries.
        m_page->showGuitarSymbolsPage(QStringLiteral("C major"), {"O", "P1", "O", "P2", "P3", "U"},
                                      QStringLiteral("A minor"),
                                      {"O", "P1", "P2", "P2", "O", "U"});
    } else {
        const bool vertical = shape == QLatin1String("images vertical");
        // The direction is chosen before items are added, and the first item differs in the two
        // cases: text and a spacer in a column, a spacer alone in a row.
        m_page->showImagesPage();
        if (vertical) {
            m_page->setImagesLayoutVertical();
            m_page->addImageText(QStringLiteral("Above"), Qt::AlignLeft | Qt::AlignBottom);
            m_page->addImagesSpacerVertical();
        } else {
            m_page->setImagesLayoutHorizontal();
            m_page->addImagesSpacerHorizontal();
        }
        // The two pictures differ in size and in colours, so that their order and shape are
        // checked as well.
        m_page->addImage(twoColourPicture(QSize(30, 20), Qt::red, Qt::blue), QString());
        // The alignment depends on the direction and is part of the list that is compared, so it
        // has to come back too.
        m_page->addImageText(QStringLiteral("Between"),
                             vertical ? Qt::AlignLeft | Qt::AlignBottom
                                      : Qt::AlignHCenter | Qt::AlignBottom);
        m_page->addImage(twoColourPicture(QSize(8, 40), Qt::green, Qt::black), QString());
    }
    const QStringList before = shownContent(m_page.get());
    // Makes sure that the shape led to the intended page; two equal lists of the wrong page would
    // prove nothing.
    QCOMPARE(before.first(), QStringLiteral("page ") + pageName);

    QByteArray document;
    // The content is noted before writing, so a write() that changed the page it saves would not
    // go unnoticed in the comparison.
    const std::unique_ptr<TResultPageMobile> fresh = readIntoFreshPage(m_page.get(), document);
    QVERIFY(fresh);
    QCOMPARE(shownContent(fresh.get()), before);
    // The page read back writes a document that reads back to the same
    // document (a loaded score takes its default key and clef from its
    // first part, so the first document of a built score may differ).
    QByteArray again;
    const std::unique_ptr<TResultPageMobile> freshAgain = readIntoFreshPage(fresh.get(), again);
    QVERIFY(freshAgain);
    QCOMPARE(shownContent(freshAgain.get()), before);
    QByteArray third;
    // The third document is written from the second page read back, so it must equal the one that
    // page was read from.
    TResultPageXml::write(freshAgain.get(), third);
    QCOMPARE(third, again);
    // Shapes with "score" in their name are left out for the reason given above. For messages,
    // guitar symbols and pictures the very first document must already be stable.
    if (!shape.contains(QLatin1String("score")))
        QCOMPARE(again, document);
}

void TestResultPageXml::hiddenLabelKeepsItsText()
{
    // The drill message is hidden while empty.
    m_page->showTwoScorePage();
    QByteArray document;
    TResultPageXml::write(m_page.get(), document);
    // A hidden label without text is written as an empty element that carries only its flag.
    QVERIFY2(document.contains("<scoreTwoMessage hidden=\"1\"/>"), document.constData());

    // This page starts out different in both respects: another page is current and the drill
    // message has text. Reading must therefore switch the page and hide the label.
    TResultPageMobile earlier(nullptr);
    earlier.reset(m_drill.get());
    earlier.showMessagePage(QStringLiteral("A message"), Qt::AlignLeft);
    earlier.setDrillMessage(QStringLiteral("An earlier message"));
    // The two-score page is not current here, so isVisible() would be false in either case;
    // isHidden() shows that the label itself is switched on.
    QVERIFY(!earlier.drillMessageLabel()->isHidden());
    TTaskResult result;
    QVERIFY2(TResultPageXml::read(result, &earlier, document), qPrintable(result.fullText()));
    QCOMPARE(earlier.pages()->currentWidget()->objectName(), QStringLiteral("pageTwoScore"));
    QVERIFY(earlier.drillMessageLabel()->isHidden());
    // Here only the flag is taken over: the empty element does not clear the text the label had.
    QCOMPARE(earlier.drillMessageLabel()->text(), QStringLiteral("An earlier message"));
    // The score pages bring their zoom row.
    QVERIFY(!earlier.bottomWidget()->isHidden());
}

void TestResultPageXml::customPagesByName()
{
    // A page of the topic's own is written as an empty page element; a name
    // the format knows reads back into a stack that holds such a page, any
    // other name does not.
    auto *chords = new QLabel(QStringLiteral("The topic's chords"));
    // The object name becomes the name of the page element, so it must be set before the page is
    // written.
    chords->setObjectName(QStringLiteral("pageChoPro"));
    m_page->showCustomPage(chords, QString());
    QByteArray chordsDocument;
    TResultPageXml::write(m_page.get(), chordsDocument);
    // The label's text is not saved. The page that reads the document has to bring its own widget
    // under this name.
    QVERIFY2(chordsDocument.contains("<resultPage version=\"1\">\n <pageChoPro/>\n</resultPage>"),
             chordsDocument.constData());

    auto *own = new QLabel(QStringLiteral("The topic's own page"));
    own->setObjectName(QStringLiteral("pageOwn"));
    m_page->showCustomPage(own, QString());
    QByteArray ownDocument;
    TResultPageXml::write(m_page.get(), ownDocument);
    QVERIFY2(ownDocument.contains("<pageOwn/>"), ownDocument.constData());

    TResultPageMobile other(nullptr);
    other.reset(m_drill.get());
    other.showMessagePage(QStringLiteral("Before"), Qt::AlignLeft);
    auto *otherChords = new QLabel(QStringLiteral("Chords again"));
    otherChords->setObjectName(QStringLiteral("pageChoPro"));
    auto *otherOwn = new QLabel(QStringLiteral("Own again"));
    otherOwn->setObjectName(QStringLiteral("pageOwn"));
    // Adding the widgets straight to the stack gives it their ownership and leaves the message
    // page current, so a later switch can come only from read().
    other.pages()->addWidget(otherChords);
    other.pages()->addWidget(otherOwn);

    TTaskResult result;
    // The stack does hold a page named pageOwn, yet the document is refused because the format
    // does not know the name. The message is the general one, unlike that for pageOther in the
    // table below, a name the stack does not hold.
    QVERIFY(!TResultPageXml::read(result, &other, ownDocument));
    QCOMPARE(result.message(), errorReading);
    QCOMPARE(other.pages()->currentWidget()->objectName(), QStringLiteral("pageMessage"));

    // Cleared so that the error of the refused document does not carry over into the next read.
    result = TTaskResult();
    QVERIFY2(TResultPageXml::read(result, &other, chordsDocument), qPrintable(result.fullText()));
    // The pointers are compared: the widget already in the stack becomes current, not a new one of
    // the same name.
    QCOMPARE(other.pages()->currentWidget(), otherChords);
}

void TestResultPageXml::malformedDocumentLeavesThePage_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("message");
    const QString missingTop = QStringLiteral("Missing result page top level element.");
    // Input without a root element gets one message, whether it is empty, has only a declaration
    // or is plain text.
    QTest::newRow("empty") << QByteArray() << missingTop;
    QTest::newRow("no element") << QByteArray("<?xml version=\"1.0\"?>\n") << missingTop;
    QTest::newRow("not XML") << QByteArray("result page") << missingTop;
    QTest::newRow("another root")
        << QByteArray("<page version=\"1\"><pageMessage/></page>")
        << "Unknown result page top level element 'page', expected 'resultPage'.";
    // XML names are case-sensitive, so another spelling of the root is a different element.
    QTest::newRow("lower-case root")
        << QByteArray("<resultpage version=\"1\"><pageMessage/></resultpage>")
        << "Unknown result page top level element 'resultpage', expected 'resultPage'.";
    QTest::newRow("version 2") << QByteArray("<resultPage version=\"2\"><pageMessage/></resultPage>")
                               << "Unknown or missing result page version '2'.";
    // A missing attribute is reported as an empty version, hence the quotes with nothing between
    // them.
    QTest::newRow("no version") << QByteArray("<resultPage><pageMessage/></resultPage>")
                                << "Unknown or missing result page version ''.";
    QTest::newRow("no page") << QByteArray("<resultPage version=\"1\"/>")
                             << "Missing result page second level element.";
    QTest::newRow("unknown page")
        << QByteArray("<resultPage version=\"1\"><pageOther/></resultPage>")
        << "Unknown result page second level element 'pageOther'.";
    QTest::newRow("page case differs")
        << QByteArray("<resultPage version=\"1\"><pagemessage/></resultPage>")
        << "Unknown result page second level element 'pagemessage'.";
    // The format knows this name, but the page under test has no such widget in its stack.
    // customPagesByName() reads the same element with one present.
    QTest::newRow("chord page not in the stack")
        << QByteArray("<resultPage version=\"1\"><pageChoPro/></resultPage>")
        << "Unknown result page second level element 'pageChoPro'.";
    // The message and the caption are complete and only the scores are missing. Their "New" must
    // not reach the page, so read() may change nothing until the page element has been read to its
    // end.
    QTest::newRow("page ends early")
        << QByteArray("<resultPage version=\"1\"><pageTwoScore><scoreTwoMessage hidden=\"0\">New"
                      "</scoreTwoMessage><scoreTwoTopCaption hidden=\"0\">New</scoreTwoTopCaption>"
                      "</pageTwoScore></resultPage>")
        << errorReading;
    QTest::newRow("document ends inside the page")
        << QByteArray("<resultPage version=\"1\"><pageMessage><messageText hidden=\"0\">New")
        << errorReading;
    // Both elements are ones the page uses, but the message has to come before the score.
    QTest::newRow("elements out of order")
        << QByteArray("<resultPage version=\"1\"><pageOneScore><scoreOne hidden=\"1\"/>"
                      "<scoreOneMessage hidden=\"1\"/></pageOneScore></resultPage>")
        << errorReading;
    // The message before the notation is in order, so it must be held back when the score fails to
    // load.
    QTest::newRow("notation that does not load")
        << QByteArray("<resultPage version=\"1\"><pageOneScore><scoreOneMessage hidden=\"0\">New"
                      "</scoreOneMessage><scoreOne hidden=\"0\">4b534d4c00</scoreOne>"
                      "</pageOneScore></resultPage>")
        << errorReading;
    // The same for pictures: the text item before the bad picture must not be added to the frame.
    QTest::newRow("picture that does not load")
        << QByteArray("<resultPage version=\"1\"><pageImages vertical=\"1\"><text>New</text>"
                      "<image>89504e47</image></pageImages></resultPage>")
        << errorReading;
    // That is 144 million pixels, or 576 million bytes at four bytes each, from a document that is
    // far smaller because a blank picture packs well. It must be refused like a broken picture.
    QTest::newRow("picture of 12,000 by 12,000 pixels")
        << QByteArray("<resultPage version=\"1\"><pageImages vertical=\"1\"><image>"
                      + largeBlankPng(12000).toHex() + "</image></pageImages></resultPage>")
        << errorReading;
    // The spacer is a known item and comes first, so this also checks that the frame is not
    // changed item by item.
    QTest::newRow("unknown pictures item")
        << QByteArray("<resultPage version=\"1\"><pageImages><spacer/><caption>New</caption>"
                      "</pageImages></resultPage>")
        << errorReading;
}

void TestResultPageXml::malformedDocumentLeavesThePage()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, message);
    // Three pages get old content. The message page is shown last and so is the current one, while
    // the other two wait in the background, where a half-applied document could change them
    // unseen.
    m_page->showImagesPage();
    m_page->setImagesLayoutHorizontal();
    m_page->addImageText(QStringLiteral("Old picture text"), Qt::AlignCenter);
    m_page->showOneScorePage(TTimeSigClass::ts44, 0, QString(), QString());
    m_page->addScoreOnePart(QString(), notesOf(QStringLiteral("L2CE")), TClefTypeClass::ctTreble,
                            TKeySignature(0, true), 5);
    m_page->showMessagePage(QStringLiteral("Before"), Qt::AlignLeft);
    // These two labels belong to pages that are not current; their texts can be set all the same.
    m_page->setScoreOneMessage(QStringLiteral("Old score message"));
    m_page->setDrillMessage(QStringLiteral("Old drill message"));
    const QStringList before = shownContent(m_page.get());

    TTaskResult result;
    QVERIFY(!TResultPageXml::read(result, m_page.get(), document));
    QCOMPARE(result.message(), message);
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    // The message alone carries the reason; the detail stays empty.
    QVERIFY(result.detail().isEmpty());
    QCOMPARE(shownContent(m_page.get()), before);
    // shownContent() covers only the current page, so the pages in the background are checked one
    // by one from here on.
    QCOMPARE(m_page->scoreOneMessage()->text(), QStringLiteral("Old score message"));
    QCOMPARE(m_page->drillMessageLabel()->text(), QStringLiteral("Old drill message"));
    QCOMPARE(m_page->scoreOne()->partCount(), 1);
    const QLayout *images = m_page->imagesFrame()->layout();
    // One item means that nothing from a refused pictures document was added beside the old text.
    QCOMPARE(images->count(), 1);
    QCOMPARE(qobject_cast<const QLabel *>(images->itemAt(0)->widget())->text(),
             QStringLiteral("Old picture text"));
}

KORVEL_TEST_MAIN(TestResultPageXml)
#include "tst_resultpagexml.moc"
