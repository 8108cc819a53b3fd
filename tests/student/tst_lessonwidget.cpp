#include "student/lessonwidget.h"

#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

// A lesson page read from a file or handed in as text, its note-value
// markup worded, and the address it reports.
class TestLessonWidget : public QObject
{
    Q_OBJECT

private slots:
    void pages_data();
    void pages();
};

void TestLessonWidget::pages_data()
{
    QTest::addColumn<bool>("fromFile");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("text");

    QTest::newRow("file page") << true
                               << QByteArray("<html><body><p>Play [[plain]] again.</p></body></html>")
                               << QStringLiteral("Play plain again.");
    QTest::newRow("latin-1 file") << true
                                  << QByteArray("<html><body><p>Caf\xe9</p></body></html>")
                                  << QStringLiteral("Caf\u00e9");
    QTest::newRow("text") << false << QByteArray("<p>Just [[this]].</p>")
                          << QStringLiteral("Just this.");
}

void TestLessonWidget::pages()
{
    QFETCH(bool, fromFile);
    QFETCH(QByteArray, content);
    QFETCH(QString, text);

    TemporaryHome home;
    QVERIFY(home.isValid());
    TLessonWidget widget(nullptr);
    QSignalSpy urls(&widget, &TLessonWidget::urlChanged);
    widget.setNoteValueNaming(-1);
    QCOMPARE(widget.noteValueNaming(), 0);
    if (fromFile) {
        const QString path = home.path() + QStringLiteral("/page.html");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        widget.setSource(QStringLiteral("file:///") + path);
        QCOMPARE(urls.count(), 1);
        QVERIFY(urls.first().first().toUrl().path().endsWith(QStringLiteral("/page.html")));
    } else {
        widget.setHtml(QString::fromUtf8(content));
        QCOMPARE(urls.count(), 1);
        QVERIFY(urls.first().first().toUrl().isEmpty());
    }
    QCOMPARE(widget.browser()->toPlainText(), text);
    QVERIFY(!widget.browser()->openLinks());
}

KORVEL_TEST_MAIN(TestLessonWidget)
#include "tst_lessonwidget.moc"
