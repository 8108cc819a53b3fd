// Every top-level window the program opens, on the default 1280x800 screen
// and on a small 1024x700 one: the
// registered administration forms, the pages the main window shows in a
// window of their own, the level editor and the dialogs. Each shows once,
// with a title, over the main window and whole on the screen, offers a
// button that ends it and closes on Escape. A box it shows as it opens is
// centred over a window on the screen. Each is opened again after a live
// switch to German and to French: then its title and texts are no longer
// the English ones (but for the words the languages share) and no label,
// button or combo box is cut that English shows whole. A picture of each is
// left in the build's screenshots.

#include "admin/adminformgeneric.h"
#include "admin/adminmanager.h"
#include "admin/adminpage.h"
#include "admin/adminpagefactory.h"
#include "admin/courses/admincoursedrillpercentageform.h"
#include "admin/courses/coursedrillactionform.h"
#include "admin/courses/courseentriespage.h"
#include "admin/courses/coursesyllabusoptions.h"
#include "admin/courses/coursetimesloteditor.h"
#include "admin/frmadminpassword.h"
#include "admin/frmadminsoundpic.h"
#include "admin/frmchangedetails.h"
#include "admin/frmloginnew.h"
#include "admin/frmmustchangepassword.h"
#include "admin/leveleditform.h"
#include "admin/licenseviewer.h"
#include "admin/people/classmetropage.h"
#include "admin/people/classprofessorpage.h"
#include "admin/people/classtopicspage.h"
#include "admin/registeredadmin.h"
#include "admin/scoringsystemsettings.h"
#include "admin/usersystemsettings.h"
#include "app/frmabout.h"
#include "app/programstartup.h"
#include "core/base/taskresult.h"
#include "data/session/appsession.h"
#include "data/session/class.h"
#include "data/session/classlist.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/topicmanager.h"
#include "notation/view/tupletdialog.h"
#include "reports/daterangeseditor.h"
#include "sound/audiosystem.h"
#include "sound/midi/midioutput.h"
#include "sound/midi/midisystem.h"
#include "student/edituser.h"
#include "student/frminputlist.h"
#include "student/frminputrange.h"
#include "student/frminputrangestartnote.h"
#include "student/frmmicsetup.h"
#include "student/frmprofessoradvice.h"
#include "student/inputdaterange.h"
#include "student/solfegesyllablesform.h"
#include "student/userimportoptionsform.h"
#include "support/messageboxrecorder.h"
#include "support/recordingmidioutput.h"
#include "support/scriptedwaveinput.h"
#include "support/schoollanguage.h"
#include "support/screenshot.h"
#include "support/seededsession.h"
#include "support/shownwhole.h"
#include "support/sounddevicelists.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "topics/intervals/vintcomtopic.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

constexpr int firstPageKey = 1;
constexpr int lastPageKey = 200;
constexpr int courseNum = 1000001;
constexpr int testNum = 1000002;
constexpr int courseEntriesKey = 22;
constexpr int testEntriesKey = 23;
constexpr int classesKey = 13;
constexpr int userSettingsKey = 10;
constexpr int scoringSettingsKey = 14;
constexpr int intervalLevel = 20101;

using WindowMaker = std::function<QWidget *(QWidget *parent)>;

// The texts of the buttons that end a window.
bool endsTheWindow(const QAbstractButton *button, bool enabledOnly)
{
    static const QStringList texts = {QStringLiteral("Close"), QStringLiteral("OK"),
                                      QStringLiteral("Cancel"), QStringLiteral("Select"),
                                      QStringLiteral("Done"), QStringLiteral("Continue"),
                                      QStringLiteral("No Thanks!")};
    QString text = button->text();
    text.remove(QLatin1Char('&'));
    return button->isVisible() && (button->isEnabled() || !enabledOnly)
        && texts.contains(text.trimmed());
}

// The texts of the window's visible buttons, for a failure to name.
QString buttonTexts(const QWidget *window)
{
    QStringList texts;
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && !button->text().isEmpty())
            texts << button->text();
    }
    return texts.join(QLatin1Char('|'));
}

