// Lesson pages as a lesson pack or the file dialog hands them to the lesson
// page widget: bytes in any declared or undeclared encoding, with the
// note-value markup worded, read from a file and shown: laid out and drawn,
// so that every picture and object the page names is fetched.

#include "fuzzinput.h"
#include "student/lessonwidget.h"
#include "support/temporaryhome.h"

#include <QApplication>

namespace {

QApplication &application()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication instance(argc, argv);
    return instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    application();
    static TemporaryHome home;
    const TFuzzInput input(data, size);
    const QString path = home.path() + QStringLiteral("/page.html");
    writeFuzzFile(path, input.bytes());
    TLessonWidget widget(nullptr);
    widget.resize(320, 240);
    widget.setNoteValueNaming(int(size % 3));
    widget.setSource(QStringLiteral("file:///") + path);
    widget.grab();
    widget.setHtml(input.text());
    widget.grab();
    return 0;
}
