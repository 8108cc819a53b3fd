#include "app/korvelmain.h"
#include "core/base/contenttranslation.h"
#include "core/base/taskresult.h"
#include "data/db/resourcesearchpaths.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "reports/adminreportspage.h"
#include "reports/kit/ncreportpreviewoutput.h"
#include "reports/kit/ncreportpreviewpagecontainer.h"
#include "reports/ncreportpreviewwindowks.h"
#include "reports/reportparams.h"
#include "reports/reporttype.h"
#include "reports/reporttypelist.h"
#include "student/pages/mainpages.h"
#include "support/databasescripts.h"
#include "support/drawntexts.h"
#include "support/mainwindowanswers.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/personinput.h"
#include "support/reportseedschool.h"
#include "support/schoollanguage.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "widgets/tablewidget.h"
#include "widgets/treewidget.h"

#include <QAction>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// A start-up with its data load takes a while under the sanitizers.
constexpr int startupTimeoutMs = 180000;
// The keys the tool bar may hold a page button for.
constexpr int firstPageKey = 1;
constexpr int lastPageKey = 200;

// Counts the layout requests delivered while it is installed.
class LayoutRequestCount : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

// Delivers the layout requests waiting, and those that laying out posts in
// turn for the widgets above, until none is left: a text changed in a
// language switch is then laid out to the window.
void settleLayouts()
{
    LayoutRequestCount requests;
    QCoreApplication::instance()->installEventFilter(&requests);
    do {
        requests.count = 0;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    } while (requests.count > 0);
    QCoreApplication::instance()->removeEventFilter(&requests);
}

// A topic's name in a column of the practice page.
bool isPractiseTopic(const QWidget &widget)
{
    for (const QWidget *parent = widget.parentWidget(); parent; parent = parent->parentWidget()) {
        if (parent->objectName() == QLatin1String("topicScroll"))
            return true;
    }
    return false;
}

} // namespace

// The main window under Xvfb after a start in a fresh home, switched to
// German and to French as the language settings do: every page of the
// tool bar shows no text that it shows in English, but for the few words
// the languages share, and every label, button and combo box is shown
// whole with the longer texts. Pictures of the pages are left in the
// build's screenshots. Under the offscreen platform the cases are skipped.
class TestKorvelMainLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void firstWindowHoldsEveryPage();
    void pagesInTheLanguage_data();
    void pagesInTheLanguage();
    void pagesFitTheScreen_data();
    void pagesFitTheScreen();
    void reportPreviewInTheLanguage_data();
    void reportPreviewInTheLanguage();

private:
    // The page of key in the window, drawn and laid out, the window grown
    // to its least size; false if it could not be shown.
    bool show(int key);
    // The report school's classes, students and practice in the window's
    // database, once; false if a statement failed.
    bool addReportSchool();
    // What the preview of the brass class's practice by topic draws on its
    // pages, chosen and viewed on the reports page; empty if none opened.
    // A picture of the preview is left in the build's screenshots as name.
    QStringList drawnPracticeReport(const QString &name);

    TemporaryHome m_home;
    std::unique_ptr<TMessageBoxRecorder> m_boxes;
    std::unique_ptr<TKorvelMain> m_window;
    // The size the window takes on its first start, and the largest it grew
    // to for a page in English.
    QSize m_firstSize;
    QSize m_settledSize;
    QSize m_largestInEnglish;
    // Per page key, the texts it shows in English.
    QMap<int, QStringList> m_english;
    // Per page key, the names of what English already shows cut: not the
    // longer texts' doing.
    QMap<int, QStringList> m_cutInEnglish;
    bool m_reportSchoolAdded = false;
};