QString closingButtons(const QWidget *window, bool enabledOnly)
{
    QStringList found;
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (endsTheWindow(button, enabledOnly))
            found << button->text().remove(QLatin1Char('&'));
    }
    return found.join(QLatin1Char('/'));
}

// The places among the window's buttons of those that end it in English,
// which another language names in its own words.
QList<int> closingButtonPlaces(const QWidget *window, bool enabledOnly)
{
    QList<int> places;
    const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
    for (int place = 0; place < buttons.size(); ++place) {
        if (endsTheWindow(buttons.at(place), enabledOnly))
            places << place;
    }
    return places;
}

// Whether a button at one of places is shown (and usable, with
// enabledOnly) in the window.
bool offersAButtonAt(const QWidget *window, const QList<int> &places, bool enabledOnly)
{
    const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
    for (int place : places) {
        const QAbstractButton *button = buttons.value(place);
        if (button && button->isVisible() && (button->isEnabled() || !enabledOnly))
            return true;
    }
    return false;
}

// What reads the same in the language and in English: the words the
// languages share, technical names, and the texts the rows give the windows
// (names, a user's stored row, the text a caller sets over a placeholder).
bool readsTheSame(const QString &language, QString text)
{
    static const QStringList everywhere{
        "A4", "Letter", "OK", "Audio", "MIDI", "HTTP", "Host:", "Port:", "URL:", "Tempo",
        "Test", "Tests", "Instrument", "Velmora", "Dravenix", "ADMIN", "Violins", "PLACEHOLDER",
        "Well done", "On to the next.", "Continue", "Repeat", "--- New Item ---", "Classes",
        "Notation", "Hirajoshi", "In"};
    static const QStringList german{"Name", "Name:", "Text", "Text:", "Start", "Form", "Tenor",
                                    "Bass", "Jazz:", "Modulation"};
    static const QStringList french{"Alto", "Volume", "Direction", "Note", "Style", "Image",
                                    "Question", "Questions", "Messages", "Classes", "Options",
                                    "Soprano", "Cadences", "Modulation"};
    text.remove(QLatin1Char('&'));
    return everywhere.contains(text) || text.startsWith(QLatin1String("Velmora "))
        || text.startsWith(QLatin1String("Copyright "))
        || (language == QLatin1String("de_DE") ? german : french).contains(text);
}

// Adds to captions each box the recorder answers that is not centred over
// a window on the screen: one over a window not yet shown has nothing to
// centre on and opens in a corner of the screen.
void recordMisplacedBoxes(TMessageBoxRecorder &boxes, QStringList &captions)
{
    boxes.onShow([&captions](QMessageBox *box) {
        const QWidget *over = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        if (over
            && (!over->isVisible()
                || !over->frameGeometry().contains(box->frameGeometry().center())))
            captions << box->windowTitle();
    });
}

// Counts the times each top-level window is shown and hidden while it is
// installed.
class WindowShowings : public QObject
{
public:
    WindowShowings() { QCoreApplication::instance()->installEventFilter(this); }
    ~WindowShowings() override { QCoreApplication::instance()->removeEventFilter(this); }

    // The windows shown more than once or hidden, and the boxes told more
    // than once, with their counts; empty when each showed once.
    QStringList shownAgain(const TMessageBoxRecorder &boxes) const
    {
        QStringList again;
        for (auto it = m_shown.cbegin(); it != m_shown.cend(); ++it) {
            const int hidden = m_hidden.value(it.key());
            if (it.value() > 1 || hidden > 0)
                again << QStringLiteral("%1 shown %2, hidden %3 times")
                             .arg(it.key())
                             .arg(it.value())
                             .arg(hidden);
        }
        QMap<QString, int> told;
        for (const TMessageBoxRecorder::Box &box : boxes.boxes())
            ++told[box.caption + QLatin1String(": ") + box.text];
        for (auto it = told.cbegin(); it != told.cend(); ++it) {
            if (it.value() > 1)
                again << QStringLiteral("%1 told %2 times").arg(it.key()).arg(it.value());
        }
        return again;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto type = event->type();
        if (type == QEvent::Show || type == QEvent::Hide) {
            const auto *widget = qobject_cast<QWidget *>(watched);
            if (widget && widget->isWindow() && !qobject_cast<const QMenu *>(widget)
                && !widget->inherits("QTipLabel")) {
                const QString name = QLatin1String(widget->metaObject()->className())
                    + QLatin1Char(' ') + widget->objectName();
                ++(type == QEvent::Show ? m_shown : m_hidden)[name];
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QMap<QString, int> m_shown;
    QMap<QString, int> m_hidden;
};

bool hasBuiltInSynth()
{
    for (TMidiOutput *output : TMidiSystem::instance()->outputs) {
        if (output->isBuiltInSynth())
            return true;
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(WindowMaker)

class TestWindowsOnScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void everyWindow_data();
    void everyWindow();
    void soundSettingsTellOfAMissingOutputOverThemselves();
    void microphoneSetupTellsOfAFailedDeviceOverItself_data();
    void microphoneSetupTellsOfAFailedDeviceOverItself();
    void everyPageHasACaption();

private:
    // Per window, the texts it shows in English and the names of what
    // English already shows cut.
    QMap<QString, QStringList> m_english;
    QMap<QString, QStringList> m_cutInEnglish;
    QMap<QString, QList<int>> m_closingPlaces;
    std::unique_ptr<SeededSession> m_seed;
    std::unique_ptr<TopicFixture> m_topic;
    std::unique_ptr<QMainWindow> m_main;
    TProgramSettings m_savedSettings;
};

void TestWindowsOnScreen::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("The windows are measured on a real X screen (the Xvfb run).");
    m_savedSettings = *TProgramSettings::instance();
    TProgramSettings::instance()->setApplication(1);
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    m_seed->setCurrentAccess(TUser::SystemAdministrator);
    // The security form asks for a system administrator among the users.
    QVERIFY(addSeedUser(m_seed->main().database(), QStringLiteral("ADMIN"),
                        TUser::SystemAdministrator, QStringLiteral("Secret1"))
            > 0);
    QVERIFY(m_seed->session().reloadUsers(true, -1));
    for (const auto &row : {std::make_pair(courseNum, 0), std::make_pair(testNum, 1)}) {
        QVERIFY(m_seed->main()
                    .exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, "
                                         "COURSE_NAME) values (%1, %2, 1, 'Week One')")
                              .arg(row.first)
                              .arg(row.second))
                    .isEmpty());
    }
    QVERIFY(m_seed->session().reloadCourses(true));
    QVERIFY(m_seed->session().reloadSyllabi(true));
    QVERIFY(m_seed->session().reloadClasses(true));
    m_topic = TopicFixture::onSeededLevel(TVIntComTopic::number, intervalLevel);
    QVERIFY(m_topic);

    // The main window where a first start places it: four fifths of the
    // screen, centred.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(area.size() == QSize(1280, 800) || area.size() == QSize(1024, 700),
             "a screen of the test's runs");
    const QSize mainSize = area.size() * 4 / 5;
    m_main = std::make_unique<QMainWindow>();
    m_main->setWindowTitle(QStringLiteral("Velmora"));
    m_main->setGeometry(QRect(area.center() - QPoint(mainSize.width(), mainSize.height()) / 2,
                              mainSize));
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
}

void TestWindowsOnScreen::cleanupTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        QVERIFY(switchSchoolLanguage(QStringLiteral("en_US")));
        retranslateProgramCatalogues(&m_seed->session());
    }
    m_main.reset();
    m_topic.reset();
    m_seed.reset();
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        TProgramSettings::setInstance(m_savedSettings);
}

// The rows of everyWindow pick their language; the other cases are English.
void TestWindowsOnScreen::init()
{
    if (qstrcmp(QTest::currentTestFunction(), "everyWindow") != 0
        && TProgramSettings::instance()->LANG_CURRENT != QLatin1String("en_US")) {
        QVERIFY(switchSchoolLanguage(QStringLiteral("en_US")));
        retranslateProgramCatalogues(&m_seed->session());
    }
}