void TestKorvelMainLanguages::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    QVERIFY(m_home.isValid());
    initResourceSearchPaths();
    TProgramSettings::instance()->setApplication(1);
    {
        QSettings ini(TProgramSettings::instance()->userIniFilePath(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("program/programRunOnce"), false);
        ini.sync();
        QCOMPARE(ini.status(), QSettings::NoError);
    }
    m_boxes = std::make_unique<TMessageBoxRecorder>();
    onEveryTickUntil(leaveSetupWizard, startupTimeoutMs);
    m_window = std::make_unique<TKorvelMain>(1);
    QTRY_VERIFY_WITH_TIMEOUT(m_window->isLoginComplete(), startupTimeoutMs);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_firstSize = m_window->size();
    settleLayouts();
    m_settledSize = m_window->size();
    for (int key = firstPageKey; key <= lastPageKey; ++key) {
        const QAction *button = m_window->mainPages()->pageButton(key);
        if (!button || !button->isEnabled() || !button->isVisible())
            continue;
        QVERIFY2(show(key), qPrintable(QString::number(key)));
        m_english.insert(key, shownTexts(*m_window));
        for (const QWidget *widget : shownTextWidgets(m_window.get())) {
            if (!widgetNotShownWhole({widget}).isEmpty())
                m_cutInEnglish[key] << widget->objectName();
        }
        QVERIFY(saveScreenshot(m_window.get(), QStringLiteral("mainpages-en_US-%1").arg(key)));
        m_largestInEnglish = m_largestInEnglish.expandedTo(m_window->size());

    }
    QVERIFY(m_english.contains(TMainPages::practisePageKey));
    // The tool bar shows every page's name whole, giving way to it the logo
    // and then the type size.
    for (auto page = m_cutInEnglish.cbegin(); page != m_cutInEnglish.cend(); ++page) {
        for (const QString &name : page.value())
            QVERIFY2(!name.startsWith(QLatin1String("toolbtn_")), qPrintable(name));
    }
}

void TestKorvelMainLanguages::cleanupTestCase()
{
    if (m_window)
        QVERIFY(switchSchoolLanguage(QStringLiteral("en_US")));
    m_window.reset();
    m_boxes.reset();
}

bool TestKorvelMainLanguages::show(int key)
{
    if (!m_window->mainPages()->showPage(key))
        return false;
    QCoreApplication::sendPostedEvents();
    settleLayouts();
    const bool grown = QTest::qWaitFor([this] {
        return m_window->width() >= m_window->minimumWidth()
            && m_window->height() >= m_window->minimumHeight();
    });
    settleLayouts();
    return grown && QTest::qWaitForWindowExposed(m_window.get());
}

// The window's first size shows every page in English without growing
// wider or taller; the other languages are checked page by page in their
// walk.
void TestKorvelMainLanguages::firstWindowHoldsEveryPage()
{
    QVERIFY(m_firstSize.isValid());
    QCOMPARE(m_settledSize, m_firstSize);
    QVERIFY2(m_largestInEnglish == m_firstSize,
             qPrintable(QStringLiteral("a page grows the first window of %1x%2 px to %3x%4")
                            .arg(m_firstSize.width())
                            .arg(m_firstSize.height())
                            .arg(m_largestInEnglish.width())
                            .arg(m_largestInEnglish.height())));
}

void TestKorvelMainLanguages::pagesInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("shared");

    // Paper names, and words the language shares with English.
    const QStringList both{"A4", "Letter", "Tests", "TESTS", "NOTATION", "Modulation"};
    QTest::newRow("German") << "de_DE"
                            << both + QStringList{"Name:", "Text:", "Start", "Form", "FORM"};
    QTest::newRow("French") << "fr_FR"
                            << both + QStringList{"MESSAGES", "Messages", "Classes", "Options",
                                                  "Soprano", "Questions", "Cadences"};
}

void TestKorvelMainLanguages::pagesInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, shared);

    QVERIFY(switchSchoolLanguage(language));
    QStringList faults;
    QStringList squeezedTopics;
    for (auto page = m_english.cbegin(); page != m_english.cend(); ++page) {
        QVERIFY2(show(page.key()), qPrintable(QString::number(page.key())));
        for (const QString &text : shownTexts(*m_window)) {
            if (page.value().contains(text) && !shared.contains(text))
                faults << QStringLiteral("page %1 in English: %2").arg(page.key()).arg(text);
        }
        for (const QWidget *widget : shownTextWidgets(m_window.get())) {
            if (m_cutInEnglish.value(page.key()).contains(widget->objectName()))
                continue;
            const QString clipped = widgetNotShownWhole({widget});
            if (clipped.isEmpty())
                continue;
            (isPractiseTopic(*widget) ? squeezedTopics : faults)
                << QStringLiteral("page %1 clipped: %2").arg(page.key()).arg(clipped);
        }
        QVERIFY(saveScreenshot(m_window.get(),
                               QStringLiteral("mainpages-%1-%2").arg(language).arg(page.key())));
        if (m_window->size() != m_firstSize)
            faults << QStringLiteral("page %1 grows the first window to %2x%3 px")
                          .arg(page.key())
                          .arg(m_window->width())
                          .arg(m_window->height());
    }
    // One line each: a long failure message is cut short.
    for (const QString &fault : qAsConst(faults))
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
    for (const QString &fault : qAsConst(squeezedTopics))
        qWarning().noquote() << fault;
    QVERIFY2(squeezedTopics.isEmpty(),
             qPrintable(QStringLiteral("%1 topics squeezed").arg(squeezedTopics.size())));
}

void TestKorvelMainLanguages::pagesFitTheScreen_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en_US";
    QTest::newRow("German") << "de_DE";
    QTest::newRow("French") << "fr_FR";
}

// The window filling the 1280x800 screen: every page fits it without
// growing it, and shows every label, button and combo box whole, in each
// language, but for what English shows cut at the first size; the window
// then narrows back to its first width.
void TestKorvelMainLanguages::pagesFitTheScreen()
{
    QFETCH(QString, language);

    QVERIFY(switchSchoolLanguage(language));
    const QRect screen = m_window->screen()->availableGeometry();
    const QSize before = m_window->size();
    QCoreApplication::sendPostedEvents();
    settleLayouts();
    // The stack of the pages made so far, laid out in the language.
    QVERIFY2(m_window->minimumWidth() <= screen.width()
                 && m_window->minimumHeight() <= screen.height(),
             qPrintable(QStringLiteral("the pages need %1x%2")
                            .arg(m_window->minimumWidth())
                            .arg(m_window->minimumHeight())));
    m_window->setGeometry(screen);
    QTRY_COMPARE(m_window->size(), screen.size());
    QStringList faults;
    for (auto page = m_english.cbegin(); page != m_english.cend(); ++page) {
        QVERIFY2(show(page.key()), qPrintable(QString::number(page.key())));
        const QSize least = m_window->minimumSize();
        if (least.width() > screen.width() || least.height() > screen.height())
            faults << QStringLiteral("page %1 needs %2x%3")
                          .arg(page.key())
                          .arg(least.width())
                          .arg(least.height());
        for (const QWidget *widget : shownTextWidgets(m_window.get())) {
            const QString clipped = widgetNotShownWhole({widget});
            if (!clipped.isEmpty() && !m_cutInEnglish.value(page.key()).contains(widget->objectName()))
                faults << QStringLiteral("page %1 clipped: %2").arg(page.key()).arg(clipped);
        }
        QVERIFY(saveScreenshot(m_window.get(),
                               QStringLiteral("mainpages-%1x%2-%3-%4")
                                   .arg(screen.width())
                                   .arg(screen.height())
                                   .arg(language)
                                   .arg(page.key())));
    }
    for (const QString &fault : qAsConst(faults))
        qWarning().noquote() << fault;
    const QSize after = m_window->size();
    // The logo shown beside the bar (in English: the longer bars leave it
    // no room on this screen) gives way again: the window narrows back to
    // its first width.
    const QWidget *logo = m_window->findChild<QWidget *>(QStringLiteral("mainPagesToolBarLogo"));
    QVERIFY(logo);
    QVERIFY(logo->isVisible() || language != QLatin1String("en_US"));
    m_window->resize(m_firstSize.width(), before.height());
    QTRY_COMPARE(m_window->width(), m_firstSize.width());
    QVERIFY(!logo->isVisible());
    QCOMPARE(after, screen.size());
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
}

bool TestKorvelMainLanguages::addReportSchool()
{
    if (m_reportSchoolAdded)
        return true;
    TAppSession *session = m_window->appSession();
    QSqlDatabase database = session->database();
    for (const QString &statement :
         ReportSeedSchool::statements() + ReportSeedSchool::resultStatements()) {
        TTaskResult result;
        TSqlQuery query(database);
        database.transaction();
        if (!query.exec(result, statement) || !database.commit()) {
            database.rollback();
            qWarning().noquote() << statement << result.fullText();
            return false;
        }
    }
    m_reportSchoolAdded = session->reloadClasses(true) && session->reloadUsers(true, -1);
    return m_reportSchoolAdded;
}