void TestWindowsOnScreen::everyWindow_data()
{
    QTest::addColumn<WindowMaker>("make");
    // The agreement is read and accepted first: its Close waits for that,
    // and Escape asks before it closes.
    QTest::addColumn<bool>("mustAccept");
    QTest::addColumn<QString>("language");
    struct Row
    {
        QString tag;
        WindowMaker make;
        bool mustAccept;
    };
    QList<Row> rows;
    const auto add = [&rows](const QString &tag, const WindowMaker &make, bool mustAccept) {
        rows.append({tag, make, mustAccept});
    };
    TAppSession *session = &m_seed->session();

    // The registered administration forms, as the main window opens them.
    for (const TRegisteredAdmin *registration : TAdminManager::instance()->registrations()) {
        const int key = registration->adminKey;
        add(QStringLiteral("form %1").arg(key), WindowMaker([key, session](QWidget *parent) {
            return createAdminForm(key, 0, 0, session, parent);
        }), false);
    }
    // The pages the main window shows in a window of their own.
    const int classNum = session->classes()->isEmpty() ? 0 : session->classes()->at(0)->CLASS_NUM;
    add(QStringLiteral("user settings"), WindowMaker([session](QWidget *parent) {
        return createUserSettingsForm(userSettingsKey, session, parent);
    }), false);
    add(QStringLiteral("scoring settings"), WindowMaker([session](QWidget *parent) {
        return createScoringSettingsForm(scoringSettingsKey, session, parent);
    }), false);
    add(QStringLiteral("class metronome"), WindowMaker([session, classNum](QWidget *parent) {
        return createClassMetroForm(classesKey, session, parent, classNum);
    }), false);
    add(QStringLiteral("class topics"), WindowMaker([session, classNum](QWidget *parent) {
        return createClassTopicsForm(classesKey, session, parent, classNum);
    }), false);
    add(QStringLiteral("class professor"), WindowMaker([session, classNum](QWidget *parent) {
        return createClassProfessorForm(classesKey, session, parent, classNum);
    }), false);
    add(QStringLiteral("course entries"), WindowMaker([session](QWidget *parent) {
        return TCourseEntriesPage::createEntriesForm(courseEntriesKey, session, parent, courseNum);
    }), false);
    add(QStringLiteral("test entries"), WindowMaker([session](QWidget *parent) {
        return TCourseEntriesPage::createEntriesForm(testEntriesKey, session, parent, testNum);
    }), false);

    // The level editor over a topic's levels.
    TopicFixture *topic = m_topic.get();
    add(QStringLiteral("level editor"), WindowMaker([session, topic](QWidget *parent) {
        TTaskResult result;
        if (!session->topicManager()->load(result, topic->seed.database(), 1, false))
            qWarning("%s", qPrintable(result.fullText()));
        return new TLevelEditForm(session, topic->drill.get(), true, parent);
    }), false);

    // The dialogs.
    QSqlDatabase database = m_seed->main().database();
    const int userNum = session->currentUser() ? session->currentUser()->USER_NUM : 0;
    add(QStringLiteral("new user"), WindowMaker([database](QWidget *parent) mutable {
        return new TfrmLoginNew(database, parent);
    }), false);
    add(QStringLiteral("own details"), WindowMaker([userNum](QWidget *parent) {
        return new TfrmChangeDetails(userNum, parent);
    }), false);
    add(QStringLiteral("agreement"), WindowMaker([](QWidget *parent) {
        return new TLicenseViewer(0, parent);
    }), true);
    add(QStringLiteral("administrator password"), WindowMaker([](QWidget *parent) {
        return new TfrmAdminPassword(parent);
    }), false);
    add(QStringLiteral("about"), WindowMaker([](QWidget *parent) { return new TfrmAbout(parent); }), false);
    add(QStringLiteral("list input"), WindowMaker([](QWidget *parent) {
        return new TfrmInputList(parent, TIntTextList{TIntText(1, QStringLiteral("Violins"))},
                                 QStringLiteral("Classes"), QString(), false);
    }), false);
    add(QStringLiteral("range"), WindowMaker([](QWidget *parent) { return new TfrmInputRange(parent); }), false);
    add(QStringLiteral("range and start note"), WindowMaker([](QWidget *parent) {
        return new TfrmInputRangeStartNote(parent);
    }), false);
    add(QStringLiteral("custom date range"), WindowMaker([](QWidget *parent) {
        return new TInputDateRange(parent);
    }), false);
    add(QStringLiteral("date ranges"), WindowMaker([database](QWidget *parent) {
        return new TDateRangesEditor(database, parent);
    }), false);
    add(QStringLiteral("solfege syllables"), WindowMaker([](QWidget *parent) {
        auto *form = new TSolfegeSyllablesForm(parent);
        form->setSyllables(TSolfegeSyllables());
        return form;
    }), false);
    add(QStringLiteral("advice"), WindowMaker([](QWidget *parent) {
        return new TfrmProfessorAdvice(true, true, parent);
    }), false);
    add(QStringLiteral("user import options"), WindowMaker([](QWidget *parent) {
        return new TUserImportOptionsForm(parent);
    }), false);
    add(QStringLiteral("drill action"), WindowMaker([](QWidget *parent) {
        return new TCourseDrillActionForm(QStringLiteral("Well done"), QStringLiteral("On to the next."),
                                          QStringLiteral("Continue"), QStringLiteral("Repeat"),
                                          QString(), parent);
    }), false);
    add(QStringLiteral("timeslots"), WindowMaker([](QWidget *parent) {
        return new TCourseTimeslotEditor(parent);
    }), false);
    add(QStringLiteral("course syllabus options"), WindowMaker([](QWidget *parent) {
        return new TCourseSyllabusOptions(parent);
    }), false);
    add(QStringLiteral("drill percentages"), WindowMaker([](QWidget *parent) {
        return new TAdminCourseDrillPercentageForm(parent);
    }), false);
    add(QStringLiteral("tuplet"), WindowMaker([](QWidget *parent) { return new TfrmInputTuplet(parent); }), false);
    add(QStringLiteral("microphone setup"), WindowMaker([](QWidget *parent) {
        return new TfrmMicSetup(0, parent, TPitchRange());
    }), false);
    // The administrator's "Set the password", titled by its heading.
    add(QStringLiteral("set the password"), WindowMaker([session](QWidget *parent) {
        static TUser user;
        static QSqlDatabase database;
        user.USER_NUM = 1;
        database = session->database();
        return new TfrmMustChangePassword(database, &user,
                                          TEditUser::eufAdminChangePassword, false, parent);
    }), false);

    // English first, whose texts the other languages are compared with.
    for (const QString &language : {QStringLiteral("en_US"), QStringLiteral("de_DE"),
                                    QStringLiteral("fr_FR")}) {
        for (const Row &row : qAsConst(rows)) {
            const QString tag = language == QLatin1String("en_US")
                                    ? row.tag
                                    : row.tag + QLatin1Char(' ') + language;
            QTest::newRow(qPrintable(tag)) << row.make << row.mustAccept << language;
        }
    }
}

void TestWindowsOnScreen::everyWindow()
{
    QFETCH(WindowMaker, make);
    QFETCH(bool, mustAccept);
    QFETCH(QString, language);
    const bool english = language == QLatin1String("en_US");
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    const QString englishTag = english ? tag : tag.left(tag.size() - language.size() - 1);
    if (TProgramSettings::instance()->LANG_CURRENT != language) {
        // As the main window does at a live switch. The topic's levels
        // stand in for the syllabus's, which the session retranslates.
        QVERIFY(switchSchoolLanguage(language));
        retranslateProgramCatalogues(&m_seed->session());
        m_topic->seededLevels.translate();
    }
    const StyleSheetInForce style;
    TMessageBoxRecorder boxes;
    QStringList misplacedBoxes;
    recordMisplacedBoxes(boxes, misplacedBoxes);
    QPointer<QWidget> window = make(m_main.get());
    QVERIFY(window);
    const std::unique_ptr<QWidget> owned(window.data());
    const WindowShowings showings;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The forms that settle their size after opening have done so.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    // Shown once, with what it tells on opening told once: no window or
    // box comes again or flickers off and on.
    QVERIFY2(showings.shownAgain(boxes).isEmpty(),
             qPrintable(showings.shownAgain(boxes).join(QLatin1Char('|'))));
    // Over the window it was opened from.
    const QRect over = m_main->frameGeometry();
    QVERIFY2(over.contains(window->frameGeometry().center()),
             qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 over %6,%7 %8x%9")
                            .arg(QLatin1String(window->metaObject()->className()))
                            .arg(window->frameGeometry().x())
                            .arg(window->frameGeometry().y())
                            .arg(window->frameGeometry().width())
                            .arg(window->frameGeometry().height())
                            .arg(over.x())
                            .arg(over.y())
                            .arg(over.width())
                            .arg(over.height())));

    const QRect area = window->screen()->availableGeometry();
    QVERIFY(saveScreenshot(window, QStringLiteral("window-%1x%2-%3")
                                       .arg(area.width())
                                       .arg(area.height())
                                       .arg(QString::fromLatin1(QTest::currentDataTag())
                                                .replace(QLatin1Char(' '), QLatin1Char('-')))));
    QVERIFY2(!window->windowTitle().trimmed().isEmpty(), window->metaObject()->className());
    QVERIFY2(area.contains(window->frameGeometry()),
             qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                            .arg(QLatin1String(window->metaObject()->className()))
                            .arg(window->frameGeometry().x())
                            .arg(window->frameGeometry().y())
                            .arg(window->frameGeometry().width())
                            .arg(window->frameGeometry().height())));
    QVERIFY2(misplacedBoxes.isEmpty(), qPrintable(misplacedBoxes.join(QLatin1Char('|'))));
    const QStringList texts = shownTexts(*window) << window->windowTitle();
    QStringList cut;
    for (const QWidget *widget : shownTextWidgets(window)) {
        if (!widgetNotShownWhole({widget}).isEmpty())
            cut << widget->objectName();
    }
    if (english) {
        QVERIFY2(!closingButtons(window, !mustAccept).isEmpty(),
                 qPrintable(QLatin1String(window->metaObject()->className()) + QLatin1String(": ")
                            + buttonTexts(window)));
        m_english.insert(tag, texts);
        m_cutInEnglish.insert(tag, cut);
        m_closingPlaces.insert(tag, closingButtonPlaces(window, !mustAccept));
    } else {
        QVERIFY2(m_english.contains(englishTag), qPrintable(englishTag));
        QVERIFY2(offersAButtonAt(window, m_closingPlaces.value(englishTag), !mustAccept),
                 qPrintable(QLatin1String(window->metaObject()->className()) + QLatin1String(": ")
                            + buttonTexts(window)));
        QStringList faults;
        for (const QString &text : texts) {
            if (m_english.value(englishTag).contains(text) && !readsTheSame(language, text))
                faults << QStringLiteral("in English: %1").arg(text);
        }
        for (const QWidget *widget : shownTextWidgets(window)) {
            const QString clipped = widgetNotShownWhole({widget});
            if (!clipped.isEmpty() && !m_cutInEnglish.value(englishTag).contains(widget->objectName()))
                faults << QStringLiteral("clipped: %1").arg(clipped);
        }
        // One line each: a long failure message is cut short.
        for (const QString &fault : qAsConst(faults))
            qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
    }

    window->activateWindow();
    QTRY_VERIFY(window->isActiveWindow());
    if (mustAccept) {
        // The question is answered No (its default): the window stays.
        QTest::keyClick(window, Qt::Key_Escape);
        QCOMPARE(boxes.count(), 1);
        QVERIFY(window->isVisible());
        return;
    }
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY2(!window->isVisible(),
                 qPrintable(QLatin1String(window->metaObject()->className()) + QLatin1String(": ")
                            + boxes.texts().join(QLatin1Char('|'))));
}