QStringList TestKorvelMainLanguages::drawnPracticeReport(const QString &name)
{
    if (!show(TAdminReportsPage::reportsAdminKey))
        return {};
    auto *page = m_window->findChild<TAdminReportsPage *>();
    if (!page)
        return {};
    auto *reports = page->findChild<TTreeWidget *>(QStringLiteral("reportTree"));
    QTreeWidgetItem *report =
        reports->findItem(TReportParams::PracticeTopicReport, TAdminReportsPage::ReportItem);
    auto *users = page->findChild<TTreeWidget *>(QStringLiteral("selectUsers"));
    if (!report || !users)
        return {};
    reports->expandParents(report);
    clickTreeItem(reports, report);
    QTreeWidgetItem *brass = users->findItem(ReportSeedSchool::brassClass,
                                             TAdminReportsPage::ClassItem);
    if (!brass)
        return {};
    users->expandParents(brass);
    clickTreeItem(users, brass);
    // The first preset takes every date.
    clickTableRow(page->findChild<TTableWidget *>(QStringLiteral("presetRange")), 0);
    QStringList drawn;
    onNextModal<NCReportPreviewWindowKS>([&drawn, &name](NCReportPreviewWindowKS *window) {
        const NCReportPreviewOutput *output = window->pageContainer()->output();
        for (int index = 0; output && index < output->pageCount(); ++index)
            drawn += drawnTexts(output->pages().at(index));
        if (!QTest::qWaitForWindowExposed(window) || !saveScreenshot(window, name))
            drawn.clear();
        window->close();
    });
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("btnViewReport")),
                      Qt::LeftButton);
    return drawn;
}

void TestKorvelMainLanguages::reportPreviewInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("shared");
    QTest::newRow("German") << "de_DE" << QStringList{};
    QTest::newRow("French") << "fr_FR" << QStringList{"Total", "Score"};
}

// A report previewed in German or French draws none of the texts the
// program writes in English on its page, its heading and the students'
// totals lines among them; the school's own names and the figures stay.
void TestKorvelMainLanguages::reportPreviewInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, shared);
    QVERIFY(addReportSchool());
    const QSqlDatabase database = m_window->appSession()->database();
    const QStringList names =
        queryColumn(database, QStringLiteral("select CLASS_NAME from G_CLASS"))
        + queryColumn(database, QStringLiteral("select LAST_NAME from G_USER where "
                                               "char_length(LAST_NAME) > 0"));
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    const auto ownOrFigure = [&names](const QString &text) {
        if (!text.contains(letter))
            return true;
        return std::any_of(names.cbegin(), names.cend(),
                           [&text](const QString &name) { return text.contains(name); });
    };

    QVERIFY(switchSchoolLanguage(QStringLiteral("en_US")));
    const QStringList english =
        drawnPracticeReport(QStringLiteral("reportpreview-en_US-%1").arg(language));
    const QString heading = QStringLiteral("Practice Results by Topic");
    for (const QString &text : {heading, QStringLiteral("Total"), QStringLiteral("Lee, Ann")})
        QVERIFY2(english.contains(text), qPrintable(text + QStringLiteral(" in ") + english.join('|')));

    // The texts the report's definition writes itself: its labels and the
    // page number.
    const TReportType *report = reportTypeList().find(TReportParams::PracticeTopicReport);
    QVERIFY(report);
    const QString definition = report->definitionXml(0);
    static const QRegularExpression pageNumber(QStringLiteral("^Page \\d+ of \\d+$"));
    const auto definitionText = [&definition](const QString &text) {
        return definition.contains(QLatin1Char('>') + text.toHtmlEscaped() + QLatin1Char('<'))
            || (pageNumber.match(text).hasMatch()
                && definition.contains(QLatin1String("pageNumber=\"Page %1 of %2\"")));
    };

    QVERIFY(switchSchoolLanguage(language));
    const QStringList drawn = drawnPracticeReport(QStringLiteral("reportpreview-%1").arg(language));
    QVERIFY(drawn.contains(QStringLiteral("Lee, Ann")));
    QStringList faults;
    QStringList knownFaults;
    for (const QString &text : drawn) {
        if (!english.contains(text) || shared.contains(text) || ownOrFigure(text))
            continue;
        if (definitionText(text))
            knownFaults << text;
        else
            faults << text;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('|')));
    QVERIFY2(knownFaults.isEmpty(), qPrintable(knownFaults.join('|')));
    QVERIFY(!drawn.contains(heading));
    QVERIFY(drawn.contains(translateContentText(ccReportLabel, heading)));
    QVERIFY(QSet<QString>(drawn.cbegin(), drawn.cend()).size() > 10);
}

KORVEL_TEST_MAIN(TestKorvelMainLanguages)
#include "tst_korvelmainlanguages.moc"