// The Sound Settings with the built-in synthesizer and no sound output for
// it to play on: the box telling of it is centred over the form on the
// screen, after the form, not in the screen's corner before it.
void TestWindowsOnScreen::soundSettingsTellOfAMissingOutputOverThemselves()
{
    qunsetenv("DISABLE_FLUIDSYNTH");
    // The settings are restored when the test case ends.
    TProgramSettings::instance()->MIDI_OUTPUT = true;
    const StyleSheetInForce style;
    TMessageBoxRecorder boxes;
    QStringList misplacedBoxes;
    recordMisplacedBoxes(boxes, misplacedBoxes);
    const std::unique_ptr<QWidget> form(createAdminForm(
        TfrmAdminSoundPic::adminKeySoundPic, 0, 0, &m_seed->session(), m_main.get()));
    QVERIFY(form);
    qputenv("DISABLE_FLUIDSYNTH", "1");
    if (!hasBuiltInSynth())
        QSKIP("Debian's fluidr3mono-gm-soundfont is not installed");
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTRY_VERIFY(boxes.count() > 0);
    QCOMPARE(boxes.boxes().first().caption, QStringLiteral("MIDI output"));
    // Said to the administrator already there, not sent to Settings, Sound.
    QVERIFY2(boxes.boxes().first().text.contains(QLatin1String("under MIDI Output on the Playback page")),
             qPrintable(boxes.boxes().first().text));
    QVERIFY2(misplacedBoxes.isEmpty(), qPrintable(misplacedBoxes.join(QLatin1Char('|'))));
    QTest::keyClick(form.get(), Qt::Key_Escape);
    QTRY_VERIFY(!form->isVisible());
    // Closing opens the devices again on the same failure: told once.
    QCoreApplication::processEvents();
    const auto outputBoxes = std::count_if(
        boxes.boxes().cbegin(), boxes.boxes().cend(), [](const TMessageBoxRecorder::Box &box) {
            return box.caption == QLatin1String("MIDI output");
        });
    QVERIFY2(outputBoxes == 1, qPrintable(boxes.texts().join(QLatin1Char('|'))));
}

void TestWindowsOnScreen::microphoneSetupTellsOfAFailedDeviceOverItself_data()
{
    QTest::addColumn<bool>("outputFails");
    QTest::addColumn<QString>("caption");
    QTest::newRow("MIDI output") << true << QStringLiteral("MIDI output");
    QTest::newRow("sound input") << false << QStringLiteral("Sound input");
}

// The Microphone Setup with a microphone and a MIDI output, one of which
// fails to open: the box telling of it is centred over the form on the
// screen, not in the screen's corner before the form is there.
void TestWindowsOnScreen::microphoneSetupTellsOfAFailedDeviceOverItself()
{
    QFETCH(bool, outputFails);
    QFETCH(QString, caption);
    const QString failure = QStringLiteral("Device busy");
    SoundDeviceLists devices;
    RecordingMidiOutput *output = devices.addMidiOutput(QStringLiteral("Recording"));
    ScriptedWaveInput *microphone = devices.addWaveInput(QStringLiteral("Microphone"));
    if (outputFails)
        output->failOpenWith(failure);
    else
        microphone->failOpenWith(failure);
    // The sound lets go of the devices before they go.
    const auto letGo = qScopeGuard([] {
        TAudioSystem *sound = TAudioSystem::instance();
        sound->stopAll();
        sound->midiHub.setWaveInput(nullptr);
        sound->midiHub.setMidiPlay(nullptr);
    });
    // The settings are restored when the test case ends.
    TProgramSettings *settings = TProgramSettings::instance();
    settings->MIDI_OUTPUT = true;
    settings->midi_output_device = output->name;
    settings->mic_input = true;
    settings->mic_input_device = microphone->name;
    const StyleSheetInForce style;
    TMessageBoxRecorder boxes;
    QStringList misplacedBoxes;
    recordMisplacedBoxes(boxes, misplacedBoxes);
    TfrmMicSetup form(TUser::Alto, m_main.get(), TPitchRange(TUser::Alto));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY(boxes.count() > 0);
    QCOMPARE(boxes.boxes().first().caption, caption);
    QVERIFY2(misplacedBoxes.isEmpty(), qPrintable(misplacedBoxes.join(QLatin1Char('|'))));
    form.close();
}

// The pages of the main window's stack name themselves: their host shows
// the name as its title.
void TestWindowsOnScreen::everyPageHasACaption()
{
    int pages = 0;
    for (int key = firstPageKey; key <= lastPageKey; ++key) {
        TAdminPageFactory *factory = TAdminPageFactory::find(key);
        if (!factory)
            continue;
        ++pages;
        QVERIFY2(factory->title && *factory->title, qPrintable(factory->id));
    }
    QVERIFY(pages > 0);
}

KORVEL_TEST_MAIN(TestWindowsOnScreen)
#include "tst_windowsonscreen.moc"
